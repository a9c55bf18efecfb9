// The organisations, clients, employees and subdivisions with their cards.
#include "tarvik/catalogues/card_helpers.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/list_filters.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/picture_print.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

using namespace card_helpers;
using namespace catalogue_controls;

// ---- organisations ------------------------------------------------------------------

TfDIC_ORG::TfDIC_ORG(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_ORG"));
    setWindowTitle(QStringLiteral("Organizations"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    ensureCreated();
}

void TfDIC_ORG::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ORG_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfDIC_ORG_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfDIC_ORG_FILTER_EDITOR(o); };
    // Filter folders: one employee's organisations, in front of the other conditions.
    frTree->setEnableDynamicAction(true);
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        if (q.value(QStringLiteral("PARAM_NAME")).toString().trimmed().toUpper() != QLatin1String("EMPLOYEE_ID"))
            return;
        allowOwn = false;
        if (const QString c = OrgEmployeeCondition(q.value(QStringLiteral("PARAM_VALUE"))); !c.isEmpty())
            result = c + QStringLiteral("AND ") + result;
    };
    frMaster->AddRoundField(QStringLiteral("ORG_SALDO"), 2);
    if (frMaster->acExcFilter)
        frMaster->acExcFilter->setVisible(true);
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("IS_TAX_PAYER"), 0);
        q.setValue(QStringLiteral("IS_OTHER_SPD_HID"), 0);
    };
}

void TfDIC_ORG::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (allow && action == eacDel && frMaster->hasRows())
        allow = CheckKontrRelation(0, frMaster->ID());
}

TfDIC_ORG_EDITOR::TfDIC_ORG_EDITOR(QWidget* owner) : TfCounterpartyCard(owner)
{
    setObjectName(QStringLiteral("fDIC_ORG_EDITOR"));
    setWindowTitle(QStringLiteral("Organization"));
    resize(640, 440);
    PhoneOwnerKind = 1;
    QWidget* g = tsGeneral;
    edName = edit(g, "edName", "NAME", QStringLiteral("Name"), 8, 8, 600);
    edFull_Name = edit(g, "edFull_Name", "FULL_NAME", QStringLiteral("Full name"), 8, 56, 600);
    edit(g, "edEDRPOU", "EDRPOU", QStringLiteral("Code"), 8, 104, 190);
    edit(g, "edI_I_NUMBER", "I_I_NUMBER", QStringLiteral("Individual Tax Identification Number"), 210, 104, 190);
    edit(g, "edCERTIFICATE_NUMBER_VAT", "CERTIFICATE_NUMBER_VAT", QStringLiteral("VAT certificate"), 412, 104, 196);
    edit(g, "edBANK_NAME", "BANK_NAME", QStringLiteral("Bank name"), 8, 152, 390);
    edit(g, "edBANK_MFO", "BANK_MFO", QStringLiteral("Bank MFO"), 412, 152, 196);
    edit(g, "edEMAIL", "EMAIL", QStringLiteral("E-mail"), 8, 200, 300);
    edit(g, "edWWW", "WWW", QStringLiteral("Site"), 320, 200, 288);
    edit(g, "edDESCR", "DESCR", QStringLiteral("Description"), 8, 248, 600);
    featureEdit(g, "AF1_ID", QStringLiteral("DIC_ORG"), 8, 296, 290);
    featureEdit(g, "AF2_ID", QStringLiteral("DIC_ORG"), 318, 296, 290);
    tsClients = addPage("tsClients", QStringLiteral("Clients"));
    frClients = pageGrid(tsClients, "frClients");
    pcMain->setTabVisible(pcMain->indexOf(tsClients),
                          CmdLineSwitchPresent(QStringLiteral("kelvo"), programArguments()));
    frEmployees = pageGrid(addPage("tsEmployee", QStringLiteral("Employee")), "frEmployees");
    frOrgs = pageGrid(addPage("tsOrganization", QStringLiteral("Organization")), "frOrgs");
    frAccounts = pageGrid(addPage("tsAccount", QStringLiteral("Account")), "frAccounts");
    frDocuments = pageGrid(addPage("tsDocuments", QStringLiteral("Documents")), "frDocuments");
    frPhones = pageGrid(addPage("tsPhones", QStringLiteral("Phones")), "frPhones");
    acDocPrint = new QAction(QStringLiteral("Print"), this);
    acDocPrint->setObjectName(QStringLiteral("acDocPrint"));
    connect(acDocPrint, &QAction::triggered, this, &TfDIC_ORG_EDITOR::PrintDocument);
    InstallAligner(this);
    connect(edName, &QLineEdit::textEdited, this, &TfDIC_ORG_EDITOR::NameChange);
    setActiveControl(edName);
}

