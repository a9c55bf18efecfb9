// The statuses of a reservation line as the desk moves them from the reservation journal:
// which moves the radio offers to whom, the check-in before the planned start, the
// check-out and its refusals, the cancel and un-cancel saved at once, and the whole group
// moved by one click.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/app/tests/reservation_journal_steps.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_status.h"
#include "tarvik/hotel/tests/lock_encoder_emulator.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/emulators/serial_device/serial_device.h"
#include "test/emulators/smtp/smtp_emulator.h"
#include "test/support/modal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <ostream>

// Runs the real program against a test database, clicks the status radio of the reservation line
// editor and compares dialogs, field values and rows with what is expected. A test first writes
// its rows with the fixture's helpers, then hands atBackOffice a script that opens lines through
// EditReservationLine, and runAs starts the program, which plays that script. Dialog answers are
// queued in a ModalScript before the click that opens them. Results are copied into locals of the
// test, because the editor is gone when runAs returns. InEditor reads through the open editor,
// while sql reads from outside it and so sees only what was committed. The first test needs no
// program and checks the rule functions directly.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::EditReservationLine;
using tarvik::test::InEditor;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

using Editor = TfJOR_HT_RESERVATION_DT_EDITOR;
using Items = std::array<bool, 5>;

// Fixes the key as a 64-bit integer variant, whatever integer literal the caller writes; a bare
// 9851 put into a QVariant would be an int.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The returned step keeps a reference to texts, so the list must outlive the script that plays it.
// Tests pass the same list to several steps, and its final order is then the order in which the
// dialogs came up.
std::function<void(QWidget*)> answer(QStringList& texts, const char* button)
{
    return tarvik::test::answerMessageWith(texts, button);
}

// Enters a date and time in the date dialog and confirms it (or cancels it, given none).
std::function<void(QWidget*)> enterDate(QStringList& texts, const QDateTime& dt)
{
    return [&texts, dt](QWidget* w) {
        auto* dialog = qobject_cast<TfInputDateTime*>(w);
        // A different dialog at this point is noted in texts and closed. Closing it matters: a
        // modal dialog left open would hold up the click that opened it, while the extra text
        // makes the later comparison fail with a readable reason.
        if (!dialog) {
            texts << QStringLiteral("not the date dialog");
            static_cast<QDialog*>(w)->reject();
            return;
        }
        texts << dialog->lLabel->text();
        // A default-constructed QDateTime is invalid and stands for the user pressing Cancel. The
        // label has been recorded already, so a cancelled dialog still counts in the expected
        // texts.
        if (!dt.isValid()) {
            dialog->reject();
            return;
        }
        dialog->edDateTime->SetValue(dt);
        QTest::mouseClick(dialog->btOk, Qt::LeftButton);
    };
}

// Position i is the status number i, the same order as the rs constants used as indexes. A
// reserved line seen by the administrator gives {false, true, true, false, true}: statuses 1, 2
// and 4 are offered, 0 and 3 are not.
Items itemsOf(Editor* ed)
{
    Items on{};
    for (int i = 0; i < 5; ++i)
        on[i] = ed->rbStatusItems[i]->isEnabled();
    return on;
}

// A lock system whose every card is still out.
class KeysStillOut : public HotelLockLink {
public:
    // Every question is answered with a refusal, so a check-out stops at the key card whichever of
    // them it asks.
    bool CanAccom(std::int64_t) override { return false; }
    bool CanOut(std::int64_t, std::int64_t) override { return false; }
    bool WriteCard(int, std::int64_t) override { return false; }
};

// The stay covers three nights, those of the 1st, 2nd and 3rd of March. Expected strings further
// down spell these values out, such as 01.03.2026 14:00 in the SMS and 20260301 with 1400 on the
// room card, so a change here has to be carried there.
const QDateTime kStart(QDate(2026, 3, 1), QTime(14, 0));
const QDateTime kStop(QDate(2026, 3, 4), QTime(12, 0));

