// The staying guest's restaurant cheques and table reservations on the "Services" page of
// the reservation line editor, and the completion certificates made from hotel cheques, in
// the editor and in the hotel cheques journal, and paid in the certificates journal.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/app/tests/reservation_journal_steps.h"
#include "tarvik/catalogues/money_editors.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/crm/compl_cert_journal.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/hotel/guest_services.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "test/support/cups_sink.h"
#include "test/support/modal.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <ostream>

// Lets GoogleTest print a QString as quoted text in a failed comparison. It stands outside the
// unnamed namespace because argument-dependent lookup searches the namespace of QString, which is
// the global one.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::CupsSink;
using tarvik::test::EditReservationLine;
using tarvik::test::InEditor;
using tarvik::test::ModalScript;
using tarvik::test::OpenReservation;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

using Editor = TfJOR_HT_RESERVATION_DT_EDITOR;

// Makes a 64-bit variant of a key for query parameters, locate and cell comparisons, so a literal
// such as 9641 is not passed on as a plain int.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Makes a ModalScript step that notes the message's text and presses the named button. The list is
// taken by reference and written when the window comes up, so it must outlive the script.
std::function<void(QWidget*)> answer(QStringList& texts, const char* button)
{
    return tarvik::test::answerMessageWith(texts, button);
}

// The order screen's button of a dish, its category shown first; null when there is none.
TGoodsBtn* dishButton(TfFRONT* screen, qlonglong category, qlonglong goods)
{
    screen->ShowCategory(category);
    // Gives the event loop a turn after the category changes, before the buttons are searched.
    QTest::qWait(20);
    for (TGoodsBtn* b : screen->goodsButtons())
        if (b->Goods_ID == goods)
            return b;
    return nullptr;
}

// On the stay's services page: a new cheque, continued on the order screen (the question
// answered Yes), where `work` takes the salad's line and leaves the screen. `cheque` holds
// the new cheque's id before the screen opens.
void saladOnANewCheque(Editor* ed, QStringList& asked, qlonglong& cheque,
                       const std::function<void(TfFRONT*, TGoodsBtn*)>& work)
{
    // New makes the added cheque the current row of the cheques list, and its id is read from
    // there. It is written to the caller's variable before the screen opens because the work
    // function may already use it.
    QTest::mouseClick(ed->guestServices->bbtNew, Qt::LeftButton);
    QTest::qWait(20);
    cheque = ed->frJOR_CHECKS->qr()->value(QStringLiteral("ID")).toLongLong();
    // Both windows are queued before the button is pressed: first the question, then the order
    // screen. The click comes back after the screen has closed, so work has to close it.
    ModalScript modal;
    modal.then(answer(asked, "Yes"));
    modal.then([&](QWidget* w) {
        auto* screen = qobject_cast<TfFRONT*>(w);
        ASSERT_TRUE(screen);
        TGoodsBtn* dish = dishButton(screen, 2401, 2404);
        ASSERT_TRUE(dish) << "no button of the dish";
        work(screen, dish);
    });
    QTest::mouseClick(ed->guestServices->btFront, Qt::LeftButton);
    // Checks that both windows came up. A failed assertion inside a step ends just that step, so
    // this line tells a missing window from a wrong one.
    EXPECT_TRUE(modal.done());
}

// Gives the tests one client and one reservation, both with the id 9641, and helpers to put a stay
// on that reservation and open its line. The same number also serves as a cheque, hotel cheque or
// line id in some tests; these are keys of different tables.
class GuestServicesPage : public ProgramFixture {
protected:
    // The base class goes first, since the inserts need the database it sets up. The rows are
    // there before the program starts, so it finds them like any other data.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        sql(QStringLiteral(
            "insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, CREDIT_LIMIT) values (9641, 0, "
            "'Бондар І.', 'Бондар', 'Ірина', 0)"));
        sql(QStringLiteral(
            "insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (9641, 0, "
            "'Б-9641', current_timestamp, 2)"));
        // The cashier (group 3) may open the reservations.
        sql(QStringLiteral("insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (2, "
                           "'acJOR_HT_RESERVATION', 1)"));
    }
    // A line of the reservation for the test's client, staying in room 102 between the two
    // times.
    void stay(qlonglong line, const QDateTime& from, const QDateTime& to)
    {
        // Client and payer are both 9641, and the actual start equals the start of the stay, so
        // the guest counts as having arrived at that time.
        sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                           "CNT_ADULT, EMPLOYEE_ID, FACT_START) values (:ID, 9641, 2, 9641, 9641, 1, 1, 1, :S)"),
            {id(line), from});
        // The line's id also serves as the accommodation's id. The values are bound by position,
        // one for each placeholder, so :ID written twice needs the id twice in the list.
        sql(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (:ID, "
                           ":ID, 8461, :S, :E, 0)"),
            {id(line), id(line), from, to});
        // Runs last, because the calculation is called with the id of the accommodation row
        // inserted just before it.
        sql(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(:ID)"), {id(line)});
    }
    // The cashier's group holds exactly these hotel rights.
    void cashierHotelRights(const QString& columns)
    {
        // Removes the group's old row first, so rights from an earlier pass do not remain. An
        // empty name leaves the group without a row; otherwise columns must be a single column
        // name, since the insert supplies one value besides the group.
        sql(QStringLiteral("delete from SEC_HOTEL_PRIVILEGES where GROUP_ID = 3"));
        if (!columns.isEmpty())
            sql(QStringLiteral("insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, %1) values (3, 1)").arg(columns));
    }
    // Reads the expected wording from the message table for language 1, so a test compares a
    // window with the program's own text and not with a copy of it. An unknown key gives an empty
    // string.
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // The line's editor on its services page; the journal is closed afterwards.
    static void editLine(TfMain* m, qlonglong line, const std::function<void(Editor*)>& step)
    {
        // The step runs with the editor open on its services page; a test about hotel cheques
        // switches to the other page itself. The step is captured by value, so the handler keeps
        // its own copy.
        EditReservationLine(m, 9641, line, [step](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsServices);
            QTest::qWait(20);
            step(ed);
        });
        // Closes the journal, so that a second call in the same script does not run into the one
        // left by the first.
        if (auto* j = m->findChild<TfJOR_HT_RESERVATION*>())
            j->close();
        QTest::qWait(20);
    }
};

