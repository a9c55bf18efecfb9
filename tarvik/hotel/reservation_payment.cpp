/*
 * Runs the payment page of a reservation line: it pays cheques from pay documents, prints cash
 * orders, registers cheques on the fiscal device and makes returns. The current rows of the cheque
 * grid and of the editor's frHT_PAYS decide what can be done. setUpFrames() has to run first, as
 * it stores the write transaction and installs the callbacks of both grids. Pay() and UnPay()
 * handle a single payment, while AutoPay() makes cheque, document and payment in one go. After a
 * change the grids are read again, the cheque is found again by its ID and the buttons are
 * recomputed.
 */
#include "tarvik/hotel/reservation_payment.h"

#include "common/dataset/update_sql.h"
#include "common/fbexception/fbexception.h"
#include "common/money/money.h"
#include "common/util/text.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/terminal_types.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/FiscalHotelFitness.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/hotel_cheque_rules.h"
#include "tarvik/hotel/hotel_pay_dialogs.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace tarvik {

using namespace reservation_line;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialog source the key itself is returned, so an error raised with this text still says
// something.
QString messageOf(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// Shows nothing when there is no dialog source; the callers return right after it, so the step
// ends either way.
void warningKey(const char* key)
{
    if (TUDBDialogs* d = dialogs())
        d->Warning(d->GetMessage(QLatin1String(key)));
}

// Undoes what a payment wrote when it ends without being finished.
class Savepoint {
public:
    // The name is joined into the SQL text because an identifier cannot be a parameter, so it must
    // be a plain literal such as HT_PAY.
    Savepoint(fbsql::Transaction* tr, const char* name) : m_tr(tr), m_name(QLatin1String(name))
    {
        SqlExecValue(QStringLiteral("savepoint ") + m_name, {}, m_tr);
    }
    // Runs on an early return and on an exception alike. It must not throw, since an exception
    // leaving a destructor ends the program, so a failed rollback is swallowed.
    ~Savepoint()
    {
        if (m_done)
            return;
        try {
            SqlExecValue(QStringLiteral("rollback to savepoint ") + m_name, {}, m_tr);
        } catch (...) {
            // The editor's transaction is rolled back whole when it is cancelled.
        }
    }
    void release()
    {
        // In Firebird the word only limits the release to this savepoint and keeps later ones.
        // m_done is set after the statement, so if the release fails, the destructor or an
        // explicit rollback() can still undo the work.
        SqlExecValue(QStringLiteral("release savepoint ") + m_name + QStringLiteral(" only"), {}, m_tr);
        m_done = true;
    }
    void rollback()
    {
        if (m_done)
            return;
        // Set before the statement, the other way round from release(), so that a rollback that
        // throws is not tried a second time by the destructor.
        m_done = true;
        SqlExecValue(QStringLiteral("rollback to savepoint ") + m_name, {}, m_tr);
    }

private:
    fbsql::Transaction* m_tr;
    QString m_name;
    bool m_done = false;
};

// std::int64_t is a plain long on some platforms, for which QVariant has no constructor of its
// own; going through qlonglong gives the same variant type everywhere.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The generator of a pay document of a pay kind; a kind outside cash, card and bank
// counts as bonus.
QString payGenerator(int payType)
{
    switch (payType) {
    case 0:
        return QStringLiteral("GEN_JOR_CASH_ID");
    case 1:
        return QStringLiteral("GEN_JOR_CARD_ID");
    case 2:
        return QStringLiteral("GEN_JOR_BANK_ID");
    default:
        return QStringLiteral("GEN_JOR_BONUS_ID");
    }
}

} // namespace