// Clients take the ids 9850 to 9854 and the tests number their reservations from 9850 up. SetUp
// inserts the same client ids for each test, so a test needs a database in which they are still
// free.
class ReservationStatus : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below need the database it prepares.
        ProgramFixture::SetUp();
        sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME) values (9850, 0, 'ГІСТЬ', "
                           "'Гість', 'Без імені')"));
        // Client 9850 is the placeholder guest. The radio treats a line without a real client
        // differently, and the on-screen test saves such a line with a null client to see that.
        sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 9850 where ID = 1"));
        // CODE_NAME has a space before the number and SURNAME has none, so an expected text shows
        // which column was used: the SMS must say Бондар9851, the card reader dialog Бондар 9852.
        for (int c : {9851, 9852, 9853, 9854})
            sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, CREDIT_LIMIT) values "
                               "(:ID, 0, :C, :S, 'Ірина', 0)"),
                {c, QStringLiteral("Бондар %1").arg(c), QStringLiteral("Бондар%1").arg(c)});
        // The cashier (group 3) may open the journal.
        sql(QStringLiteral("insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (2, "
                           "'acJOR_HT_RESERVATION', 1)"));
    }
    void TearDown() override
    {
        // The helper is a global pointer that a test sets to an object on its own stack. Clearing
        // it here keeps a dangling pointer from reaching the next test even when the test body
        // ended early.
        SetHotelControlHelper(nullptr);
        ProgramFixture::TearDown();
    }
    // The cashier's group holds exactly these hotel rights.
    void cashierRights(const QString& columns)
    {
        // The old row goes first, so rights the group held before cannot add to those named here.
        sql(QStringLiteral("delete from SEC_HOTEL_PRIVILEGES where GROUP_ID = 3"));
        QString values;
        // One value is needed per column, and the columns are counted by their commas:
        // "CAN_SET_STATE_0, CAN_SET_STATE_1" has one comma, gives two turns and makes the values
        // part (3, 1, 1). A column name must therefore not be followed by a trailing comma.
        for (int i = 0; i < columns.count(QLatin1Char(',')) + 1; ++i)
            values += QStringLiteral(", 1");
        // Both texts go into one arg call, which replaces the markers in a single pass, so nothing
        // inside the column list can be taken for a marker.
        sql(QStringLiteral("insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, %1) values (3%2)").arg(columns, values));
    }
    // A reservation applied today with one line per (id, client, status), each in room 102
    // as planned from the 1st of March 14:00 to the 4th 12:00.
    void reservation(qlonglong head, const QList<std::tuple<qlonglong, QVariant, int>>& lines)
    {
        // PAYER_TYPE_ID 2 goes with a client as payer, and the guests' own cheques below use the
        // same value. The cheques of an organisation use 0.
        sql(QStringLiteral(
                "insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (:ID, 0, :N, "
                "current_timestamp, 2)"),
            {id(head), QStringLiteral("Б-%1").arg(head)});
        for (const auto& [line, client, status] : lines) {
            // The client is also written as the payer, so a null client leaves both empty.
            // FACT_START is filled from status 2 on, which gives staying and departed guests an
            // actual arrival equal to the planned one; statuses 0 and 1 get null.
            sql(QStringLiteral(
                    "insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                    "CNT_ADULT, EMPLOYEE_ID, PLAN_START_DATE, PLAN_STOP_DATE, FACT_START) values (:ID, :HD, :S, :C, "
                    ":P, 1, 1, 1, :PS, :PE, :FS)"),
                {id(line), id(head), status, client, client, kStart, kStop,
                 status >= 2 ? QVariant(kStart) : QVariant()});
            // The accommodation row reuses the line's id as its own, so a test can address it
            // either by ID or by HD_ID with the same number.
            sql(QStringLiteral(
                    "insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (:ID, "
                    ":HD, 8461, :S, :E, 0)"),
                {id(line), id(line), kStart, kStop});
            // Runs last because it is given the id of the accommodation row, which has to be there
            // by then.
            sql(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(:ID)"), {id(line)});
        }
    }
    // Expected dialog texts are read from the message table by key, so a reworded message does not
    // break a test. An unknown key gives an empty string, which then fails to match the text of
    // the dialog.
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // What the editor's own transaction holds.
    static void click(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
};

// The status radio for a line with and without a real client, in each status, with every
// right, without the un-cancel right, and without the right of one status.
TEST(StatusRadio, ItsItemsFollowTheClientTheStatusAndTheRights)
{
    // The three sets differ by one flag each, so any difference between rows with the same client
    // and status comes from that flag. For a reserved line, taking away the check-in right turns
    // {false, true, true, false, true} into {false, true, false, false, true}: only position 2
    // changes.
    StatusRights all;
    all.set = {true, true, true, true, true};
    all.uncancel = true;
    StatusRights noUncancel = all;
    noUncancel.uncancel = false;
    StatusRights noCheckIn = all;
    noCheckIn.set[rsAccommodation] = false;
    const struct {
        bool realClient;
        int status;
        StatusRights rights;
        Items expected;
    } cases[] = {
        {false, rsPreparation, all, {true, true, true, false, false}},
        {false, rsAccommodation, all, {true, true, true, false, false}},
        {false, rsCanceled, all, {true, true, true, false, false}},
        {true, rsPreparation, all, {true, true, true, false, false}},
        {true, rsReservation, all, {false, true, true, false, true}},
        {true, rsAccommodation, all, {false, false, true, true, false}},
        {true, rsOuster, all, {false, false, false, true, false}},
        {true, rsCanceled, all, {false, true, false, false, true}},
        {true, rsCanceled, noUncancel, {false, false, false, false, true}},
        {true, rsReservation, noCheckIn, {false, true, false, false, true}},
        {true, rsPreparation, noCheckIn, {true, true, false, false, false}},
    };
    for (const auto& c : cases) {
        // The trace names the row in a failure message; without it the failures of different rows
        // would look alike.
        SCOPED_TRACE(testing::Message() << "client " << c.realClient << " status " << c.status);
        EXPECT_EQ(StatusRadioEnabled(c.realClient, c.status, c.rights), c.expected);
    }
    // The group's rule and radio.
    int allowed = 0;
    // Counts the allowed moves among all 25 pairs. The total of 5 catches a pair that was added or
    // dropped by accident, while the two checks below it pin down which cancel is allowed.
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to)
            allowed += CanChangeGroupLineStatus(from, to) ? 1 : 0;
    EXPECT_EQ(allowed, 5);
    EXPECT_TRUE(CanChangeGroupLineStatus(rsReservation, rsCanceled));
    EXPECT_FALSE(CanChangeGroupLineStatus(rsAccommodation, rsCanceled));
    EXPECT_EQ(GroupStatusRadioEnabled({rsOuster}, all), (Items{false, false, false, true, false}));
    // With mixed statuses the group radio offers the moves of its lines together: 1 and 4 come
    // from the reserved line and 3 from the staying one. A group of departed guests has only its
    // own status left.
    EXPECT_EQ(GroupStatusRadioEnabled({rsReservation, rsAccommodation}, all), (Items{false, true, true, true, true}));
}