// Outside the stay the cheque is refused; within it the new cheque is the line's, in the
// editor's transaction until OK.
TEST_F(GuestServicesPage, AChequeOutsideTheStayIsRefusedAndOneWithinItIsBilledToTheLine)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Two stays of the same guest in the same room that do not overlap: 9641 ended a week ago and
    // 9642 began yesterday and runs two more days. The present moment lies outside the first and
    // within the second.
    stay(9641, now.addDays(-10), now.addDays(-7));
    stay(9642, now.addDays(-1), now.addDays(2));
    QStringList texts;
    QVariant pastCheques, line, client, seenOutside;
    int listed = 0;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9641, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(texts, "OK"));
            QTest::mouseClick(ed->guestServices->bbtNew, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            // Counted in the editor's transaction, where a cheque made but not yet committed would
            // also show. A count from outside could not tell a refused cheque from an uncommitted
            // one.
            pastCheques =
                InEditor(ed, QStringLiteral("select count(*) from JOR_CHECKS where JOR_HT_RESERV_DT_ID = 9641"));
        });
        editLine(m, 9642, [&](Editor* ed) {
            QTest::mouseClick(ed->guestServices->bbtNew, Qt::LeftButton);
            QTest::qWait(20);
            listed = ed->frJOR_CHECKS->RecordCount();
            const QVariant cheque = ed->frJOR_CHECKS->qr()->value(QStringLiteral("ID"));
            // The cheque's line and client are read inside the editor's transaction, the count
            // below outside it. Finding the cheque here and 0 there shows that New has written the
            // row but not committed it.
            line = InEditor(ed, QStringLiteral("select JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID"), {cheque});
            client = InEditor(ed, QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {cheque});
            seenOutside =
                SqlExecValue(QStringLiteral("select count(*) from JOR_CHECKS where JOR_HT_RESERV_DT_ID = 9642"));
            shot(ed, QStringLiteral("guest_services_page.png"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, QStringList{text("chrangeerr")});
    EXPECT_EQ(pastCheques.toInt(), 0);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(line.toLongLong(), 9642);
    EXPECT_EQ(client.toLongLong(), 9641);
    EXPECT_EQ(seenOutside.toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS where JOR_HT_RESERV_DT_ID = 9642")).value(0).toInt(),
              0);
}

// The waiter's cheque on the stay: without the right to watch other waiters' cheques the
// cashier's order button does nothing; with it the order screen and the payment window run
// as the waiter, and the cashier is back after each.
TEST_F(GuestServicesPage, AnotherWaitersChequeOpensOnlyWithTheRightAndAsThatWaiter)
{
    const QDateTime now = QDateTime::currentDateTime();
    stay(9642, now.addDays(-1), now.addDays(2));
    // The cheque belongs to employee 1, while the cashier who opens the stay is employee 2. This
    // difference is what makes it another waiter's cheque.
    sql(QStringLiteral(
        "insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, "
        "CLIENT_ID, SHIFTS_ID, JOR_HT_RESERV_DT_ID) values (9641, 9590, '9641', current_timestamp, 0, 1, "
        "5101, 9641, 2400, 9642)"));
    // Declared outside the loop, so it holds results of both passes. The call type starts as
    // ctFront, so ctHotel can come just from an order screen that really opened.
    struct Seen {
        int windowsWithout = 0;
        QVariant screenEmployee, payEmployee, afterScreen, afterPay, cashier;
        TCallType callType = TCallType::ctFront;
    } seen;
    // Each pass sets the rights and then runs the whole program again, so the cashier signs in
    // with the rights of that pass: none in the first, CAN_WATCH_OTHER_CHECK in the second.
    for (bool right : {false, true}) {
        cashierHotelRights(right ? QStringLiteral("CAN_WATCH_OTHER_CHECK") : QString());
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            editLine(m, 9642, [&](Editor* ed) {
                seen.cashier = CurrentSession().EmployeeID();
                ASSERT_EQ(ed->frJOR_CHECKS->RecordCount(), 1);
                if (!right) {
                    ModalScript modal;
                    // The reservation editor is itself a modal window and must not be taken for
                    // the one the script waits for.
                    modal.ignore(ed);
                    // This step is for a window that must not come. If one does, it is counted,
                    // reported with its class and message, and closed, so the run ends with a
                    // readable failure instead of waiting on the window.
                    modal.then([&](QWidget* w) {
                        ++seen.windowsWithout;
                        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
                        ADD_FAILURE() << w->metaObject()->className() << " "
                                      << (label ? label->text().toStdString() : std::string());
                        qobject_cast<QDialog*>(w)->reject();
                    });
                    QTest::mouseClick(ed->guestServices->btFront, Qt::LeftButton);
                    // Leaves time for an unwanted window to appear before the pass is taken as
                    // quiet.
                    QTest::qWait(100);
                    return;
                }
                {
                    // Each button gets its own script in its own block, so the windows of the
                    // order screen are finished with before those of the payment are expected.
                    ModalScript modal;
                    QStringList asked;
                    modal.then(answer(asked, "Yes"));
                    modal.then([&](QWidget* w) {
                        auto* screen = qobject_cast<TfFRONT*>(w);
                        ASSERT_TRUE(screen);
                        seen.callType = screen->CallType;
                        // The session is read while the screen is open: the expected employee is
                        // 1, the cheque's waiter, though the cashier signed in.
                        seen.screenEmployee = CurrentSession().EmployeeID();
                        screen->reject();
                    });
                    QTest::mouseClick(ed->guestServices->btFront, Qt::LeftButton);
                    EXPECT_TRUE(modal.done());
                }
                // The click has returned, so the screen is closed and the session must be the
                // cashier's again, even though the screen was left by reject.
                seen.afterScreen = CurrentSession().EmployeeID();
                {
                    ModalScript modal;
                    QStringList asked;
                    modal.then(answer(asked, "Yes"));
                    // The payment window is not cast to its own class, as just the session during
                    // it matters here. It is rejected, so nothing is paid.
                    modal.then([&](QWidget* w) {
                        seen.payEmployee = CurrentSession().EmployeeID();
                        qobject_cast<QDialog*>(w)->reject();
                    });
                    QTest::mouseClick(ed->guestServices->btPayFront, Qt::LeftButton);
                    EXPECT_TRUE(modal.done());
                }
                seen.afterPay = CurrentSession().EmployeeID();
            });
        });
        EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitNormal);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(seen.windowsWithout, 0);
    EXPECT_EQ(seen.cashier.toLongLong(), 2);
    // Inside both windows the employee is 1 and after each of them 2. ctHotel shows that the
    // screen knew it was opened from the hotel side.
    EXPECT_EQ(seen.callType, TCallType::ctHotel);
    EXPECT_EQ(seen.screenEmployee.toLongLong(), 1);
    EXPECT_EQ(seen.afterScreen.toLongLong(), 2);
    EXPECT_EQ(seen.payEmployee.toLongLong(), 1);
    EXPECT_EQ(seen.afterPay.toLongLong(), 2);
}