ReservationPayments::ReservationPayments(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsPay;
    catalogue_controls::label(p, "lChequesForPay", FormMessage(QStringLiteral("chequesforpay")), 4, 4, 600);
    frJOR_HT_CHECKS_FOR_PAY = new uGeoGrid::TfrGrid(p);
    frJOR_HT_CHECKS_FOR_PAY->setObjectName(QStringLiteral("frJOR_HT_CHECKS_FOR_PAY"));
    frJOR_HT_CHECKS_FOR_PAY->setGeometry(4, 22, 980, 246);
    frJOR_HT_CHECKS_FOR_PAY->setCaptionVisible(false);
    btPay = new QPushButton(QStringLiteral("Pay Cheque"), p);
    btPay->setObjectName(QStringLiteral("btPay"));
    btPay->setGeometry(4, 274, 200, 32);
    btUnPay = new QPushButton(QStringLiteral("Unpay Cheque"), p);
    btUnPay->setObjectName(QStringLiteral("btUnPay"));
    btUnPay->setGeometry(212, 274, 200, 32);
    btPrintFiscal = new QPushButton(QStringLiteral("btPrintFiscal"), p);
    btPrintFiscal->setObjectName(QStringLiteral("btPrintFiscal"));
    btPrintFiscal->setGeometry(420, 274, 200, 32);
    connect(btPrintFiscal, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (!frJOR_HT_CHECKS_FOR_PAY->hasRows())
                return;
            // The ID is taken before the call because FiscalizeHotelCheque() refreshes the grid,
            // after which another row may be current.
            const QVariant cheque = frJOR_HT_CHECKS_FOR_PAY->qr()->value(QStringLiteral("ID"));
            FiscalizeHotelCheque(true, true, cheque.toLongLong());
            frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {cheque});
            UpdatePayButtons();
        });
    });
    btPrintReturn = new QPushButton(QStringLiteral("acPrintReturn"), p);
    btPrintReturn->setObjectName(QStringLiteral("btPrintReturn"));
    btPrintReturn->setGeometry(628, 274, 200, 32);
    connect(btPrintReturn, &QPushButton::clicked, this, [this] { guarded([this] { PrintReturn(); }); });
    catalogue_controls::label(p, "lPayDocuments", FormMessage(QStringLiteral("paydocuments")), 4, 312, 380);
    cbPAY_DOC_TYPE = new QComboBox(p);
    cbPAY_DOC_TYPE->setObjectName(QStringLiteral("cbPAY_DOC_TYPE"));
    cbPAY_DOC_TYPE->setGeometry(420, 306, 160, 24);
    // The item data becomes the DOC_TYPE parameter of the list: an empty QVariant sets no
    // direction, 0 and 1 choose one.
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("htpaydocall")), QVariant());
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("htpaydocin")), 0);
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("htpaydocout")), 1);
    cbPAY_DOC_TYPE->setCurrentIndex(0);
    catalogue_controls::label(p, "lPayFrom", FormMessage(QStringLiteral("htpaydocfrom")), 590, 310, 40)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dtPAY_FROM = new QDateEdit(p);
    dtPAY_FROM->setObjectName(QStringLiteral("dtPAY_FROM"));
    dtPAY_FROM->setGeometry(636, 306, 140, 24);
    catalogue_controls::label(p, "lPayTo", FormMessage(QStringLiteral("htpaydocto")), 782, 310, 50)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dtPAY_TO = new QDateEdit(p);
    dtPAY_TO->setObjectName(QStringLiteral("dtPAY_TO"));
    dtPAY_TO->setGeometry(838, 306, 140, 24);
    for (QDateEdit* d : {dtPAY_FROM, dtPAY_TO}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setDate(QDate::currentDate());
    }
    editor->frHT_PAYS->setGeometry(4, 334, 980, 250);
    connect(cbPAY_DOC_TYPE, &QComboBox::currentIndexChanged, this, [this] { payFilterChanged(); });
    connect(dtPAY_FROM, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // setPayRange() sets both dates itself; reacting in between would shift the other date and
        // read the list with a half-set range.
        if (m_settingRange)
            return;
        if (d > dtPAY_TO->date()) {
            // Keeps the chosen range from running backwards: with To on 10 May, choosing 15 May as
            // From moves To to 15 May as well. The blocked signal leaves a single read of the
            // list, the one below.
            const QSignalBlocker quiet(dtPAY_TO);
            dtPAY_TO->setDate(d);
        }
        payFilterChanged();
    });
    connect(dtPAY_TO, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (m_settingRange)
            return;
        if (d < dtPAY_FROM->date()) {
            // The mirror case: a To before From pulls From back to the same day, again without a
            // second read.
            const QSignalBlocker quiet(dtPAY_FROM);
            dtPAY_FROM->setDate(d);
        }
        payFilterChanged();
    });

    // The cash order goes third from the end of the pay documents' pop-up menu; its F4
    // belongs to the list (the general page's F4 is the line's report chooser).
    miPayPrint = new QAction(QStringLiteral("miPayPrint"), this);
    miPayPrint->setObjectName(QStringLiteral("miPayPrint"));
    miPayPrint->setShortcut(QKeySequence(Qt::Key_F4));
    miPayPrint->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    miPayPrint->setEnabled(false);
    editor->frHT_PAYS->addAction(miPayPrint);
    {
        QMenu* pm = editor->frHT_PAYS->pm;
        const QList<QAction*> items = pm->actions();
        // The place is counted from the end, so entries added at the top do not matter: of five
        // actions the new one goes in front of index 3. With fewer than two, the null position
        // appends it.
        pm->insertAction(items.size() >= 2 ? items.at(items.size() - 2) : nullptr, miPayPrint);
    }
    connect(miPayPrint, &QAction::triggered, this, [this] {
        // When several reports are set up, m_payPrintReport is 0 and the actions of the sub-menu
        // print, so the item itself must not.
        if (m_payPrintReport > 0)
            guarded([this] { PrintPayOrder(m_payPrintReport); });
    });
    connect(btPay, &QPushButton::clicked, this, [this] { guarded([this] { Pay(); }); });
    connect(btUnPay, &QPushButton::clicked, this, [this] { guarded([this] { UnPay(); }); });
}

