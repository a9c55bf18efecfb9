/*
 * Builds the cheques page of a reservation line's editor and moves services between the unpaid
 * lists on the left and the lines of the current cheque on the right. The constructor lays out
 * frames, buttons and menu actions; setUpFrames must follow before refresh opens the lists,
 * because it gives them their transaction and query parameters. Moves write lines by direct SQL in
 * the shared transaction m_work and then reread the grids through refreshAll, so a grid shows a
 * move only after that. chequeOpen guards these moves: a cheque whose DOC_STATE has reached 1
 * takes and gives back nothing. HotelManualChange is the program-wide mark that the operator
 * changed something here. The rest discounts, prints and mails the current cheque.
 */
#include "tarvik/hotel/hotel_cheque_lines.h"

#include "common/dataset/update_sql.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_rules.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/hotel/hotel_pay_dialogs.h"
#include "tarvik/integrations/uEmailEx.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/report_hosts.h"
#include "common/report/page_output.h"
#include "common/report/report.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>


namespace tarvik {

using namespace reservation_line;

namespace {

// Reads the subdivision from the list of workstations by the session's workstation id. An empty
// answer turns into 0 through toLongLong, so callers get a number in either case.
std::int64_t workstationSubdivision()
{
    return SqlExecValue(QStringLiteral("select SUBDIVISION_ID from SEC_WORKSTATIONS_LIST where ID = :ID"),
                        {QVariant::fromValue<qlonglong>(CurrentSession().WSID())})
        .toLongLong();
}

// The page is the Qt parent and so owns the frame. The frame's own caption is switched off because
// the constructor puts a separate label above each list.
uGeoGrid::TfrGrid* frameOn(QWidget* page, const char* name, const QRect& r)
{
    auto* f = new uGeoGrid::TfrGrid(page);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(r);
    f->setCaptionVisible(false);
    return f;
}

// Builds the parameters for the cheque lines' insert statement. They go by position, so this order
// must match the statement's. The fourth place stays empty here: insertOther fills it with the id
// of an unpaid item, and leaves the third, the accommodation, empty instead.
QVariantList valuesOf(const QVariant& id, const QVariant& cheque, const QVariant& accom, std::int64_t sum,
                      std::int64_t base, std::int64_t sale, std::int64_t tt)
{
    return {id, cheque, accom, QVariant(), moneyText(sum), moneyText(base), moneyText(sale), moneyText(tt)};
}

} // namespace

// The cheques grid already exists in the editor and is only moved into place; the other three
// lists are created here. The frames get no transaction yet, so nothing can be opened before
// setUpFrames.
HotelChequeLines::HotelChequeLines(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsChecks;
    catalogue_controls::label(p, "lOutstanding", FormMessage(QStringLiteral("outstandingservices")), 4, 4, 440);
    frHT_OUTSTANDING_SERVICE = frameOn(p, "frHT_OUTSTANDING_SERVICE", QRect(4, 22, 440, 330));
    catalogue_controls::label(p, "lOtherUnpayed", FormMessage(QStringLiteral("otherunpayedcheques")), 4, 358, 440);
    frUNPAYS_OTHER_SERV = frameOn(p, "frUNPAYS_OTHER_SERV", QRect(4, 376, 440, 208));
    editor->frJOR_HT_CHECKS->setGeometry(500, 4, 484, 286);
    catalogue_controls::label(p, "lChequeLines", FormMessage(QStringLiteral("chequelines")), 500, 294, 484);
    frJOR_HT_CHECKS_DT = frameOn(p, "frJOR_HT_CHECKS_DT", QRect(500, 312, 484, 272));
    // The buttons fill the gap between the columns: the left lists end at 4 + 440 = 444, a button
    // spans 450 to 494, and the right lists begin at 500.
    auto button = [p](const char* name, const char* caption, int y) {
        auto* b = new QPushButton(QString::fromUtf8(caption), p);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(450, y, 44, 36);
        return b;
    };
    btAdd = button("btAdd_NTR", ">", 120);
    btAddAll = button("btAddAll_NTR", ">>", 162);
    btRemove = button("btRemove_NTR", "<", 220);
    btRemoveAll = button("btRemoveAll_NTR", "<<", 262);
    btAddOther = button("btAddOther_NTR", ">", 384);
    btAllAddOther = button("btAllAddOther_NTR", ">>", 424);
    btRemoveOther = button("btRemoveOther_NTR", "<", 476);
    btAllRemoveOther = button("btAllRemoveOther_NTR", "<<", 516);
    connect(btAddOther, &QPushButton::clicked, this, [this] { guarded([this] { AddOther(); }); });
    connect(btAllAddOther, &QPushButton::clicked, this, [this] { guarded([this] { AddAllOther(); }); });
    connect(btRemoveOther, &QPushButton::clicked, this, [this] { guarded([this] { RemoveOther(); }); });
    connect(btAllRemoveOther, &QPushButton::clicked, this, [this] { guarded([this] { RemoveAllOther(); }); });
    connect(btAdd, &QPushButton::clicked, this, [this] { guarded([this] { MoveOne(true); }); });
    connect(btAddAll, &QPushButton::clicked, this, [this] { guarded([this] { MoveAll(true); }); });
    connect(btRemove, &QPushButton::clicked, this, [this] { guarded([this] { MoveBack(); }); });
    auto action = [this](const char* name, const char* caption) {
        auto* a = new QAction(QLatin1String(caption), this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    acDiscount = action("acDiscount", "Discount");
    acClearDiscount = action("acClearDiscount", "Clear Discount");
    // The discounts start hidden and disabled; pageShown turns each on when the user has its
    // right.
    for (QAction* a : {acDiscount, acClearDiscount}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    connect(acDiscount, &QAction::triggered, this, [this] { guarded([this] { ApplyDiscount(); }); });
    connect(acClearDiscount, &QAction::triggered, this, [this] { guarded([this] { ClearDiscount(); }); });
    acPrint = action("acPrint", "acPrint");
    acPrint->setShortcut(QKeySequence(Qt::Key_F6));
    acPrintOrderPay = action("miPrintOrderPay", "miPrintOrderPay");
    acPrintInvoiceReserv = action("miPrintInvoiceReserv", "miPrintInvoiceReserv");
    acPrintReserv = action("miPrintReserv", "miPrintReserv");
    // The number beside each action is the REP_TYPE that PrintHotelCheque looks up in the print
    // settings. Types 4 and 14 also close the cheque there, so the numbers choose more than a
    // layout.
    for (const auto& [a, type] : {std::pair{acPrint, 4}, std::pair{acPrintOrderPay, 12},
                                  std::pair{acPrintInvoiceReserv, 13}, std::pair{acPrintReserv, 14}})
        connect(a, &QAction::triggered, this, [this, type] { guarded([this, type] { PrintHotelCheque(type); }); });
    {
        // The discounts and the documents go at the fifth place of the cheques' pop-up menu.
        QMenu* pm = editor->frJOR_HT_CHECKS->pm;
        auto separator = [this] {
            auto* s = new QAction(this);
            s->setSeparator(true);
            return s;
        };
        // The list is taken before anything is inserted, so index 5 means the sixth of the menu's
        // own actions. Each insertion goes in front of that same action, which keeps the loop's
        // order. With five actions or fewer the anchor is null and Qt appends at the end.
        const QList<QAction*> own = pm->actions();
        QAction* before = own.size() > 5 ? own.at(5) : nullptr;
        for (QAction* a : {acDiscount, acClearDiscount, separator(), acPrint, acPrintOrderPay, separator(),
                           acPrintInvoiceReserv, acPrintReserv, separator()})
            pm->insertAction(before, a);
    }
    connect(btRemoveAll, &QPushButton::clicked, this, [this] { guarded([this] { MoveAllBack(); }); });
    // The mail goes two places from the end of the cheques' pop-up menu.
    acSendCheckOnMail = new QAction(QStringLiteral("acSendCheckOnMail"), this);
    acSendCheckOnMail->setObjectName(QStringLiteral("miSendCheckOnMail"));
    {
        // Read again after the insertions above, so the count includes them. With 12 actions the
        // mail goes before index 10, leaving the last two below it; with fewer than two it is
        // appended.
        const QList<QAction*> items = editor->frJOR_HT_CHECKS->pm->actions();
        editor->frJOR_HT_CHECKS->pm->insertAction(items.size() >= 2 ? items.at(items.size() - 2) : nullptr,
                                                  acSendCheckOnMail);
    }
    connect(acSendCheckOnMail, &QAction::triggered, this, [this] { guarded([this] { SendChequeOnMail(); }); });
    AutoCreateReservCheck = WsOptionInt(QStringLiteral("AUTO_CREATE_RESERVATION_CHECK")) == 1;
}

// Puts the three lists on the editor's transaction and ties them to the cheques grid. Automatic
// commit is off, so their changes share the fate of the other work in that transaction. Inserting
// by the grids themselves is off too, since lines are made by the move buttons; editing and
// deleting of cheque lines is switched later by updateChequeActions.
void HotelChequeLines::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    for (uGeoGrid::TfrGrid* f : {frHT_OUTSTANDING_SERVICE, frJOR_HT_CHECKS_DT, frUNPAYS_OTHER_SERV}) {
        f->setTr(work);
        f->setTru(work);
        f->setAutoCommit(false);
        f->setCanInsert(false);
        f->setCanUpdate(false);
        f->setCanDelete(false);
    }
    frJOR_HT_CHECKS_DT->setDataTableName(QStringLiteral("JOR_HT_CHECKS"));
    // insertLine and insertOther read this generator back from the frame, so ids of moved lines
    // and of the grid come from the same sequence.
    frJOR_HT_CHECKS_DT->setGenerator(QStringLiteral("GEN_JOR_HT_CHECKS_DT_ID"));
    frJOR_HT_CHECKS_DT->Editor = [](QWidget* owner) -> QDialog* { return new TfJOR_HT_CHECKS_DT_EDITOR(owner); };
    // Editing or deleting a cheque line changes what is still unpaid and the cheque's own row, so
    // both are reread. A plain refresh is left out of the second part: it must not count as a
    // change by the operator, nor set off a refresh of the cheques, whose scrolling refreshes
    // these lines again.
    frJOR_HT_CHECKS_DT->GridOnAction = [this](QObject*, TEditAction a) {
        if (frHT_OUTSTANDING_SERVICE->qr() && frHT_OUTSTANDING_SERVICE->qr()->isActive())
            frHT_OUTSTANDING_SERVICE->Refresh();
        if (a != eacRefresh) {
            HotelManualChange = true;
            m_editor->frJOR_HT_CHECKS->Refresh();
        }
        updateChequeActions();
    };
    frHT_OUTSTANDING_SERVICE->BeforeOpen = [this](dataset::Query& q) {
        const QVariant line = m_editor->DataSource()->value(QStringLiteral("ID"));
        q.setParam(QStringLiteral("ID"), line);
        q.setParam(QStringLiteral("FILTER_"),
                   m_editor->IsGroupView() ? QVariant() : QVariant(QStringLiteral("ID = %1").arg(line.toLongLong())));
    };
    frUNPAYS_OTHER_SERV->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), m_editor->DataSource()->value(QStringLiteral("ID")));
    };
    // Without a current cheque the id -1 is asked for. This keeps value() from being called on a
    // closed or empty query and gives the lines query a definite parameter.
    frJOR_HT_CHECKS_DT->BeforeOpen = [this](dataset::Query& q) {
        dataset::Query* cheques = m_editor->frJOR_HT_CHECKS->qr();
        q.setParam(QStringLiteral("ID"), cheques && cheques->isActive() && m_editor->frJOR_HT_CHECKS->hasRows()
                                             ? cheques->value(QStringLiteral("ID"))
                                             : QVariant::fromValue<qlonglong>(-1));
    };
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    // The lines follow the current cheque. They are refreshed only when already open, as the
    // cheques grid may scroll while the page's lists have not been opened yet; refresh opens them.
    cheques->AfterScroll = [this](dataset::Query&) {
        if (frJOR_HT_CHECKS_DT->qr() && frJOR_HT_CHECKS_DT->qr()->isActive())
            frJOR_HT_CHECKS_DT->Refresh();
        updateChequeActions();
    };
    // A new cheque of the line: its shift is looked for first, and a subdivision without
    // an open shift makes none; the header editor then shows it.
    cheques->setCanInsert(true);
    cheques->setCanDelete(true);
    cheques->setGenerator(QStringLiteral("GEN_JOR_HT_CHECKS_ID"));
    // The header editor works in the same transaction as the lists, so it sees cheques and lines
    // that are not committed yet.
    cheques->Editor = [this](QWidget* owner) -> QDialog* {
        auto* e = new TfJOR_HT_CHECKS_EDITOR(owner);
        e->GroupView = m_editor->IsGroupView();
        e->FromReservationLine = true;
        e->Work = m_work;
        return e;
    };
    // A refusal made earlier stands: this hook only narrows what is allowed. Edit and delete need
    // an open cheque, the same rule that updateChequeActions shows on the actions.
    cheques->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (!allow)
            return;
        if ((a == eacEdit || a == eacDel) && !chequeOpen())
            allow = false;
        if (a == eacAdd) {
            // A new reservation line is posted before its first cheque, because the cheque stores
            // the line's ID in HD_ID. The line then goes back to editing so that the user can
            // carry on with it.
            if (m_editor->DataSource()->state() == dataset::State::Insert) {
                m_editor->DataSource()->post();
                m_editor->DataSource()->edit();
            }
            // Kept in a member because the insert itself happens later: newChequeDefaults, called
            // from AfterInsert, takes the shift from here.
            m_newChequeShift = GetLastOpenShift(1, workstationSubdivision());
        }
    };
    cheques->AfterInsert = [this](dataset::Query& c) { newChequeDefaults(c); };
    // Adding, changing or deleting a cheque can change both unpaid lists, so these are reread
    // after it. The flag is skipped for a plain refresh, which changes nothing.
    cheques->GridOnAction = [this](QObject*, TEditAction a) {
        if (a != eacRefresh)
            HotelManualChange = true;
        for (uGeoGrid::TfrGrid* f : {frHT_OUTSTANDING_SERVICE, frUNPAYS_OTHER_SERV})
            if (f->qr() && f->qr()->isActive())
                f->Refresh();
        // The choice is open only while the line has no cheque. It is set again after each action,
        // so deleting the last cheque frees it.
        m_editor->cbSPD_ID->setEnabled(m_editor->frJOR_HT_CHECKS->RecordCount() == 0);
        updateChequeActions();
    };
}

