/*
 * Shows table reservations as a journal with the order as its lines, and lets the user enter that
 * order, take an advance, and edit or filter reservations. CHECK_ID holds the parts together: it
 * is drawn when a row is inserted, and the order, the extra employees and the payment line refer
 * to it. Lines are added through EnterOrder instead of the grid's own editor, and PayDoc writes
 * the advance into a cash, bank or card journal. Both read the header row again afterwards. The
 * editor's two link lists work in the reservation's transaction.
 */
#include "tarvik/catalogues/reservations_journal.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/reservation_order.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>

#include <memory>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// May be null, so callers test it before they ask for a message.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialog object the answer counts as no: PayDoc then leaves the document's state alone,
// and ShiftChanged puts the old shift back.
bool confirmed(const char* msgId)
{
    TUDBDialogs* dlg = dialogs();
    return dlg && dlg->Confirm(dlg->GetMessage(QLatin1String(msgId)));
}

// The catalogue of a table registered by another subsystem (the halls' tables), none
// while it has no window.
TDicClass registeredCatalogue(const QString& table)
{
    // Checked once, when the editor is built; a table registered later is not picked up by an
    // editor that is already open.
    if (!TableFormRegistered(table))
        return {};
    const TTableFormClass cls = FindTableFormClass(table);
    return [cls]() -> TfDicEx* {
        QWidget* w = cls(nullptr);
        auto* dic = qobject_cast<TfDicEx*>(w);
        // The registry hands out plain widgets. One that is not a TfDicEx cannot serve as a
        // catalogue, so it is destroyed here instead of leaking, and the caller gets null.
        if (!dic)
            delete w;
        return dic;
    };
}

// A link list of the editor: the rows of listTable linked to the reservation.
uGeoGrid::TLinkDBGrid* linkList(QWidget* parent, const char* name, const char* linkTable, const char* listField,
                                const char* dataField, const char* listTable, const char* shown, const char* picker,
                                const QRect& bounds)
{
    auto* g = new uGeoGrid::TLinkDBGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->LinkTable = QLatin1String(linkTable);
    g->setLinkListField(QLatin1String(listField));
    // Names the link table's column that points back to the reservation. The header's ID becomes
    // RESERVATION_ID there, as for dbgTables; another field keeps its name, so dbgEmployee links
    // through CHECK_ID on both sides.
    g->LinkDataField =
        QLatin1String(dataField) == QLatin1String("ID") ? QStringLiteral("RESERVATION_ID") : QLatin1String(dataField);
    g->DataField = QLatin1String(dataField);
    g->ListTable = QLatin1String(listTable);
    g->ListKeyField = QStringLiteral("ID");
    g->ListDataField = QLatin1String(shown);
    g->fDIC = QLatin1String(picker);
    g->setGeometry(bounds);
    return g;
}

TUDBDateTimeEditor* dateTime(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* e = control<TUDBDateTimeEditor>(parent, name, field, bounds);
    e->SetKind(TdtKind::dtDateTime);
    return e;
}

} // namespace

// ---- journal ------------------------------------------------------------------------

