#include "tarvik/tax_ppd/uPPD_DEVICES_EDITOR.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uPAYMENTS_TYPE_EDITOR.h"
#include "tarvik/tax_ppd/tax_lookups.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace tarvik::ppd {

namespace {

struct Firmware {
    const char* caption;
    const char* serial;  // the SERIAL_NUMBER prefix after the model's letters
    const char* shown1;  // the SHOW_SERIAL prefix, in its two parts
    const char* shown2;
};

struct Model {
    const char* caption;
    const char* letters;  // "ПБ" or "PS"
    const char* shownFirst;  // the first part of the shown prefix for an unknown firmware
    std::vector<Firmware> firmware;
};

const std::vector<Model>& models()
{
    static const std::vector<Model> table{
        {"MINI-T400ME", "ПБ", "",
         {{"4101-1", "41011", "41011", ""},
          {"4101-2", "41012", "41012", ""},
          {"4101-3", "41013", "41013", ""},
          {"4101-4", "41014", "41014", ""},
          {"4101-6", "41016", "41016", ""}}},
        {"MINI-T400.01ME", "PS", "", {{"4101n1", "41011", "41011", ""}}},
        {"MINI-500ME", "ПБ", "LD", {{"56-02", "562", "LD", "510"}, {"56-06", "566", "LD", "566"}}},
        {"MINI-500.02ME", "ПБ", "!52-",
         {{"52-02", "571", "!52-", "01!#571"},
          {"52-03", "573", "!52-", "03!#573"},
          {"52-05", "575", "!52-", "05!#575"},
          {"52-07", "577", "!52-", "07!#577"}}},
        {"MINI-500.03ME", "ПБ", "!53-", {{"53-01", "580", "!53-", "01!#580"}}},
        {"MINI-600.01ME", "ПБ", "!61-", {{"61-01", "611", "!61-", "01!#611"}, {"61-02", "612", "!61-", "02!#612"}}},
        {"MINI-600.04ME", "ПБ", "!64-", {{"64-01", "641", "!64-", "01!#641"}}},
        {"MINI-600.05ME", "ПБ", "!65-", {{"65-01", "651", "!65-", "01!#651"}}},
        {"UNIQ-PS01.1", "PS", "", {{"01.1", "", "", ""}}},
        {"MINI-T51", "ПБ", "", {{"5101-2", "5101", "5101", ""}}},
        {"MINI-T61", "ПБ", "", {{"6101-2", "6101", "6101", ""}}},
    };
    return table;
}

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

QStringList PPDModelCaptions()
{
    QStringList out;
    for (const Model& m : models())
        out << u(m.caption);
    return out;
}

QStringList FillFirmwareList(int model)
{
    QStringList out;
    if (model < 0 || model >= int(models().size()))
        return out;
    for (const Firmware& f : models()[std::size_t(model)].firmware)
        out << u(f.caption);
    return out;
}

QPair<QString, QString> GetSerialPrefixes(int model, int firmware)
{
    if (model < 0 || model >= int(models().size()))
        return {};
    const Model& m = models()[std::size_t(model)];
    // Any firmware of the one-firmware PS model gives its letters alone.
    if (model == 8)
        return {u(m.letters), QString()};
    if (firmware < 0 || firmware >= int(m.firmware.size()))
        return {u(m.letters), u(m.shownFirst)};
    const Firmware& f = m.firmware[std::size_t(firmware)];
    return {u(m.letters) + u(f.serial), u(f.shown1) + u(f.shown2)};
}


namespace {

constexpr int kColumnWidth = 252;
constexpr int kRowHeight = 48;

QRect cell(int column, int row)
{
    return QRect(8 + column * (kColumnWidth + 12), 8 + row * kRowHeight, kColumnWidth, 16);
}

QLabel* caption(QWidget* parent, const QString& controlName, const char* text, int column, int row)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QStringLiteral("l") + controlName.mid(2));
    l->setGeometry(cell(column, row));
    return l;
}

template <class C> C* bound(QWidget* parent, const char* name, const char* field, const char* text, int column, int row)
{
    const QString n = QLatin1String(name);
    caption(parent, n, text, column, row);
    auto* c = new C(parent);
    c->setObjectName(n);
    c->SetDataField(QLatin1String(field));
    c->setGeometry(cell(column, row).translated(0, 18).adjusted(0, 0, 0, 8));
    return c;
}