// On screen: the administrator's radio for a reserved guest and for the default client,
// the cashier's with only the check-in right, and a change refused for the default client.
TEST_F(ReservationStatus, TheRadioOnScreenFollowsTheUserAndTheLinesClient)
{
    reservation(9850, {{9850, id(9851), rsReservation}});
    reservation(9851, {{9851, QVariant(), rsPreparation}});
    cashierRights(QStringLiteral("CAN_SET_STATE_2"));
    Items adminReserved{}, adminDefault{}, cashierReserved{};
    QStringList texts;
    // Starts at a value that is no status, so the final check fails if the script never reaches
    // the editor.
    int statusAfter = -1;
    for (const char* user : {"admin", "cashier"}) {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            EditReservationLine(m, 9850, 9850, [&](Editor* ed) {
                (QByteArray(user) == "admin" ? adminReserved : cashierReserved) = itemsOf(ed);
                if (QByteArray(user) == "admin")
                    shot(ed, QStringLiteral("hotel_reservation_status.png"));
            });
            // The cashier needs only the first line. The refusal for a line without a client is
            // tried once, as administrator, where missing rights cannot be the reason for it.
            if (QByteArray(user) != "admin")
                return;
            EditReservationLine(m, 9851, 9851, [&](Editor* ed) {
                adminDefault = itemsOf(ed);
                // The script has to be in place before the click: a modal dialog runs its own
                // event loop inside the click, so code after the click is reached only once the
                // dialog has been closed.
                ModalScript modal;
                modal.then(answer(texts, "OK"));
                click(ed->rbStatusItems[rsReservation]);
                EXPECT_TRUE(modal.done());
                statusAfter = ed->status();
                // The click has already moved the mark on screen, so a refusal must also put the
                // radio back. Checking status() alone would miss a radio that shows a status the
                // line does not have.
                EXPECT_TRUE(ed->rbStatusItems[rsPreparation]->isChecked());
            });
        });
        runAs(QLatin1String(user));
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(adminReserved, (Items{false, true, true, false, true}));
    EXPECT_EQ(adminDefault, (Items{true, true, true, false, false}));
    // Even the line's present status, 1, is disabled for this cashier, because the only right held
    // is the one for status 2.
    EXPECT_EQ(cashierReserved, (Items{false, false, true, false, false}));
    EXPECT_EQ(texts, QStringList{text("setclient")});
    EXPECT_EQ(statusAfter, rsPreparation);
}

// Cancel and un-cancel are in the database at once, before OK, with one log row each; the
// editor closed with Cancel leaves nothing.
TEST_F(ReservationStatus, CancelAndUncancelAreSavedAtOnceAndEachLogged)
{
    reservation(9852, {{9852, id(9851), rsReservation}});
    QStringList texts;
    QVariantList afterCancel, afterUncancel;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9852, 9852, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(texts, "Yes"));
            click(ed->rbStatusItems[rsCanceled]);
            EXPECT_TRUE(modal.done());
            const QString status = QStringLiteral("select STATUS from JOR_HT_RESERVATION_DT where ID = 9852");
            const QString log = QStringLiteral("select count(*) from JOR_HT_RESERVATION_LOG where RESERV_DT_ID = 9852");
            // Holds the stored status, the number of log rows and the status the editor shows.
            // After the cancel this is 4, 1, 4; after the un-cancel 1, 2, 1, so the second move
            // adds a log row and does not replace the first.
            afterCancel = {InEditor(ed, status), InEditor(ed, log), ed->status()};
            ModalScript again;
            again.then(answer(texts, "Yes"));
            click(ed->rbStatusItems[rsReservation]);
            EXPECT_TRUE(again.done());
            afterUncancel = {
                InEditor(ed, status), InEditor(ed, log), ed->status(),
                InEditor(ed, QStringLiteral("select list(OPERATION) from (select OPERATION from "
                                            "JOR_HT_RESERVATION_LOG where RESERV_DT_ID = 9852 order by ID)"))};
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, (QStringList{text("doyouwishcancel"), text("armconfirmfc")}));
    EXPECT_EQ(afterCancel, (QVariantList{4, 1, 4}));
    EXPECT_EQ(afterUncancel.mid(0, 3), (QVariantList{1, 2, 1}));
    EXPECT_EQ(afterUncancel.value(3).toString(), QStringLiteral("4,1"));
    EXPECT_EQ(sql(QStringLiteral("select STATUS from JOR_HT_RESERVATION_DT where ID = 9852")).value(0).toInt(), 1);
    // This is the check that proves the rollback. The status would be 1 after the un-cancel as
    // well as before the cancel, but the two log rows seen inside the editor are gone once it
    // closes without OK.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_RESERVATION_LOG")).value(0).toInt(), 0);
}