TfJOR_RESERVATION::TfJOR_RESERVATION(QWidget* owner) : TfJorDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_RESERVATION"));
    setWindowTitle(QStringLiteral("Table reservations"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    // The three actions are made before ensureCreated because FormCreate puts them into the
    // Advance menu.
    acPayCash = addFormAction(QStringLiteral("acPayCash"));
    acPayCash->setText(QStringLiteral("Cash"));
    acPayBank = addFormAction(QStringLiteral("acPayBank"));
    acPayBank->setText(QStringLiteral("Bank"));
    acPayCard = addFormAction(QStringLiteral("acPayCard"));
    acPayCard->setText(QStringLiteral("Card"));
    // The numbers 0, 1 and 2 are indexes into the kinds table of PayDoc, so this list and that
    // table must keep the same order: cash, bank, card.
    int tag = 0;
    for (QAction* a : {acPayCash, acPayBank, acPayCard}) {
        a->setData(tag++);
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    }
    ensureCreated();
}

void TfJOR_RESERVATION::FormCreate()
{
    TfJorDetailEx::FormCreate();
    setTblAlias(QStringLiteral("J."));
    // Reservations are filed in the cheque folders.
    frTree->setDataTableName(QStringLiteral("JOR_CHECKS"));
    // Folder ids come from the cheque folders' generator as well, so folders made here and there
    // cannot clash.
    frTree->setGenerator(QStringLiteral("GEN_JOR_CHECKS_GRP_ID"));
    GrpUpdateEx = QStringLiteral("execute procedure Z$JOR_RESERVATION_U_GRP(:ID, :P)");
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_RESERVATION_EDITOR(o); };
    // A copied reservation must not share the original's cheque, or both would show the same order
    // and extra employees. The copy keeps the CHECK_ID drawn in frMasterAfterInsert and starts
    // without a shift.
    frMaster->AddNonCopiedField(QStringLiteral("CHECK_ID"));
    frMaster->AddNonCopiedField(QStringLiteral("SHIFTS_ID"));
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CHECKS_DET_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_RESERVATION_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_RESERVATION_FILTER_EDITOR(o); };

    const QList<QAction*> items = frMaster->pm->actions();
    // Picks the last action but one, so with ten actions the menu goes in before the ninth. With
    // fewer than two, value() returns null and insertMenu appends the menu at the end.
    QAction* before = items.value(items.size() - 2);
    auto* miPay = new QMenu(QStringLiteral("Advance"), frMaster->pm);
    miPay->setObjectName(QStringLiteral("miPay"));
    miPay->addActions({acPayCash, acPayBank, acPayCard});
    frMaster->pm->insertMenu(before, miPay);

    // The lines are the order of the reservation: they are added on the order screen.
    frDetail->acAdd->setVisible(true);
    frDetail->acAdd->setText(QStringLiteral("Order"));
    frDetail->acAdd->setToolTip(QStringLiteral("Enter the order on the order screen"));
    // Order lines are not copied. Besides being hidden and disabled, the action is cut off from
    // the frame, so triggering it has no effect there.
    if (frDetail->acCopy) {
        frDetail->acCopy->setVisible(false);
        frDetail->acCopy->setEnabled(false);
        frDetail->acCopy->disconnect(frDetail);
    }
    // Refuses the grid's own add and copy, so no line editor opens for them. Add is turned into a
    // call of EnterOrder; edit and delete pass through unchanged.
    frDetail->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a == eacAdd || a == eacCopy) {
            allow = false;
            if (a == eacAdd)
                EnterOrder();
        }
    };
    frMaster->GridOnAction = [this](QObject*, TEditAction a) {
        if (a == eacEdit)
            frDetail->Refresh();
    };
    // Deleting a line changes the order behind the header, so the header row is read again. The
    // row test covers an empty journal, where there is no record to refresh.
    frDetail->GridOnAction = [this](QObject*, TEditAction a) {
        if (a == eacDel && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
    };
}

// Draws the cheque id as soon as the row exists, not on saving. The editor's FormShow binds
// CHECK_ID to the list of extra employees, and without a value there new links would have nothing
// to refer to.
void TfJOR_RESERVATION::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterInsert(q);
    q.setValue(QStringLiteral("CHECK_ID"), QVariant::fromValue<qint64>(GenID(QStringLiteral("GEN_JOR_CHECKS_ID"))));
}

// The inherited rights come first, because linesFollowHeader reads the state they leave in acEdit.
void TfJOR_RESERVATION::ApplyMasterRights()
{
    TfJorDetailEx::ApplyMasterRights();
    linesFollowHeader();
}

void TfJOR_RESERVATION::frMasterAfterOpen(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterOpen(q);
    linesFollowHeader();
}

// Whoever may not edit the reservation may not add, change or delete its order lines either.
// Called after rights are applied and again after each opening of the journal, since either may
// alter acEdit.
void TfJOR_RESERVATION::linesFollowHeader()
{
    const bool header = frMaster->acEdit->isEnabled();
    frDetail->setCanInsert(header);
    frDetail->setCanUpdate(header);
    frDetail->setCanDelete(header);
}