// A table booked for a guest staying from the 3rd 14:00 to the 6th 12:00 is proposed for the
// 3rd 14:00 and keeps the stay as its period, whatever time the operator enters.
TEST_F(GuestServicesPage, ATableReservationKeepsTheStayAsItsPeriod)
{
    const QDate today = QDate::currentDate();
    // Counted from today so that the stay covers the present. If today is the 4th, the stay runs
    // from the 3rd 14:00 to the 6th 12:00 and the operator enters the 4th 19:30.
    const QDateTime from(today.addDays(-1), QTime(14, 0)), to(today.addDays(2), QTime(12, 0));
    stay(9642, from, to);
    QDateTime proposed;
    QVariantList row;
    QVariant selectedReservation;
    const QDateTime entered(today, QTime(19, 30));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            ModalScript modal;
            // Takes the proposed time first and then overwrites it with another one, so the test
            // can tell the proposal from what the operator entered.
            modal.then([&](QWidget* w) {
                auto* ask = qobject_cast<TfInputDateTime*>(w);
                ASSERT_TRUE(ask);
                proposed = ask->edDateTime->dateTime();
                ask->edDateTime->setDateTime(entered);
                ask->accept();
            });
            QTest::mouseClick(ed->guestServices->btAddReserv, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            TParams r;
            // Read in the editor's transaction, because OK has not been pressed yet and the
            // booking is not committed. The five columns are checked by position after the run,
            // and a size other than 5 means that no row was found.
            SqlSelectRow(
                QStringLiteral("select DATE_FROM, DATE_TO, DATE_TIME, CLIENT_ID, ID from JOR_RESERVATION where "
                               "JOR_HT_RESERV_DT_ID = 9642"),
                {}, r, ed->WorkTransaction());
            row = r;
            // The current row of the cheques list must carry the id of the new booking, which
            // shows that the list was reread and placed on it.
            selectedReservation = ed->frJOR_CHECKS->qr()->value(QStringLiteral("RESERV_ID"));
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(proposed, from);
    ASSERT_EQ(row.size(), 5);
    // The period keeps the stay's two ends, while DATE_TIME alone takes the 19:30 entered. A
    // period moved to the entered time would fail here.
    EXPECT_EQ(row.value(0).toDateTime(), from);
    EXPECT_EQ(row.value(1).toDateTime(), to);
    EXPECT_EQ(row.value(2).toDateTime(), entered);
    EXPECT_EQ(row.value(3).toLongLong(), 9641);
    EXPECT_EQ(selectedReservation, row.value(4));
}

// The time booking of the Services page opens the time-slot planner for the stay's guest,
// working in the editor's transaction.
TEST_F(GuestServicesPage, TheTimeBookingOpensThePlannerForTheGuestInTheStaysTransaction)
{
    const QDate today = QDate::currentDate();
    stay(9642, QDateTime(today.addDays(-1), QTime(14, 0)), QDateTime(today.addDays(2), QTime(12, 0)));
    QString plannerClass;
    bool enabled = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            // Read before the click, so a disabled button is reported as such and not merely as a
            // planner that failed to open.
            enabled = ed->guestServices->bbtAddServise->isEnabled();
            ModalScript modal;
            modal.then([&](QWidget* w) {
                // The planner is recognised by its class name and closed at once, so nothing is
                // booked in it.
                plannerClass = QString::fromLatin1(w->metaObject()->className());
                w->close();
            });
            QTest::mouseClick(ed->guestServices->bbtAddServise, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            // Cancel gives up the editor's transaction, in which the planner was working.
            QTest::mouseClick(ed->btCancel, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(enabled);
    EXPECT_EQ(plannerClass, QStringLiteral("tarvik::TfTS_SCHEDULER"));
}

// From the editor: the certificate takes the cheque's payer and lines and is posted on
// "doccrtdfixconf", a second one is refused with the first one's number, and Cancel of the
// editor leaves none.
TEST_F(GuestServicesPage, ACertificateFromTheEditorFillsItsLinesIsRefusedTwiceAndCommitsNothing)
{
    const QDateTime now = QDateTime::currentDateTime();
    stay(9642, now.addDays(-1), now.addDays(2));
    // An open hotel cheque on the stay, paid by the guest, with lines of 150 and 400. The
    // certificate made from it must therefore have two lines and the sum 550.
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (9641, "
                       "9642, 'ГЧ-9641', 0, 2, 9641)"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, SERVICE_NAME, BASE_SUM, SUM_) values (9641, 9641, "
                       "'Сніданок', 150, 150)"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, SERVICE_NAME, BASE_SUM, SUM_) values (9642, 9641, "
                       "'Трансфер', 400, 400)"));
    QStringList texts;
    QVariantList preset;
    QVariantList made;
    int shownInEditor = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            QTest::qWait(20);
            // The certificate is made from the current hotel cheque, so the cheque is located
            // before the action is triggered.
            ASSERT_TRUE(ed->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {id(9641)}));
            {
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* cert = qobject_cast<TfJOR_COMPL_CERT_EDITOR*>(w);
                    ASSERT_TRUE(cert);
                    dataset::Query* q = cert->DataSource();
                    // Read before the editor is accepted, so these are the values it was opened
                    // with. Their order here is the order in which they are checked after the run.
                    for (const char* f : {"CONTRAGENT_TYPE_ID", "CONTRAGENT_ID", "HT_CHECK_ID", "DESCR", "GRP_ID"})
                        preset << q->value(QLatin1String(f));
                    shot(cert, QStringLiteral("compl_cert_editor.png"));
                    cert->accept();
                });
                // Accepting the certificate brings the question about posting it. Both steps are
                // queued before trigger, which comes back when both windows are closed.
                modal.then(answer(texts, "Yes"));
                ed->certificates->acAddComplCert->trigger();
                EXPECT_TRUE(modal.done());
            }
            TParams r;
            // The certificate exists just in the editor's transaction at this point, so the query
            // runs there. It returns the number, the state, the sum and the count of lines.
            SqlSelectRow(
                QStringLiteral("select C.NUM, C.DOC_STATE, C.DOC_SUM, (select count(*) from JOR_COMPL_CERT_DT D "
                               "where D.HD_ID = C.ID) from JOR_COMPL_CERT C where C.HT_CHECK_ID = 9641"),
                {}, r, ed->WorkTransaction());
            made = r;
            {
                // The second attempt has a single step, the refusal. If the certificate's editor
                // opened again, the message step would meet the wrong window.
                ModalScript modal;
                modal.then(answer(texts, "OK"));
                ed->certificates->acAddComplCert->trigger();
                EXPECT_TRUE(modal.done());
            }
            {
                // The editor shows the certificate it holds uncommitted.
                ModalScript modal;
                // From the editor the certificates journal opens as a modal window, so it too is
                // handled by a script step and closed with reject.
                modal.then([&](QWidget* w) {
                    auto* journal = qobject_cast<TfJOR_COMPL_CERT*>(w);
                    ASSERT_TRUE(journal);
                    QTest::qWait(20);
                    shownInEditor = journal->frMaster->RecordCount();
                    journal->reject();
                });
                ed->certificates->acGoComplCert->trigger();
                EXPECT_TRUE(modal.done());
            }
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(preset.size(), 5);
    EXPECT_EQ(preset.value(0).toInt(), 2);
    EXPECT_EQ(preset.value(1).toLongLong(), 9641);
    EXPECT_EQ(preset.value(2).toLongLong(), 9641);
    // The description joins the program's own phrase with the number of the hotel cheque, so a
    // certificate can be traced to it by reading.
    EXPECT_EQ(preset.value(3).toString(), text("complfromhtcheck") + QStringLiteral(" ГЧ-9641"));
    EXPECT_EQ(preset.value(4).toLongLong(), 0);
    ASSERT_EQ(made.size(), 4);
    EXPECT_EQ(made.value(1).toInt(), 1);
    // 150 + 400 = 550. State 1 and two lines show that posting happened after the cheque's lines
    // had been copied.
    EXPECT_DOUBLE_EQ(made.value(2).toDouble(), 550.0);
    EXPECT_EQ(made.value(3).toInt(), 2);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.value(0), text("doccrtdfixconf"));
    EXPECT_TRUE(texts.value(1).contains(text("actexists"))) << texts.value(1).toStdString();
    // The refusal must name the first certificate by the number read from the database, since that
    // number is given by the program and not by the test.
    EXPECT_TRUE(texts.value(1).contains(QStringLiteral(" # ") + made.value(0).toString()))
        << texts.value(1).toStdString();
    // Read from outside after the program has ended: the certificate was posted within the
    // editor's transaction, yet nothing of it remains because the editor was not confirmed.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_COMPL_CERT where HT_CHECK_ID = 9641")).value(0).toInt(), 0);
    EXPECT_EQ(shownInEditor, 1);
}