// A check-in three hours before the planned start: refused by the date check, moved after
// "doearlyentry" with the room free; the guest gets his price type's services. Cancel in
// the date dialog changes nothing.
TEST_F(ReservationStatus, AnEarlyCheckInMovesTheStayAndCancelChangesNothing)
{
    reservation(9853, {{9853, id(9851), rsReservation}});
    // The service belongs to price type 1, the one reservation() gives its lines. Its count of 2
    // is the number expected among the guest's services after the check-in.
    sql(QStringLiteral(
        "insert into DIC_TYPE_PRICE_SERV (ID, TYPE_PRICE_ID, GOODS_ID, CNT, DAYS_VALID) values (9850, 1, "
        "9850, 2, 3)"));
    // Three hours before 14:00 is 11:00 on the same day, so the date entered lies before both the
    // planned start and the start of the accommodation.
    const QDateTime early = kStart.addSecs(-3 * 3600);
    QStringList texts, cancelled;
    QVariantList done, untouched;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9853, 9853, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(cancelled, "Yes"));
            // The first question is answered with Yes and only the date dialog is cancelled, so
            // the move is given up halfway. Status 1, an empty FACT_START and a stay still
            // starting at 14:00 show that nothing was written before the date was known.
            modal.then(enterDate(cancelled, QDateTime()));
            click(ed->rbStatusItems[rsAccommodation]);
            EXPECT_TRUE(modal.done());
            untouched = {
                ed->status(), ed->DataSource()->value(QStringLiteral("FACT_START")).isNull(),
                InEditor(ed, QStringLiteral("select DATE_START from JOR_HT_ACCOM where HD_ID = 9853")).toDateTime()};
        });
        // The same line is opened a second time, which also shows that the cancelled attempt left
        // it ready for a normal check-in.
        EditReservationLine(m, 9853, 9853, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(texts, "Yes"));
            modal.then(enterDate(texts, early));
            // Answers the question about the early entry. Yes moves the start of the accommodation
            // too, so FACT_START and DATE_START both end at 11:00.
            modal.then(answer(texts, "Yes"));
            click(ed->rbStatusItems[rsAccommodation]);
            EXPECT_TRUE(modal.done());
            done = {ed->status(), ed->DataSource()->value(QStringLiteral("FACT_START")).toDateTime(),
                    InEditor(ed, QStringLiteral("select DATE_START from JOR_HT_ACCOM where HD_ID = 9853")).toDateTime(),
                    InEditor(ed, QStringLiteral("select CNT from JOR_CLIENT_AVALIB_SERV where CLIENT_ID = 9851 and "
                                                "GOODS_ID = 9850"))
                        .toInt()};
            // Up to here the results were read inside the editor. OK commits them, which the
            // select after the run confirms from outside.
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(cancelled, (QStringList{text("accconfirm"), text("accfactdate")}));
    EXPECT_EQ(untouched, (QVariantList{rsReservation, true, kStart}));
    EXPECT_EQ(texts, (QStringList{text("accconfirm"), text("accfactdate"), text("doearlyentry")}));
    EXPECT_EQ(done, (QVariantList{rsAccommodation, early, early, 2}));
    // Saved with the line on OK.
    EXPECT_EQ(sql(QStringLiteral("select STATUS, FACT_START from JOR_HT_RESERVATION_DT where ID = 9853")),
              (QVariantList{rsAccommodation, early}));
}