void TfDIC_ORG_EDITOR::FormCreate()
{
    TfCounterpartyCard::FormCreate();
    m_rememberedName = edName->text();
    setUpList(frEmployees, QStringLiteral("DIC_ORG_EMPLOYEE"), QString());
    setUpList(frOrgs, QStringLiteral("DIC_ORG_ORG"), QString());
    setUpList(frAccounts, QStringLiteral("DIC_ORG_ACCOUNT"), QStringLiteral("GEN_DIC_ORG_ACCOUNT_ID"));
    frAccounts->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ORG_ACCOUNT_EDITOR(o); };
    frAccounts->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("ORG_ID"), RecordId()); };
    for (uGeoGrid::TfrGrid* f : {frEmployees, frOrgs, frAccounts})
        f->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ORG_ID"), RecordId()); };
    // Employees and related organisations are chosen in their catalogue, not typed.
    struct Link {
        uGeoGrid::TfrGrid* list;
        TDicClass picker;
        QString procedure;
    };
    for (const Link& l : {Link{frEmployees, [] { return NewDicEmployee(); }, QStringLiteral("Z$DIC_ORG_EMPLOYEE_I")},
                          Link{frOrgs, [] { return NewDicOrg(); }, QStringLiteral("Z$DIC_ORG_ORG_I")}}) {
        l.list->acEdit->setVisible(false);
        l.list->acEdit->setEnabled(false);
        const TBeforActionExecutedEvent before = l.list->GridOnBeforAction;
        l.list->GridOnBeforAction = [this, l, before](QObject* s, TEditAction a, bool& allow) {
            if (before)
                before(s, a, allow);
            if (allow && a == eacAdd) {
                allow = false;
                LinkChoice(l.list, l.picker, l.procedure);
            }
        };
    }
    // The clients of the organisation are chosen in the clients catalogue as well.
    setUpList(frClients, QStringLiteral("DIC_ORG_CLIENT"), QString());
    frClients->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), RecordId()); };
    frClients->acEdit->setVisible(false);
    frClients->acEdit->setEnabled(false);
    const TBeforActionExecutedEvent clientsBefore = frClients->GridOnBeforAction;
    frClients->GridOnBeforAction = [this, clientsBefore](QObject* s, TEditAction a, bool& allow) {
        if (clientsBefore)
            clientsBefore(s, a, allow);
        if (allow && a == eacAdd) {
            allow = false;
            LinkChoice(
                frClients, [] { return NewDicClient(); }, QStringLiteral("Z$DIC_ORG_CLIENT_I"));
        }
    };
    setUpList(frDocuments, QStringLiteral("DIC_ORG_DOCUMENTS"), QStringLiteral("GEN_DIC_ORG_DOCUMENTS_ID"));
    frDocuments->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ORG_DOCUMENTS_EDITOR(o); };
    frDocuments->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ORG_ID"), RecordId()); };
    frDocuments->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("ORG_ID"), RecordId()); };
    // The picture of a document is printed from its list.
    frDocuments->AddToolDivider(QStringLiteral("tbdiv3"), frDocuments->BtnCount() - 2);
    frDocuments->AddToolButton(QStringLiteral("tbDocPrint"), frDocuments->BtnCount() - 2, acDocPrint);
    const QList<QAction*> items = frDocuments->pm->actions();
    auto* miPrint = new QAction(acDocPrint->text(), frDocuments->pm);
    miPrint->setObjectName(QStringLiteral("miPrint"));
    connect(miPrint, &QAction::triggered, acDocPrint, &QAction::trigger);
    frDocuments->pm->insertAction(items.value(items.size() - 2), miPrint);
    for (uGeoGrid::TfrGrid* f : {frEmployees, frOrgs, frAccounts, frClients, frDocuments})
        f->Open();
}