// The guest's dinner, closed to the room, waits among the other unpaid cheques of the stay,
// goes into the stay's open hotel cheque with ">" and the amount asked, and the hotel
// cheques journal shows it on the stay's cheque by the restaurant cheque's number.
TEST_F(GuestServicesPage, ADinnerClosedToTheRoomIsBilledOnTheStaysHotelChequeAndTheJournalShowsIt)
{
    const QDateTime now = QDateTime::currentDateTime();
    stay(9642, now.addDays(-1), now.addDays(2));
    sql(QStringLiteral(
        "insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, "
        "CLIENT_ID, SHIFTS_ID, JOR_HT_RESERV_DT_ID) values (9646, 9590, 'Р-9646', current_timestamp, 0, 1, "
        "5101, 9641, 2400, 9642)"));
    sql(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (9646, 9646, 2404, 1, "
                       "180, 180)"));
    // The state changes in a separate update after the line is in, so the cheque is closed with
    // its 180 already on it.
    sql(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = 9646"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, GRP_ID, HD_ID, NUM, DATE_TIME, DOC_STATE, PAYER_TYPE_ID, "
                       "PAYER_ID) values (9646, 0, 9642, 'ГЧ-9646', current_timestamp, 0, 2, 9641)"));
    QStringList waitingBefore, waitingAfter;
    QString offered;
    struct Line {
        QString cheque, guest;
        double sum = 0;
    } journalLine;
    // Lists the stay's other unpaid cheques as "number sum", such as one starting with "Р-9646
    // 180". It rereads the rows on every call, so the same function gives the state before and
    // after billing.
    auto waiting = [](Editor* ed) {
        QStringList out;
        dataset::Query* q = ed->chequeLines->frUNPAYS_OTHER_SERV->qr();
        q->fetchAll();
        for (int r = 0; r < q->rowCount(); ++r)
            out << q->cellValue(r, q->fieldIndex(QStringLiteral("NUM"))).toString() + QLatin1Char(' ') +
                       q->cellValue(r, q->fieldIndex(QStringLiteral("SUM_"))).toString();
        return out;
    };
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            QTest::qWait(20);
            waitingBefore = waiting(ed);
            // The dinner goes onto the current hotel cheque, so 9646 has to be current before the
            // button is pressed.
            ASSERT_TRUE(ed->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {id(9646)}));
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* dialog = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                ASSERT_TRUE(dialog);
                // Takes the amount the dialog proposes and accepts it unchanged, so the whole
                // 180.00 is billed and nothing is left over for the waiting list.
                offered = dialog->edSum->text();
                dialog->accept();
            });
            QTest::mouseClick(ed->chequeLines->btAddOther, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            waitingAfter = waiting(ed);
            shot(ed, QStringLiteral("hotel_cheque_other_unpaid.png"));
            // OK commits the billing. The journal opened next is a separate window and could not
            // see work still held in the editor's transaction.
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
        auto* j = m->findChild<TfJOR_HT_CHECKS*>();
        // Uses a hotel cheques journal that is already open and goes through the menu just when
        // there is none.
        if (!j) {
            m->action(QStringLiteral("acJOR_HT_CHECKS"))->trigger();
            QTest::qWait(30);
            j = m->findChild<TfJOR_HT_CHECKS*>();
        }
        ASSERT_TRUE(j);
        // Widens the journal's period to the last thirty days up to today, so the cheque made
        // during this run falls within it.
        SetFilterDateValue(j->dtFROM_DATE_TIME, QDate::currentDate().addDays(-30));
        SetFilterDateValue(j->dtTO_DATE_TIME, QDate::currentDate());
        QTest::qWait(20);
        ASSERT_TRUE(j->frTree->SelectNode(0));
        QTest::qWait(20);
        j->frMaster->qr()->fetchAll();
        ASSERT_TRUE(j->frMaster->qr()->locate(QStringLiteral("ID"), {id(9646)}));
        // The detail grid follows the master's current row; the wait lets it load the lines of
        // 9646 before they are counted.
        QTest::qWait(20);
        journalLine.guest = j->frMaster->qr()->value(QStringLiteral("GUEST")).toString();
        dataset::Query* lines = j->frDetail->qr();
        ASSERT_EQ(j->frDetail->RecordCount(), 1);
        journalLine.cheque = lines->value(QStringLiteral("CHECK_NUM")).toString();
        journalLine.sum = lines->value(QStringLiteral("SUM_")).toDouble();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(waitingBefore.size(), 1);
    // Compared by its beginning, since the sum may be shown with decimals after the 180.
    EXPECT_TRUE(waitingBefore.value(0).startsWith(QStringLiteral("Р-9646 180")))
        << waitingBefore.value(0).toStdString();
    EXPECT_EQ(offered, QStringLiteral("180.00"));
    EXPECT_TRUE(waitingAfter.isEmpty());
    // The line on the hotel cheque carries the restaurant cheque's number, not the hotel cheque's
    // own ГЧ-9646. This is how the desk finds the dinner again.
    EXPECT_EQ(journalLine.cheque, QStringLiteral("Р-9646"));
    EXPECT_DOUBLE_EQ(journalLine.sum, 180.0);
    EXPECT_EQ(journalLine.guest, QStringLiteral("Бондар І."));
}

