#include "tarvik/catalogues/money_journals.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/money_editors.h"
#include "tarvik/catalogues/money_filters.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include <memory>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The catalogue class of a registered table, none when no window is registered for it.
TDicClass registeredClass(const QString& table)
{
    if (!TableFormRegistered(table))
        return {};
    const TTableFormClass cls = FindTableFormClass(table);
    return [cls]() -> TfDicEx* {
        QWidget* w = cls(nullptr);
        auto* dic = qobject_cast<TfDicEx*>(w);
        if (!dic)
            delete w;
        else
            dic->setAttribute(Qt::WA_DeleteOnClose, false);
        return dic;
    };
}

// The picker of an id lookup: the class the function gives at the time of the pick.
void pickInto(TUDBLookupCombo* e, const QString& field, std::function<TDicClass()> picker)
{
    e->OnBtnClick = [e, field, picker](QObject*) {
        dataset::Query* q = e->DataSource();
        const TDicClass cls = picker();
        if (!q || !cls)
            return;
        const QVariant current = q->value(field);
        const QVariant picked = GetRecordEx(current, cls, nullptr, QString(), false, nullptr, e, false);
        if (!isSet(picked) || picked == current)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(field, picked);
    };
}

TUDBLookupCombo* lookup(QWidget* parent, const char* name, const char* field, const QString& table,
                        const QString& shown, const QRect& bounds)
{
    auto* e = control<TUDBLookupCombo>(parent, name, field, bounds);
    e->LookupTable = table;
    e->LookupResultField = shown;
    const QString t = table;
    pickInto(e, QLatin1String(field), [t] { return registeredClass(t); });
    return e;
}

// The counterparty kinds: organisation, employee, client.
// The kinds of paid documents (code, text, table).
struct PaidKind {
    int code;
    const char* text;
    const char* table;
};
const PaidKind kPaidKinds[] = {{0, "Cheque", "JOR_CHECKS"},         {1, "Hotel Cheque", "JOR_HT_CHECKS"},
                               {2, "Bill In", "JOR_BILL_IN"},       {3, "FT Cheque", "JOR_FT_CHECKS"},
                               {4, "Bill Out", "JOR_BILL_OUT"},     {5, "Payroll", "JOR_PAYROLL"},
                               {7, "Compl Cert", "JOR_COMPL_CERT"}, {8, "Invoices", "JOR_INVOICES"}};

} // namespace

// ---- the journals -------------------------------------------------------------------

TfMoneyJournal::TfMoneyJournal(const QString& formName, const QString& caption, QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
}

void TfMoneyJournal::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_FIN_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_FIN_DT_EDITOR(o); };
    if (OwnFilters) {
        frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FIN_FILTER_EDITOR(o); };
        frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FIN_FILTER_EDITOR(o); };
    }
    const TDataSetNotify lineBase = frDetail->AfterInsert;
    frDetail->AfterInsert = [this, lineBase](dataset::Query& q) {
        if (lineBase)
            lineBase(q);
        q.setValue(QStringLiteral("DOC_TYPE_ID"), 0);
        if (PresetKindAndSum)
            q.setValue(QStringLiteral("SUM_ROW"), 0);
    };
}

void TfMoneyJournal::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDSDetailEx::frMasterAfterInsert(q);
    q.setValue(QStringLiteral("DOC_TYPE_ID"), 0);
    if (PresetKindAndSum)
        q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
    else
        q.setValue(QStringLiteral("DOC_SUM"), 0);
}

TfJOR_CASH::TfJOR_CASH(QWidget* owner)
    : TfMoneyJournal(QStringLiteral("fJOR_CASH"), QStringLiteral("Cash documents"), owner)
{
    ensureCreated();
}

void TfJOR_CASH::FormCreate()
{
    TfMoneyJournal::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CASH_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_CASH_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_CASH_FILTER_EDITOR(o); };
    // The front's mark stays with the front's document.
    frMaster->AddNonCopiedField(QStringLiteral("CAN_DELETE_HID"));
}