// Asks for the constant 1 from the first matching row. If the folder has no subfolder, no value
// comes back and the answer is false.
bool TfJOR_RESERVATION::NodeHasSubNodes()
{
    const QVariant v =
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_GRP where PARENT_ID = :ID"), {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

// Looks in JOR_CHECKS, so a folder holding cheques counts as filled even if it has no reservation.
bool TfJOR_RESERVATION::NodeHasRecords()
{
    const QVariant v =
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where GRP_ID = :ID"), {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

// Hands the reservation's cheque to the registered order entry and then brings the screen up to
// date. Nothing happens without a current row, a registered entry or a CHECK_ID.
void TfJOR_RESERVATION::EnterOrder()
{
    dataset::Query* head = frMaster->qr();
    const ReservationOrderEntry& entry = reservationOrderEntry();
    if (!frMaster->hasRows() || !head || !entry)
        return;
    const QVariant checkId = head->value(QStringLiteral("CHECK_ID"));
    if (!isSet(checkId))
        return;
    // The entry gets the transaction of the line grid, so what it writes there is committed
    // together below.
    fbsql::Transaction* lines = frDetail->tru();
    ReservationOrder order;
    order.transaction = lines;
    order.checkId = checkId.toLongLong();
    order.subdivisionId = head->value(QStringLiteral("SUBDIVISION_ID"));
    order.employeeId = head->value(QStringLiteral("EMPLOYEE_ID"));
    entry(order);
    // The entry may already have ended the transaction, so it is committed only if still active.
    // The refreshes come after this, so they read the finished order.
    if (lines && lines->isActive())
        lines->commit();
    head->refreshRecord();
    frDetail->Refresh();
}

// Takes an advance in the money journal chosen by the action's number: opens a new document filled
// from the reservation, adds a line pointing to the cheque, commits both and then asks whether to
// set the document's state.
void TfJOR_RESERVATION::PayDoc(QAction* sender)
{
    dataset::Query* head = frMaster->qr();
    if (!frMaster->hasRows() || !head)
        return;
    static const struct {
        const char* journal;
        const char* word;
    } kinds[] = {{"JOR_CASH", "CASH"}, {"JOR_BANK", "BANK"}, {"JOR_CARD", "CARD"}};
    // A missing sender counts as 0, cash, and the bounds keep the number inside the three entries
    // of kinds.
    const int tag = qBound(0, sender ? sender->data().toInt() : 0, 2);
    QVariant folder;
    GetDefaultNode(QLatin1String(kinds[tag].journal), true, folder);
    // Without a folder for the document the payment stops before a journal is opened.
    if (!isSet(folder))
        return;
    const QVariant checkId = head->value(QStringLiteral("CHECK_ID"));
    // The reservation's rest is read again whatever the user did in the money journal.
    struct Reread {
        dataset::Query* head;
        // Runs on every way out below, including an exception. As reread is declared before money,
        // it is destroyed after it, so the row is read once the journal is gone.
        ~Reread()
        {
            // A destructor must not let an exception out, as that would end the program; hence the
            // catch of everything.
            try {
                head->refreshRecord();
            } catch (...) {
                // a reservation deleted meanwhile leaves the row as it was
            }
        }
    } reread{head};

    const std::unique_ptr<TfMoneyJournal> money =
        OpenMoneyJournalForNewDocument(QLatin1String(kinds[tag].journal), this);
    uGeoGrid::TfrGrid* grid = money->frMaster;
    // Proposed values for the new document. The sum starts as the reservation's REST_SUM, while
    // the subdivision and the money item come from the workstation's options and not from the
    // reservation.
    grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
    grid->AddPreValue(QStringLiteral("DOC_SUM"), head->value(QStringLiteral("REST_SUM")));
    grid->AddPreValue(QStringLiteral("DOC_TYPE"), 0);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 2);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_ID"), head->value(QStringLiteral("CLIENT_ID")));
    grid->AddPreValue(QStringLiteral("SUBDIVISION_ID"), WsOption(QStringLiteral("SUBDIVISION_ID")));
    grid->AddPreValue(QStringLiteral("IO_ITEM_ID"), WsOption(QStringLiteral("DEF_MONEY_ITEM")));
    // Keeps the grid from committing the document by itself, so its line can still join the same
    // transaction.
    grid->setAutoCommit(false);
    // If no document comes of it, no line is written; the header row is still read again.
    if (!grid->ExecuteGridAction(eacAdd))
        return;
    dataset::Query* doc = grid->qr();
    // Read after the editor has closed, so a sum the user changed there is the one that goes into
    // the line.
    const QVariant docId = doc->value(QStringLiteral("ID"));
    const QVariant docSum = doc->value(QStringLiteral("DOC_SUM"));
    // The document and its line are saved together or not at all.
    fbsql::Transaction* tru = grid->tru();
    const QString word = QLatin1String(kinds[tag].word);
    // The table name is put together from the fixed words above, for example JOR_CASH_DT; the
    // values are bound in the order of the placeholders. An advance of 500 thus gives a line with
    // the document's id, the cheque's id, 500 and the reservation mark 1.
    SqlExecValue(QStringLiteral("insert into JOR_") + word +
                     QStringLiteral("_DT(HD_ID, DOC_TYPE, DOC_ID, SUM_ROW, RESERVATION) "
                                    "values(:HD_ID, 0, :DOC_ID, :SUM_ROW, :RESERVATION)"),
                 {docId, checkId, docSum, 1}, tru);
    if (tru && tru->isActive())
        tru->commit();
    // Asked after the commit, because this update is not passed tru and needs the document to be
    // stored already. Answering no keeps the document as saved.
    if (confirmed("paycrtdfixconf"))
        SqlExecValue(QStringLiteral("update JOR_") + word + QStringLiteral(" set DOC_STATE = 1 where ID = :ID"),
                     {docId});
}

// ---- editor -------------------------------------------------------------------------

TfJOR_RESERVATION_EDITOR::TfJOR_RESERVATION_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_RESERVATION_EDITOR"));
    setWindowTitle(QStringLiteral("Reservation Editor"));
    resize(500, 450);
    label(this, QStringLiteral("Number"), 8, 8, 150);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 150, 24));
    label(this, QStringLiteral("Date"), 170, 8, 200);
    dateTime(this, "edDATE_TIME", "DATE_TIME", QRect(170, 26, 200, 24));
    label(this, QStringLiteral("From"), 8, 56, 200);
    dateTime(this, "edDATE_FROM", "DATE_FROM", QRect(8, 74, 236, 24));
    label(this, QStringLiteral("To"), 256, 56, 200);
    dateTime(this, "edDATE_TO", "DATE_TO", QRect(256, 74, 236, 24));
    label(this, QStringLiteral("Subdivision"), 8, 104, 236);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 122, 236, 24));
    label(this, QStringLiteral("Client"), 256, 104, 236);
    lookup(
        this, "edCLIENT_ID", "CLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"),
        [] { return NewDicClient(); }, QRect(256, 122, 236, 24));
    label(this, QStringLiteral("Waiter"), 8, 152, 236);
    lookup(
        this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 170, 236, 24));
    label(this, QStringLiteral("Table"), 256, 152, 236);
    lookup(this, "edTABLE_ID", "TABLE_ID", QStringLiteral("DIC_TABLES"), QStringLiteral("NAME"),
           registeredCatalogue(QStringLiteral("DIC_TABLES")), QRect(256, 170, 236, 24));
    label(this, QStringLiteral("Shift"), 8, 200, 484);
    edSHIFTS_ID = lookup(
        this, "edSHIFTS_ID", "SHIFTS_ID", QStringLiteral("JOR_SHIFTS"), QStringLiteral("NUM"),
        [] { return new TfJOR_SHIFTS; }, QRect(8, 218, 484, 24));
    // The shift is asked about after the field took its new value.
    const auto pick = edSHIFTS_ID->OnBtnClick;
    edSHIFTS_ID->OnBtnClick = [this, pick](QObject* sender) {
        dataset::Query* q = edSHIFTS_ID->DataSource();
        const QVariant previous = q ? q->value(QStringLiteral("SHIFTS_ID")) : QVariant();
        pick(sender);
        if (q && q->value(QStringLiteral("SHIFTS_ID")) != previous)
            ShiftChanged(previous);
    };
    // By the time this is called the field has lost its shift, so the old value comes from
    // eventFilter, which notes it when the mouse button goes down.
    edSHIFTS_ID->OnClearBtnClick = [this] { ShiftChanged(m_shiftBeforeClear); };
    edSHIFTS_ID->ClearButton()->installEventFilter(this);
    label(this, QStringLiteral("Tables"), 8, 248, 236);
    // Linked through the reservation's ID, while the list of extra employees below is linked
    // through CHECK_ID; FormShow binds the matching value for each.
    dbgTables = linkList(this, "dbgTables", "JOR_RESERVATION_TABLES", "TABLE_ID", "ID", "DIC_TABLES", "NAME",
                         "fDIC_TABLES", QRect(8, 266, 236, 140));
    label(this, QStringLiteral("Extra employees"), 256, 248, 236);
    dbgEmployee = linkList(this, "dbgEmployee", "JOR_RESERVATION_EMPLOYEE", "EMPLOYEE_ID", "CHECK_ID", "DIC_EMPLOYEE",
                           "CODE_NAME", "fDIC_EMPLOYEE", QRect(256, 266, 236, 140));
    // The reservation's own waiter is no extra employee.
    dbgEmployee->OnAfterShowEditor = [this](TEditAction, QVariant& chosen, bool& allow) {
        // Refusing through allow keeps the link from being added. The message is extra: without a
        // dialog object the refusal still holds but is silent.
        dataset::Query* q = DataSource();
        if (q && isSet(chosen) && chosen == q->value(QStringLiteral("EMPLOYEE_ID"))) {
            allow = false;
            if (TUDBDialogs* dlg = dialogs())
                dlg->Error(dlg->GetMessage(QStringLiteral("thisinregemp")));
        }
    };
    InstallAligner(this);
}