// A check-out refused for unbilled services, a debt, or both, unless the user may check
// out anyway; a date other than today for a user who is no administrator; a key card
// still out.
TEST_F(ReservationStatus, ACheckOutIsRefusedUntilTheStayIsSettled)
{
    // 9854: the nights not billed; 9855: billed, and a posted cheque of the guest unpaid
    // (a debt); 9856: both; 9857: billed and nothing owed.
    reservation(9854, {{9854, id(9851), rsAccommodation}});
    reservation(9855, {{9855, id(9852), rsAccommodation}});
    reservation(9856, {{9856, id(9853), rsAccommodation}});
    reservation(9857, {{9857, id(9854), rsAccommodation}});
    // The nights of 9855 and 9857 are billed in a posted cheque of an organisation, which the
    // organisation has paid in full from a cash document of its own.
    for (int l : {9855, 9857}) {
        // The organisation's cheques get ids 100 above the line, 9955 and 9957, to stay clear of
        // the guests' cheques 9855 and 9856 below. The cheque line, the cash document and the
        // payment all carry 1000000, so the amount billed for the nights is covered in full.
        sql(QStringLiteral(
                "insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID, SUMM) values "
                "(:ID, :L, :N, 1, 0, 1, 0)"),
            {l + 100, l, QString::number(l + 100)});
        sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, SUM_) values (:ID, :C, :A, 1000000)"),
            {l + 100, l + 100, l});
        sql(QStringLiteral("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                           "CONTRAGENT_ID) values (:ID, :N, 0, 0, 1000000, 0, 1)"),
            {l + 100, QString::number(l + 100)});
        sql(QStringLiteral("execute procedure Z$HT_CHECK_PAY(0, :P, 1000000, 1000000, :C)"), {l + 100, l + 100});
    }
    // Each cheque puts 500 on the guest himself and is not paid. For 9855 the nights are billed
    // elsewhere, so only the debt remains; 9856 has no cheque line for its nights, so it is
    // refused for both reasons.
    for (auto [cheque, line, client] : {std::tuple{9855, 9855, 9852}, std::tuple{9856, 9856, 9853}})
        sql(QStringLiteral(
                "insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID, SUMM) values "
                "(:ID, :L, :N, 1, 2, :C, 500)"),
            {cheque, line, QString::number(cheque), client});
    // All five status rights are given, so the radio lets the cashier click check-out and the
    // refusal must come from the check of the stay. The right to check out anyway is not among
    // them.
    cashierRights(
        QStringLiteral("CAN_SET_STATE_0, CAN_SET_STATE_1, CAN_SET_STATE_2, CAN_SET_STATE_3, CAN_SET_STATE_4"));
    QStringList cashier, admin;
    QList<int> cashierStatus, adminStatus;
    KeysStillOut keys;
    {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            // Each of the three lines shows one message with OK and no question before it:
            // unbilled services for 9854, the debt for 9855 and the combined text for 9856.
            for (qlonglong l : {9854, 9855, 9856})
                EditReservationLine(m, l, l, [&](Editor* ed) {
                    ModalScript modal;
                    modal.then(answer(cashier, "OK"));
                    click(ed->rbStatusItems[rsOuster]);
                    EXPECT_TRUE(modal.done());
                    cashierStatus << ed->status();
                });
            EditReservationLine(m, 9857, 9857, [&](Editor* ed) {
                ModalScript modal;
                modal.then(answer(cashier, "Yes"));
                modal.then(enterDate(cashier, QDateTime(QDate::currentDate().addDays(-1), QTime(11, 0))));
                modal.then(answer(cashier, "OK"));
                click(ed->rbStatusItems[rsOuster]);
                EXPECT_TRUE(modal.done());
                cashierStatus << ed->status();
            });
        });
        runAs(QStringLiteral("cashier"));
        EXPECT_TRUE(script.done());
    }
    {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            // The administrator may check out with services unbilled: the question comes.
            EditReservationLine(m, 9854, 9854, [&](Editor* ed) {
                ModalScript modal;
                // Reaching the question is the point here, since the cashier got a refusal for the
                // same line. No keeps the guest staying.
                modal.then(answer(admin, "No"));
                click(ed->rbStatusItems[rsOuster]);
                EXPECT_TRUE(modal.done());
                adminStatus << ed->status();
            });
            SetHotelControlHelper(&keys);
            EditReservationLine(m, 9857, 9857, [&](Editor* ed) {
                ModalScript modal;
                modal.then(answer(admin, "OK"));
                click(ed->rbStatusItems[rsOuster]);
                EXPECT_TRUE(modal.done());
                adminStatus << ed->status();
            });
            // Takes the helper away again before the program goes on to close.
            SetHotelControlHelper(nullptr);
        });
        runAs(QStringLiteral("admin"));
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(cashier, (QStringList{text("ousternotfixedcc"), text("oustersaldopresent"), text("ousteroutall"),
                                    text("outconfirm"), text("outfactdate"), text("cantsetnotcurrentdate")}));
    EXPECT_EQ(cashierStatus, (QList<int>{2, 2, 2, 2}));
    EXPECT_EQ(admin, (QStringList{text("outconfirm"), text("hcnotreturnedkey")}));
    EXPECT_EQ(adminStatus, (QList<int>{2, 2}));
    // Reads from outside the editors that no line of the tests' id range was left checked out by
    // any of the five attempts.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_RESERVATION_DT where STATUS = 3 and ID between 9850 and "
                                 "9899"))
                  .value(0)
                  .toInt(),
              0);
}

// A group of three reserved lines and one staying guest: Canceled cancels exactly the
// three. A group check-in in which one line's stay starts after the date entered: that
// line stays reserved and its refusal shows once; the others are checked in.
TEST_F(ReservationStatus, AGroupMovesTogetherAlongItsRule)
{
    reservation(9858, {{9858, id(9851), rsReservation},
                       {9859, id(9852), rsReservation},
                       {9860, id(9853), rsReservation},
                       {9861, id(9854), rsAccommodation}});
    reservation(9862,
                {{9862, id(9851), rsReservation}, {9863, id(9852), rsReservation}, {9864, id(9853), rsReservation}});
    // 9864's stay starts a day later than the others.
    sql(QStringLiteral("update JOR_HT_ACCOM set DATE_START = :S where ID = 9864"), {kStart.addDays(1)});
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set PLAN_START_DATE = null where ID = 9864"));
    QStringList cancelTexts, checkInTexts;
    QString cancelled, checkedIn;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9858, 9858, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsGroups);
            // Lets the pending events run, so the page just switched to is laid out before it is
            // captured and clicked.
            QTest::qWait(20);
            shot(ed, QStringLiteral("hotel_reservation_group_status.png"));
            ModalScript modal;
            // One answer serves the whole group: the question is asked once, not for each of the
            // three lines.
            modal.then(answer(cancelTexts, "Yes"));
            click(ed->rgGroupStatusItems[rsCanceled]);
            EXPECT_TRUE(modal.done());
            cancelled = InEditor(ed, QStringLiteral("select list(ID || ':' || STATUS) from (select ID, STATUS from "
                                                    "JOR_HT_RESERVATION_DT where HD_ID = 9858 order by ID)"))
                            .toString();
        });
        EditReservationLine(m, 9862, 9862, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsGroups);
            QTest::qWait(20);
            ModalScript modal;
            modal.then(answer(checkInTexts, "Yes"));
            // 15:00 on the 1st of March is after the 14:00 start of 9862 and 9863 but before the
            // start of 9864 a day later. Two lines can therefore take the date and one cannot.
            modal.then(enterDate(checkInTexts, kStart.addSecs(3600)));
            modal.then(answer(checkInTexts, "OK"));
            click(ed->rgGroupStatusItems[rsAccommodation]);
            EXPECT_TRUE(modal.done());
            QTest::qWait(50);
            // F marks a line with an actual arrival and a dash one without. The refused line must
            // read 9864:1:-, so neither its status nor its arrival may have been touched.
            checkedIn = InEditor(ed, QStringLiteral("select list(ID || ':' || STATUS || ':' || iif(FACT_START is null, "
                                                    "'-', 'F')) from (select ID, STATUS, FACT_START from "
                                                    "JOR_HT_RESERVATION_DT where HD_ID = 9862 order by ID)"))
                            .toString();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(cancelTexts, QStringList{text("doyouwishcancelall")});
    // The staying guest on 9861 keeps status 2, as the group rule does not allow a cancel from
    // there.
    EXPECT_EQ(cancelled, QStringLiteral("9858:4,9859:4,9860:4,9861:2"));
    EXPECT_EQ(checkInTexts, (QStringList{text("accconfirm"), text("accfactdate"), text("htfactbeforeaccom")}));
    EXPECT_EQ(checkedIn, QStringLiteral("9862:2:F,9863:2:F,9864:1:-"));
}