void TfJOR_CASH::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    dataset::Query* q = frMaster->qr();
    if ((action == eacDel || action == eacEdit) && frMaster->hasRows() && q &&
        q->value(QStringLiteral("CAN_DELETE_HID")).toInt() == 1) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Information(dlg->GetMessage(action == eacDel ? QStringLiteral("candelfrontcash")
                                                              : QStringLiteral("caneditfrontcash")));
        allow = false;
        return;
    }
    TfMoneyJournal::frMasterGridOnBeforAction(sender, action, allow);
}

TfJOR_CARD::TfJOR_CARD(QWidget* owner)
    : TfMoneyJournal(QStringLiteral("fJOR_CARD"), QStringLiteral("Card documents"), owner)
{
    ensureCreated();
}

TfJOR_BONUS::TfJOR_BONUS(QWidget* owner)
    : TfMoneyJournal(QStringLiteral("fJOR_BONUS"), QStringLiteral("Bonus documents"), owner)
{
    ensureCreated();
}

TfJOR_BANK::TfJOR_BANK(QWidget* owner)
    : TfMoneyJournal(QStringLiteral("fJOR_BANK"), QStringLiteral("Bank documents"), owner)
{
    ensureCreated();
}

void TfJOR_BANK::FormCreate()
{
    TfMoneyJournal::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_BANK_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BANK_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BANK_FILTER_EDITOR(o); };
}

TfJOR_CERTIFICATES::TfJOR_CERTIFICATES(QWidget* owner)
    : TfMoneyJournal(QStringLiteral("fJOR_CERTIFICATES"), QStringLiteral("Certificate documents"), owner)
{
    PresetKindAndSum = false;
    OwnFilters = false;
    ensureCreated();
}

void TfJOR_CERTIFICATES::FormCreate()
{
    TfMoneyJournal::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CERTIFICATES_EDITOR(o); };
}

// ---- the editors --------------------------------------------------------------------

TfBASE_FIN_EDITOR::TfBASE_FIN_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fBASE_FIN_EDITOR"));
    setWindowTitle(QStringLiteral("Cash"));
    resize(520, 300);
    label(this, QStringLiteral("Number"), 8, 8, 150);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 150, 24));
    auto* type = control<TUDBRadioGroup>(this, "rgDOC_TYPE_ID", "DOC_TYPE_ID", QRect(166, 0, 200, 54));
    type->SetItems({QStringLiteral("In"), QStringLiteral("Out")});
    label(this, QStringLiteral("Subdivision"), 8, 56, 240);
    lookup(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
           QRect(8, 74, 248, 24));
    label(this, QStringLiteral("Center Responsible"), 264, 56, 240);
    lookup(this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
           QRect(264, 74, 248, 24));
    label(this, QStringLiteral("Contragent"), 8, 104, 240);
    cbCONTRAGENT_TYPE_ID = new QComboBox(this);
    cbCONTRAGENT_TYPE_ID->setObjectName(QStringLiteral("cbCONTRAGENT_TYPE_ID"));
    for (int i = 0; i < kCounterpartyKindCount; ++i)
        cbCONTRAGENT_TYPE_ID->addItem(QLatin1String(CounterpartyKind(i).text));
    cbCONTRAGENT_TYPE_ID->setGeometry(8, 122, 120, 24);
    edCONTRAGENT_ID = control<TUDBLookupCombo>(this, "edCONTRAGENT_ID", "CONTRAGENT_ID", QRect(136, 122, 376, 24));
    pickInto(edCONTRAGENT_ID, QStringLiteral("CONTRAGENT_ID"), [this]() -> TDicClass {
        return registeredClass(QLatin1String(CounterpartyKind(cbCONTRAGENT_TYPE_ID->currentIndex()).table));
    });
    label(this, QStringLiteral("Sum"), 8, 152, 160);
    control<TUDBCalcEdit>(this, "edDOC_SUM", "DOC_SUM", QRect(8, 170, 160, 24));
    label(this, "lPaidSum", QStringLiteral("Paid sum"), 176, 152, 160);
    control<TUDBCalcEdit>(this, "edPaidSUM", "PAID_SUM", QRect(176, 170, 160, 24))->SetReadOnly(true);
    label(this, QStringLiteral("Money item"), 344, 152, 160);
    lookup(this, "edIO_ITEM_ID", "IO_ITEM_ID", QStringLiteral("DIC_IO_ITEMS"), QStringLiteral("NAME"),
           QRect(344, 170, 168, 24));
    label(this, QStringLiteral("Description"), 8, 200, 300);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 218, 504, 24));
    InstallAligner(this);
    connect(cbCONTRAGENT_TYPE_ID, &QComboBox::activated, this, [this] { KindChanged(true); });
}