void TfJOR_RESERVATION_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    // The editor must be a child of the data frame it edits, as database and transaction are taken
    // from there. Otherwise the two lists stay closed.
    auto* frame = qobject_cast<TfrData*>(parent());
    if (!q || !frame || !frame->DataBase())
        return;
    // The links are read and written where the reservation is: saving commits both,
    // cancelling takes both back.
    for (uGeoGrid::TLinkDBGrid* g : {dbgTables, dbgEmployee}) {
        g->setDataBase(frame->DataBase());
        g->setTr(frame->tru());
        g->setTru(frame->tru());
        g->setAutoCommit(false);
        // The order matters: the query text is loaded first, then its parameter is set, and only
        // then is the list opened.
        static_cast<TfrData*>(g)->LoadSQL();
        g->qr()->setParam(g->DataField, q->value(g->DataField));
        g->Open();
    }
}

// The new value is already in the field when the user is asked, so yes needs no action and no
// writes the old one back. If there was no shift before, previous is null and the field becomes
// empty again.
void TfJOR_RESERVATION_EDITOR::ShiftChanged(const QVariant& previous)
{
    dataset::Query* q = edSHIFTS_ID->DataSource();
    if (!q)
        return;
    const bool cleared = !isSet(q->value(QStringLiteral("SHIFTS_ID")));
    if (confirmed(cleared ? "reservshifts" : "reservdhiftschange"))
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("SHIFTS_ID"), previous);
}