// The cheque goes to the employee picked; cancelling the picker leaves it with its waiter,
// and declining the certificates' folder makes no certificate.
TEST_F(GuestServicesPage, TheChequeGoesToThePickedEmployeeAndCancelledChoicesChangeNothing)
{
    const QDateTime now = QDateTime::currentDateTime();
    stay(9642, now.addDays(-1), now.addDays(2));
    sql(QStringLiteral(
        "insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, "
        "CLIENT_ID, SHIFTS_ID, JOR_HT_RESERV_DT_ID) values (9641, 9590, '9641', current_timestamp, 0, 1, "
        "5101, 9641, 2400, 9642)"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (9641, "
                       "9642, 'ГЧ-9641', 0, 2, 9641)"));
    // A certificates folder besides the root. Here the certificate action starts by asking for the
    // folder, unlike in the test where the certificate's editor opens at once.
    sql(QStringLiteral("insert into JOR_COMPL_CERT_GRP (ID, PARENT_ID, NAME) values (9641, 0, 'Готель')"));
    QVariant afterCancel, afterPick, certificates;
    bool folderAsked = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            // Opens the employee picker and either closes it with reject or takes employee 2. The
            // step captures take by value, and the picker's rows are loaded before the search.
            auto pick = [&](bool take) {
                ModalScript modal;
                modal.then([take](QWidget* w) {
                    auto* form = qobject_cast<TfDicEx*>(w);
                    ASSERT_TRUE(form);
                    if (!take) {
                        form->reject();
                        return;
                    }
                    QTest::qWait(20);
                    form->frMaster->qr()->fetchAll();
                    ASSERT_TRUE(form->frMaster->qr()->locate(QStringLiteral("ID"), {id(2)}));
                    form->accept();
                });
                QTest::mouseClick(ed->guestServices->bbtTransfer, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            };
            const QString owner = QStringLiteral("select EMPLOYEE_ID from JOR_CHECKS where ID = 9641");
            // Cancelling comes first, while the cheque still belongs to employee 1. In the other
            // order an unchanged owner of 2 would say less about the cancelled picker.
            pick(false);
            afterCancel = InEditor(ed, owner);
            pick(true);
            afterPick = InEditor(ed, owner);
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            QTest::qWait(20);
            ASSERT_TRUE(ed->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {id(9641)}));
            ModalScript modal;
            // Notes whether the window was the folder dialog before rejecting it, so a different
            // window in its place fails the test and is still closed.
            modal.then([&](QWidget* w) {
                folderAsked = qobject_cast<TfGET_NODE*>(w) != nullptr;
                qobject_cast<QDialog*>(w)->reject();
            });
            ed->certificates->acAddComplCert->trigger();
            EXPECT_TRUE(modal.done());
            // Counted in the editor's transaction, so a certificate that was started and left
            // uncommitted would be found as well.
            certificates = InEditor(ed, QStringLiteral("select count(*) from JOR_COMPL_CERT where HT_CHECK_ID = 9641"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(afterCancel.toLongLong(), 1);
    EXPECT_EQ(afterPick.toLongLong(), 2);
    EXPECT_TRUE(folderAsked);
    EXPECT_EQ(certificates.toInt(), 0);
}

// The demo's staying guest dines on her room's bill: the desk opens a cheque on her stay and
// the order screen takes the dish from the menu, the manager's panel hands the cheque to
// the room, the desk bills it in the stay's hotel cheque, and the hotel cheques journal
// shows it there.
TEST_F(GuestServicesPage, TheDemosStayingGuestDinesOnTheRoomsBillAndTheHotelChequesJournalShowsIt)
{
    // The demo's stay 8460 gets an open hotel cheque with the staying guest 4690 as payer. It is
    // in the database before the program starts and receives the dish at the end.
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, GRP_ID, HD_ID, NUM, DATE_TIME, DOC_STATE, PAYER_TYPE_ID, "
                       "PAYER_ID) values (9647, 0, 8460, 'ГЧ-9647', current_timestamp, 0, 2, 4690)"));
    qlonglong cheque = 0;
    int dishes = -1;
    QStringList asked;
    QString billed;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // Opens the demo's reservation line and runs a step in its editor. Unlike editLine it
        // confirms with OK, because the manager's panel and the journal must see what the desk
        // did.
        auto open = [&](const std::function<void(Editor*)>& step) {
            auto* j = OpenReservation(m, 8460);
            ASSERT_TRUE(j);
            ASSERT_TRUE(j->frDetail->qr()->locate(QStringLiteral("ID"), {id(8460)}));
            ModalScript modal;
            modal.then([step](QWidget* w) {
                auto* ed = qobject_cast<Editor*>(w);
                ASSERT_TRUE(ed);
                QTest::qWait(20);
                step(ed);
                // A step may have closed the editor itself; the button is pressed just when the
                // editor is still there.
                if (ed->isVisible())
                    QTest::mouseClick(ed->btOk, Qt::LeftButton);
            });
            j->frDetail->ExecuteGridAction(eacEdit);
            EXPECT_TRUE(modal.done());
            j->close();
            QTest::qWait(20);
        };
        open([&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsServices);
            QTest::qWait(20);
            saladOnANewCheque(ed, asked, cheque, [&](TfFRONT* screen, TGoodsBtn* dish) {
                dish->click();
                QTest::qWait(20);
                // Counted in the screen's own transaction and before the screen closes, so the
                // line is found where the screen wrote it.
                dishes = SqlExecValue(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID"),
                                      {id(cheque)}, screen->workTransaction())
                             .toInt();
                screen->reject();
            });
        });
        {
            TfFRONT_ADMIN panel(nullptr);
            panel.ensureCreated();
            panel.show();
            QTest::qWait(50);
            // Stopped before the rows are searched, because the row number found below must still
            // belong to the same cheque when it is clicked.
            panel.tNewChecks->stop();
            dataset::Query& rows = panel.cheques();
            // Looks for the cheque by its id and keeps -1 when it is missing. It can be listed
            // because the editor was closed with OK and the cheque is committed.
            int row = -1;
            for (int r = 0; r < rows.rowCount(); ++r)
                if (rows.cellValue(r, rows.fieldIndex(QStringLiteral("ID"))).toLongLong() == cheque)
                    row = r;
            ASSERT_GE(row, 0) << "the panel does not list the cheque";
            TUDBGrid* g = panel.frFRONT_CHECK_HD;
            // Finds the first visible column, as a hidden one has no cell on the screen to click.
            int column = 0;
            while (column < g->model()->columnCount() && g->isColumnHidden(column))
                ++column;
            // Scrolled into view first, since the rectangle of the cell is taken in the
            // coordinates of the visible part of the grid.
            g->scrollTo(g->model()->index(row, column));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                              g->visualRect(g->model()->index(row, column)).center());
            // Stops here if the click chose another row, for the transfer that follows works on
            // the panel's current cheque.
            ASSERT_EQ(panel.currentCheque(), cheque);
            ModalScript modal;
            modal.then(answer(asked, "Yes"));
            panel.buttonOf(panel.acTransferToHotel)->click();
            EXPECT_TRUE(modal.done());
            panel.close();
        }
        // The second visit to the stay: the cheque now belongs to the room and waits among the
        // other unpaid ones, and the dialog's proposed amount is accepted for hotel cheque 9647.
        open([&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            QTest::qWait(20);
            ASSERT_TRUE(ed->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {id(9647)}));
            ModalScript modal;
            modal.then([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
            QTest::mouseClick(ed->chequeLines->btAddOther, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
        });
        m->action(QStringLiteral("acJOR_HT_CHECKS"))->trigger();
        QTest::qWait(30);
        auto* j = m->findChild<TfJOR_HT_CHECKS*>();
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->frTree->SelectNode(0));
        QTest::qWait(20);
        j->frMaster->qr()->fetchAll();
        ASSERT_TRUE(j->frMaster->qr()->locate(QStringLiteral("ID"), {id(9647)}));
        QTest::qWait(20);
        ASSERT_EQ(j->frDetail->RecordCount(), 1);
        billed = j->frDetail->qr()->value(QStringLiteral("CHECK_NUM")).toString();
        shot(j, QStringLiteral("walk_hotel_cheques_journal.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(dishes, 1);
    // One question on the way to the order screen and one before the transfer to the room. The two
    // steps share the list.
    EXPECT_EQ(asked.size(), 2);
    const QVariantList row =
        sql(QStringLiteral("select NUM, DOC_STATE, JOR_HT_RESERV_DT_ID from JOR_CHECKS where ID = :ID"), {id(cheque)});
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toLongLong(), 8460);
    // The program numbered this cheque, so the journal's number is compared with the one in the
    // database and not with a literal.
    EXPECT_EQ(billed, row.value(0).toString());
    EXPECT_GT(sql(QStringLiteral("select SUMM from JOR_HT_CHECKS where ID = 9647")).value(0).toDouble(), 0.0);
}

// The stay's cheque on the order screen works in the editor's transaction: the dish the
// screen took is ordered to the kitchen, the guests counted, the dish's note written and
// the pre-cheque printed there, where nothing outside sees them yet; when the screen
// closes the editor commits them, and the editor's cancel afterwards leaves them as they are.
TEST_F(GuestServicesPage, TheStaysChequeIsWorkedOnTheOrderScreenInTheEditorsTransaction)
{
    // The print queues must be there before the program prints, so the sink starts first. Its log
    // goes into the failure message when it cannot run.
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen"), QStringLiteral("bar")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    const QDateTime now = QDateTime::currentDateTime();
    stay(9642, now.addDays(-1), now.addDays(2));
    // What a command leaves on the cheque: the value read in the editor's transaction, and
    // what another attachment reads while the screen is open.
    struct Mark {
        QString statement;
        // The value expected in the editor's transaction and the one expected outside while the
        // screen is open. For the guests they are 3 and 1, for a count of new rows 1 and 0.
        int value, outside;
        // Filled as the test goes on. The empty defaults let the table below give just the
        // statement and the two expected numbers.
        QVariant inScreen{}, seenOutside{}, afterScreen{}, afterCancel{};
    };
    // Each command of the screen as the user gives it, the printer it prints on (none:
    // nothing printed) and the window it asks, answered.
    struct Press {
        const char* name;
        std::function<void(TfFRONT*)> give;
        const char* queue;
        std::function<void(QWidget*)> answer;
        std::vector<Mark> marks;
    };
    // Makes a function that presses a button of the screen by its object name. The button must be
    // visible, so a command hidden from the user fails here and not later in its results.
    const auto button = [](const char* name) {
        return [name](TfFRONT* screen) {
            auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(b && b->isVisible()) << name;
            QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    const auto key = [](const QKeySequence& keys) {
        return [keys](TfFRONT* screen) {
            // The key goes to the window the user works in.
            screen->activateWindow();
            // A shortcut reaches the active window, so the key waits until the screen has become
            // active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            QTest::keySequence(screen, keys);
        };
    };
    // A touch on a grid's cell: the given column, the row whose field holds the value.
    const auto touch = [](TUDBGrid* grid, const char* column, const char* field, const QVariant& value) {
        // Both positions start at -1, so a column or value that is not found is reported by name
        // instead of clicking a wrong cell. If several rows match, the last one is taken.
        int row = -1, col = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->fieldNameOfColumn(c).compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
                col = c;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->rowValue(r, QString::fromLatin1(field)) == value)
                row = r;
        ASSERT_GE(col, 0) << column;
        ASSERT_GE(row, 0) << field;
        const QModelIndex at = grid->model()->index(row, col);
        grid->scrollTo(at);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
    };
    // Answers the selection window by touching the row of modifier 5491 and then OK. The first
    // mark of the list below looks for that same id on the cheque's line.
    const auto modifier = [touch](QWidget* w) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_TRUE(list);
        touch(list->dbgSelect, "CHECK_MOD", "ID", id(5491));
        QTest::mouseClick(list->btOK, Qt::LeftButton);
    };
    // Enters a single digit on the number pad: count(u'3') presses the button at index 3 and then
    // OK. A number of several digits would need one press for each.
    const auto count = [](QChar digit) {
        return [digit](QWidget* w) {
            auto* pad = qobject_cast<TfNUM_PAD*>(w);
            ASSERT_TRUE(pad);
            QTest::mouseClick(pad->btDigits[digit.digitValue()], Qt::LeftButton);
            QTest::mouseClick(pad->btOk, Qt::LeftButton);
        };
    };
    const QString note = QStringLiteral("Без цибулі");
    const auto describe = [note](QWidget* w) {
        auto* memo = qobject_cast<TfFRONT_MEMO*>(w);
        ASSERT_TRUE(memo);
        // Handed over as the keyboard's input method hands over its text.
        memo->memo->setFocus();
        QInputMethodEvent typed;
        // A commit string puts the whole text in at once, without a key press for every letter.
        typed.setCommitString(note);
        QApplication::sendEvent(memo->memo, &typed);
        QTest::mouseClick(memo->btOk, Qt::LeftButton);
    };
    // The line's note has no button: this workstation's keys give it one.
    const QKeySequence noteKey(QStringLiteral("Ctrl+Shift+D"));
    {
        // Written before the program starts, in the folder of the test's database. The block
        // closes the file, and so flushes it, before anything can read it.
        QFile keys(QDir(m_db.dir()).filePath(QStringLiteral("fhk.ini")));
        ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
        // The same sequence is written here and pressed later through key(noteKey), so the
        // assignment and the key press cannot drift apart.
        keys.write("[FRONT]\nacDescrDetail=" + noteKey.toString(QKeySequence::PortableText).toUtf8() + "\n");
    }
    // The commands run in this order on one cheque: the modifier goes on the dish before it is
    // ordered, and the precheque comes last. For the guests the outside value is 1 and not 0,
    // because the cheque itself is already committed when the screen opens and just the new count
    // of 3 is still held back.
    std::vector<Press> presses{
        {"the dish's name",
         [touch](TfFRONT* screen) { touch(screen->dbgCheck, "GOODS_NAME", "GOODS_ID", id(2404)); },
         nullptr,
         modifier,
         {{QStringLiteral("select count(*) from JOR_CHECKS_DT_MOD X join JOR_CHECKS_DT D on D.ID = X.DT_ID where "
                          "D.HD_ID = :ID and X.MODIFIER_ID = 5491"),
           1, 0}}},
        {"Order",
         button("bbbtOrder"),
         "kitchen",
         nullptr,
         {{QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and ORDER_TIME is not null and "
                          "PRINT_SUBDIVISION_ID = 5101"),
           1, 0},
          {QStringLiteral("select count(*) from JOR_CHECKS_DT_COOK_STATES K join JOR_CHECKS_DT D on D.ID = "
                          "K.CHECK_DT_ID where D.HD_ID = :ID"),
           1, 0}}},
        {"Guests",
         button("bbbtChangePersCnt"),
         nullptr,
         count(u'3'),
         {{QStringLiteral("select PERS_CNT from JOR_CHECKS where ID = :ID"), 3, 1}}},
        {"the dish's note",
         key(noteKey),
         nullptr,
         describe,
         {{QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and DESCR = '") + note +
               QStringLiteral("'"),
           1, 0}}},
        {"Precheque",
         button("bbbtPreCheck"),
         "office",
         nullptr,
         {{QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), 1, 0}}}};
    qlonglong cheque = 0;
    int lines = -1;
    QStringList asked, leaving;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, 9642, [&](Editor* ed) {
            saladOnANewCheque(ed, asked, cheque, [&](TfFRONT* screen, TGoodsBtn* dish) {
                QTest::mouseClick(dish, Qt::LeftButton);
                QTest::qWait(20);
                // The screen works in the editor's transaction, so the new line is counted there,
                // before the first command.
                lines =
                    InEditor(ed, QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID"), {id(cheque)})
                        .toInt();
                for (Press& p : presses) {
                    // A fresh script for each command. One without an answer gets an empty script,
                    // which is done from the start.
                    ModalScript asks;
                    if (p.answer)
                        asks.then(p.answer);
                    p.give(screen);
                    EXPECT_TRUE(asks.done()) << p.name;
                    // Printing ends outside the program, so the test waits for the job on the
                    // queue before it reads the marks and gives the next command.
                    if (p.queue)
                        sink.waitForJobs(QString::fromLatin1(p.queue), 1);
                    for (Mark& k : p.marks) {
                        // Both readings are taken while the order screen is still open: first in
                        // the editor's transaction, then from outside. The gap between them shows
                        // that the command is not committed yet.
                        k.inScreen = InEditor(ed, k.statement, {id(cheque)});
                        k.seenOutside = sql(k.statement, {id(cheque)}).value(0);
                    }
                }
                screen->reject();
            });
            // The screen is closed but the editor is still open. Finding the values from outside
            // now means that the commit came with the closing of the screen, not with the editor's
            // own OK.
            for (Press& p : presses)
                for (Mark& k : p.marks)
                    k.afterScreen = sql(k.statement, {id(cheque)}).value(0);
        });
    });
    // A message comes after the back office steps in this run. It is queued on the same script, so
    // script.done() covers it too.
    answerMessage(script, leaving, "Yes");
    // Without the debug switch, so that documents print instead of showing their preview.
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)}), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(asked.size(), 1);
    for (Press& p : presses)
        for (Mark& k : p.marks) {
            // Read after the program has ended, when the editor has gone without OK. The value
            // must equal the one read after the screen, so leaving the editor took nothing back.
            k.afterCancel = sql(k.statement, {id(cheque)}).value(0);
            SCOPED_TRACE(p.name + (": " + k.statement.toStdString()));
            EXPECT_EQ(k.inScreen.toInt(), k.value);
            EXPECT_EQ(k.seenOutside.toInt(), k.outside);
            EXPECT_EQ(k.afterScreen.toInt(), k.value);
            EXPECT_EQ(k.afterCancel.toInt(), k.value);
        }
    // Exact counts: of the five commands Order prints once in the kitchen and Precheque once in
    // the office, and the modifier, the guests and the note add no job there.
    EXPECT_EQ(sink.jobs(QStringLiteral("kitchen")).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(sink.jobs(QStringLiteral("office")).size(), 1);
}