void TfBASE_FIN_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(cbCONTRAGENT_TYPE_ID);
        cbCONTRAGENT_TYPE_ID->setCurrentIndex(qBound(0, q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 2));
    }
    KindChanged(false);
}

void TfBASE_FIN_EDITOR::KindChanged(bool byUser)
{
    const int kind = qBound(0, cbCONTRAGENT_TYPE_ID->currentIndex(), 2);
    dataset::Query* q = DataSource();
    if (byUser && q) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), kind);
        if (ClearsCounterparty)
            q->setValue(QStringLiteral("CONTRAGENT_ID"), QVariant());
    }
    edCONTRAGENT_ID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
}

TfBASE_FIN_DT_EDITOR::TfBASE_FIN_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fBASE_FIN_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Entry"));
    resize(480, 200);
    label(this, QStringLiteral("Kind"), 8, 8, 150);
    cbDOC_TYPE_ID = new QComboBox(this);
    cbDOC_TYPE_ID->setObjectName(QStringLiteral("cbDOC_TYPE_ID"));
    for (const PaidKind& k : kPaidKinds)
        cbDOC_TYPE_ID->addItem(QLatin1String(k.text), k.code);
    cbDOC_TYPE_ID->setGeometry(8, 26, 150, 24);
    label(this, QStringLiteral("Basic document:"), 166, 8, 300);
    edDOC_ID = control<TUDBLookupCombo>(this, "edDOC_ID", "DOC_ID", QRect(166, 26, 306, 24));
    pickInto(edDOC_ID, QStringLiteral("DOC_ID"), [this]() -> TDicClass {
        return registeredClass(QLatin1String(kPaidKinds[qMax(0, cbDOC_TYPE_ID->currentIndex())].table));
    });
    label(this, QStringLiteral("Money item"), 8, 56, 220);
    lookup(this, "edIO_ITEM_ID", "IO_ITEM_ID", QStringLiteral("DIC_IO_ITEMS"), QStringLiteral("NAME"),
           QRect(8, 74, 228, 24));
    label(this, QStringLiteral("Sum"), 244, 56, 220);
    control<TUDBCalcEdit>(this, "edSUM_ROW", "SUM_ROW", QRect(244, 74, 228, 24));
    label(this, QStringLiteral("Description"), 8, 104, 300);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 122, 464, 24));
    InstallAligner(this);
    connect(cbDOC_TYPE_ID, &QComboBox::activated, this, [this] {
        if (dataset::Query* q = DataSource()) {
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(QStringLiteral("DOC_TYPE_ID"), cbDOC_TYPE_ID->currentData());
        }
        KindChanged();
    });
}

void TfBASE_FIN_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(cbDOC_TYPE_ID);
        cbDOC_TYPE_ID->setCurrentIndex(
            qMax(0, cbDOC_TYPE_ID->findData(q->value(QStringLiteral("DOC_TYPE_ID")).toInt())));
    }
    KindChanged();
}

void TfBASE_FIN_DT_EDITOR::KindChanged()
{
    // The paid document keeps its id; only its table and picker follow the kind.
    edDOC_ID->LookupTable = QLatin1String(kPaidKinds[qMax(0, cbDOC_TYPE_ID->currentIndex())].table);
    edDOC_ID->LookupResultField = QStringLiteral("NUM");
    edDOC_ID->setText(edDOC_ID->LookupResult());
}