// Brings the actions in step with the state of the current cheque. It has to run after each change
// of the current row or of that state, which is why the scroll and action hooks end with it.
void HotelChequeLines::updateChequeActions()
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    const bool open = chequeOpen();
    for (QAction* a : {cheques->acEdit, cheques->acDel})
        if (a)
            a->setEnabled(open);
    // Lines can be changed only in an open cheque that has some. An open cheque without lines
    // leaves both actions off.
    const bool lines = open && frJOR_HT_CHECKS_DT->hasRows();
    frJOR_HT_CHECKS_DT->setCanUpdate(lines);
    frJOR_HT_CHECKS_DT->setCanDelete(lines);
}

// Fills the header of a new cheque that is in the insert state. The caller must set
// m_newChequeShift first, since a shift of 0 or less is written as null. Values that differ for a
// particular cheque have to be set after this call, or they are overwritten.
void HotelChequeLines::newChequeDefaults(dataset::Query& c)
{
    dataset::Query* line = m_editor->DataSource();
    // The number is drawn in the same transaction that will hold the cheque.
    c.setValue(QStringLiteral("NUM"),
               SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:U, :W, 'JOR_HT_CHECKS')"),
                            {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                             QVariant::fromValue<qlonglong>(CurrentSession().WSID())},
                            m_work));
    c.setValue(QStringLiteral("HD_ID"), line->value(QStringLiteral("ID")));
    c.setValue(QStringLiteral("DATE_TIME"), GetServerDateTime());
    c.setValue(QStringLiteral("DOC_STATE"), 0);
    const QVariant folder = WsOption(QStringLiteral("DEF_PATH_HT_CHECKS"));
    // An empty option is written as null and not as an empty text, so the cheque then lies in no
    // folder.
    c.setValue(QStringLiteral("GRP_ID"), folder.isValid() && !folder.toString().isEmpty() ? folder : QVariant());
    c.setValue(QStringLiteral("SUBDIVISION_ID"), QVariant::fromValue<qlonglong>(workstationSubdivision()));
    c.setValue(QStringLiteral("SHIFTS_ID"),
               m_newChequeShift > 0 ? QVariant::fromValue<qlonglong>(m_newChequeShift) : QVariant());
    c.setValue(QStringLiteral("SPD_HID"), line->value(QStringLiteral("SPD_HID")));
    c.setValue(QStringLiteral("CREATER_EMPL_ID"), CurrentSession().EmployeeID());
    // An ordinary cheque. CreateReservationCheque calls this method first and then puts 1 here.
    c.setValue(QStringLiteral("IS_RESERVATION_HID"), 0);
}