template <class C> C* plain(QWidget* parent, const char* name, const char* text, int column, int row)
{
    const QString n = QLatin1String(name);
    caption(parent, n, text, column, row);
    auto* c = new C(parent);
    c->setObjectName(n);
    c->setGeometry(cell(column, row).translated(0, 18).adjusted(0, 0, 0, 8));
    return c;
}

// The grid frame an editor was made by (its owner), if any.
uGeoGrid::TfrGrid* ownerFrame(const QObject* editor)
{
    for (QObject* p = editor ? editor->parent() : nullptr; p; p = p->parent())
        if (auto* f = qobject_cast<uGeoGrid::TfrGrid*>(p))
            return f;
    return nullptr;
}

} // namespace

TfPPD_DEVICES_EDITOR::TfPPD_DEVICES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fPPD_DEVICES_EDITOR"));
    setWindowTitle(QStringLiteral("Cash register"));
    resize(800, 610);
    edNAME = bound<uGeo::TUDBEdit>(this, "edNAME", "NAME", "Name", 0, 0);
    edCASS_TYPE_ID_NTR = plain<QComboBox>(this, "edCASS_TYPE_ID_NTR", "Cass type", 0, 1);
    edCASS_TYPE_ID_NTR->addItems(PPDModelCaptions());
    edCASS_TYPE_ID_NTR->setCurrentIndex(-1);
    edPO_NUM_NTR = plain<QComboBox>(this, "edPO_NUM_NTR", "PO num", 0, 2);
    edSHOW_SERIAL = plain<QLineEdit>(this, "edSHOW_SERIAL", "Show serial", 0, 3);
    edSHOW_SERIAL->setMaxLength(50);
    edSERIAL_NUMBER = plain<QLineEdit>(this, "edSERIAL_NUMBER", "Serial number", 0, 4);
    edSERIAL_NUMBER->setMaxLength(50);
    edFISCAL_NUMBER = bound<uGeo::TUDBEdit>(this, "edFISCAL_NUMBER", "FISCAL_NUMBER", "Fiscal number", 0, 5);
    edPREFIX = bound<uGeo::TUDBEdit>(this, "edPREFIX", "PREFIX", "Prefix", 0, 6);
    edPREFIX->setMaxLength(6);

    edCONDITION = bound<TUDBComboBoxEx>(this, "edCONDITION", "CONDITION", "Condition", 1, 0);
    edCONDITION->SetTextWithValues(QStringLiteral("FIELD->FIELD\nSVC->SVC\nTEST->TEST"));
    edCASS_SUBDIVISION_ID = bound<TUDBLookupCombo>(this, "edCASS_SUBDIVISION_ID", "CASS_SUBDIVISION_ID", "Cass subdivision", 1, 1);
    edPRICE_LIST_GRP_ID = bound<TUDBLookupCombo>(this, "edPRICE_LIST_GRP_ID", "PRICE_LIST_GRP_ID", "Price list", 1, 2);
    edDEF_CHECK_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_CHECK_GRP_ID", "DEF_CHECK_GRP_ID", "Default check group", 1, 3);
    edDEF_CASH_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_CASH_GRP_ID", "DEF_CASH_GRP_ID", "Default cash group", 1, 4);
    edDEF_BANK_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_BANK_GRP_ID", "DEF_BANK_GRP_ID", "Default bank group", 1, 5);
    edDEF_CARD_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_CARD_GRP_ID", "DEF_CARD_GRP_ID", "Default card group", 1, 6);
    edDEF_BONUS_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_BONUS_GRP_ID", "DEF_BONUS_GRP_ID", "Default bonus group", 2, 0);
    edDEF_BILL_IN_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_BILL_IN_GRP_ID", "DEF_BILL_IN_GRP_ID", "Default group for return", 2, 1);
    edDEF_REFUSE_REASON_ID = bound<TUDBLookupCombo>(this, "edDEF_REFUSE_REASON_ID", "DEF_REFUSE_REASON_ID", "Default refuse  reason", 2, 2);
    edDEF_UNDEF_GOODS_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_UNDEF_GOODS_GRP_ID", "DEF_UNDEF_GOODS_GRP_ID", "Default group for deleted goods", 2, 3);
    edDEF_SHIFTS_GRP_ID = bound<TUDBLookupCombo>(this, "edDEF_SHIFTS_GRP_ID", "DEF_SHIFTS_GRP_ID", "Default group for shifts", 2, 4);
    chbIS_ACTIVE = new TUDBCheckBox(this);
    chbIS_ACTIVE->setObjectName(QStringLiteral("chbIS_ACTIVE"));
    chbIS_ACTIVE->SetDataField(QStringLiteral("IS_ACTIVE"));
    chbIS_ACTIVE->setText(QStringLiteral("Is active"));
    chbIS_ACTIVE->SetValueChecked(QStringLiteral("True"));
    chbIS_ACTIVE->SetValueUnchecked(QStringLiteral("False"));
    chbIS_ACTIVE->setTristate(false);
    chbIS_ACTIVE->setGeometry(cell(2, 5).translated(0, 18).adjusted(0, 0, 0, 8));

    auto* lPay = new QLabel(QStringLiteral("Payment types"), this);
    lPay->setObjectName(QStringLiteral("lPaymentTypes"));
    lPay->setGeometry(8, 8 + 7 * kRowHeight, 780, 16);
    frPaymentTypes = new uGeoGrid::TfrGrid(this);
    frPaymentTypes->setObjectName(QStringLiteral("frPaymentTypes"));
    frPaymentTypes->setGeometry(8, 26 + 7 * kRowHeight, 784, 180);
    SetAnchors(frPaymentTypes, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);

    // Set before the record is bound, so the look-ups show it at once.
    tax::SetLookup(edCASS_SUBDIVISION_ID, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"));
    tax::SetTreeLookup(edPRICE_LIST_GRP_ID, QStringLiteral("DIC_PRICE_LIST_GRP"), QStringLiteral("NAME"), QStringLiteral("DIC_PRICE_LIST"));
    tax::SetTreeLookup(edDEF_CHECK_GRP_ID, QStringLiteral("JOR_CHECKS_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_CHECKS"));
    tax::SetTreeLookup(edDEF_CASH_GRP_ID, QStringLiteral("JOR_CASH_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_CASH"));
    tax::SetTreeLookup(edDEF_BANK_GRP_ID, QStringLiteral("JOR_BANK_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_BANK"));
    tax::SetTreeLookup(edDEF_CARD_GRP_ID, QStringLiteral("JOR_CARD_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_CARD"));
    tax::SetTreeLookup(edDEF_BONUS_GRP_ID, QStringLiteral("JOR_BONUS_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_BONUS"));
    tax::SetTreeLookup(edDEF_BILL_IN_GRP_ID, QStringLiteral("JOR_BILL_IN_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_BILL_IN"));
    tax::SetLookup(edDEF_REFUSE_REASON_ID, QStringLiteral("DIC_REFUSE_REASON"), QStringLiteral("NAME"));
    tax::SetTreeLookup(edDEF_UNDEF_GOODS_GRP_ID, QStringLiteral("DIC_GOODS_GRP"), QStringLiteral("NAME"), QStringLiteral("DIC_GOODS"));
    tax::SetTreeLookup(edDEF_SHIFTS_GRP_ID, QStringLiteral("JOR_SHIFTS_GRP"), QStringLiteral("NAME"), QStringLiteral("JOR_SHIFTS"));

    connect(edCASS_TYPE_ID_NTR, &QComboBox::currentIndexChanged, this, [this] {
        if (m_attached)
            edCASS_TYPE_ID_NTRChange();
    });
    connect(edPO_NUM_NTR, &QComboBox::currentIndexChanged, this, [this] {
        if (m_attached)
            edPO_NUM_NTRChange();
    });
    connect(edSHOW_SERIAL, &QLineEdit::textEdited, this, [this] {
        if (m_attached)
            edSHOW_SERIALChange();
    });
    // The serial number may also be typed as a whole.
    connect(edSERIAL_NUMBER, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField("SERIAL_NUMBER", text); });
    setActiveControl(edNAME);
    ensureCreated();
}