// ---- payroll ------------------------------------------------------------------------

namespace {

class TfJOR_PAYROLL_DT_EDITOR : public TfEditor {
public:
    explicit TfJOR_PAYROLL_DT_EDITOR(QWidget* owner) : TfEditor(owner)
    {
        setObjectName(QStringLiteral("fJOR_PAYROLL_DT_EDITOR"));
        setWindowTitle(QStringLiteral("Payroll line"));
        resize(420, 160);
        label(this, QStringLiteral("Employee"), 8, 8, 300);
        lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
               QRect(8, 26, 404, 24));
        label(this, QStringLiteral("Sum"), 8, 56, 200);
        control<TUDBCalcEdit>(this, "edSUM_", "SUM_", QRect(8, 74, 200, 24));
        label(this, QStringLiteral("Description"), 8, 104, 300);
        control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 122, 404, 24));
        InstallAligner(this);
    }
};

class TfJOR_PAYROLL_EDITOR : public TfEditor {
public:
    explicit TfJOR_PAYROLL_EDITOR(QWidget* owner) : TfEditor(owner)
    {
        setObjectName(QStringLiteral("fJOR_PAYROLL_EDITOR"));
        setWindowTitle(QStringLiteral("Payroll"));
        resize(420, 110);
        label(this, QStringLiteral("Number"), 8, 8, 200);
        control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 200, 24));
        label(this, QStringLiteral("Description"), 8, 56, 300);
        control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 74, 404, 24));
        InstallAligner(this);
    }
};

} // namespace

TfJOR_PAYROLL::TfJOR_PAYROLL(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_PAYROLL"));
    setWindowTitle(QStringLiteral("Payroll"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 560);
    acPayCashByDT = addFormAction(QStringLiteral("acPayCashByDT"));
    acPayCashByDT->setText(QStringLiteral("Cash"));
    acPayCardByDT = addFormAction(QStringLiteral("acPayCardByDT"));
    acPayCardByDT->setText(QStringLiteral("Card"));
    acPayBankByDT = addFormAction(QStringLiteral("acPayBankByDT"));
    acPayBankByDT->setText(QStringLiteral("Bank"));
    int tag = 0;
    for (QAction* a : {acPayCashByDT, acPayCardByDT, acPayBankByDT}) {
        a->setData(tag++);
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    }
    ensureCreated();
}

void TfJOR_PAYROLL::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_PAYROLL_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_PAYROLL_DT_EDITOR(o); };
    frDetail->AddRoundField(QStringLiteral("NO_PAID_SUM"), 2);
    const QList<QAction*> items = frDetail->pm->actions();
    QAction* before = items.value(items.size() - 2);
    frDetail->pm->insertSeparator(before);
    // Kept by the form, so that its caption is translated with the form's texts.
    auto* miPay = new QMenu(QStringLiteral("Pay"), this);
    miPay->setObjectName(QStringLiteral("miPay"));
    miPay->addActions({acPayCashByDT, acPayCardByDT, acPayBankByDT});
    frDetail->pm->insertMenu(before, miPay);
    frDetail->GridOnAction = [this](QObject*, TEditAction a) {
        if (a == eacAdd)
            frDetail->Refresh();
    };
}

std::unique_ptr<TfMoneyJournal> OpenMoneyJournalForNewDocument(const QString& journal, QWidget* owner)
{
    std::unique_ptr<TfMoneyJournal> money;
    if (journal == QLatin1String("JOR_CARD"))
        money = std::make_unique<TfJOR_CARD>(owner);
    else if (journal == QLatin1String("JOR_BANK"))
        money = std::make_unique<TfJOR_BANK>(owner);
    else
        money = std::make_unique<TfJOR_CASH>(owner);
    money->setAttribute(Qt::WA_DeleteOnClose, false);
    money->ModalMode = true;
    money->setModalFilter(QStringLiteral("ID = -1"));
    money->OpenData();
    return money;
}