// Opens the lists on the first call and rereads them on later ones. setUpFrames must have run, as
// its hooks supply the query parameters on opening.
void HotelChequeLines::refresh()
{
    for (uGeoGrid::TfrGrid* f : {frHT_OUTSTANDING_SERVICE, frJOR_HT_CHECKS_DT, frUNPAYS_OTHER_SERV}) {
        if (f->qr() && f->qr()->isActive())
            f->Refresh();
        else
            f->Open();
    }
}

// Open means a current row with DOC_STATE below 1. A null state reads as 0 and so counts as open.
// hasRows is tested first, so the query is not touched when there is no cheque.
bool HotelChequeLines::chequeOpen() const
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    return cheques->hasRows() && cheques->qr()->value(QStringLiteral("DOC_STATE")).toInt() < 1;
}

// Writes one accommodation line to the current cheque with the lines grid's own insert statement,
// past its dataset. The caller must have checked chequeOpen and must refresh the grids afterwards,
// or the new line stays unseen.
void HotelChequeLines::insertLine(const QVariant& accomId, std::int64_t sum, std::int64_t base, std::int64_t sale,
                                  std::int64_t touristFee)
{
    const QString sql = frJOR_HT_CHECKS_DT->qr()->updateObject()->insertSql();
    const QVariant id = QVariant::fromValue<qlonglong>(GenID(frJOR_HT_CHECKS_DT->Generator(), 1));
    SqlExecValue(sql,
                 valuesOf(id, m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID")), accomId, sum, base, sale,
                          touristFee),
                 m_work);
}