// A new reservation tells the guest by SMS: the template's placeholders filled in any
// letter case, an unknown one left as written; the gateway gets each text once, also when
// it answers late, and a gateway that fails is not asked again.
TEST_F(ReservationStatus, ANewReservationSendsTheGuestOneFilledSms)
{
    using Emu = tarvik::emulators::HttpServiceEmulator;
    Emu gateway{false};
    // Atomic because the gateway may call the handler on a thread other than the test's. The count
    // decides the reply, so the order of the two lines below matters: 9865 meets the slow answer
    // and 9866 the failure.
    std::atomic<int> calls{0};
    gateway.setHandler([&calls](const Emu::Request&) {
        // The first answer comes late, the second is a failure.
        if (++calls == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return Emu::Reply{200, "<response><status>OK</status></response>", "text/xml"};
        }
        return Emu::Reply{500, "busy", "text/plain"};
    });
    reservation(9865, {{9865, id(9851), rsPreparation}});
    reservation(9866, {{9866, id(9852), rsPreparation}});
    // The number is built from the phone's id: 9865 % 100 is 65, so NUM_TEL is 1112265 and, with
    // the code 38050 in front, the SMS goes to 380501112265.
    for (auto [phone, client] : {std::pair{9865, 9851}, std::pair{9866, 9852}})
        sql(QStringLiteral(
                "insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (:ID, 0, "
                ":C, :C, '38050', :N)"),
            {phone, client, client, QStringLiteral("11122%1").arg(phone % 100)});
    wsOption(QStringLiteral("HT_SEND_SMS_RESERV"), QStringLiteral("1"));
    wsOption(QStringLiteral("SMS_SERVICE_TYPE"), QStringLiteral("1"));
    wsOption(QStringLiteral("SMS_SERVICE_URL"), gateway.baseUrl() + QStringLiteral("/xml/"));
    wsOption(QStringLiteral("SMS_SERVICE_USER"), QStringLiteral("club"));
    wsOption(QStringLiteral("SMS_SERVICE_PASSWORD"), QStringLiteral("sms-Secret-9"));
    wsOption(QStringLiteral("SMS_SERVICE_FROM"), QStringLiteral("Hotel"));
    // The placeholders are written in lower, upper and mixed case on purpose. NOSUCH names no
    // field and has to arrive at the gateway with its brackets.
    sql(QStringLiteral("insert into SEC_WS_OPTIONS_EX (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                       "'HT_SEND_SMS_RESERV_TEXT', 'Шановна [surname], бронювання [NUM] з [Date_Start]. [NOSUCH]')"));
    QStringList texts;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        for (qlonglong l : {9865, 9866})
            EditReservationLine(m, l, l, [&](Editor* ed) {
                ModalScript modal;
                modal.then(answer(texts, "Yes"));
                click(ed->rbStatusItems[rsReservation]);
                EXPECT_TRUE(modal.done());
                EXPECT_EQ(ed->status(), rsReservation);
            });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, (QStringList{text("armconfirm"), text("armconfirm")}));
    const auto sent = gateway.requests();
    // Two lines must give exactly two requests: a third would mean that the late or the failed one
    // was sent again. It is an assertion that ends the test because the lines below index both
    // entries.
    ASSERT_EQ(sent.size(), 2u);
    // The row of closing brackets is one from [NOSUCH] followed by the two that end the CDATA
    // section.
    EXPECT_TRUE(QString::fromUtf8(sent[0].body)
                    .contains(QStringLiteral("<to><![CDATA[380501112265]]></to><text><![CDATA[Шановна Бондар9851, "
                                             "бронювання Б-9865 з 01.03.2026 14:00. [NOSUCH]]]></text>")))
        << sent[0].body.toStdString();
    EXPECT_TRUE(QString::fromUtf8(sent[1].body).contains(QStringLiteral("Шановна Бондар9852, бронювання Б-9866")));
}