// Needs the editor's DataSource to stand on the line already, because setPayRange() reads the
// line's dates at once.
void ReservationPayments::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    uGeoGrid::TfrGrid* f = frJOR_HT_CHECKS_FOR_PAY;
    f->setTr(work);
    f->setTru(work);
    // The grid shares the editor's write transaction, so it must not commit on its own: that would
    // also make the editor's unfinished changes permanent.
    f->setAutoCommit(false);
    f->setCanInsert(false);
    f->setCanUpdate(false);
    f->setCanDelete(false);
    // Shared by both grids. In the group view FILTER_ is Null; otherwise it narrows the rows to
    // one line, for example "ID = 17". toLongLong() lets nothing but a number into that text.
    auto params = [this](dataset::Query& q) {
        const QVariant line = m_editor->DataSource()->value(QStringLiteral("ID"));
        q.setParam(QStringLiteral("ID"), line);
        q.setParam(QStringLiteral("FILTER_"),
                   m_editor->IsGroupView() ? QVariant() : QVariant(QStringLiteral("ID = %1").arg(line.toLongLong())));
    };
    f->BeforeOpen = params;
    // The filter goes to the statement as typed values: a direction or none, and days.
    m_editor->frHT_PAYS->BeforeOpen = [this, params](dataset::Query& q) {
        params(q);
        q.setParam(QStringLiteral("DOC_TYPE"), cbPAY_DOC_TYPE->currentData());
        q.setParam(QStringLiteral("DATE_FROM"), dtPAY_FROM->date());
        q.setParam(QStringLiteral("DATE_TO"), dtPAY_TO->date());
    };
    f->AfterScroll = [this](dataset::Query&) { UpdatePayButtons(); };
    m_editor->frHT_PAYS->AfterScroll = [this](dataset::Query&) {
        UpdatePayButtons();
        UpdatePayPrint();
    };
    m_editor->frHT_PAYS->AfterOpen = [this](dataset::Query&) { UpdatePayPrint(); };
    // BeforeOpen takes the days from the two date boxes, so they have to be set before the list is
    // first opened.
    setPayRange();

    // A new pay document of the stay opens in its editor with the workstation's pay kind
    // and what the selected cheque still needs.
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    docs->setCanInsert(true);
    docs->setCanUpdate(true);
    // The dialog gets the work transaction, so that what it does belongs to the same unit of work
    // as the rest of the editor.
    docs->Editor = [this](QWidget* owner) -> QDialog* {
        auto* e = new TfHT_PAYS_EDITOR(owner);
        e->LineEditor = m_editor;
        e->Work = m_work;
        return e;
    };
    docs->AfterInsert = [this](dataset::Query& d) {
        const int payType = WsOptionInt(QStringLiteral("DEF_PAY_TYPE"));
        d.setValue(QStringLiteral("PAY_TYPE_ID"), payType);
        d.setValue(QStringLiteral("ID"), id(GenID(payGenerator(payType), 1)));
        // Remembered so that BeforePost can tell whether the kind was changed after this ID was
        // drawn.
        m_newPayType = payType;
        dataset::Query* cheque = frJOR_HT_CHECKS_FOR_PAY->qr();
        // The sign of the rest gives the direction, and the document's sum carries no sign: 500.00
        // still due proposes type 0 with 500.00, and -120.00 proposes type 1 with 120.00. Without
        // a selected cheque the proposal is type 0 with 0.00.
        const std::int64_t rest = cheque && cheque->isActive() && frJOR_HT_CHECKS_FOR_PAY->hasRows()
                                      ? moneyOf(cheque->value(QStringLiteral("REST_SUM")))
                                      : 0;
        d.setValue(QStringLiteral("SUM_"), moneyText(rest < 0 ? -rest : rest));
        d.setValue(QStringLiteral("DOC_TYPE_ID"), rest < 0 ? 1 : 0);
    };
    // The id comes from the journal of the kind finally chosen, so that a document made a
    // card payment in its editor never takes a cash document's number.
    docs->BeforePost = [this](dataset::Query& d) {
        // Only a new document may get another ID; an existing one keeps the number it was stored
        // under.
        if (d.state() != dataset::State::Insert)
            return;
        const int payType = d.value(QStringLiteral("PAY_TYPE_ID")).toInt();
        // A document begun as cash (0) and turned into a card payment (1) draws a new number from
        // GEN_JOR_CARD_ID, and the cash number is left unused. m_newPayType then follows, so
        // posting again without another change keeps the number.
        if (payType != m_newPayType) {
            d.setValue(QStringLiteral("ID"), id(GenID(payGenerator(payType), 1)));
            m_newPayType = payType;
        }
    };
    docs->GridOnAction = [this](QObject*, TEditAction a) {
        // A refresh changes no data, and reacting to it would start another Refresh() from inside
        // this handler.
        if (a == eacRefresh)
            return;
        HotelManualChange = true;
        // A document written today is shown even when the range ended before.
        const QDate today = GetServerDateTime().date();
        if (dtPAY_TO->date() < today) {
            // Quiet, because the list is refreshed just below; the signal would read it once more
            // through payFilterChanged().
            const QSignalBlocker quiet(dtPAY_TO);
            dtPAY_TO->setDate(today);
        }
        m_editor->frHT_PAYS->Refresh();
        m_editor->RefreshSaldo();
        UpdatePayButtons();
        UpdatePayPrint();
    };
}

// Sets the range from the day of DATE_TIME_HID to the latest ACTUAL_STOP of the line's
// accommodation. If that end is missing or lies before the start, the server's current day is
// taken; if the start is missing, both boxes show the end. A line starting on 3 June without any
// end, opened on 7 June, gives 3 to 7 June.
void ReservationPayments::setPayRange()
{
    dataset::Query* line = m_editor->DataSource();
    const QDate from = line->value(QStringLiteral("DATE_TIME_HID")).toDateTime().date();
    QDate to = SqlExecValue(QStringLiteral("select cast(max(ACC.ACTUAL_STOP) as date) from JOR_HT_ACCOM ACC where "
                                           "ACC.HD_ID = :TID"),
                            {line->value(QStringLiteral("ID"))}, m_work)
                   .toDate();
    if (!to.isValid() || (from.isValid() && to < from))
        to = GetServerDateTime().date();
    // The former value is put back instead of false, so a call made while the flag is already set
    // does not clear it for the outer one.
    const bool settingBefore = m_settingRange;
    m_settingRange = true;
    dtPAY_FROM->setDate(from.isValid() ? from : to);
    dtPAY_TO->setDate(to);
    m_settingRange = settingBefore;
}

// Does nothing until the list is open; values changed before that simply wait for BeforeOpen to
// pick them up.
void ReservationPayments::payFilterChanged()
{
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    if (!docs->qr() || !docs->qr()->isActive())
        return;
    guarded([this, docs] {
        docs->Refresh();
        UpdatePayButtons();
        UpdatePayPrint();
    });
}