// Rereads the page after direct SQL. The cheque's id is noted first because a refresh can move the
// current row, and the lines are read for whichever cheque is current. So the cheque is found
// again before its lines are refreshed; the balance comes last, when all lists are up to date.
void HotelChequeLines::refreshAll()
{
    const QVariant cheque = m_editor->frJOR_HT_CHECKS->hasRows()
                                ? m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID"))
                                : QVariant();
    m_editor->frJOR_HT_CHECKS->Refresh();
    if (cheque.isValid())
        m_editor->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {cheque});
    frJOR_HT_CHECKS_DT->Refresh();
    frHT_OUTSTANDING_SERVICE->Refresh();
    frUNPAYS_OTHER_SERV->Refresh();
    m_editor->RefreshSaldo();
}

// Puts the current item of the other unpaid list on the cheque for an amount the operator types,
// with the item's full sum offered. Cancelling the dialog inserts nothing.
void HotelChequeLines::AddOther()
{
    if (!frUNPAYS_OTHER_SERV->hasRows() || !chequeOpen())
        return;
    dataset::Query* item = frUNPAYS_OTHER_SERV->qr();
    // From here the lists are reread on each way out: after the insert, after a cancelled dialog
    // and when the insert throws. The catch matters, as an exception leaving a destructor ends the
    // program. Being declared before the dialog, this object is destroyed after it.
    struct Refresh {
        HotelChequeLines* self;
        ~Refresh()
        {
            HotelManualChange = true;
            try {
                self->refreshAll();
            } catch (...) {
                // The lists keep what they show; the insert's own error is the one shown.
            }
        }
    } refreshAfter{this};
    TfJOR_HT_VAR_PAY dialog(m_editor);
    dialog.btClear->setVisible(false);
    dialog.edSum->setText(moneyText(moneyOf(item->value(QStringLiteral("SUM_")))));
    dialog.edSum->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return;
    insertOther(item->value(QStringLiteral("ID")), *dialog.typedSum());
}

// Has the same parameter order as valuesOf but fills the fourth place in place of the third. The
// typed amount is both the sum and the base, with no discount and no tourist fee. The empty
// accommodation is what RemoveOther later recognises such a line by.
void HotelChequeLines::insertOther(const QVariant& itemId, std::int64_t amount)
{
    const QString sql = frJOR_HT_CHECKS_DT->qr()->updateObject()->insertSql();
    const QVariant id = QVariant::fromValue<qlonglong>(GenID(frJOR_HT_CHECKS_DT->Generator(), 1));
    SqlExecValue(sql,
                 {id, m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID")), QVariant(), itemId,
                  moneyText(amount), moneyText(amount), moneyText(0), moneyText(0)},
                 m_work);
}

// Takes one typed amount for all items of the other list and shares it out among them. The ids and
// sums are copied before the dialog, so the spreading works on the figures whose total was
// offered.
void HotelChequeLines::AddAllOther()
{
    if (!frUNPAYS_OTHER_SERV->hasRows() || !chequeOpen())
        return;
    dataset::Query* items = frUNPAYS_OTHER_SERV->qr();
    // Grids may hold only part of the rows; without this the total could miss items not scrolled
    // to yet.
    items->fetchAll();
    std::vector<std::pair<QVariant, std::int64_t>> all;
    std::int64_t total = 0;
    for (int r = 0; r < items->rowCount(); ++r) {
        const std::int64_t sum = moneyOf(items->cellValue(r, items->fieldIndex(QStringLiteral("SUM_"))));
        all.emplace_back(items->cellValue(r, items->fieldIndex(QStringLiteral("ID"))), sum);
        total += sum;
    }
    struct Refresh {
        HotelChequeLines* self;
        ~Refresh()
        {
            HotelManualChange = true;
            try {
                self->refreshAll();
            } catch (...) {
                // The lists keep what they show; the insert's own error is the one shown.
            }
        }
    } refreshAfter{this};
    TfJOR_HT_VAR_PAY dialog(m_editor);
    dialog.btClear->setVisible(false);
    // The proposed amount is the full debt: items of 300 and 500 offer 800. The operator may type
    // another amount.
    dialog.edSum->setText(moneyText(total));
    dialog.edSum->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<std::int64_t> sums;
    for (const auto& item : all)
        sums.push_back(item.second);
    // The parts come back in the order of the sums, so the same index leads to the item's id. The
    // loop is bounded by the parts that were returned.
    const std::vector<std::int64_t> parts = hotel_cheque::SpreadOverItems(sums, *dialog.typedSum());
    for (std::size_t i = 0; i < parts.size(); ++i)
        insertOther(all[i].first, parts[i]);
}

