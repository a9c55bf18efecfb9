#include "tarvik/settings/uTOURNIQUET_SERVICE_OPTIONS.h"

#include "tarvik/settings/service_form_widgets.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/service_control.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace tarvik {

namespace {

using service_widgets::button;

const char* const kParams = "SUBDIVISION_ID, :SHIFTS_GRP_ID, :SHIFT_EMPLOYEE_STARTER_ID, :SHIFT_DESCR, :CHECKS_GRP_ID, "
                            ":MALE_SERVICE_ID, :FEMALE_SERVICE_ID, :TYPE_PRICE_ID, :USE_HARD_CONTROL, "
                            ":FREE_CLIENT_GRP_ID, :USE_TIMER, :TOURNIQUET_TYPE, :FREE_TIME, :CARD_PREFIX, "
                            ":CARD_POSTFIX, :CASH_GRP_ID, :IO_ITEM_ID, :INCASATOR_CARD, :REP_CHECK_ID, "
                            ":REP_INCASSATOR_ID";

TUDBCheckBox* checkBox(QWidget* parent, const char* name, const char* field, const char* caption)
{
    auto* c = new TUDBCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setText(QString::fromUtf8(caption));
    c->SetDataField(QLatin1String(field));
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

TUDBEdit* textEdit(QWidget* parent, const char* name, const char* field, int maxLength)
{
    auto* e = new TUDBEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->SetDataField(QLatin1String(field));
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

TfTOURNIQUET_SERVICE_OPTIONS::TfTOURNIQUET_SERVICE_OPTIONS(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fTOURNIQUET_SERVICE_OPTIONS"));
    setWindowTitle(QStringLiteral("Access-control service options"));
    resize(1080, 640);
    fbsql::Connection* db = MainGridFrameSources().DB;
    auto* body = new QWidget(this);
    m_body = body;
    body->setObjectName(QStringLiteral("pBody"));
    auto* columns = new QHBoxLayout(body);

    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    edSUBDIVISION_ID = lookup(body, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"),
                              QStringLiteral("NAME"), "fDIC_SUBDIVISION", false);
    edSHIFTS_GRP_ID = lookup(body, "edSHIFTS_GRP_ID", "SHIFTS_GRP_ID", QStringLiteral("JOR_SHIFTS_GRP"),
                             QStringLiteral("NAME"), "fJOR_SHIFTS", true);
    edSHIFT_EMPLOYEE_STARTER_ID =
        lookup(body, "edSHIFT_EMPLOYEE_STARTER_ID", "SHIFT_EMPLOYEE_STARTER_ID", QStringLiteral("DIC_EMPLOYEE"),
               QStringLiteral("CODE_NAME"), "fDIC_EMPLOYEE", false);
    mSHIFT_DESCR = new TUDBMemo(body);
    mSHIFT_DESCR->setObjectName(QStringLiteral("mSHIFT_DESCR"));
    mSHIFT_DESCR->SetDataField(QStringLiteral("SHIFT_DESCR"));
    mSHIFT_DESCR->setFixedHeight(48);
    edCHECKS_GRP_ID = lookup(body, "edCHECKS_GRP_ID", "CHECKS_GRP_ID", QStringLiteral("JOR_CHECKS_GRP"),
                             QStringLiteral("NAME"), "fJOR_CHECKS", true);
    edMALE_SERVICE_ID = lookup(body, "edMALE_SERVICE_ID", "MALE_SERVICE_ID", QStringLiteral("DIC_PRICE_LIST"),
                               QStringLiteral("NAME"), "fDIC_PRICE_LIST", false);
    edFEMALE_SERVICE_ID = lookup(body, "edFEMALE_SERVICE_ID", "FEMALE_SERVICE_ID", QStringLiteral("DIC_PRICE_LIST"),
                                 QStringLiteral("NAME"), "fDIC_PRICE_LIST", false);
    // A price-list row is named by its goods.
    for (TUDBButtonEdit* e : {edMALE_SERVICE_ID, edFEMALE_SERVICE_ID})
        e->SQL = QStringList{QStringLiteral("select (SELECT G.NAME FROM DIC_GOODS G WHERE PL.GOODS_ID = G.ID) AS NAME "
                                            "from DIC_PRICE_LIST PL where PL.ID = :ID")};
    edTYPE_PRICE_ID = lookup(body, "edTYPE_PRICE_ID", "TYPE_PRICE_ID", QStringLiteral("DIC_TYPE_PRICE"),
                             QStringLiteral("NAME"), "fDIC_TYPE_PRICE", false);
    cbUSE_HARD_CONTROL = checkBox(body, "cbUSE_HARD_CONTROL", "USE_HARD_CONTROL", "Use hard control");
    edFREE_CLIENT_GRP_ID = lookup(body, "edFREE_CLIENT_GRP_ID", "FREE_CLIENT_GRP_ID", QStringLiteral("DIC_CLIENT_GRP"),
                                  QStringLiteral("NAME"), "fDIC_CLIENT", true);
    cbUseTimer = checkBox(body, "cbUseTimer", "USE_TIMER", "Use timer");
    cbTOURNIQUET_TYPE = new TUDBComboBoxEx(body);
    cbTOURNIQUET_TYPE->setObjectName(QStringLiteral("cbTOURNIQUET_TYPE"));
    cbTOURNIQUET_TYPE->SetDataField(QStringLiteral("TOURNIQUET_TYPE"));
    // The kinds in the user's language, where the language store has them.
    const TUDBDialogs* dlg = MainDialogs();
    for (const auto& [key, text, kind] : {std::tuple{"tourniquetcardsystem", "tourniquet card system", 0},
                                          std::tuple{"doorcardsystem", "door card system", 1},
                                          std::tuple{"tourniquetmitec", "tourniquet mitec", 2}}) {
        const QString k = QString::fromLatin1(key), shown = dlg ? dlg->GetMessage(k) : k;
        cbTOURNIQUET_TYPE->AddValue(shown == k ? QString::fromLatin1(text) : shown, kind);
    }
    edFREE_TIME = new TUDBSpinEdit(body);
    edFREE_TIME->setObjectName(QStringLiteral("edFREE_TIME"));
    edFREE_TIME->SetDataField(QStringLiteral("FREE_TIME"));
    edFREE_TIME->setMaximum(1000000);
    edCARD_PREFIX = textEdit(body, "edCARD_PREFIX", "CARD_PREFIX", 100);
    edCARD_POSTFIX = textEdit(body, "edCARD_POSTFIX", "CARD_POSTFIX", 100);
    edCASH_GRP_ID = lookup(body, "edCASH_GRP_ID", "CASH_GRP_ID", QStringLiteral("JOR_CASH_GRP"), QStringLiteral("NAME"),
                           "fJOR_CASH", true);
    edIO_ITEM_ID = lookup(body, "edIO_ITEM_ID", "IO_ITEM_ID", QStringLiteral("DIC_IO_ITEMS"), QStringLiteral("NAME"),
                          "fDIC_IO_ITEMS", false);
    edINCASATOR_CARD = textEdit(body, "edINCASATOR_CARD", "INCASATOR_CARD", 100);
    edREP_CHECK_ID = lookup(body, "edREP_CHECK_ID", "REP_CHECK_ID", QStringLiteral("REP_REPORTS"),
                            QStringLiteral("NAME"), "fREP_REPORTS", false);
    edREP_INCASSATOR_ID = lookup(body, "edREP_INCASSATOR_ID", "REP_INCASSATOR_ID", QStringLiteral("REP_REPORTS"),
                                 QStringLiteral("NAME"), "fREP_REPORTS", false);

    // A named label, so that the language store can give it its text.
    auto row = [&](const char* name, const char* text, QWidget* field) {
        auto* l = new QLabel(QString::fromLatin1(text), body);
        l->setObjectName(QLatin1String(name));
        form->addRow(l, field);
    };
    row("lSUBDIVISION_ID", "Subdivision", edSUBDIVISION_ID);
    row("lSHIFTS_GRP_ID", "Shift group", edSHIFTS_GRP_ID);
    row("lSHIFT_EMPLOYEE_STARTER_ID", "Shift employee starter", edSHIFT_EMPLOYEE_STARTER_ID);
    row("lSHIFT_DESCR", "Shift description", mSHIFT_DESCR);
    row("lCHECKS_GRP_ID", "Check grpoup", edCHECKS_GRP_ID);
    row("lMALE_SERVICE_ID", "Male service", edMALE_SERVICE_ID);
    row("lFEMALE_SERVICE_ID", "Female service", edFEMALE_SERVICE_ID);
    row("lTYPE_PRICE_ID", "Type price", edTYPE_PRICE_ID);
    form->addRow(QString(), cbUSE_HARD_CONTROL);
    row("lFREE_CLIENT_GRP_ID", "Free client group", edFREE_CLIENT_GRP_ID);
    form->addRow(QString(), cbUseTimer);
    row("lTOURNIQUET_TYPE", "Device type", cbTOURNIQUET_TYPE);
    row("lFREE_TIME", "Free time", edFREE_TIME);
    row("lCARD_PREFIX", "Card prefix", edCARD_PREFIX);
    row("lCARD_POSTFIX", "Card postfix", edCARD_POSTFIX);
    row("lCASH_GRP_ID", "Cash group", edCASH_GRP_ID);
    row("lIO_ITEM_ID", "Io item", edIO_ITEM_ID);
    row("lINCASATOR_CARD", "Incasator card", edINCASATOR_CARD);
    row("lREP_CHECK_ID", "Report for check", edREP_CHECK_ID);
    row("lREP_INCASSATOR_ID", "Report for incassation", edREP_INCASSATOR_ID);
    left->addLayout(form);
    left->addStretch();

    auto* right = new QVBoxLayout;
    auto* devices = new QGroupBox(QStringLiteral("Devices"), body);
    devices->setObjectName(QStringLiteral("gbDevices"));
    auto* dv = new QVBoxLayout(devices);
    frMitecDevices = new uGeoGrid::TfrGrid(devices);
    frMitecDevices->setObjectName(QStringLiteral("frMitecDevices"));
    dv->addWidget(frMitecDevices);
    right->addWidget(devices, 1);
    auto* service = new QGridLayout;
    btInstallTourniquetService = button(body, "btInstallTourniquetService", QStringLiteral("Install"));
    btUninstallTourniquetService = button(body, "btUninstallTourniquetService", QStringLiteral("Uninstall"));
    btStartTourniquetService = button(body, "btStartTourniquetService", QStringLiteral("Start"));
    btStopTourniquetService = button(body, "btStopTourniquetService", QStringLiteral("Stop"));
    service->addWidget(btInstallTourniquetService, 0, 0);
    service->addWidget(btUninstallTourniquetService, 0, 1);
    service->addWidget(btStartTourniquetService, 1, 0);
    service->addWidget(btStopTourniquetService, 1, 1);
    right->addLayout(service);
    columns->addLayout(left, 4);
    columns->addLayout(right, 5);
    SetAlign(body, TAlign::alClient);
    InstallAligner(this);

    // Reads in a read-only read-committed transaction, writes in a separate one.
    if (db) {
        m_trRead = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Read);
        m_trWrite = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
        m_qr = std::make_unique<dataset::Query>(*db);
        m_qr->setTransaction(m_trRead.get());
        m_upd.setTransaction(m_trWrite.get());
        // One statement stores the row, the first time and every time after; the write
        // is committed as soon as it is done.
        const QString store = QStringLiteral("execute procedure Z$TOURNIQUET_OPTIONS_UI(:") + QLatin1String(kParams) +
                              QStringLiteral(")");
        m_upd.setInsertSql(store);
        m_upd.setModifySql(store);
        m_upd.setRefreshSql(QStringLiteral("select * from Z$TOURNIQUET_OPTIONS_S"));
        m_upd.setAutoCommit(true);
        m_qr->setUpdateObject(&m_upd);
        m_qr->setSql(QStringLiteral("select * from Z$TOURNIQUET_OPTIONS_S"));
        for (TUDBButtonEdit* e : std::as_const(m_lookups)) {
            e->db = db;
            e->Transaction = m_trRead.get();
        }
    }

    connect(cbUseTimer, &QCheckBox::clicked, this, [this] { cbUseTimerClick(); });
    const auto control = [this](QPushButton* b, auto&& command) {
        connect(b, &QPushButton::clicked, this, [this, command] { refreshButtons(command()); });
    };
    const QString start = QDir::currentPath();
    control(btInstallTourniquetService, [start] { return InstallService(SeparateService::AccessControl, start); });
    control(btUninstallTourniquetService, [start] { return UninstallService(SeparateService::AccessControl, start); });
    control(btStartTourniquetService, [] { return StartService(SeparateService::AccessControl); });
    control(btStopTourniquetService, [] { return StopService(SeparateService::AccessControl); });
    ensureCreated();
}

TfTOURNIQUET_SERVICE_OPTIONS::~TfTOURNIQUET_SERVICE_OPTIONS()
{
    // The controls and the device list go before the row and the transactions they use.
    if (frMitecDevices)
        frMitecDevices->Close();
    delete m_body;
    frMitecDevices = nullptr;
    if (m_qr)
        m_qr->close();
}

TUDBButtonEdit* TfTOURNIQUET_SERVICE_OPTIONS::lookup(QWidget* parent, const char* name, const char* field,
                                                     const QString& table, const QString& display,
                                                     const char* pickerForm, bool folders)
{
    auto* e = new TUDBButtonEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setLookupTable(table);
    e->setLookupField(display);
    e->LookupKeyField = QStringLiteral("ID");
    e->CanMultiSelect = false;
    e->setDataField(QLatin1String(field));
    const QString picker = QLatin1String(pickerForm);
    // The pick opens the catalogue (or the journal, for its folders); no choice keeps the value.
    e->OnGetValue = [this, e, picker, folders](QObject*) -> QVariant {
        if (!formServices().pickRecords)
            return e->Value();
        const QVariantList chosen = formServices().pickRecords(this, picker, folders, false);
        return chosen.isEmpty() ? e->Value() : chosen.first();
    };
    m_lookups.append(e);
    return e;
}

void TfTOURNIQUET_SERVICE_OPTIONS::FormCreate()
{
    TfEditor::FormCreate();
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db || !m_qr)
        return;
    frMitecDevices->setNewName(frMitecDevices->objectName());
    frMitecDevices->setDataBase(db);
    frMitecDevices->setTr(m_trRead.get());
    frMitecDevices->setTru(m_trWrite.get());
    // Each stored device row is committed at once.
    frMitecDevices->setAutoCommit(true);
    frMitecDevices->setCaptionVisible(false);
    frMitecDevices->setBtnWidth(72);
    frMitecDevices->setCanInsert(true);
    frMitecDevices->setCanUpdate(true);
    frMitecDevices->setCanDelete(true);
    frMitecDevices->setGenerator(QStringLiteral("GEN_TOURNIQUET_MITEC_OPTIONS_ID"));
    frMitecDevices->Editor = [](QWidget* owner) {
        return NewRecordEditor(QStringLiteral("fMitecDeviceEditor"), owner);
    };
    if (!RecordEditorRegistered(QStringLiteral("fMitecDeviceEditor")))
        frMitecDevices->Editor = nullptr;
    frMitecDevices->AfterInsert = [this](dataset::Query& q) { frMitecDevicesAfterInsert(q); };

    try {
        m_qr->open();
        m_qr->edit();
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
    setDataSource(m_qr.get());
    for (TUDBButtonEdit* e : std::as_const(m_lookups))
        e->setDataSource(m_qr.get());
    mSHIFT_DESCR->SetDataSource(m_qr.get());
    refreshButtons(ServiceState(SeparateService::AccessControl));
    cbUseTimerClick();
}

void TfTOURNIQUET_SERVICE_OPTIONS::FormShow()
{
    TfEditor::FormShow();
    if (frMitecDevices->qr() && !frMitecDevices->qr()->isActive()) {
        frMitecDevices->Open();
        // Each visible column gets its share of the list unless a layout is stored.
        const QHash<QString, double> share{
            {QStringLiteral("DEVICE_ADDRESS"), 0.16}, {QStringLiteral("LOCATION_NAME"), 0.17},
            {QStringLiteral("TOURNIQUET_NUM"), 0.12}, {QStringLiteral("SUBDIV_NAME"), 0.19},
            {QStringLiteral("PRINTER_NAME"), 0.19},   {QStringLiteral("IDLE_PAYMENT"), 0.14}};
        QList<double> widths;
        for (const GridColumn& c : frMitecDevices->GridDB()->columns())
            widths << share.value(c.fieldName, 0.1);
        SetGridDefColumnWidth(frMitecDevices, widths);
    }
}

void TfTOURNIQUET_SERVICE_OPTIONS::cbUseTimerClick()
{
    const bool timer = cbUseTimer->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{edSUBDIVISION_ID, edSHIFTS_GRP_ID, edSHIFT_EMPLOYEE_STARTER_ID, mSHIFT_DESCR,
                                         edCHECKS_GRP_ID, edMALE_SERVICE_ID, edFEMALE_SERVICE_ID, edTYPE_PRICE_ID})
        w->setEnabled(!timer);
}

void TfTOURNIQUET_SERVICE_OPTIONS::frMitecDevicesAfterInsert(dataset::Query& q)
{
    q.setValue(QStringLiteral("IDLE_PAYMENT"), 3);
    q.setValue(QStringLiteral("TOURNIQUET_NUM"), 1);
}

void TfTOURNIQUET_SERVICE_OPTIONS::CommitData()
{
    if (!m_qr || !m_qr->isActive())
        return;
    if (m_qr->state() == dataset::State::Edit || m_qr->state() == dataset::State::Insert) {
        m_qr->post();
        m_qr->refreshRecord();
    }
    if (m_trWrite && m_trWrite->isActive())
        m_trWrite->commit();
}

void TfTOURNIQUET_SERVICE_OPTIONS::FinalRollbackData()
{
    if (m_trWrite && m_trWrite->isActive())
        m_trWrite->rollback();
}

void TfTOURNIQUET_SERVICE_OPTIONS::refreshButtons(int state)
{
    btInstallTourniquetService->setEnabled(state == 0);
    btUninstallTourniquetService->setEnabled(state == 1);
    btStartTourniquetService->setEnabled(state == 1);
    btStopTourniquetService->setEnabled(state == 2);
}

void TfTOURNIQUET_SERVICE_OPTIONS::done(int r)
{
    if (r == QDialog::Accepted) {
        try {
            CommitData();
        } catch (const std::exception& e) {
            // The settings stay on the screen: nothing typed is lost.
            FinalRollbackData();
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Error(QString::fromUtf8(e.what()));
            if (m_qr && m_qr->isActive() && m_qr->state() == dataset::State::Browse)
                m_qr->edit();
            return;
        }
    }
    TfEditor::done(r);
}

bool TfTOURNIQUET_SERVICE_OPTIONS::Execute(QWidget* owner)
{
    TfTOURNIQUET_SERVICE_OPTIONS form(owner);
    const bool stored = form.exec() == QDialog::Accepted;
    form.FinalRollbackData();
    return stored;
}

} // namespace tarvik