TfPPD_DEVICES_EDITOR::~TfPPD_DEVICES_EDITOR()
{
    // A frame commits its read transaction when it is freed; the payment codes borrow the
    // register grid's write transaction, which only its owner may end.
    frPaymentTypes->Close();
    frPaymentTypes->setTr(nullptr);
    frPaymentTypes->setTru(nullptr);
}

void TfPPD_DEVICES_EDITOR::FormCreate()
{
    frPaymentTypes->Editor = [](QWidget* o) -> QDialog* { return new TfPAYMENTS_TYPE_EDITOR(o); };
    frPaymentTypes->setToolBarVisible(false);
    frPaymentTypes->setGenerator(QStringLiteral("GEN_PPD_PAYMENT_TYPES_ID"));
    TfEditor::FormCreate();
}

void TfPPD_DEVICES_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The payment codes are kept or dropped with the register: they work in the write
    // transaction of the register's grid.
    uGeoGrid::TfrGrid* owner = ownerFrame(this);
    if (owner && owner->DataBase()) {
        frPaymentTypes->setDataBase(owner->DataBase());
        if (fbsql::Transaction* w = owner->tru()) {
            frPaymentTypes->setTr(w);
            frPaymentTypes->setTru(w);
        }
        frPaymentTypes->setAutoCommit(false);
        frPaymentTypes->setCaptionVisible(false);
        frPaymentTypes->setCanInsert(true);
        frPaymentTypes->setCanUpdate(true);
        frPaymentTypes->setCanDelete(true);
        frPaymentTypes->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("PPD_ID"), deviceId()); };
        frPaymentTypes->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("PPD_ID"), deviceId()); };
        // The journal shows by its name; the number is the editor's.
        frPaymentTypes->AfterOpen = [this](dataset::Query&) {
            frPaymentTypes->GridDB()->fieldDisplay(QStringLiteral("PAY_TYPE")).visible = false;
            frPaymentTypes->GridDB()->applyColumns();
        };
        frPaymentTypes->GridOnBeforAction = [this](QObject*, TEditAction, bool& allow) {
            frPaymentTypesGridOnBeforAction(allow);
        };
        frPaymentTypes->Open();
    }
    dataset::Query* q = DataSource();
    if (q && q->isActive()) {
        const QVariant m = q->value(QStringLiteral("CASS_TYPE_ID"));
        const QVariant f = q->value(QStringLiteral("PO_NUM_ID"));
        setRow(m.isNull() || !m.isValid() ? -1 : m.toInt(), f.isNull() || !f.isValid() ? -1 : f.toInt(),
               q->value(QStringLiteral("SHOW_SERIAL")).toString(), q->value(QStringLiteral("SERIAL_NUMBER")).toString());
    }
    AttachChangeHandlers();
}