// Takes the current line off the cheque if it came from the other unpaid list. A line with an
// accommodation is left alone, as it belongs to MoveBack. The row is deleted by SQL in the shared
// transaction, so the grids are reread after it.
void HotelChequeLines::RemoveOther()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    const QVariant accom = l->value(QStringLiteral("ACCOM_ID"));
    if (accom.isValid() && !accom.isNull())
        return;
    SqlExecValue(l->updateObject()->deleteSql(), {l->value(QStringLiteral("ID"))}, m_work);
    refreshAll();
    HotelManualChange = true;
}

// Does the same for each such line of the cheque. The ids are gathered first and deleted
// afterwards, so the rows being walked do not change under the loop; lines with an ACCOM_ID stay.
void HotelChequeLines::RemoveAllOther()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    l->fetchAll();
    QVariantList ids;
    for (int r = 0; r < l->rowCount(); ++r) {
        const QVariant a = l->cellValue(r, l->fieldIndex(QStringLiteral("ACCOM_ID")));
        if (!a.isValid() || a.isNull())
            ids << l->cellValue(r, l->fieldIndex(QStringLiteral("ID")));
    }
    const QString sql = l->updateObject()->deleteSql();
    for (const QVariant& id : ids)
        SqlExecValue(sql, {id}, m_work);
    refreshAll();
    HotelManualChange = true;
}

// Makes a reservation cheque when the workstation's option is on and the user agrees. The header
// is appended and posted first, then one line is written for the current outstanding service. The
// order is needed: the line takes its cheque from the grid's current row, so the new cheque must
// be stored and found before insertLine.
void HotelChequeLines::CreateReservationCheque()
{
    if (!AutoCreateReservCheck)
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("createreservcheck"))))
        return;
    dataset::Query* line = m_editor->DataSource();
    const QVariant lineId = line->value(QStringLiteral("ID"));
    // Only the presence of an answer counts here: without a sum for the stay no cheque is started.
    // The amount of the line is worked out further down.
    const QVariant stay =
        SqlExecValue(QStringLiteral("select SUM_, CNT from Z$JOR_HT_RESERVATION_DT_SUM(:ID)"), {lineId}, m_work);
    if (!stay.isValid() || stay.isNull())
        return;
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    // Must come before newChequeDefaults, which writes this shift to the cheque. The hook that
    // normally looks for it belongs to the grid's own add action.
    m_newChequeShift = GetLastOpenShift(1, workstationSubdivision());
    dataset::Query* c = cheques->qr();
    c->append();
    c->setValue(QStringLiteral("ID"), QVariant::fromValue<qlonglong>(GenID(QStringLiteral("GEN_JOR_HT_CHECKS_ID"), 1)));
    // The common defaults go first; the payer of the line and the reservation mark 1 are then set
    // over them.
    newChequeDefaults(*c);
    c->setValue(QStringLiteral("PAYER_TYPE_ID"), line->value(QStringLiteral("PAYER_TYPE_HID")));
    c->setValue(QStringLiteral("PAYER_ID"), line->value(QStringLiteral("PAYER_ID")));
    c->setValue(QStringLiteral("IS_RESERVATION_HID"), 1);
    c->post();
    const QVariant chequeId = c->value(QStringLiteral("ID"));
    m_editor->setWindowTitle(m_editor->windowTitle() + QStringLiteral(" R"));
    // The refresh may leave another row current, so the new cheque is located by the id noted
    // before it. chequeOpen and insertLine below both work on the current row.
    cheques->Refresh();
    cheques->qr()->locate(QStringLiteral("ID"), {chequeId});
    frHT_OUTSTANDING_SERVICE->Refresh();
    // With nothing outstanding the method ends here, and the posted cheque stays without lines.
    if (!frHT_OUTSTANDING_SERVICE->hasRows() || !cheques->hasRows() || !chequeOpen())
        return;
    const QVariant percent = SqlExecValue(
        QStringLiteral("select PERCENT_RESERVATION_PAY from CFG_GLOBAL_OPTIONS where ID = 1"), {}, m_work);
    const QVariant discount =
        SqlExecValue(QStringLiteral("select * from GET_DISCONT_TO_HT_CHEQUE (:CHECK_ID)"), {chequeId}, m_work);
    // A missing percentage is passed on as "no value" and not as 0, so ReservationPart can tell an
    // unset option from a percentage of zero. A null discount does become 0.
    const hotel_cheque::ServiceSums line_ = hotel_cheque::ReservationPart(
        moneyOf(frHT_OUTSTANDING_SERVICE->qr()->value(QStringLiteral("SUM_"))),
        percent.isNull() || !percent.isValid() ? std::optional<double>() : std::optional<double>(percent.toDouble()),
        discount.toDouble());
    // Only the current row of the outstanding list gets a line. Its discount and tourist fee are
    // written as 0.
    insertLine(frHT_OUTSTANDING_SERVICE->qr()->value(QStringLiteral("ID")), line_.sum, line_.base, 0, 0);
    refreshAll();
}