// Only takes a note; the event goes on to the base class, so the button works as usual.
bool TfJOR_RESERVATION_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // The value the clear button is about to take away.
    if (watched == edSHIFTS_ID->ClearButton() && event->type() == QEvent::MouseButtonPress)
        if (dataset::Query* q = edSHIFTS_ID->DataSource())
            m_shiftBeforeClear = q->value(QStringLiteral("SHIFTS_ID"));
    return TfEditor::eventFilter(watched, event);
}

// ---- filter -------------------------------------------------------------------------

TfJOR_RESERVATION_FILTER_EDITOR::TfJOR_RESERVATION_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_RESERVATION_FILTER_EDITOR"));
    resize(420, 250);
    label(this, QStringLiteral("Number"), 8, 8, 200);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(8, 26, 200, 24);
    label(this, QStringLiteral("Date"), 8, 56, 404);
    NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 130)->move(8, 74);
    NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 130)->move(146, 74);
    label(this, QStringLiteral("Period starts from"), 8, 104, 200);
    // One field limits the start of the period and the other its end, so together they ask for
    // reservations lying within a range, apart from the reservation's own date above.
    NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_FROM"), 130)->move(8, 122);
    label(this, QStringLiteral("Period ends before"), 210, 104, 200);
    NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TO"), 130)->move(210, 122);
    label(this, QStringLiteral("Cheque"), 8, 152, 404);
    // The user sees the cheque's number while the filter works with its ID, and a single cheque
    // can be chosen. The cheque journal is created only when the factory is called.
    auto* cheque = new uLookup::TUButtonEdit(this);
    cheque->setObjectName(QStringLiteral("edCHECK_ID"));
    cheque->setGeometry(8, 170, 404, 24);
    cheque->setLookupTable(QStringLiteral("JOR_CHECKS"));
    cheque->setLookupField(QStringLiteral("NUM"));
    cheque->LookupKeyField = QStringLiteral("ID");
    cheque->CanMultiSelect = false;
    cheque->setfDIC([] { return new TfJOR_CHECKS; });
    InstallAligner(this);
}

void RegisterReservationForms()
{
    RegisterTableForm(QStringLiteral("JOR_RESERVATION"), [](QWidget* o) { return new TfJOR_RESERVATION(o); });
}

} // namespace tarvik