void TfDIC_ORG_EDITOR::PrintDocument()
{
    dataset::Query* q = frDocuments->qr();
    if (!frDocuments->hasRows() || !q)
        return;
    const QVariant picture = q->value(QStringLiteral("IMAGE_ID"));
    PrintImageField(isSet(picture) ? std::optional<QByteArray>(picture.toByteArray()) : std::nullopt, 100);
}

TfDIC_ORG_DOCUMENTS_EDITOR::TfDIC_ORG_DOCUMENTS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_ORG_DOCUMENTS_EDITOR"));
    setWindowTitle(QStringLiteral("Document"));
    resize(460, 300);
    label(this, "lDOCUMENT_ID", QStringLiteral("Document"), 8, 8, 240);
    // The kind is picked in the documents catalogue.
    lookup(
        this, "edDOCUMENT_ID", "DOCUMENT_ID", QStringLiteral("DIC_DOCUMENTS"), QStringLiteral("NAME"),
        []() -> TfDicEx* { return new TfDIC_DOCUMENTS(); }, QRect(8, 26, 240, 24));
    label(this, "lDATE_EXPIRE", QStringLiteral("Date Expire"), 8, 56, 240);
    control<TUDBDateTimeEditor>(this, "edDATE_EXPIRE", "DATE_EXPIRE", QRect(8, 74, 240, 24));
    label(this, "lDESCR", QStringLiteral("Description"), 8, 104, 240);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 122, 240, 24));
    imgIMAGE_ID = control<TUDBImage>(this, "imgIMAGE_ID", "IMAGE_ID", QRect(256, 8, 196, 240));
    imgIMAGE_ID->SetStretch(true);
    InstallAligner(this);
}

void TfDIC_ORG_EDITOR::LinkChoice(uGeoGrid::TfrGrid* list, const TDicClass& picker, const QString& procedure)
{
    std::optional<TArVar> marked;
    const QVariant chosen = GetRecordEx(QVariant(), picker, &marked, QString(), false, nullptr, this, true);
    QVariantList ids;
    if (marked && !marked->isEmpty())
        for (const QVariant& v : *marked)
            ids << v;
    else if (isSet(chosen))
        ids << chosen;
    for (const QVariant& id : ids)
        SqlExecProcedure(procedure, {RecordId(), id}, WorkTransaction());
    if (!ids.isEmpty())
        list->Refresh();
}

void TfDIC_ORG_EDITOR::NameChange()
{
    const QString full = edFull_Name->text();
    // A full name written by hand is left alone.
    if ((full == m_rememberedName || full.isEmpty()) && editing(this)) {
        edFull_Name->setText(edName->text());
        Q_EMIT edFull_Name->textEdited(edName->text());
    }
    m_rememberedName = edName->text();
}

TfDIC_ORG_ACCOUNT_EDITOR::TfDIC_ORG_ACCOUNT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_ORG_ACCOUNT_EDITOR"));
    setWindowTitle(QStringLiteral("Account"));
    resize(380, 160);
    int y = 8;
    for (auto [field, caption] :
         {std::pair{"BANK_NAME", "Bank name"}, {"BANK_MFO", "Bank MFO"}, {"BANK_ACC", "Bank account"}}) {
        auto* l = new QLabel(QLatin1String(caption), this);
        l->setGeometry(8, y, 300, 16);
        auto* e = new TUDBEdit(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        e->SetDataField(QLatin1String(field));
        e->setGeometry(8, y + 18, 364, 24);
        y += 46;
    }
    InstallAligner(this);
}