// Moves the current outstanding service to the cheque. With byOperator false the whole service
// goes over with no dialog and without marking a manual change. With true, a user holding
// CAN_DIV_PAYMENT may move just a part of it.
void HotelChequeLines::MoveOne(bool byOperator)
{
    if (!frHT_OUTSTANDING_SERVICE->hasRows() || !chequeOpen())
        return;
    dataset::Query* s = frHT_OUTSTANDING_SERVICE->qr();
    const hotel_cheque::ServiceSums service{
        moneyOf(s->value(QStringLiteral("SUM_"))), moneyOf(s->value(QStringLiteral("BASE_SUM"))),
        moneyOf(s->value(QStringLiteral("SALE_SUM"))), moneyOf(s->value(QStringLiteral("TT_SUM")))};
    hotel_cheque::ServiceSums line = service;
    if (byOperator) {
        // Refreshes when this block is left, whether by the final return, a cancelled dialog or an
        // exception from the insert, which still reaches the caller. On the normal path the
        // manual-change flag is already set when the refresh runs.
        struct Refresh {
            HotelChequeLines* self;
            ~Refresh()
            {
                try {
                    self->refreshAll();
                } catch (...) {
                    // The lists keep what they show; the insert's own error is the one shown.
                }
            }
        } refreshAfter{this};
        if (HasHotelRight(QStringLiteral("CAN_DIV_PAYMENT"))) {
            TfJOR_HT_VAR_PAY dialog(m_editor);
            dialog.btClear->setVisible(false);
            dialog.edSum->setText(moneyText(service.sum));
            dialog.edSum->selectAll();
            if (dialog.exec() != QDialog::Accepted)
                return;
            // All four sums are recomputed for the typed part, so base, discount and tourist fee
            // go with the amount and not with the whole service.
            line = hotel_cheque::PartOfService(service, *dialog.typedSum());
        }
        insertLine(s->value(QStringLiteral("ID")), line.sum, line.base, line.sale, line.touristFee);
        HotelManualChange = true;
        return;
    }
    // Without an operator an exception from the insert passes straight to the caller, and the
    // lists are then not refreshed.
    insertLine(s->value(QStringLiteral("ID")), line.sum, line.base, line.sale, line.touristFee);
    refreshAll();
}

// Moves outstanding services to the cheque in full, with no dialog and no splitting.
// ServicesToMoveAll chooses from the sums which rows go.
void HotelChequeLines::MoveAll(bool byOperator)
{
    if (!frHT_OUTSTANDING_SERVICE->hasRows() || !chequeOpen())
        return;
    dataset::Query* s = frHT_OUTSTANDING_SERVICE->qr();
    // The sums must line up with the grid's rows, since the chosen numbers are used as row indexes
    // both in sums and in the dataset. The inserts go past the dataset, so those indexes hold
    // until refreshAll rereads it.
    s->fetchAll();
    std::vector<std::int64_t> sums;
    for (int r = 0; r < s->rowCount(); ++r)
        sums.push_back(moneyOf(s->cellValue(r, s->fieldIndex(QStringLiteral("SUM_")))));
    auto cell = [s](int r, const char* f) { return s->cellValue(r, s->fieldIndex(QLatin1String(f))); };
    for (int r : hotel_cheque::ServicesToMoveAll(sums))
        insertLine(cell(r, "ID"), sums[r], moneyOf(cell(r, "BASE_SUM")), moneyOf(cell(r, "SALE_SUM")),
                   moneyOf(cell(r, "TT_SUM")));
    refreshAll();
    if (byOperator)
        HotelManualChange = true;
}

// Takes the current accommodation line off the cheque. It mirrors RemoveOther: a line that carries
// a CHECK_ID came from the other list and is refused here.
void HotelChequeLines::MoveBack()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    const QVariant fromCheque = l->value(QStringLiteral("CHECK_ID"));
    if (fromCheque.isValid() && !fromCheque.isNull())
        return;
    SqlExecValue(l->updateObject()->deleteSql(), {l->value(QStringLiteral("ID"))}, m_work);
    refreshAll();
    HotelManualChange = true;
}

// Takes off each line without a CHECK_ID, again gathering ids before deleting. Lines with one stay
// until RemoveAllOther.
void HotelChequeLines::MoveAllBack()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    l->fetchAll();
    QVariantList ids;
    // Display controls are off only while the rows are read, and on again before the deletions and
    // the refresh.
    l->disableControls();
    for (int r = 0; r < l->rowCount(); ++r) {
        const QVariant c = l->cellValue(r, l->fieldIndex(QStringLiteral("CHECK_ID")));
        if (!c.isValid() || c.isNull())
            ids << l->cellValue(r, l->fieldIndex(QStringLiteral("ID")));
    }
    l->enableControls();
    const QString sql = l->updateObject()->deleteSql();
    for (const QVariant& id : ids)
        SqlExecValue(sql, {id}, m_work);
    refreshAll();
    HotelManualChange = true;
}