// Works on the demo's own rows: the stay 8460, its guest 4690 and the cheque 9640, which already
// has the certificate А-1. Tests that need other documents insert them before the program starts.
class DocumentJournals : public ProgramFixture {
protected:
    // The program's own wording for a message key in language 1, to compare windows with. A key
    // without a row gives an empty string.
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // Opens a journal from the menu on the last thirty days and node 0, with all rows loaded, so a
    // test can locate documents straight away. It returns a value, so it cannot use the fatal
    // assertions; it reports a failure and returns null, which callers must check.
    template <class J> static J* openJournal(TfMain* m, const char* action)
    {
        m->resize(1366, 768);
        QAction* a = m->action(QLatin1String(action));
        EXPECT_TRUE(a && a->isVisible() && a->isEnabled()) << action;
        if (!a)
            return nullptr;
        a->trigger();
        QTest::qWait(30);
        auto* j = m->findChild<J*>();
        EXPECT_TRUE(j) << action;
        if (!j)
            return nullptr;
        SetFilterDateValue(j->dtFROM_DATE_TIME, QDate::currentDate().addDays(-30));
        SetFilterDateValue(j->dtTO_DATE_TIME, QDate::currentDate());
        QTest::qWait(20);
        // The test documents were inserted with group 0, so this is the node where the journal
        // lists them.
        EXPECT_TRUE(j->frTree->SelectNode(0));
        QTest::qWait(20);
        j->frMaster->qr()->fetchAll();
        return j;
    }
};