// ---- clients ------------------------------------------------------------------------

TfDIC_CLIENT::TfDIC_CLIENT(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_CLIENT"));
    setWindowTitle(QStringLiteral("Clients"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    ensureCreated();
}

void TfDIC_CLIENT::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CLIENT_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); };
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("CREDIT_LIMIT"), 0);
        q.setValue(QStringLiteral("IS_NO_PAY_FOR_SERVICE"), 0);
        q.setValue(QStringLiteral("SEND_CHEQUE_BY_EMAIL"), 0);
        q.setValue(QStringLiteral("REG_DATE"), GetServerDateTime());
    };
    addMailingActions();
}

void TfDIC_CLIENT::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (!allow || !frMaster->hasRows())
        return;
    if (action == eacEdit) {
        const auto& opts = MainGridFrameSources().globalOptions;
        const QVariant def = opts ? opts().value(QStringLiteral("DEF_CLIENT")) : QVariant();
        if (isSet(def) && def.toLongLong() == frMaster->ID()) {
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Error(dlg->GetMessage(QStringLiteral("cantupdatedeffclient")));
            allow = false;
        }
    } else if (action == eacDel) {
        allow = CheckKontrRelation(2, frMaster->ID());
    }
}

// ---- employees ----------------------------------------------------------------------

TfDIC_EMPLOYEE::TfDIC_EMPLOYEE(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_EMPLOYEE"));
    setWindowTitle(QStringLiteral("Employees"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    ensureCreated();
}

void TfDIC_EMPLOYEE::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_EMPLOYEE_EDITOR(o); };
    frMaster->AddRoundField(QStringLiteral("EMP_SALDO"), 2);
}

void TfDIC_EMPLOYEE::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (allow && action == eacDel && frMaster->hasRows())
        allow = CheckKontrRelation(1, frMaster->ID());
}

TfDIC_EMPLOYEE_EDITOR::TfDIC_EMPLOYEE_EDITOR(QWidget* owner) : TfCounterpartyCard(owner)
{
    setObjectName(QStringLiteral("fDIC_EMPLOYEE_EDITOR"));
    setWindowTitle(QStringLiteral("Employee"));
    resize(640, 400);
    PhoneOwnerKind = 2;
    PhotoTable = QStringLiteral("DIC_EMPLOYEE");
    QWidget* g = tsGeneral;
    edSurname = edit(g, "edSurname", "SURNAME", QStringLiteral("Surname"), 8, 8, 196);
    edName = edit(g, "edName", "NAME", QStringLiteral("Name"), 212, 8, 196);
    edSecName = edit(g, "edSecName", "SEC_NAME", QStringLiteral("Second name"), 416, 8, 192);
    edCODE_NAME = edit(g, "edCODE_NAME", "CODE_NAME", QStringLiteral("Short name"), 8, 56, 400);
    edit(g, "edUID", "UID", QStringLiteral("Card code (new)"), 8, 104, 196);
    auto* pin = edit(g, "edPIN_CODE", "PIN_CODE", QStringLiteral("PIN (new)"), 212, 104, 196);
    pin->setEchoMode(QLineEdit::Password);
    edit(g, "edEMAIL", "EMAIL", QStringLiteral("E-mail"), 8, 152, 300);
    edit(g, "edICQ", "ICQ", QStringLiteral("ICQ"), 320, 152, 288);
    label(g, "lPHOTO", QStringLiteral("Photo"), 8, 200, 200);
    imPHOTO = control<TUDBPhoto>(g, "imPHOTO", "PHOTO", QRect(8, 218, 140, 170));
    frSlaves = pageGrid(addPage("tsSlaves", QStringLiteral("Employee slaves")), "frSlaves");
    pcMain->setTabVisible(1, CmdLineSwitchPresent(QStringLiteral("kelvo"), programArguments()));
    // The employment dates above the phones.
    tsDates = addPage("tsDates", QStringLiteral("Dates and phones"));
    auto* dates = new QWidget(tsDates);
    dates->setFixedHeight(56);
    label(dates, "lDATE_START", QStringLiteral("Date of employment"), 8, 8, 200);
    edDATE_START = control<TUDBDateTimeEditor>(dates, "edDATE_START", "DATE_START", QRect(8, 26, 200, 24));
    label(dates, "lDATE_STOP", QStringLiteral("Date of dismissal"), 216, 8, 200);
    edDATE_STOP = control<TUDBDateTimeEditor>(dates, "edDATE_STOP", "DATE_STOP", QRect(216, 26, 200, 24));
    frPhones = new uGeoGrid::TfrGrid(tsDates);
    frPhones->setObjectName(QStringLiteral("frPhones"));
    auto* dl = new QVBoxLayout(tsDates);
    dl->setContentsMargins(4, 0, 4, 4);
    dl->addWidget(dates);
    dl->addWidget(frPhones);
    connect(edDATE_START, &QDateTimeEdit::dateChanged, this, [this] { DateLimits(); });
    connect(edDATE_STOP, &QDateTimeEdit::dateChanged, this, [this] { DateLimits(); });
    InstallAligner(this);
    setActiveControl(edSurname);
}