// Sends one document out as a print setting says. The setting holds, in order, the report id,
// printer name, subdivision and the default-printer flag, as PrintHotelCheque selects them. The
// document is shown on screen, printed, or saved to the folder for missing printers; nothing is
// returned to tell the caller which of these happened.
void PrintHotelDocument(const QVariant& docId, fbsql::Transaction* tr, const QVariantList& setting, int repType)
{
    // A setting without a report prints nothing. QVariantList::value gives an empty variant beyond
    // the end, so a short list stops here as well.
    if (setting.value(0).isNull())
        return;
    const std::int64_t repId = setting.value(0).toLongLong();
    QString printer = setting.value(1).toString().trimmed();
    // The flag wins over a name stored in the setting. If the system has no default printer the
    // name becomes empty and the setting counts as one without a printer.
    if (setting.value(3).toInt() == 1)
        printer = report::defaultPrinterName();
    const QString folder = MissingPrinterFolder();
    const bool installed = !printer.isEmpty() && report::printerNames().contains(printer, Qt::CaseInsensitive);
    // A setting without a printer shows its document; a printer this computer lacks takes
    // it as a PDF file in the workstation's folder, when it has one.
    if (printer.isEmpty() && folder.isEmpty()) {
        // Showing needs both to be empty. An empty printer with a folder set goes on, is not
        // "installed", and so ends as a file in that folder.
        PrintReportByID(docId, tr, repId);
        return;
    }
    // Here a printer was named but this computer has none of that name, and there is no folder to
    // fall back on. For example, "Desk" with no folder gives the error, while with a folder it
    // goes on.
    if (!installed && folder.isEmpty()) {
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Error(PrinterNotFoundText(printer));
        return;
    }
    report::Report rep;
    QString name;
    {
        // The guard lasts to the end of this block, so it covers loading and preparing the report.
        // Output below works from the prepared pages, which rep keeps.
        MainDefaultTransaction asDefault(tr);
        TParams row;
        SqlSelectRow(QStringLiteral("select NAME from REP_REPORTS where ID = :ID"), {QVariant::fromValue<qlonglong>(repId)}, row,
                     tr);
        name = row.value(0).toString();
        const auto body = SqlSelectBlob(QStringLiteral("select REP_BODY from GET_REPORT(null, null, :REP_ID)"),
                                        {QVariant::fromValue<qlonglong>(repId)}, tr);
        if (!body || !rep.loadFromBytes(body->readAll()))
            return;
        PrepareMainReport(rep);
        // Answers the report's "id" in any letter case with the document's id. Returning false
        // leaves other names to the report. The id is captured by value, so the hook does not
        // depend on this function's argument.
        rep.setValueHook([docId](const QString& field, QVariant& value) {
            if (field.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                return false;
            value = docId;
            return true;
        });
        rep.setFileName(name);
        if (!rep.prepare(true))
            return;
    }
    QString error;
    // By now the printer is installed or a folder is set, so one of the two outputs can be tried.
    // Both report failure through the same error text.
    const bool done = installed ? report::printPages(rep.preparedPages(), printer, name, &error)
                                : PrintDocumentToFolder(rep.preparedPages(), folder, printer, static_cast<quint8>(repType),
                                                        docId.toLongLong(), name, &error);
    if (!done)
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Error(error);
}

// Prints the current cheque once for each print setting of this workstation and report type, in
// the order of the settings' ids. The workstation is found through the current database
// connection's session row.
void HotelChequeLines::PrintHotelCheque(int repType)
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    if (!cheques->hasRows())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    TResults settings;
    SqlSelectRows(QStringLiteral("select PS.REP_ID, PS.PRINTER_NAME, PS.SUBDIVISION_ID, PS.USE_DEF_PRINTER from "
                                 "SYS_SESSIONS SS, "
                                 "CFG_PRINT_SETTINGS PS where SS.ID = current_connection and PS.WS_ID = SS.WS_ID and "
                                 "PS.REP_TYPE = :REP_TYPE order by PS.ID"),
                  {repType}, settings, m_work);
    // Only types 4 and 14 tell the user that no setting exists; types 12 and 13 end without a
    // message.
    if (settings.isEmpty()) {
        if (d && repType == 4)
            d->Warning(d->GetMessage(QStringLiteral("rephtcheckisnull")));
        else if (d && repType == 14)
            d->WarningConfirm(d->GetMessage(QStringLiteral("rephtbookingconfirmisnull")));
        return;
    }
    HotelManualChange = true;
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htconfirmsave"))))
        return;
    const QVariant cheque = cheques->qr()->value(QStringLiteral("ID"));
    for (const QVariantList& s : settings)
        PrintHotelDocument(cheque, m_work, s, repType);
    // These two types close the cheque, and chequeOpen then refuses further changes. The condition
    // on state 0 means a reprint does not lower or rewrite a state already set. It comes after the
    // printing, so the documents are prepared while the cheque still has its former state.
    if (repType == 4 || repType == 14)
        SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0"),
                     {cheque}, m_work);
    m_editor->ReloadEditedLine(true);
    refreshAll();
    // The reload can leave another cheque current, and refreshAll keeps whichever one it finds.
    // The printed cheque is therefore located once more by its id.
    cheques->qr()->locate(QStringLiteral("ID"), {cheque});
}

// Visibility and enabling are set together, and anew each time the page is shown. ApplyDiscount
// and ClearDiscount test the enabled state, so these calls also decide whether they run.
void HotelChequeLines::pageShown()
{
    // An action out of sight could not be chosen at all: each shows with its right.
    const bool apply = HasHotelRight(QStringLiteral("CAN_APPLY_DISCOUNT"));
    const bool clear = HasHotelRight(QStringLiteral("CAN_CANCEL_DISCOUNT"));
    acDiscount->setVisible(apply);
    acDiscount->setEnabled(apply);
    acClearDiscount->setVisible(clear);
    acClearDiscount->setEnabled(clear);
}

// Applies the discounts to the current cheque after a confirmation. Without the right, or without
// a cheque, it does nothing; a closed cheque gets a warning instead of silence.
void HotelChequeLines::ApplyDiscount()
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    if (!acDiscount->isEnabled() || !cheques->hasRows())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (!chequeOpen()) {
        if (d)
            d->Warning(d->GetMessage(QStringLiteral("htcheckclosed")));
        return;
    }
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htdiscapplyconfirm"))))
        return;
    const QVariant cheque = cheques->qr()->value(QStringLiteral("ID"));
    // The stored procedure works in the database, past the datasets. The cheque is therefore
    // reread and found again by id before its lines are refreshed.
    SqlExecValue(QStringLiteral("execute procedure APPLY_SALES_TO_HT_CHEQUE(:ID, null)"), {cheque}, m_work);
    HotelManualChange = true;
    cheques->Refresh();
    cheques->qr()->locate(QStringLiteral("ID"), {cheque});
    frJOR_HT_CHECKS_DT->Refresh();
}

// The counterpart of ApplyDiscount, with the same checks and order but its own right, question and
// procedure.
void HotelChequeLines::ClearDiscount()
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    if (!acClearDiscount->isEnabled() || !cheques->hasRows())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (!chequeOpen()) {
        if (d)
            d->Warning(d->GetMessage(QStringLiteral("htcheckclosed")));
        return;
    }
    // The seventh letter of this key is the Cyrillic "es".
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htdisc\u0441cancelconfirm"))))
        return;
    const QVariant cheque = cheques->qr()->value(QStringLiteral("ID"));
    SqlExecValue(QStringLiteral("execute procedure CLEAR_SALES_TO_HT_CHEQUE(:ID)"), {cheque}, m_work);
    HotelManualChange = true;
    cheques->Refresh();
    cheques->qr()->locate(QStringLiteral("ID"), {cheque});
    frJOR_HT_CHECKS_DT->Refresh();
}