// From the journal a certificate and its lines are committed at once and posted on
// "doccrtdfixconf"; a cheque that has one is refused with its number; a cancelled editor
// leaves nothing and asks nothing; the journal makes no cheques.
TEST_F(DocumentJournals, ACertificateFromTheHotelChequesJournalIsCommittedAtOnceAndASecondOneIsRefused)
{
    // Two closed cheques with one line of 320 each: 9643 is to get a certificate, while 9644 is
    // used for the cancelled editor and must end without one.
    for (int cheque : {9643, 9644}) {
        sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, GRP_ID, HD_ID, NUM, DATE_TIME, DOC_STATE, PAYER_TYPE_ID, "
                           "PAYER_ID) values (:ID, 0, 8460, :N, current_timestamp, 1, 2, 4690)"),
            {id(cheque), QStringLiteral("ГЧ-%1").arg(cheque)});
        sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, SERVICE_NAME, BASE_SUM, SUM_) values (:ID, :H, "
                           "'Вечеря', 320, 320)"),
            {id(cheque), id(cheque)});
    }
    QStringList texts;
    // Starts as true, the opposite of what is expected, so the check cannot pass unless the
    // journal was really looked at.
    bool addShown = true;
    QString certificateColumn;
    QStringList certificatesOfTheCheque;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* j = openJournal<TfJOR_HT_CHECKS>(m, "acJOR_HT_CHECKS");
        ASSERT_TRUE(j);
        // A journal without an add action at all counts the same as one whose action is hidden.
        addShown = j->frMaster->acAdd && j->frMaster->acAdd->isVisible();
        dataset::Query* q = j->frMaster->qr();
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9643)}));
        {
            ModalScript modal;
            modal.then([](QWidget* w) {
                ASSERT_TRUE(qobject_cast<TfJOR_COMPL_CERT_EDITOR*>(w));
                qobject_cast<QDialog*>(w)->accept();
            });
            modal.then(answer(texts, "Yes"));
            j->certificates->acAddComplCert->trigger();
            EXPECT_TRUE(modal.done());
        }
        // Read from the journal's current row right after the action, without a refresh by the
        // test, so the journal itself must have brought the new number into the row.
        certificateColumn = q->value(QStringLiteral("COMPL_CERT_NUM")).toString();
        // The demo's cheque 9640 already has a certificate, so the action gives just the refusal
        // and its text.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9640)}));
        {
            ModalScript modal;
            modal.then(answer(texts, "OK"));
            j->certificates->acAddComplCert->trigger();
            EXPECT_TRUE(modal.done());
        }
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9644)}));
        {
            // A single step: once the editor is rejected no posting question may follow, and the
            // texts list must stay at two entries.
            ModalScript modal;
            modal.then([](QWidget* w) {
                ASSERT_TRUE(qobject_cast<TfJOR_COMPL_CERT_EDITOR*>(w));
                qobject_cast<QDialog*>(w)->reject();
            });
            j->certificates->acAddComplCert->trigger();
            EXPECT_TRUE(modal.done());
        }
        shot(j, QStringLiteral("hotel_cheques_journal.png"));
        // The certificates of a cheque open beside the journal, filtered to the cheque.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9640)}));
        // Here the certificates open as a window of the main form and not as a modal one. Its
        // object name ends in the cheque's id, by which it is found below.
        j->certificates->acGoComplCert->trigger();
        QTest::qWait(30);
        // When no such window exists the list stays empty, and the comparison with А-1 fails after
        // the run.
        if (TfDicEx* shown = tarvik::test::childNamed(m, QStringLiteral("fJOR_COMPL_CERT_9640"))) {
            shown->frMaster->qr()->fetchAll();
            for (int r = 0; r < shown->frMaster->qr()->rowCount(); ++r)
                certificatesOfTheCheque << shown->frMaster->qr()
                                               ->cellValue(r, shown->frMaster->qr()->fieldIndex(QStringLiteral("NUM")))
                                               .toString();
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(addShown);
    const QVariantList made = sql(QStringLiteral(
        "select C.NUM, C.DOC_STATE, C.DOC_SUM, (select count(*) from JOR_COMPL_CERT_DT D where D.HD_ID = C.ID), "
        "C.CONTRAGENT_TYPE_ID, C.CONTRAGENT_ID from JOR_COMPL_CERT C where C.HT_CHECK_ID = 9643"));
    ASSERT_EQ(made.size(), 6);
    // Read from outside the program's transactions: the certificate is posted, has the cheque's
    // single line of 320 and carries the cheque's payer, kind 2 with client 4690.
    EXPECT_EQ(made.value(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(made.value(2).toDouble(), 320.0);
    EXPECT_EQ(made.value(3).toInt(), 1);
    EXPECT_EQ(made.value(4).toInt(), 2);
    EXPECT_EQ(made.value(5).toLongLong(), 4690);
    EXPECT_EQ(certificateColumn, made.value(0).toString());
    // Two texts in the order they came: the posting question for 9643 and the refusal for 9640,
    // which names the demo's certificate. The cancelled one for 9644 adds none.
    EXPECT_EQ(texts, (QStringList{text("doccrtdfixconf"), text("actexists") + QStringLiteral(" # А-1")}));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_COMPL_CERT where HT_CHECK_ID = 9644")).value(0).toInt(), 0);
    EXPECT_EQ(certificatesOfTheCheque, QStringList{QStringLiteral("А-1")});
}

// An open hotel cheque's header is edited in the journal: its payer is shown among the
// stay's payers and stays as it was, the new number is saved.
TEST_F(DocumentJournals, AnOpenHotelChequesHeaderIsEditedInTheJournalWithItsPayerKept)
{
    // State 0 leaves the cheque open, so its header can be edited. The payer is the staying guest,
    // and the test expects it back unchanged.
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, GRP_ID, HD_ID, NUM, DATE_TIME, DOC_STATE, PAYER_TYPE_ID, "
                       "PAYER_ID) values (9648, 0, 8460, 'ГЧ-9648', current_timestamp, 0, 2, 4690)"));
    QString payerShown;
    QStringList payers, foreign;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* j = openJournal<TfJOR_HT_CHECKS>(m, "acJOR_HT_CHECKS");
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->frMaster->qr()->locate(QStringLiteral("ID"), {id(9648)}));
        QTest::qWait(20);
        ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_HT_CHECKS_EDITOR*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            // Read before anything is typed, so it shows what the editor found in the record. The
            // whole list is read as well, to check that the payer is one of the choices and not
            // just a shown text.
            payerShown = ed->cbPayer->currentText();
            for (int i = 0; i < ed->cbPayer->count(); ++i)
                payers << ed->cbPayer->itemText(i);
            // Gathers the texts of the editor that are not in the user's language; the list must
            // be empty.
            foreign = test::ForeignTexts(ed);
            shot(ed, QStringLiteral("hotel_cheque_editor.png"));
            auto* num = ed->findChild<QLineEdit*>(QStringLiteral("edNUM"));
            ASSERT_TRUE(num);
            num->setFocus();
            // The old number is selected so that typing replaces it. Tab then leaves the field
            // before OK is pressed.
            num->selectAll();
            QTest::keyClicks(num, QStringLiteral("H-9648-1"));
            QTest::keyClick(num, Qt::Key_Tab);
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
        j->frMaster->ExecuteGridAction(eacEdit);
        EXPECT_TRUE(modal.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(payerShown, QStringLiteral("Коваленко О. П."));
    EXPECT_TRUE(payers.contains(payerShown));
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    const QVariantList row =
        sql(QStringLiteral("select NUM, PAYER_TYPE_ID, PAYER_ID from JOR_HT_CHECKS where ID = 9648"));
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("H-9648-1"));
    // Kind and id of the payer are checked together, since an editor that lost its payer on saving
    // would change either of them while the number was still right.
    EXPECT_EQ(row.value(1).toInt(), 2);
    EXPECT_EQ(row.value(2).toLongLong(), 4690);
}