void TfJOR_PAYROLL::PayDoc(QAction* sender)
{
    dataset::Query* line = frDetail->qr();
    dataset::Query* head = frMaster->qr();
    if (!frMaster->hasRows() || !frDetail->hasRows() || !line || !head)
        return;
    const double noPaid = line->value(QStringLiteral("NO_PAID_SUM")).toDouble();
    if (noPaid <= 0)
        return;
    static const struct {
        const char* journal;
        const char* word;
    } kinds[] = {{"JOR_CASH", "CASH"}, {"JOR_CARD", "CARD"}, {"JOR_BANK", "BANK"}};
    const int tag = qBound(0, sender ? sender->data().toInt() : 0, 2);
    QVariant folder;
    GetDefaultNode(QLatin1String(kinds[tag].journal), true, folder);
    if (!isSet(folder))
        return;
    const std::unique_ptr<TfMoneyJournal> money =
        OpenMoneyJournalForNewDocument(QLatin1String(kinds[tag].journal), this);
    uGeoGrid::TfrGrid* grid = money->frMaster;
    grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
    grid->AddPreValue(QStringLiteral("DOC_SUM"), noPaid);
    grid->AddPreValue(QStringLiteral("DOC_TYPE"), 5);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 1);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_ID"), line->value(QStringLiteral("EMPLOYEE_ID")));
    grid->AddPreValue(QStringLiteral("SUBDIVISION_ID"), WsOption(QStringLiteral("SUBDIVISION_ID")));
    grid->AddPreValue(QStringLiteral("DOC_TYPE_ID"), 1);
    grid->AddPreValue(QStringLiteral("DESCR"), line->value(QStringLiteral("DESCR")));
    grid->setAutoCommit(false);
    if (!grid->ExecuteGridAction(eacAdd))
        return;
    dataset::Query* doc = grid->qr();
    const QVariant docId = doc->value(QStringLiteral("ID"));
    const double docSum = doc->value(QStringLiteral("DOC_SUM")).toDouble();
    fbsql::Transaction* tru = grid->tru();
    if (docSum > noPaid) {
        if (tru && tru->isActive())
            tru->rollback();
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("sumdocerror")));
        return;
    }
    if (tru && tru->isActive())
        tru->commit();
    const QString word = QLatin1String(kinds[tag].word);
    SqlExecValue(
        QStringLiteral("insert into JOR_") + word +
            QStringLiteral("_DT(HD_ID, DOC_TYPE, PAYROLL_ID, SUM_ROW, IO_ITEM_ID) values (:HD_ID, 5, :PAYROLL_ID, "
                           ":SUM_ROW, :IO_ITEM_ID)"),
        {docId, id64(frMaster->ID()), docSum, doc->value(QStringLiteral("IO_ITEM_ID"))});
    head->refreshRecord();
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    if (dlg && dlg->Confirm(dlg->GetMessage(QStringLiteral("paycrtdfixconf"))))
        SqlExecValue(QStringLiteral("update JOR_") + word + QStringLiteral(" set DOC_STATE = 1 where ID = :ID"),
                     {docId});
    frDetail->Refresh();
}

void RegisterMoneyForms()
{
    RegisterTableForm(QStringLiteral("JOR_CASH"), [](QWidget* o) { return new TfJOR_CASH(o); });
    RegisterTableForm(QStringLiteral("JOR_CARD"), [](QWidget* o) { return new TfJOR_CARD(o); });
    RegisterTableForm(QStringLiteral("JOR_BONUS"), [](QWidget* o) { return new TfJOR_BONUS(o); });
    RegisterTableForm(QStringLiteral("JOR_BANK"), [](QWidget* o) { return new TfJOR_BANK(o); });
    RegisterTableForm(QStringLiteral("JOR_CERTIFICATES"), [](QWidget* o) { return new TfJOR_CERTIFICATES(o); });
    RegisterTableForm(QStringLiteral("JOR_PAYROLL"), [](QWidget* o) { return new TfJOR_PAYROLL(o); });
}

} // namespace tarvik