// A check-out after the planned end: "dolateexit" moves the stay's end, and the guest gets
// the workstation's mail, filled from his card, with its attachment.
TEST_F(ReservationStatus, ALateCheckOutMovesTheStayAndMailsTheGuest)
{
    tarvik::emulators::SmtpEmulator smtp(tarvik::emulators::SmtpEmulator::Security::Plain);
    QTemporaryDir dir;
    const QString attachment = dir.filePath(QStringLiteral("rules.txt"));
    {
        QFile f(attachment);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Check-out rules");
    }
    reservation(9867, {{9867, id(9851), rsAccommodation}});
    // The name is changed to Latin letters because the message is later searched as raw bytes.
    // Text outside ASCII could travel encoded, and the search would not find it.
    sql(QStringLiteral("update DIC_CLIENT set EMAIL = 'guest@example.org', CODE_NAME = 'Bondar I.' where ID = 9851"));
    // The nights are billed to an organisation, so neither unbilled services nor a debt of the
    // guest holds up the check-out, and the three expected dialogs are the only ones.
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID, SUMM) values "
                       "(9867, 9867, '9867', 1, 0, 1, 0)"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, SUM_) values (9867, 9867, 9867, 1000000)"));
    wsOption(QStringLiteral("USE_HT_OUTCOMING_SEND_EMAIL"), QStringLiteral("1"));
    wsOption(QStringLiteral("HT_OUTCOMING_HOST"), QStringLiteral("127.0.0.1"));
    wsOption(QStringLiteral("HT_OUTCOMING_PORT"), QString::number(smtp.port()));
    wsOption(QStringLiteral("HT_OUTCOMING_MAIL_FROM"), QStringLiteral("desk@example.org"));
    wsOption(QStringLiteral("HT_OUTCOMING_MAIL_THEME"), QStringLiteral("Thank you"));
    wsOption(QStringLiteral("HT_OUTCOMING_ATTACHMENT"), attachment);
    sql(QStringLiteral("insert into SEC_WS_OPTIONS_EX (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                       "'HT_OUTCOMING_MESSAGE', 'Goodbye, [code_name]!')"));
    // The check-out is late only if today at 11:00 is after kStop, the 4th of March 2026 at 12:00.
    // Today's date is used as the actual one.
    const QDateTime out(QDate::currentDate(), QTime(11, 0));
    QStringList texts;
    QVariantList after;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9867, 9867, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(texts, "Yes"));
            modal.then(enterDate(texts, out));
            modal.then(answer(texts, "Yes"));
            click(ed->rbStatusItems[rsOuster]);
            EXPECT_TRUE(modal.done());
            // Yes to the late exit question moves the end of the accommodation, so FACT_STOP and
            // DATE_STOP both hold the entered time and no longer the planned end.
            after = {
                ed->status(), ed->DataSource()->value(QStringLiteral("FACT_STOP")).toDateTime(),
                InEditor(ed, QStringLiteral("select DATE_STOP from JOR_HT_ACCOM where HD_ID = 9867")).toDateTime()};
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
            // Waits up to ten seconds for the mail while the program is still running. qWaitFor
            // keeps processing events meanwhile, so a delivery that depends on the event loop can
            // finish.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !smtp.messages().empty(); }, 10000));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, (QStringList{text("outconfirm"), text("outfactdate"), text("dolateexit")}));
    EXPECT_EQ(after, (QVariantList{rsOuster, out, out}));
    EXPECT_EQ(sql(QStringLiteral("select STATUS, FACT_STOP from JOR_HT_RESERVATION_DT where ID = 9867")),
              (QVariantList{rsOuster, out}));
    const auto mails = smtp.messages();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, QList<QByteArray>{"guest@example.org"});
    EXPECT_TRUE(mails[0].data.contains("Goodbye, Bondar I.!")) << mails[0].data.toStdString();
    EXPECT_TRUE(mails[0].data.contains("rules.txt"));
    // The attachment may arrive as base64 or as plain text, and both are accepted. Its 15 bytes
    // make 20 base64 characters, short enough that no line break can split the searched text.
    EXPECT_TRUE(mails[0].data.contains(QByteArray("Check-out rules").toBase64()) ||
                mails[0].data.contains("Check-out rules"));
}