void ReservationPayments::UpdatePayPrint()
{
    // The item is made again for every document: its reports and its sub-menu go.
    m_payPrintReport = 0;
    // The menu is detached at once but deleted later, so that a menu still handling one of its own
    // actions is not destroyed under it.
    if (QMenu* old = miPayPrint->menu()) {
        miPayPrint->setMenu(nullptr);
        old->deleteLater();
    }
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    // hasRows() is asked before the value is read, and only kind 0, cash, has an order to print.
    const bool cash = docs->qr() && docs->qr()->isActive() && docs->hasRows() &&
                      docs->qr()->value(QStringLiteral("PAY_TYPE_ID")).toInt() == 0;
    miPayPrint->setEnabled(cash);
    if (!cash)
        return;
    TResults reports;
    // The document's DOC_TYPE_ID is matched with REP_TYPE_ID, so each direction has its own
    // reports on this workstation. The word distinct keeps a report that is set up twice from
    // turning a single choice into a menu.
    SqlSelectRows(QStringLiteral("select distinct RC.REP_ID, (select RR.NAME from REP_REPORTS RR where RR.ID = "
                                 "RC.REP_ID) as NAME from REP_CUSTOM_REPORTS RC where RC.WS_ID = :WID and "
                                 "RC.REP_TYPE_ID = :TID"),
                  {id(CurrentSession().WSID()), docs->qr()->value(QStringLiteral("DOC_TYPE_ID")).toInt()}, reports,
                  m_work);
    // A single report prints straight from the item and its F4, without a menu.
    if (reports.size() == 1) {
        m_payPrintReport = reports.front().value(0).toLongLong();
        return;
    }
    if (reports.isEmpty())
        return;
    auto* menu = new QMenu(docs);
    menu->setObjectName(QStringLiteral("pmPayPrint"));
    for (const QVariantList& r : reports) {
        const std::int64_t report = r.value(0).toLongLong();
        auto* a = new QAction(r.value(1).toString(), menu);
        a->setData(QVariant::fromValue<qlonglong>(report));
        // Each goes on top: the last report comes first.
        menu->insertAction(menu->actions().isEmpty() ? nullptr : menu->actions().front(), a);
        // The report's ID is captured by value, as the loop variable is gone by the time the
        // action is triggered.
        connect(a, &QAction::triggered, this, [this, report] { guarded([this, report] { PrintPayOrder(report); }); });
    }
    miPayPrint->setMenu(menu);
}

// Checks the current document again, since a caller hands over only the report and the selection
// decides which order is printed. Anything but a cash document prints nothing.
void ReservationPayments::PrintPayOrder(std::int64_t reportId)
{
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    if (!docs->qr() || !docs->qr()->isActive() || !docs->hasRows() ||
        docs->qr()->value(QStringLiteral("PAY_TYPE_ID")).toInt() != 0)
        return;
    TUCustomRepExec::___PrintCustomRep(reportId, docs->qr()->value(QStringLiteral("ID")).toLongLong(), m_work);
}

// Opens each grid on the first call and reads it again on later ones. The buttons come last
// because they depend on the current row of both grids.
void ReservationPayments::refresh()
{
    for (uGeoGrid::TfrGrid* f : {frJOR_HT_CHECKS_FOR_PAY, m_editor->frHT_PAYS}) {
        if (f->qr() && f->qr()->isActive())
            f->Refresh();
        else
            f->Open();
    }
    UpdatePayButtons();
}

// Makes sure that both grids have a current row before reading from them. The decision itself lies
// with the rule in hotel_cheque, which gets both remaining sums in ten-thousandths and the
// document's direction.
bool ReservationPayments::CanPayCheque() const
{
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    const bool chequeRows = cheques->qr() && cheques->qr()->isActive() && cheques->hasRows();
    const bool docRows = docs->qr() && docs->qr()->isActive() && docs->hasRows();
    if (!chequeRows || !docRows)
        return false;
    return hotel_cheque::CanPayCheque(true, true, moneyOf(cheques->qr()->value(QStringLiteral("REST_SUM"))),
                                      docs->qr()->value(QStringLiteral("DOC_TYPE_ID")).toInt(),
                                      moneyOf(docs->qr()->value(QStringLiteral("REST_SUM"))));
}

void ReservationPayments::UpdatePayButtons()
{
    btPay->setEnabled(CanPayCheque());
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    const bool rows = cheques->qr() && cheques->qr()->isActive() && cheques->hasRows();
    btUnPay->setEnabled(rows);
    // A return needs the right for it, a cheque that is not itself returned, nothing left to pay
    // and a sum above zero. rows stands first, so that without a row the query is not read at all.
    btPrintReturn->setEnabled(rows && HasHotelRight(QStringLiteral("CAN_HT_RETURN")) &&
                              cheques->qr()->value(QStringLiteral("IS_RETURN")).toInt() == 0 &&
                              moneyOf(cheques->qr()->value(QStringLiteral("REST_SUM"))) == 0 &&
                              moneyOf(cheques->qr()->value(QStringLiteral("SUMM"))) > 0);
    // Only a cheque not yet registered is offered, and only when a fiscal device is configured;
    // rows guards the read here too.
    btPrintFiscal->setEnabled(rows && fiscal::GetHotelFiscalDeviceID() > 0 &&
                              cheques->qr()->value(QStringLiteral("IS_FISCAL_ID")).toInt() == 0);
}

// A refresh may change the current row, so the cheque is found again by its ID, which callers must
// read beforehand. The balance and the editor's own cheque list are renewed as well, since a
// payment changes them too.
void ReservationPayments::refreshAfterPay(const QVariant& cheque)
{
    frJOR_HT_CHECKS_FOR_PAY->Refresh();
    if (cheque.isValid())
        frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {cheque});
    m_editor->frHT_PAYS->Refresh();
    m_editor->RefreshSaldo();
    m_editor->frJOR_HT_CHECKS->Refresh();
    UpdatePayButtons();
}