void TfDIC_EMPLOYEE_EDITOR::FormShow()
{
    TfCounterpartyCard::FormShow();
    DateLimits();
}

void TfDIC_EMPLOYEE_EDITOR::DateLimits()
{
    // The limits are the calendars': the editors' own lowest date stands for "no date", and
    // an editor without a date limits nothing.
    if (const QVariant start = edDATE_START->Value(); isSet(start))
        edDATE_STOP->calendarWidget()->setMinimumDate(start.toDateTime().date());
    if (const QVariant stop = edDATE_STOP->Value(); isSet(stop))
        edDATE_START->calendarWidget()->setMaximumDate(stop.toDateTime().date());
}

void TfDIC_EMPLOYEE_EDITOR::FormCreate()
{
    TfCounterpartyCard::FormCreate();
    m_short.attach(edSurname, edName, edSecName, edCODE_NAME, [this] { return editing(this); });
    setUpList(frSlaves, QStringLiteral("DIC_EMPLOYEE_SLAVES"), QStringLiteral("GEN_DIC_EMPLOYEE_SLAVES_ID"));
    frSlaves->acEdit->setVisible(false);
    frSlaves->acEdit->setEnabled(false);
    frSlaves->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("MASTER_ID"), RecordId()); };
    const TBeforActionExecutedEvent before = frSlaves->GridOnBeforAction;
    frSlaves->GridOnBeforAction = [this, before](QObject* s, TEditAction a, bool& allow) {
        if (before)
            before(s, a, allow);
        if (!allow || a != eacAdd)
            return;
        allow = false;
        std::optional<TArVar> marked;
        const QVariant chosen = GetRecordEx(
            QVariant(), [] { return NewDicEmployee(); }, &marked, QString(), false, nullptr, this, true);
        QVariantList ids;
        if (marked && !marked->isEmpty())
            for (const QVariant& v : *marked)
                ids << v;
        else if (isSet(chosen))
            ids << chosen;
        for (const QVariant& id : ids)
            SqlExecProcedure(QStringLiteral("Z$DIC_EMPLOYEE_SLAVES_I"), {RecordId(), id}, WorkTransaction());
        if (!ids.isEmpty())
            frSlaves->Refresh();
    };
    frSlaves->Open();
}

// ---- subdivisions -------------------------------------------------------------------