// A card read at the workstation's reader for a guest of the line: a card another client
// holds moves to the guest only after "confdelothersametmpuid"; No leaves both as they
// were.
TEST_F(ReservationStatus, AGuestsCardHeldByAnotherClientMovesOnlyAfterTheQuestion)
{
    tarvik::test::SerialDevice reader;
    {
        QFile ini(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[ComPorts]\nCOM5=" + QByteArray::fromStdString(reader.devicePath()) + "\n");
    }
    sql(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM) "
                       "values (9850, 1, 1, 0, 1, 5)"));
    reservation(9868, {{9868, id(9851), rsReservation}});
    // Client 9852 is a guest on the line while the line's own client is 9851, so the card must go
    // to the guest selected in the grid. The card's present holder, 9853, is not on the line at
    // all.
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9868, 9868, 9852)"));
    sql(QStringLiteral("update DIC_CLIENT set UID_TEMP = 'K0077' where ID = 9853"));
    QStringList texts;
    QList<QVariantList> held;
    bool writable = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9868, 9868, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsGuest);
            QTest::qWait(20);
            writable = ed->acWriteUID->isEnabled();
            // No has to come first: Yes takes the card from 9853, and there would be no other
            // holder left to ask about.
            for (const char* button : {"No", "Yes"}) {
                ModalScript modal;
                // The reader dialog comes first and the question about the other holder second.
                // The client's name shown by the reader is recorded too, so texts proves that the
                // card is being written for 9852.
                modal.then([&](QWidget* w) {
                    auto* card = qobject_cast<devices::TfCOM_READ_EDITOR*>(w);
                    if (!card) {
                        texts << QStringLiteral("not the card reader");
                        static_cast<QDialog*>(w)->reject();
                        return;
                    }
                    texts << card->lCodeName_NTR->text();
                    // A reader that types into the keyboard, then Enter.
                    QTest::keyClicks(card, QStringLiteral("K0077"));
                    QTest::keyClick(card, Qt::Key_Return);
                });
                modal.then(answer(texts, button));
                ed->acWriteUID->trigger();
                EXPECT_TRUE(modal.done());
                // Records the guest's card, the other client's card and the grid's state column.
                // After No they are null, K0077 and 0; after Yes K0077, null and 1, so the card
                // never belongs to both.
                held << QVariantList{InEditor(ed, QStringLiteral("select UID_TEMP from DIC_CLIENT where ID = 9852")),
                                     InEditor(ed, QStringLiteral("select UID_TEMP from DIC_CLIENT where ID = 9853")),
                                     ed->dbgGuests->qr()->value(QStringLiteral("STATE_HID"))};
            }
            EXPECT_TRUE(ed->acClearUID->isEnabled());
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(writable);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Бондар 9852"), text("confdelothersametmpuid"),
                                  QStringLiteral("Бондар 9852"), text("confdelothersametmpuid")}));
    EXPECT_EQ(held, (QList<QVariantList>{{QVariant(), QStringLiteral("K0077"), 0},
                                         {QStringLiteral("K0077"), QVariant(), 1}}));
}

// A room card for a staying guest from the Cards page: the encoder writes the guest card
// for the room's lock number and the stay's dates, the log shows it (card code 0 from
// here); without an encoder the desk is told the card could not be written; a guest who
// has left gets none.
TEST_F(ReservationStatus, TheCardsPageWritesTheGuestsRoomCardAndListsIt)
{
    reservation(9869, {{9869, id(9851), rsAccommodation}});
    reservation(9870, {{9870, id(9852), rsOuster}});
    // The room may already have a lock number, so the row is matched by ROOM_ID and overwritten.
    // Room 8461 is the one reservation() uses, and 102 is the number expected on the card.
    sql(QStringLiteral(
        "update or insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) values (8461, 102) matching (ROOM_ID)"));
    tarvik::test::EncoderState encoder;
    QStringList texts;
    int listed = -1, listedAfterFailure = -1;
    // Starts as true, the opposite of the expected value, so the test fails if the second editor
    // is never opened.
    bool enabledForOuster = true;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9869, 9869, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsCards);
            QTest::qWait(20);
            // The factory makes a new emulator on request, and all of them record into the same
            // encoder state. It holds that state by reference, so it is replaced by an empty
            // factory below while the state still exists.
            SetLockCardEncoderFactory([&encoder] { return std::make_unique<tarvik::test::EncoderEmulator>(encoder); });
            QTest::mouseClick(ed->bbCreateUserCard, Qt::LeftButton);
            listed = ed->frCardLog->RecordCount();
            shot(ed, QStringLiteral("hotel_reservation_cards.png"));
            SetLockCardEncoderFactory({});
            // Only the second click needs a script: the first write succeeds without a dialog,
            // while the one without an encoder has to be confirmed with OK.
            ModalScript modal;
            modal.then(answer(texts, "OK"));
            QTest::mouseClick(ed->bbCreateUserCard, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            // Still one entry, so a card that could not be written is not listed as issued.
            listedAfterFailure = ed->frCardLog->RecordCount();
        });
        EditReservationLine(m, 9870, 9870, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsCards);
            QTest::qWait(20);
            enabledForOuster = ed->bbCreateUserCard->isEnabled();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The call starts with the lock number 102, then the start as 20260301 and 1400 and the end as
    // 20260304 and 1200, which are kStart and kStop. Comparing the whole list also proves that the
    // encoder was called once.
    EXPECT_EQ(encoder.calls, QStringList{QStringLiteral(
                                 "InterGH_TarjetaUsuario(102|20260301|1400|20260304|1200|0|0|0|000000000|1|0||D|1|)")});
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(listedAfterFailure, 1);
    EXPECT_EQ(texts, QStringList{text("cantcreatecard")});
    EXPECT_FALSE(enabledForOuster);
    // Logged at once, in a transaction of its own.
    EXPECT_EQ(sql(QStringLiteral("select TYPE_CARD, CARD_CODE, CLIENT_ID, ROOM_ID, DATE_FROM, DATE_TO from "
                                 "CFG_OMNITEC_LOG")),
              (QVariantList{1, 0, 9851, 8461, kStart, kStop}));
}

} // namespace