// Pays the selected cheque from the selected document. Everything that can be refused by the
// operator comes before the first write; from then on the savepoint decides whether the payment
// stays.
void ReservationPayments::Pay()
{
    if (!CanPayCheque())
        return;
    dataset::Query* cheque = frJOR_HT_CHECKS_FOR_PAY->qr();
    dataset::Query* doc = m_editor->frHT_PAYS->qr();
    const QVariant chequeId = cheque->value(QStringLiteral("ID"));
    // Type and ID must both agree, as the same number under another type is another payer.
    const bool samePayer = cheque->value(QStringLiteral("PAYER_TYPE_ID")).toInt() ==
                               doc->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() &&
                           cheque->value(QStringLiteral("PAYER_ID")).toLongLong() ==
                               doc->value(QStringLiteral("CONTRAGENT_ID")).toLongLong();
    if (!samePayer) {
        TUDBDialogs* d = dialogs();
        // Without a dialog source the question cannot be asked, which counts as a no.
        if (!d || !d->Confirm(messageOf("payernotmach")))
            return;
    }
    const std::int64_t chequeRest = moneyOf(cheque->value(QStringLiteral("REST_SUM")));
    const int direction = doc->value(QStringLiteral("DOC_TYPE_ID")).toInt();
    const std::int64_t proposed =
        hotel_cheque::ProposedPayAmount(chequeRest, direction, moneyOf(doc->value(QStringLiteral("REST_SUM"))));
    std::optional<std::int64_t> amount;
    {
        // The inner scope destroys the dialog before anything is written or the card terminal is
        // called.
        TfJOR_HT_VAR_PAY dialog(m_editor);
        dialog.btClear->setVisible(false);
        dialog.edSum->setText(moneyText(proposed));
        dialog.edSum->selectAll();
        if (dialog.exec() == QDialog::Accepted)
            amount = dialog.typedSum();
    }
    // No amount means that the dialog was cancelled or gave no sum. Nothing has been written yet,
    // so reading the grids again is enough.
    if (!amount) {
        refreshAfterPay(chequeId);
        HotelManualChange = true;
        return;
    }
    const int payType = doc->value(QStringLiteral("PAY_TYPE_ID")).toInt();
    // The payment is written first and undone when the card is declined, so that a card
    // that was charged never stays without its payment and a declined one leaves nothing.
    Savepoint savepoint(m_work, "HT_PAY");
    // chequeRest is the value read before the dialog, so the procedure is told the rest on which
    // the operator's sum was based.
    SqlExecValue(QStringLiteral("execute procedure Z$HT_CHECK_PAY(:PAY_TYPE, :PAY_ID, :SUM_, :REST_SUM, :CHECK_ID)"),
                 {payType, doc->value(QStringLiteral("ID")), moneyText(*amount), moneyText(chequeRest), chequeId},
                 m_work);
    // The hotel's card amount is charged whole on the workstation's terminal merchant: a
    // restaurant charge would look for the parts of a restaurant cheque and find none.
    if (payType == 1 && !terminals::TBankTerminal::Pay(-1, Money::fromRaw(*amount), trHotel, true))
        return;
    // Comes before the refreshes, so that an error while reading the grids cannot undo a payment
    // whose card has been charged.
    savepoint.release();
    refreshAfterPay(chequeId);
    HotelManualChange = true;
}

// Takes back the payment of the selected cheque. A registered cheque and a returned one are
// refused with a message of their own before the procedure runs.
void ReservationPayments::UnPay()
{
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    if (!cheques->qr() || !cheques->qr()->isActive() || !cheques->hasRows())
        return;
    const QVariant chequeId = cheques->qr()->value(QStringLiteral("ID"));
    if (cheques->qr()->value(QStringLiteral("IS_FISCAL_ID")).toInt() == 1) {
        warningKey("htwasfpprintunpay");
        return;
    }
    if (cheques->qr()->value(QStringLiteral("IS_RETURN")).toInt() == 1) {
        warningKey("htwasreturned");
        return;
    }
    SqlExecValue(QStringLiteral("execute procedure Z$HT_CHECK_UNPAY(:ID)"), {chequeId}, m_work);
    refreshAfterPay(chequeId);
    HotelManualChange = true;
}