TfDIC_SUBDIVISION::TfDIC_SUBDIVISION(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_SUBDIVISION"));
    setWindowTitle(QStringLiteral("Subdivisions"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 440);
    ensureCreated();
}

void TfDIC_SUBDIVISION::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_SUBDIVISION_EDITOR(o); };
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("FRONT_SERVICE_SRC_ID"), 0);
        q.setValue(QStringLiteral("IS_FRONT_AUTO_SERVICE_ADD"), 1);
    };
    // The workstation's own subdivision stands out in bold.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frMaster->qr();
        const QVariant own = WsOption(QStringLiteral("SUBDIVISION_ID"));
        if (!q || !q->isActive() || !isSet(own) || own.toLongLong() == 0)
            return;
        const int field = q->fieldIndex(QStringLiteral("ID"));
        if (field >= 0 && index.row() < q->rowCount() &&
            q->cellValue(index.row(), field).toLongLong() == own.toLongLong())
            option.font.setBold(true);
    };
}

TfDIC_SUBDIVISION_EDITOR::TfDIC_SUBDIVISION_EDITOR(QWidget* owner) : TfCounterpartyCard(owner)
{
    setObjectName(QStringLiteral("fDIC_SUBDIVISION_EDITOR"));
    setWindowTitle(QStringLiteral("Subdivision"));
    resize(460, 320);
    QWidget* g = tsGeneral;
    TUDBEdit* name = edit(g, "edNAME", "NAME", QStringLiteral("Name"), 8, 8, 420);
    label(g, "lFRONT_SERVICE_ID", QStringLiteral("Service"), 8, 56, 420);
    lookup(
        g, "edFRONT_SERVICE_ID", "FRONT_SERVICE_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
        [] { return NewDicGoods(); }, QRect(8, 74, 420, 24));
    auto* source = control<TUDBRadioGroup>(g, "rgFRONT_SERVICE_SRC_ID", "FRONT_SERVICE_SRC_ID", QRect(8, 104, 200, 64));
    source->SetItems({QStringLiteral("Base price"), QStringLiteral("Client price")});
    auto* c =
        control<TUDBCheckBox>(g, "chIS_FRONT_AUTO_SERVICE_ADD", "IS_FRONT_AUTO_SERVICE_ADD", QRect(216, 110, 212, 22));
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    c->setText(QStringLiteral("Auto add Service"));
    tsProdStop = addPage("tsProdStop", QStringLiteral("Stop Production"));
    frProdStop = pageGrid<uGeoGrid::TLinkDBGrid>(tsProdStop, "frProdStop");
    InstallAligner(this);
    setActiveControl(name);
}

void TfDIC_SUBDIVISION_EDITOR::FormCreate()
{
    TfCounterpartyCard::FormCreate();
    // The goods folders whose production stops here, picked as folders of the goods.
    uGeoGrid::TLinkDBGrid* s = frProdStop;
    s->DataTable = QStringLiteral("DIC_SUBDIVISION");
    s->DataField = QStringLiteral("ID");
    s->ListTable = QStringLiteral("DIC_GOODS_GRP");
    s->ListKeyField = QStringLiteral("ID");
    s->ListDataField = QStringLiteral("NAME");
    s->LinkTable = QStringLiteral("DIC_SUBDIVISION_PROD_STOP");
    s->LinkDataField = QStringLiteral("SUBDIVISION_ID");
    s->setLinkListField(QStringLiteral("GOODS_GRP_ID"));
    s->fDIC = QStringLiteral("fDIC_GOODS");
    s->ParentQuery = DataSource();
    if (fbsql::Transaction* w = WorkTransaction()) {
        s->setTr(w);
        s->setTru(w);
    }
    s->setAutoCommit(false);
    s->setCaptionVisible(false);
    s->setSimpleAdd(true);
    s->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), RecordId()); };
    s->setNewName(s->objectName());
    s->Open();
}

void TfDIC_SUBDIVISION_EDITOR::pageChanged(int from, int to)
{
    TfCounterpartyCard::pageChanged(from, to);
    if (pcMain->widget(to) == tsProdStop && frProdStop->qr() && frProdStop->qr()->isActive())
        frProdStop->Refresh();
}

} // namespace tarvik