// An "Out" certificate is paid by money coming in (type 0) and an "In" one by money going
// out (type 1), each with a line of document type 7 naming it; declining the folder pays
// nothing.
TEST_F(DocumentJournals, ACertificateIsPaidByAMoneyDocumentOfTheOtherDirectionAndDecliningTheFolderPaysNothing)
{
    // The second certificate goes the other way from the demo's 9640. It has type 0 and one line
    // of 250, and belongs to the same client.
    sql(QStringLiteral("insert into JOR_COMPL_CERT (ID, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9645, 0, 'А-9645', current_timestamp, 0, 2, 4690)"));
    sql(QStringLiteral("insert into JOR_COMPL_CERT_DT (ID, HD_ID, NAME, CNT, PRICE, SUM_) values (9645, 9645, "
                       "'Трансфер', 1, 250, 250)"));
    struct Case {
        qlonglong certificate;
        int moneyType;
        double sum;
    };
    // Certificate 9640 of 1600 is to be paid by a money document of type 0, and 9645 of 250 by one
    // of type 1.
    const Case cases[] = {{9640, 0, 1600}, {9645, 1, 250}};
    QList<QVariantList> offered;
    bool pickerDeclined = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* j = openJournal<TfJOR_COMPL_CERT>(m, "acJOR_COMPL_CERT");
        ASSERT_TRUE(j);
        dataset::Query* q = j->frMaster->qr();
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9640)}));
        {
            // Done while no default folder for JOR_CASH is set, so the payment begins with the
            // folder dialog. Rejecting it must end the payment without a document.
            ModalScript modal;
            modal.then([&](QWidget* w) {
                pickerDeclined = qobject_cast<TfGET_NODE*>(w) != nullptr;
                qobject_cast<QDialog*>(w)->reject();
            });
            j->acPayCash->trigger();
            EXPECT_TRUE(modal.done());
        }
        // Gives user 1 a default folder for money documents while the program is running. From
        // here on the payment goes straight to its editor, so this has to come after the declined
        // attempt.
        sql(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_CASH', 0)"));
        for (const Case& c : cases) {
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(c.certificate)}));
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* editor = qobject_cast<TfBASE_FIN_EDITOR*>(w);
                ASSERT_TRUE(editor);
                dataset::Query* doc = editor->DataSource();
                // Type and sum are taken before the editor is accepted, so they are what the
                // program proposed and not what was saved.
                offered << QVariantList{doc->value(QStringLiteral("DOC_TYPE_ID")),
                                        doc->value(QStringLiteral("DOC_SUM"))};
                editor->accept();
            });
            // The question that follows the editor is answered No, and the document is expected to
            // stay in state 0.
            modal.then([](QWidget* w) {
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("No")), Qt::LeftButton);
            });
            j->acPayCash->trigger();
            EXPECT_TRUE(modal.done());
        }
        shot(j, QStringLiteral("compl_cert_journal.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(pickerDeclined);
    ASSERT_EQ(offered.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(offered[i].value(0).toInt(), c.moneyType);
        EXPECT_DOUBLE_EQ(offered[i].value(1).toDouble(), c.sum);
        const QVariantList paid = sql(QStringLiteral("select count(*), sum(D.SUM_ROW), max(H.DOC_TYPE_ID), "
                                                     "max(H.DOC_STATE) from JOR_CASH_DT D join JOR_CASH H on "
                                                     "H.ID = D.HD_ID where D.DOC_TYPE = 7 and D.COMPL_CERT_ID = :ID"),
                                      {id(c.certificate)});
        // The sums run over all payment lines of the certificate, so a count of 1 for 9640 also
        // shows that the declined attempt left no line behind.
        EXPECT_EQ(paid.value(0).toInt(), 1) << c.certificate;
        EXPECT_DOUBLE_EQ(paid.value(1).toDouble(), c.sum);
        EXPECT_EQ(paid.value(2).toInt(), c.moneyType);
        EXPECT_EQ(paid.value(3).toInt(), 0);
        // The rest falls to zero: 1600 less 1600 for the first certificate and 250 less 250 for
        // the second, although the money documents are not posted.
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("select REST_SUM from Z$JOR_COMPL_CERT_REST(:ID)"), {id(c.certificate)})
                             .value(0)
                             .toDouble(),
                         0.0);
    }
}

// The journals' filters reach their lists as checked conditions: a quote in a typed number
// stays a literal, a payer kind selects on its own column, and SQL in a filter is refused.
TEST_F(DocumentJournals, TheJournalsFiltersAreCheckedConditions)
{
    // The procedure's name is put into the statement's text, since a name cannot be bound as a
    // value. The filter is bound as a parameter, so it reaches the procedure as one string.
    auto count = [this](const char* list, const QString& filter) {
        return sql(QStringLiteral("select count(*) from %1(0, :F)").arg(QLatin1String(list)), {filter})
            .value(0)
            .toInt();
    };
    // The doubled quote stands for one quote inside the literal, so the number looked for is ГЧ'1.
    // No cheque has it, and the filter must give 0 and not an error.
    EXPECT_EQ(count("Z$JOR_HT_CHECKS_S", QStringLiteral("NUM = 'ГЧ''1'")), 0);
    EXPECT_EQ(count("Z$JOR_HT_CHECKS_S", QStringLiteral("NUM = 'ГЧ-1'")), 1);
    EXPECT_EQ(count("Z$JOR_HT_CHECKS_S", QStringLiteral("PAYER_TYPE = 2 AND CLIENT_ID = 4690")), 1);
    // 4690 is a client's id. The same number asked for as an organisation must find nothing, which
    // shows that the two payer kinds are kept apart.
    EXPECT_EQ(count("Z$JOR_HT_CHECKS_S", QStringLiteral("ORG_ID = 4690")), 0);
    EXPECT_EQ(count("Z$JOR_COMPL_CERT_S", QStringLiteral("CONTRAGENT_TYPE_ID = 2 AND CONTRAGENT_ID = 4690")), 1);
    // Four shapes that are not plain conditions: a closed bracket with a subquery, a trailing
    // comment, a second statement and a value without quotes. Both lists must refuse each of them
    // with an exception.
    for (const QString& bad :
         {QStringLiteral("1 = 1) or (ID in (select ID from SEC_USERS)"), QStringLiteral("NUM = '1' -- "),
          QStringLiteral("NUM = '1'; delete from JOR_HT_CHECKS"), QStringLiteral("SUBDIVISION_ID = abc")})
        for (const char* list : {"Z$JOR_HT_CHECKS_S", "Z$JOR_COMPL_CERT_S"})
            EXPECT_THROW(count(list, bad), std::exception) << list << " " << bad.toStdString();
    // The demo's cheque is still there, so the refused filter that held a delete has removed
    // nothing.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_CHECKS where ID = 9640")).value(0).toInt(), 1);
}

// The certificate's editors speak the user's language and fit the screen.
TEST_F(DocumentJournals, TheCertificatesEditorsSpeakTheUsersLanguage)
{
    QStringList foreign;
    QStringList tooLarge;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* certificates = openJournal<TfJOR_COMPL_CERT>(m, "acJOR_COMPL_CERT");
        ASSERT_TRUE(certificates);
        auto look = [&](const char* file) {
            // The file name is captured by value: it is a parameter of look, which has returned by
            // the time the window opens. The lists belong to the test and are captured by
            // reference.
            return [&, file](QWidget* d) {
                QTest::qWait(30);
                for (const QString& t : test::ForeignTexts(d))
                    foreign << QStringLiteral("[%1] %2").arg(d->objectName(), t);
                // 1366 by 768 is the size openJournal gives the main window. An editor larger than
                // that in either direction is noted by its name.
                if (d->width() > 1366 || d->height() > 768)
                    tooLarge << d->objectName();
                shot(d, QLatin1String(file));
                // Rejected after it has been looked at, so neither editor leaves a record behind.
                qobject_cast<QDialog*>(d)->reject();
            };
        };
        const struct {
            uGeoGrid::TfrGrid* frame;
            const char* file;
        } windows[] = {
            {certificates->frMaster, "compl_cert_editor_journal.png"},
            {certificates->frDetail, "compl_cert_line_editor.png"},
        };
        // The line editor adds to the current certificate, so one is made current before the
        // detail grid's add action is run.
        ASSERT_TRUE(certificates->frMaster->qr()->locate(QStringLiteral("ID"), {id(9640)}));
        QTest::qWait(20);
        for (const auto& w : windows) {
            ModalScript modal;
            modal.then(look(w.file));
            w.frame->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(modal.done()) << w.file;
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The found texts are printed one to a line, each with the name of its window, so a failure
    // says which editor to look at.
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tooLarge.isEmpty()) << tooLarge.join(QLatin1Char(' ')).toStdString();
}

} // namespace