// Works out, in ten-thousandths, what an automatic payment would take for the selected service. As
// a side effect it leaves the discount percentage in the editor's discSum.
std::int64_t ReservationPayments::GetAutoPayRest()
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    const QVariant line = m_editor->DataSource()->value(QStringLiteral("ID"));
    long double penalty =
        moneyOf(SqlExecValue(QStringLiteral("select TOTAL_SUM_PENALTI_W_SALE from GET_RES_SUMM_AND_FINE(:RESERV_ID)"),
                             {line}, m_work)) /
        10000.0L;
    std::int64_t paid = 0;
    QVariant current;
    if (cheques->qr() && cheques->qr()->isActive() && cheques->hasRows()) {
        dataset::Query* q = cheques->qr();
        // All rows are fetched first, so that the sum covers every cheque of the list and not just
        // those read so far.
        q->fetchAll();
        current = q->value(QStringLiteral("ID"));
        for (int r = 0; r < q->rowCount(); ++r)
            paid += moneyOf(q->cellValue(r, q->fieldIndex(QStringLiteral("SUMM"))));
    }
    // What the cheques already cover comes off the penalty, but never below zero: a penalty of
    // 300.00 with cheques of 100.00 leaves 200.00, with cheques of 400.00 it leaves 0.
    penalty = std::max<long double>(penalty - paid / 10000.0L, 0);
    uGeoGrid::TfrGrid* services = m_editor->chequeLines->frHT_OUTSTANDING_SERVICE;
    const long double item =
        services->hasRows() ? moneyOf(services->qr()->value(QStringLiteral("SUM_"))) / 10000.0L : 0;
    // The discount belongs to the current cheque; without one it is 0.
    const double discount =
        current.isValid()
            ? SqlExecValue(QStringLiteral("select * from GET_DISCONT_TO_HT_CHEQUE (:CHECK_ID)"), {current}, m_work)
                  .toDouble()
            : 0;
    m_editor->discSum = discount;
    // The discount applies only to the part of the service above the penalty. A service of 1000.00
    // with a penalty of 200.00 and 10 percent gives 800.00 x 0.9 + 200.00 = 920.00, returned as
    // 9200000.
    const long double rest =
        std::max<long double>(item - penalty, 0) * (1 - discount / 100) + std::min<long double>(item, penalty);
    // Rounded to two decimals and then to the nearest whole ten-thousandth, because a bare cast
    // would cut off a value lying just below the exact one.
    return static_cast<std::int64_t>(std::llround(RoundToDecimals(2, rest) * 10000.0L));
}

void ReservationPayments::AutoPay()
{
    TfJOR_HT_RESERVATION_DT_EDITOR* ed = m_editor;
    TUDBDialogs* d = dialogs();
    // The sum is worked out only when something was changed by hand or cheques exist; an untouched
    // line without cheques goes straight to the question.
    if ((HotelManualChange || ed->frJOR_HT_CHECKS->hasRows()) && GetAutoPayRest() == 0) {
        if (d)
            d->Information(d->GetMessage(QStringLiteral("washandaction")));
        return;
    }
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htconfirmsaveafterautopay"))))
        return;
    dataset::Query* line = ed->DataSource();
    // Pending edits are posted first, so that the SQL statements below see them; the row is then
    // opened for editing again.
    if (line->state() == dataset::State::Edit || line->state() == dataset::State::Insert)
        line->post();
    line->edit();
    QCoreApplication::processEvents();
    // From here the editor's transaction is committed on every way out. A failed step
    // is undone to the savepoint first, so that what is committed is the line's own
    // edits and never a closed cheque without its payment.
    Savepoint savepoint(m_work, "HT_AUTOPAY");
    std::int64_t paid = 0;
    try {
        paid = autoPaySteps();
        savepoint.release();
    } catch (...) {
        try {
            // The rollback has to come before the reload: the transaction is committed on the way
            // out, and reloading first would keep the half-made cheque.
            savepoint.rollback();
            ed->ReloadEditedLine(true);
        } catch (...) {
            // The first error is the one the operator sees.
        }
        // The inner handler has ended by now, so this passes on the first error, be it from
        // autoPaySteps() or from the release.
        throw;
    }
    // The receipt comes once the payment stands; its own failure leaves the cheque paid
    // and unregistered, to be registered with the fiscal button.
    if (paid != 0 && WsOptionInt(QStringLiteral("HT_F_USE_DEFAULT")) == 1 && frJOR_HT_CHECKS_FOR_PAY->hasRows())
        FiscalizeHotelCheque(false, false, paid);
    // Reloading comes before the button's update, so that the button is judged by the line as it
    // now stands.
    ed->ReloadEditedLine(true);
    ed->UpdateAutoPayButton();
}