void TfPPD_DEVICES_EDITOR::FormCloseQuery(bool& canClose)
{
    DetachChangeHandlers();
    TfEditor::FormCloseQuery(canClose);
}

QVariant TfPPD_DEVICES_EDITOR::deviceId() const
{
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
}

void TfPPD_DEVICES_EDITOR::writeField(const char* field, const QVariant& value)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(field), value);
}

void TfPPD_DEVICES_EDITOR::frPaymentTypesGridOnBeforAction(bool& allow)
{
    dataset::Query* q = DataSource();
    if (!q || q->state() != dataset::State::Insert)
        return;
    // The payment codes refer to the register: a new one is stored first and edited on.
    DetachChangeHandlers();
    try {
        q->post();
        q->edit();
    } catch (...) {
        allow = false;
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("cantinsertdata")), tax::ErrorMessage(std::current_exception()));
        AttachChangeHandlers();
        return;
    }
    // The window that owns the register grid deletes the row again should the editor
    // not be confirmed.
    for (QObject* p = parent(); p; p = p->parent())
        if (p->metaObject()->indexOfProperty("PPDWasPosted") >= 0) {
            p->setProperty("PPDWasPosted", true);
            break;
        }
    AttachChangeHandlers();
}

void TfPPD_DEVICES_EDITOR::setRow(int model, int firmware, const QString& showSerial, const QString& serialNumber)
{
    DetachChangeHandlers();
    edCASS_TYPE_ID_NTR->setCurrentIndex(model);
    edPO_NUM_NTR->clear();
    edPO_NUM_NTR->addItems(FillFirmwareList(model));
    edPO_NUM_NTR->setCurrentIndex(firmware);
    edSHOW_SERIAL->setText(showSerial);
    edSERIAL_NUMBER->setText(serialNumber);
    AttachChangeHandlers();
}