// Prepares the cheque's report, finds the payer's e-mail and hands both to the mailer. The stages
// stop early: without a report option or an address the user is warned, while a report that fails
// to load or prepare ends it silently.
void HotelChequeLines::SendChequeOnMail()
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    if (!cheques->hasRows())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    const QVariant repId = WsOption(QStringLiteral("REP_HT_CHECK_FOR_EMAIL"));
    // Text that is not a number also ends here, since toLongLong turns it into 0.
    if (!repId.isValid() || repId.isNull() || repId.toString().trimmed().isEmpty() || repId.toLongLong() <= 0) {
        if (d)
            d->Warning(d->GetMessage(QStringLiteral("htcheckforemailnull")));
        return;
    }
    dataset::Query* c = cheques->qr();
    const QVariant chequeId = c->value(QStringLiteral("ID"));
    // This id is shared with code outside the method, so it is set before the report is prepared.
    // The hooks below use their own copy, so a later change of the shared value does not reach
    // them.
    ReportCheckID = chequeId.toLongLong();
    TParams stored;
    SqlSelectRow(QStringLiteral("select R.NAME from REP_REPORTS R where R.ID = :ID"), {repId.toLongLong()}, stored,
                 m_work);
    const QString reportName = stored.value(0).toString();
    report::Report rep;
    {
        MainDefaultTransaction asDefault(m_work);
        const auto body =
            SqlSelectBlob(QStringLiteral("select R.BODY from REP_REPORTS R where R.ID = :ID"), {repId.toLongLong()},
                          m_work);
        if (!body || !rep.loadFromBytes(body->readAll()))
            return;
        PrepareMainReport(rep);
        const report::Report::FunctionHook programFunctions = ReportFunctionHook();
        const qint64 cheque = ReportCheckID;
        // Wraps the program's report functions: they are asked first, if there are any, and then
        // "ID" is answered with this cheque's id even when they gave a result of their own.
        rep.setFunctionHook([programFunctions, cheque](const QString& name, const QVariantList& args, QVariant& result) {
            bool answered = programFunctions && programFunctions(name, args, result);
            if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
                result = QVariant::fromValue<qint64>(cheque);
                answered = true;
            }
            return answered;
        });
        rep.setValueHook([cheque](const QString& name, QVariant& value) {
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                return false;
            value = QVariant::fromValue<qint64>(cheque);
            return true;
        });
        // The name starts with a space and its "C" is the Cyrillic capital "Es". Retyping it in
        // Latin letters would set a different variable.
        rep.setVariableValue(QStringLiteral(" New \u0421ategory1"), QString());
        rep.setVariableValue(QStringLiteral("data_cnt"), 0);
        rep.setVariableValue(QStringLiteral("emp_id"), CurrentSession().EmployeeID());
        rep.setFileName(reportName);
        try {
            if (!rep.prepare(true))
                return;
        } catch (const std::exception&) {
            // A report that cannot be prepared sends nothing; there is nothing to tell.
            return;
        }
    }
    // The payer's catalogue by his kind; another kind has no address.
    static const char* const tables[3][2] = {{"DIC_ORG", "NAME as CODE_NAME"},
                                             {"DIC_EMPLOYEE", "CODE_NAME"},
                                             {"DIC_CLIENT", "CODE_NAME"}};
    // The kind is the row of the table above: kind 1 with payer 7 reads CODE_NAME from
    // DIC_EMPLOYEE where ID is 7. A null kind reads as 0, the organisations.
    const int kind = c->value(QStringLiteral("PAYER_TYPE_ID")).toInt();
    const QVariant payer = c->value(QStringLiteral("PAYER_ID"));
    QString email;
    integrations::TMailDataRow fields;
    // The range check protects the table index, and an empty payer is not looked up. In both cases
    // the e-mail stays empty and the warning below follows.
    if (kind >= 0 && kind <= 2 && payer.isValid() && !payer.isNull()) {
        TParams row;
        // Table and column names cannot be query parameters, so they are put into the text, but
        // only from the fixed table above. The payer's id is passed as a parameter.
        SqlSelectRow(QStringLiteral("select %1 from %2 where ID = :ID")
                         .arg(QLatin1String(tables[kind][1]), QLatin1String(tables[kind][0])),
                     {payer}, row, m_work);
        fields.append({QStringLiteral("CODE_NAME"), row.value(0).toString()});
        email = SqlExecValue(QStringLiteral("select EMAIL from %1 where ID = :ID").arg(QLatin1String(tables[kind][0])),
                             {payer}, m_work)
                    .toString()
                    .trimmed();
    }
    if (email.isEmpty()) {
        if (d)
            d->Warning(d->GetMessage(QStringLiteral("mailisnull")));
        return;
    }
    // Puts the cheque's number at %1 and the reservation line's CODE_NAME at %2. The two-argument
    // form of arg replaces both in one pass, so a percent sign inside the number is not taken for
    // a place. Without dialogs the message key itself serves as the text.
    auto told = [&](const char* key) {
        const QString text = d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
        return text.arg(c->value(QStringLiteral("NUM")).toString(),
                        m_editor->DataSource()->value(QStringLiteral("CODE_NAME")).toString());
    };
    // The texts for success and failure are both made beforehand, while the cheque is still the
    // current row, and the mailer gets the pair.
    integrations::SendReportByEMail(rep, email, fields, d ? d->GetMessage(QStringLiteral("sendmailtitle")) : QString(),
                                    told("sendmailsuccess"), told("sendmailfail"), reportName);
}

// Writes a length of stay in words; the words for days and hours are taken from the editor, so
// they follow its language.
QString HotelChequeLines::FillCNT(double days) const
{
    return hotel_cheque::DurationText(days, m_editor->tr_day, m_editor->tr_hours);
}

} // namespace tarvik