// Makes a cheque for the selected service, closes it, writes a pay document and pays the cheque
// from it. Returns the cheque's ID, or 0 when it stops before the payment. It relies on AutoPay()
// for the savepoint and reports errors by throwing.
std::int64_t ReservationPayments::autoPaySteps()
{
    TfJOR_HT_RESERVATION_DT_EDITOR* ed = m_editor;
    dataset::Query* line = ed->DataSource();
    HotelChequeLines* lines = ed->chequeLines;
    uGeoGrid::TfrGrid* services = lines->frHT_OUTSTANDING_SERVICE;
    uGeoGrid::TfrGrid* cheques = ed->frJOR_HT_CHECKS;
    if (!services->hasRows() || !cheques->qr() || !cheques->qr()->isActive())
        return 0;
    int payType = WsOptionInt(QStringLiteral("DEF_PAY_TYPE"));
    // All sums and the ID are read now, because the grids are refreshed further down and the
    // service may then no longer be the current row.
    const hotel_cheque::ServiceSums service{moneyOf(services->qr()->value(QStringLiteral("SUM_"))),
                                            moneyOf(services->qr()->value(QStringLiteral("BASE_SUM"))),
                                            moneyOf(services->qr()->value(QStringLiteral("SALE_SUM"))),
                                            moneyOf(services->qr()->value(QStringLiteral("TT_SUM")))};
    const QVariant serviceId = services->qr()->value(QStringLiteral("ID"));
    std::int64_t amount = service.sum;
    // The workstation may ask how and how much first; cancelled, nothing is paid.
    if (WsOptionInt(QStringLiteral("AUTO_PAY_EX")) == 1) {
        TfHT_AUTOPAY_EDITOR dialog(ed);
        dialog.setPayment(payType, amount);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        payType = dialog.payType();
        // A dialog that yields no sum leaves the proposed one, the full sum of the service.
        amount = dialog.typedSum().value_or(amount);
        // A sum of nothing, or one that turns the service's direction round, pays nothing.
        if (amount == 0 || (amount < 0) != (service.sum < 0))
            return 0;
    }

    const QVariant lineId = line->value(QStringLiteral("ID"));
    TResults payers;
    // Only the line's own client is accepted, and only if the database lists it as a payer for
    // this line. Grouping removes repeated rows, and the first one left is used.
    SqlSelectRows(QStringLiteral("select PAYER_TYPE, PAYER_ID, PAYER_NAME from GET_PAYERS_FOR_HOTEL_CHECK(:HD_ID) "
                                 "where PAYER_ID = :CLIENT_ID group by 1, 2, 3"),
                  {lineId, line->value(QStringLiteral("CLIENT_ID"))}, payers, m_work);
    // Thrown and not returned as 0, so that AutoPay() rolls back and the operator learns the
    // reason.
    if (payers.isEmpty())
        RaiseFBError(messageOf("htnopayer"), QStringLiteral("htnopayer"));
    const QVariant payerType = payers.front().value(0), payerId = payers.front().value(1);

    // The open shift is looked up by subdivision, so the workstation's subdivision has to be known
    // first.
    const QVariant subdivision =
        SqlExecValue(QStringLiteral("select SUBDIVISION_ID from SEC_WORKSTATIONS_LIST where ID = :ID"),
                     {id(CurrentSession().WSID())}, m_work);
    const QVariant shift =
        SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIV, 1)"), {subdivision}, m_work);
    // The ID is drawn before the insert because the cheque's line, its payment and each later
    // locate() need it.
    const QVariant chequeId = id(GenID(QStringLiteral("GEN_JOR_HT_CHECKS_ID"), 1));
    const QVariant number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:U, :W, 'JOR_HT_CHECKS')"),
                                         {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, m_work);
    const QVariant folder = WsOption(QStringLiteral("DEF_PATH_HT_CHECKS"));
    // The values fill the grid's own insert statement by position, so their order must follow its
    // parameters. A missing or empty folder option goes in as Null.
    SqlExecValue(cheques->qr()->updateObject()->insertSql(),
                 {chequeId, folder.isValid() && !folder.toString().isEmpty() ? folder : QVariant(), GetServerDateTime(),
                  number, lineId, 0, shift, subdivision, payerType, payerId, line->value(QStringLiteral("SPD_HID")), 0,
                  CurrentSession().EmployeeID()},
                 m_work);
    // The insert went past the grids, so they are read again, and the new cheque is then made the
    // current one.
    ed->frAccom->Refresh();
    services->Refresh();
    cheques->Refresh();
    cheques->qr()->locate(QStringLiteral("ID"), {chequeId});

    // When less than the full sum is paid, the base, sale and tourist fee sums of the cheque line
    // must follow the amount too, so all four come from PartOfService().
    const hotel_cheque::ServiceSums part = hotel_cheque::PartOfService(service, amount);
    SqlExecValue(lines->frJOR_HT_CHECKS_DT->qr()->updateObject()->insertSql(),
                 {id(GenID(QStringLiteral("GEN_JOR_HT_CHECKS_DT_ID"), 1)), chequeId, serviceId, QVariant(),
                  moneyText(part.sum), moneyText(part.base), moneyText(part.sale), moneyText(part.touristFee)},
                 m_work);
    cheques->Refresh();
    cheques->qr()->locate(QStringLiteral("ID"), {chequeId});
    // The line was also written by a direct statement, so the cheque's lines and the grids of this
    // page have to be read again before they are used below.
    lines->refresh();
    refresh();

    TResults prints;
    // The four columns stand in the same order as in PrintLineDocument(), since
    // PrintHotelDocument() takes the row whole; the type here is fixed at 4, the one passed with
    // the prints below.
    SqlSelectRows(QStringLiteral("select PS.REP_ID, PS.PRINTER_NAME, PS.SUBDIVISION_ID, PS.USE_DEF_PRINTER from "
                                 "SYS_SESSIONS SS, CFG_PRINT_SETTINGS PS where SS.ID = current_connection and "
                                 "PS.WS_ID = SS.WS_ID and PS.REP_TYPE = 4 order by PS.ID"),
                  {}, prints, m_work);
    // Without a print setting of this type the steps end here, before the cheque is closed and
    // before a pay document is made.
    if (!cheques->hasRows() || prints.isEmpty())
        return 0;
    // The condition on DOC_STATE leaves a cheque that is already closed untouched.
    SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0"), {chequeId},
                 m_work);
    const QVariant payId = id(GenID(payGenerator(payType), 1));
    frJOR_HT_CHECKS_FOR_PAY->Refresh();
    // The closing is checked on the row as read again: a cheque that is not in the list, or still
    // has state 0, gets no pay document.
    if (!frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {chequeId}) ||
        frJOR_HT_CHECKS_FOR_PAY->qr()->value(QStringLiteral("DOC_STATE")).toInt() == 0)
        return 0;
    // The document takes over the cheque's payer and the sum of the cheque's line, so that it is
    // made to measure for this one cheque.
    SqlExecValue(ed->frHT_PAYS->qr()->updateObject()->insertSql(),
                 {payId, payType, 0, payerType, payerId, moneyText(part.sum)}, m_work);
    ed->frHT_PAYS->Refresh();
    QCoreApplication::processEvents();
    frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {chequeId});
    // Both rows must be found, since the statement below takes the cheque's rest and the
    // document's kind from the current rows.
    if (!frJOR_HT_CHECKS_FOR_PAY->hasRows() || !ed->frHT_PAYS->qr()->locate(QStringLiteral("ID"), {payId}))
        return 0;
    // The amount is the cheque's rest as the database gives it now, not part.sum, so a change made
    // there is taken into account. It serves both as the sum paid and as the rest, which settles
    // the cheque in full.
    const QString rest = moneyText(moneyOf(frJOR_HT_CHECKS_FOR_PAY->qr()->value(QStringLiteral("REST_SUM"))));
    SqlExecValue(QStringLiteral("execute procedure Z$HT_CHECK_PAY(:PAY_TYPE, :PAY_ID, :SUM_, :REST_SUM, :CHECK_ID)"),
                 {ed->frHT_PAYS->qr()->value(QStringLiteral("PAY_TYPE_ID")), payId, rest, rest, chequeId}, m_work);
    // Printed after the payment, so the reports can show it. An exception thrown here still makes
    // AutoPay() roll the steps back.
    for (const QVariantList& p : prints)
        PrintHotelDocument(chequeId, m_work, p, 4);
    return chequeId.toLongLong();
}