int TfPPD_DEVICES_EDITOR::model() const
{
    return edCASS_TYPE_ID_NTR->currentIndex();
}

int TfPPD_DEVICES_EDITOR::firmware() const
{
    return edPO_NUM_NTR->currentIndex();
}

void TfPPD_DEVICES_EDITOR::AttachChangeHandlers()
{
    m_attached = true;
}

void TfPPD_DEVICES_EDITOR::DetachChangeHandlers()
{
    m_attached = false;
}

void TfPPD_DEVICES_EDITOR::edCASS_TYPE_ID_NTRChange()
{
    writeField("CASS_TYPE_ID", model() < 0 ? QVariant() : QVariant(model()));
    // The refill must not run the firmware handler half-way: the first firmware is
    // chosen below and the serials follow it once.
    DetachChangeHandlers();
    edPO_NUM_NTR->clear();
    edPO_NUM_NTR->addItems(FillFirmwareList(model()));
    edPO_NUM_NTR->setCurrentIndex(edPO_NUM_NTR->count() > 0 ? 0 : -1);
    AttachChangeHandlers();
    edPO_NUM_NTRChange();
}

void TfPPD_DEVICES_EDITOR::edPO_NUM_NTRChange()
{
    writeField("PO_NUM_ID", firmware() < 0 ? QVariant() : QVariant(firmware()));
    if (model() < 0 || firmware() < 0)
        return;
    const auto [serial, shown] = GetSerialPrefixes(model(), firmware());
    edSHOW_SERIAL->setText(shown);
    edSERIAL_NUMBER->setText(serial);
    writeField("SHOW_SERIAL", shown);
    writeField("SERIAL_NUMBER", serial);
}

void TfPPD_DEVICES_EDITOR::edSHOW_SERIALChange()
{
    if (model() < 0 || firmware() < 0) {
        writeField("SHOW_SERIAL", edSHOW_SERIAL->text());
        return;
    }
    const auto [serial, shown] = GetSerialPrefixes(model(), firmware());
    // The prefix cannot be typed over: as many characters as it has are replaced by it.
    const QString factory = edSHOW_SERIAL->text().mid(shown.size());
    edSERIAL_NUMBER->setText(serial + factory);
    edSHOW_SERIAL->setText(shown + factory);
    edSHOW_SERIAL->setCursorPosition(int(edSHOW_SERIAL->text().size()));
    writeField("SHOW_SERIAL", edSHOW_SERIAL->text());
    writeField("SERIAL_NUMBER", edSERIAL_NUMBER->text());
}

TfPPD_SUBDIV_DEP_EDITOR::TfPPD_SUBDIV_DEP_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fPPD_SUBDIV_DEP_EDITOR"));
    setWindowTitle(QStringLiteral("Department of a subdivision"));
    resize(300, 150);
    edSUBDIVISION_ID = bound<TUDBLookupCombo>(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", "Subdivision", 0, 0);
    edDEPARTAMENT = bound<TUDBComboBoxEx>(this, "edDEPARTAMENT", "DEPARTAMENT_ID", "Departament", 0, 1);
    tax::SetLookup(edSUBDIVISION_ID, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"));
    FillDepartments();
    setActiveControl(edSUBDIVISION_ID);
    ensureCreated();
}

void TfPPD_SUBDIV_DEP_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
}

void TfPPD_SUBDIV_DEP_EDITOR::FillDepartments()
{
    edDEPARTAMENT->Clear();
    for (int i = 0; i <= 63; ++i)
        edDEPARTAMENT->AddValue(QString::number(i + 1), i);
}

int TfPPD_SUBDIV_DEP_EDITOR::departament() const
{
    const int i = edDEPARTAMENT->currentIndex();
    return i < 0 ? -1 : edDEPARTAMENT->GetValueOfIndex(i).toInt();
}

void RegisterPPDEditors()
{
    RegisterRecordEditor(QStringLiteral("fPPD_DEVICES_EDITOR"), [](QWidget* o) -> QDialog* {
        return new TfPPD_DEVICES_EDITOR(o);
    });
    RegisterRecordEditor(QStringLiteral("fPPD_SUBDIV_DEP_EDITOR"), [](QWidget* o) -> QDialog* {
        return new TfPPD_SUBDIV_DEP_EDITOR(o);
    });
}

} // namespace tarvik::ppd