// Registers a cheque on the hotel's fiscal device and then marks it. The fiscal button passes true
// for both flags; AutoPay() passes false, having asked its own question before, and so gets no
// message here about a device that is not set up.
void ReservationPayments::FiscalizeHotelCheque(bool confirm, bool checkDevice, std::int64_t chequeId)
{
    if (checkDevice && fiscal::GetHotelFiscalDeviceID() <= 0) {
        errorKey("emptyhotelfiscaldevice");
        return;
    }
    if (!frJOR_HT_CHECKS_FOR_PAY->hasRows())
        return;
    // Read from the table and not from the grid, whose current row may be out of date or belong to
    // another cheque than chequeId.
    if (SqlExecValue(QStringLiteral("select IS_FISCAL from JOR_HT_CHECKS where ID = :CID"), {id(chequeId)}, m_work)
            .toInt() == 1) {
        warningKey("nothtfpprint");
        return;
    }
    if (confirm) {
        TUDBDialogs* d = dialogs();
        if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htconfirmsave"))))
            return;
    }
    double cash = 0, card = 0, bank = 0, credit = 0;
    // Fills the four amounts by reference for the print call below; when it returns false, the
    // step ends with nothing printed or marked.
    if (!fiscal::FiscalPrepareHotelCheck(cash, card, bank, chequeId, credit, m_work))
        return;
    bool printed = false;
    {
        // The scope closes this query before the mark is written and the editor is reloaded.
        auto lines =
            SqlOpenQuery(QStringLiteral("select * from Z$JOR_HT_CHECKS_DT_S_F_A(:HD_ID)"), {id(chequeId)}, m_work);
        lines->fetchAll();
        lines->first();
        printed = fiscal::FiscalPrintHotelCheck(*lines, m_work, cash, card, bank, credit, chequeId);
    }
    // A device path may commit the work transaction with its receipt; the mark then goes
    // in a transaction of its own, and only for a printed receipt.
    if (printed)
        SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set IS_FISCAL = 1 where ID = :CID"), {id(chequeId)},
                     m_work && m_work->isActive() ? m_work : nullptr);
    // Done for a failed receipt too, because the device path may have ended the transaction from
    // which the grids were read.
    m_editor->ReloadEditedLine(true);
    refresh();
}

// Returns a paid cheque in full, on the fiscal device first when there is one and then in the
// database. The order matters: a return that the device did not make is not recorded.
void ReservationPayments::PrintReturn()
{
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    if (!cheques->qr() || !cheques->qr()->isActive() || !cheques->hasRows())
        return;
    dataset::Query* q = cheques->qr();
    const QVariant chequeId = q->value(QStringLiteral("ID"));
    if (moneyOf(q->value(QStringLiteral("REST_SUM"))) != 0) {
        warningKey("htcheckunpayed");
        return;
    }
    if (q->value(QStringLiteral("IS_RETURN")).toInt() == 1) {
        warningKey("htcheckreturned");
        return;
    }
    const bool registered =
        SqlExecValue(QStringLiteral("select IS_FISCAL from JOR_HT_CHECKS where ID = :ID"), {chequeId}, m_work)
            .toInt() == 1;
    // A matching card row gives the value 1, and no row gives Null, so a value that is not Null
    // means that the cheque was paid by card.
    const bool card = !SqlExecValue(QStringLiteral("select first 1 1 from JOR_CARD_DT where DOC_TYPE = 1 and "
                                                   "HT_CHECK_ID = :ID"),
                                    {chequeId}, m_work)
                           .isNull();
    const bool device = fiscal::GetHotelFiscalDeviceID() > 0;
    // Starts as true, so that without a device the return is recorded in the database alone.
    bool returned = true;
    if (device)
        returned = fiscal::FiscalReturnHotelCheck(card ? 1 : 0, m_work, chequeId.toLongLong(), -1);
    if (returned) {
        // The device call may have ended the work transaction, as in FiscalizeHotelCheque(), so it
        // is used only while still active.
        fbsql::Transaction* tr = m_work && m_work->isActive() ? m_work : nullptr;
        // WAS_FP is 1 only if the cheque had been registered and a device is present; a registered
        // cheque on a workstation without a device passes 0.
        SqlExecValue(
            QStringLiteral("execute procedure HOTEL_MAKE_RETURN_BILL_IN(:ID, :EMPLOYEE_ID, :WAS_FP, :PAY_TYPE)"),
            {chequeId, CurrentSession().EmployeeID(), registered && device ? 1 : 0, card ? 1 : 0}, tr);
    }
    m_editor->ReloadEditedLine(true);
    refresh();
    // Both reloads may change the current row, so the cheque is found again before the buttons are
    // judged by it.
    frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {chequeId});
    UpdatePayButtons();
}

} // namespace tarvik
