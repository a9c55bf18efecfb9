// Creating cheques and the operations on them, on a database built from db/ with FP81
// devices on pseudo-terminals for the customer displays; windows offscreen.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/window_services.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// SetUp inserts rows for the folder, subdivision, shift and client, while kWaiter only goes into
// the session. A cheque made by CreateCheque is expected to carry all five ids.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 2, kDefaultClient = 50;

// The session, the main dialogs, the grid sources and the front cheque are reached through global
// functions and outlive a test. SetUp fills them and TearDown puts them back; whatever else a test
// changes there, such as the user id or the code entry window, it has to restore itself.
class ChequeOps : public FiscalFixture {
protected:
    // setMainDialogs receives the address of this member, so TearDown sets it to null before the
    // fixture goes away.
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT_TEMPLATE> window;

    // The base comes first because it provides the options, the connection and exec used right
    // after it. The window is created last, when the session, the options and the rows are in
    // place.
    void SetUp() override
    {
        FiscalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(kWaiter));
        FrontSubdivisionID() = kSubdivision;
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(kFolder)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(kShift), id(kSubdivision)});
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Guest')", {id(kDefaultClient)});
        exec("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = :C", {id(kDefaultClient)});
        option(QStringLiteral("DEF_PATH_CHECKS"), QString::number(kFolder));
        window = std::make_unique<TfFRONT_TEMPLATE>();
        window->setObjectName(QStringLiteral("fFRONT_TEST"));
    }
    // Undoes SetUp from the end: the window goes while the dialogs, the sources and the connection
    // it was built on are still set, and the base goes last.
    void TearDown() override
    {
        window.reset();
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        // A test that never called EnsureFrontCheck may have no front cheque, hence the test for
        // null. Setting id 0 keeps the next test from starting on this test's cheque.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        FiscalFixture::TearDown();
    }
    // Cheques of the front's subdivision (the demo has cheques of its own).
    int cheques() { return value("select count(*) from JOR_CHECKS where SUBDIVISION_ID = :S", {id(kSubdivision)}).toInt(); }
    void addTable(std::int64_t tableId, const char* name)
    {
        exec("insert into DIC_TABLES (ID, NAME) values (:ID, :N)", {id(tableId), QString::fromLatin1(name)});
    }
    // Answers the table list from inside a ModalScript step. A failed ASSERT leaves just this
    // function, so an unexpected window is reported and nothing in it is pressed. The row counts
    // from 0, so 1 selects "Table 2"; with -1 the selection stays as it is.
    static void pressInList(QWidget* w, const char* button, int row = -1)
    {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr) << "the table list";
        if (row >= 0)
            list->dbgSelect->selectRow(row);
        list->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

// Runs CreateCheque once per row of a case table. In the cases below TABLE_REQUIRED 0 asks for no
// table, 1 refuses a cheque without one, 2 asks but accepts a cancelled list, and 3 ends without a
// cheque and without a window. Each cheque created must add one blank text to both displays.
TEST_F(ChequeOps, ANewChequeFollowsTheTableRequirementAndClearsEveryCustomerDisplay)
{
    Fp81Emulator& bar = emulatorOnCom(3);
    Fp81Emulator& kitchen = emulatorOnCom(4);
    addDevice(81, 8, 3);
    addDevice(82, 8, 4);
    linkCentre(100, 81);
    linkCentre(200, 82);
    linkCentre(300, 0);  // a centre without a device
    // Counts the transcript lines that begin with the prefix: rfind with position 0 can match
    // nowhere but at the start of the line.
    auto indicates = [](Fp81Emulator& e) {
        const auto t = e.transcript();
        return std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("indicate;;;", 0) == 0; });
    };

    // Names what the script does in the windows that come up. None queues no step at all, for the
    // cases where no window is expected.
    enum class Answer { None, Cancel, Second, Guests4, CancelThenGuests4 };
    // The first four fields set up a case, the last three are what it must give. For a refused
    // cheque table and guests are not looked at, because the loop moves on before the row is read.
    struct Case {
        int tableRequired;
        bool askGuests;
        int tables;
        Answer answer;
        bool created;
        std::int64_t table;  // 0: none
        int guests;
    };
    // Take {2, false, 2, Second, true, 12, 1}: the list offers tables 11 and 12, row 1 is
    // confirmed, so the cheque gets table 12, and as the guests are not asked it has 1.
    const Case cases[] = {
        {0, true, 2, Answer::None, true, 0, 1},      // no table, and the guests are not asked
        {1, true, 1, Answer::Guests4, true, 11, 4},  // one table taken unseen, then the guests
        {1, false, 2, Answer::Cancel, false, 0, 0},  // no table: no cheque, no message
        {2, false, 2, Answer::Cancel, true, 0, 1},   // a cheque without a table
        {2, true, 2, Answer::CancelThenGuests4, true, 0, 4},  // no table chosen, the guests still asked
        {2, false, 2, Answer::Second, true, 12, 1},
        {3, false, 2, Answer::None, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "TABLE_REQUIRED " << c.tableRequired << ", tables " << c.tables);
        // Only the tables start afresh in each case. Cheques and display transcripts pile up over
        // the loop, so the checks compare with counts taken just before the call.
        exec("delete from DIC_TABLES");
        addTable(11, "Table 1");
        if (c.tables > 1)
            addTable(12, "Table 2");
        option(QStringLiteral("TABLE_REQUIRED"), QString::number(c.tableRequired));
        option(QStringLiteral("FRONT_ASK_PERS_CNT"), c.askGuests ? QStringLiteral("1") : QStringLiteral("0"));
        const int before = cheques();
        const auto barBefore = indicates(bar), kitchenBefore = indicates(kitchen);
        // The answers are queued before CreateCheque runs, because its windows are modal and have
        // to be answered while the call is still going on.
        ModalScript script;
        switch (c.answer) {
        case Answer::Cancel: script.then([](QWidget* w) { pressInList(w, "btCancel"); }); break;
        case Answer::Second: script.then([](QWidget* w) { pressInList(w, "btOK", 1); }); break;
        // The steps are played in the order they are queued: first the cancelled table list, then,
        // through the fallthrough, the number pad.
        case Answer::CancelThenGuests4:
            script.then([](QWidget* w) { pressInList(w, "btCancel"); });
            [[fallthrough]];
        case Answer::Guests4:
            // The pad must be the next window. Digit 4 and OK give the 4 guests expected in
            // PERS_CNT.
            script.then([](QWidget* w) {
                auto* pad = qobject_cast<TfNUM_PAD*>(w);
                ASSERT_NE(pad, nullptr);
                pad->btDigits[4]->click();
                pad->btOk->click();
            });
            break;
        case Answer::None: break;
        }
        std::int64_t newId = 0;
        EXPECT_EQ(window->CreateCheque(newId), c.created);
        EXPECT_TRUE(script.done()) << "every window the case expects came up";
        EXPECT_EQ(cheques(), before + (c.created ? 1 : 0));
        // A refusal leaves the bar display alone, and there is no new row to read, so the case
        // ends here.
        if (!c.created) {
            EXPECT_EQ(indicates(bar), barBefore);
            continue;
        }
        // The values come in the order of the select list: 0 is GRP_ID, 3 SHIFTS_ID, 7 TABLE_ID,
        // 10 PERS_CNT. A column added in the middle shifts every index after it.
        TParams row;
        SqlSelectRow(QStringLiteral("select GRP_ID, NUM, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, "
                                    "TABLE_ID, CALL_CENTER_DOC_ID, DATE_TIME, PERS_CNT from JOR_CHECKS where ID = :ID"),
                     {id(newId)}, row);
        EXPECT_EQ(row.value(0).toLongLong(), kFolder);
        EXPECT_FALSE(row.value(1).toString().isEmpty()) << "a number from the numbering";
        EXPECT_EQ(row.value(2).toInt(), 0);
        EXPECT_EQ(row.value(3).toLongLong(), kShift);
        EXPECT_EQ(row.value(4).toLongLong(), kWaiter);
        EXPECT_EQ(row.value(5).toLongLong(), kSubdivision);
        EXPECT_EQ(row.value(6).toLongLong(), kDefaultClient);
        // A null TABLE_ID is turned into 0, the value that stands for no table in the cases.
        EXPECT_EQ(row.value(7).isNull() ? 0 : row.value(7).toLongLong(), c.table);
        EXPECT_TRUE(row.value(8).isNull());
        EXPECT_FALSE(row.value(9).isNull());
        EXPECT_EQ(row.value(10).toInt(), c.guests);
        EXPECT_EQ(indicates(bar), barBefore + 1) << "one empty text per device";
        EXPECT_EQ(indicates(kitchen), kitchenBefore + 1);
    }
    // Checked once for the whole run: no case, the refused ones included, may leave a message for
    // the operator.
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
}

// Three refusals, each with one thing missing and the others in order, so that each shows its own
// reason. The first two tell the user, the third is silent.
TEST_F(ChequeOps, CreationRefusesWithoutFolderOrShiftAndWithoutTheRight)
{
    option(QStringLiteral("TABLE_REQUIRED"), QStringLiteral("0"));
    // gen_id with a step of 0 reads the generator without moving it, so the same query later shows
    // whether an id was used up.
    const qlonglong generator = value("select gen_id(GEN_JOR_CHECKS_ID, 0) from RDB$DATABASE").toLongLong();
    std::int64_t newId = 0;

    ModalScript script;
    script.okMessage();
    option(QStringLiteral("DEF_PATH_CHECKS"), QStringLiteral("0"));
    EXPECT_FALSE(window->CreateCheque(newId));
    EXPECT_EQ(value("select gen_id(GEN_JOR_CHECKS_ID, 0) from RDB$DATABASE").toLongLong(), generator)
        << "no id is taken";

    // The folder is valid again and the only shift is closed, so the second refusal can come from
    // the shift alone.
    option(QStringLiteral("DEF_PATH_CHECKS"), QString::number(kFolder));
    exec("update JOR_SHIFTS set DT_STOP = current_timestamp");
    script.okMessage();
    EXPECT_FALSE(window->CreateCheque(newId));
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 2);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("defpathchequesnull")));
    EXPECT_TRUE(script.messages[1].contains(GetMessageText(QStringLiteral("noopenedshifts"))))
        << script.messages[1].toStdString();
    EXPECT_EQ(cheques(), 0);

    exec("update JOR_SHIFTS set DT_STOP = null");
    // An administrator would pass, so the flag is dropped before user 3 tries. The fixture's
    // TearDown resets the flag but not the user id, which is why user 1 is set again below.
    CurrentSession().setIsAdmin(false);
    CurrentSession().setUserID(3);
    EXPECT_FALSE(window->CreateCheque(newId)) << "no right, no message";
    CurrentSession().setUserID(1);
    EXPECT_EQ(cheques(), 0);
}

// The limit is 2. Client 60 has open cheques 1 and 2 here and cheque 4 in subdivision 6, so giving
// him cheque 3 would make a third one here.
TEST_F(ChequeOps, AClientHasNoMoreOpenChequesInTheSubdivisionThanAllowed)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (60, 'Regular')");
    for (int c : {1, 2, 3})
        exec("insert into JOR_CHECKS (ID, SUBDIVISION_ID, CLIENT_ID) values (:ID, :S, :C)",
             {id(c), id(kSubdivision), id(c == 3 ? kDefaultClient : 60)});
    exec("insert into JOR_CHECKS (ID, SUBDIVISION_ID, CLIENT_ID) values (4, 6, 60)");  // another subdivision
    option(QStringLiteral("MAX_CHECKS_ONE_CLIENT"), QStringLiteral("2"));
    // SetClient works on the current front cheque, so cheque 3 is made current first.
    EnsureFrontCheck().SetCurrID(3);
    try {
        window->SetClient(60);
        ADD_FAILURE() << "the third open cheque of the client was allowed";
    } catch (const UFBException& e) {
        EXPECT_EQ(e.message(), GetMessageText(QStringLiteral("maxclientcheckscnt")));
    }
    // The refusal comes before anything is stored: the cheque keeps its client.
    EXPECT_EQ(value("select CLIENT_ID from JOR_CHECKS where ID = 3").toLongLong(), kDefaultClient);

    // Plain SQL gets past the limit, and the refresh lets the front cheque see client 60, so that
    // the next call really changes the client back to the default one.
    exec("update JOR_CHECKS set CLIENT_ID = :C where ID = 3", {id(60)});
    FrontCheck()->RefreshCheckData();
    window->SetClient(kDefaultClient);  // the default client is never limited
    // With cheque 1 closed client 60 has one open cheque left, number 2. Cheque 3 becomes his
    // second, which the limit of 2 allows.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = 1");
    window->SetClient(60);
    EXPECT_EQ(FrontCheck()->ClientID(), 60) << "a closed cheque does not count, and the cheque is reloaded";
}

// Mind the codes: CARD-60 belongs to the default client, whose id is 50, and CARD-61 to the client
// with id 60.
TEST_F(ChequeOps, ClientByCardTableChangesAndTheWaitersHandOver)
{
    exec("update DIC_CLIENT set UID = 'CARD-60' where ID = :D", {id(kDefaultClient)});
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (60, 'Regular', 'CARD-61')");
    // A keyboard-wedge reader that adds nothing to the code.
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, SCAN_PREFIX, SCAN_POSTFIX) values (1, :WS, 0, '', '')",
         {id(kWs)});
    // Replaces the window that waits for a card, so each call gets its code at once. The
    // replacement is global and is removed with an empty function when the card part is over.
    setCodeEntryWindow([](QWidget*, bool) { return QStringLiteral("CARD-61"); });
    EXPECT_EQ(window->GetClient(kDefaultClient, false, false).toLongLong(), 60);
    option(QStringLiteral("FRONT_AUTO_CORRECT_INDIVIDUAL"), QStringLiteral("1"));
    EXPECT_EQ(window->GetClient(60, false, false).toLongLong(), kDefaultClient) << "the own client again: the default";
    setCodeEntryWindow([](QWidget*, bool) { return QStringLiteral("CARD-60"); });
    EXPECT_EQ(window->GetClient(kDefaultClient, false, false).toLongLong(), 0) << "the default client again: none";
    setCodeEntryWindow({});

    exec("insert into JOR_CHECKS (ID, SUBDIVISION_ID, TABLE_ID, EMPLOYEE_ID) values (8, 5, -4, :E)", {id(kWaiter)});
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (9, 'Second waiter')");
    EnsureFrontCheck().SetCurrID(8);
    // The number is changed behind the front cheque's back. If SetTable returned early for a
    // negative table without reloading, GetNum would still give the old number.
    exec("update JOR_CHECKS set NUM = 'changed' where ID = 8");
    window->SetTable(11);
    EXPECT_EQ(value("select TABLE_ID from JOR_CHECKS where ID = 8").toLongLong(), -4) << "a negative table stays";
    EXPECT_EQ(FrontCheck()->GetNum(), QStringLiteral("changed")) << "but the cheque is reloaded";

    // Without a table the cheque takes table 11 with no question. The change from 11 to 12 is
    // asked about, and No keeps 11.
    exec("update JOR_CHECKS set TABLE_ID = null where ID = 8");
    FrontCheck()->RefreshCheckData();
    window->SetTable(11);
    EXPECT_EQ(FrontCheck()->TableID(), 11);
    ModalScript script;
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("No"))->click(); });  // change the table?
    window->SetTable(12);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(FrontCheck()->TableID(), 11);

    // An open cheque passes to employee 9. Once it is closed, handing it back to employee 2 is
    // refused with a message and 9 stays.
    window->TransferCheque(8, 9);
    EXPECT_EQ(value("select EMPLOYEE_ID from JOR_CHECKS where ID = 8").toLongLong(), 9);
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = 8");
    script.okMessage();
    window->TransferCheque(8, kWaiter);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains(GetMessageText(QStringLiteral("checkisclosed"))))
        << script.messages[0].toStdString();
    EXPECT_EQ(value("select EMPLOYEE_ID from JOR_CHECKS where ID = 8").toLongLong(), 9);
}

// The same return is run twice on cheque 20: first with a fiscal device that cannot be reached,
// then without fiscal goods. The count of return bills has to go from 0 to 0 and then to 1.
TEST_F(ChequeOps, AFailingFiscalReturnLeavesNoReturnBill)
{
    // Goods of centre 100 on a device whose port leads nowhere: the fiscal return fails.
    mapCom(9, "/nonexistent/tty-of-no-device");
    addDevice(81, 8, 9);
    linkCentre(100, 81);
    addPriceGroup(1, 100, 1);
    addGoods(10, QStringLiteral("Wine"));
    exec("insert into JOR_CHECKS (ID, NUM, SUBDIVISION_ID, DOC_STATE) values (20, '20', 5, 1)");
    // Two at 15 make 30, the sum of the return bill below.
    addLine(1, 20, 10, 2, units(15), 1);
    EnsureFrontCheck().SetCurrID(20);
    auto returns = [&] {
        return value("select count(*) from JOR_CASH where DOC_TYPE_ID = 1 and DESCR = 'return'").toInt();
    };
    window->acReturnExecute();
    EXPECT_EQ(returns(), 0) << "rolled back";
    EXPECT_FALSE(op.shown.isEmpty()) << "the dispatcher said why";

    exec("delete from CFG_WS_CENTER_RESP_MERCHANTS");  // no fiscal goods: the bill alone
    window->acReturnExecute();
    EXPECT_EQ(returns(), 1);
    EXPECT_EQ(value("select DOC_SUM from JOR_CASH where DESCR = 'return'").toDouble(), 30.0);
    // The test records no payment for the cheque, so the return alone takes the paid sum from 0 to
    // -30.
    EXPECT_DOUBLE_EQ(GetPayedSum(20), -30.0) << "the money went back against the cheque";
}

// A card is either temporary, in UID_TEMP, or permanent, in UID. The steps build on each other:
// T-1 is bound to client 60, T-2 moves from client 61 to a new client and is then taken back, and
// P-1 gives the cheque to client 61.
TEST_F(ChequeOps, ClientCardsAreBoundTakenBackAndMoveTheCheque)
{
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, SCAN_PREFIX, SCAN_POSTFIX) values (1, :WS, 0, '', '')",
         {id(kWs)});
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (60, 'Regular')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID_TEMP, UID) values (61, 'Other', 'T-2', 'P-1')");
    exec("insert into JOR_CHECKS (ID, SUBDIVISION_ID, CLIENT_ID) values (8, 5, 60)");
    EnsureFrontCheck().SetCurrID(8);
    QString card;
    // The card is captured by reference, so each step just sets the variable before its click. It
    // is a local, so the function must be removed before the test ends.
    setCodeEntryWindow([&](QWidget*, bool) { return card; });
    // Returns the variant itself, so that a card taken away can be told from an empty text by
    // isNull.
    auto temp = [&](std::int64_t client) { return value("select UID_TEMP from DIC_CLIENT where ID = :ID", {id(client)}); };

    card = QStringLiteral("T-1");
    window->miAssignClick();
    EXPECT_EQ(temp(60).toString(), QStringLiteral("T-1")) << "an unknown card becomes the client's";

    // A card of another client: asked, taken from him; the default client gets a new one.
    exec("update JOR_CHECKS set CLIENT_ID = :D where ID = 8", {id(kDefaultClient)});
    FrontCheck()->RefreshCheckData();
    QString proposed;
    // Answers in place of the window for a new client's names and keeps the surname it was
    // offered. It writes to a local variable, so it is removed as soon as the step is over.
    frontWindows().newClientNames = [&](const QString& surname) {
        proposed = surname;
        return std::optional<TNewClientNames>(TNewClientNames{QStringLiteral("Newman"), QStringLiteral("Ann"), {}, 1});
    };
    ModalScript script;
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
    card = QStringLiteral("T-2");
    window->miAssignClick();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(temp(61).isNull());
    // The id of the new client is not known beforehand; it is read from the front cheque, which
    // must already point to him.
    const std::int64_t made = FrontCheck()->ClientID();
    EXPECT_NE(made, kDefaultClient) << "the cheque has the new client";
    EXPECT_EQ(value("select SURNAME from DIC_CLIENT where ID = :ID", {id(made)}).toString(), QStringLiteral("Newman"));
    EXPECT_EQ(temp(made).toString(), QStringLiteral("T-2"));
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Guest_"))) << proposed.toStdString();
    frontWindows().newClientNames = {};

    card = QStringLiteral("T-2");
    window->miUnassignClick();
    EXPECT_TRUE(temp(made).isNull());

    // A permanent card of another client moves the cheque to him.
    card = QStringLiteral("P-1");
    window->miAssignAlwaysClick();
    EXPECT_EQ(value("select CLIENT_ID from JOR_CHECKS where ID = 8").toLongLong(), 61);
    setCodeEntryWindow({});
}

// Two separate checks: the price when no discount applies, and the counter of order changes.
TEST_F(ChequeOps, TheSalePriceFallsBackToTheListPriceAndUnseenOrderChangesAreCounted)
{
    const QDateTime now = QDateTime::currentDateTime();
    // No discount rule matches the line: the list price stands.
    EXPECT_EQ(window->SaleApply(kSubdivision, kDefaultClient, 1, 10, units(12.5), units(0), now, now), units(12.5));

    EXPECT_EQ(window->GetZididuChangesCount(), QString()) << "none unseen: empty, not 0";
    // Cheques 11 and 12 are open, 13 is closed. Message 2 has been seen and message 3 belongs to
    // the closed cheque, so cheque 11 alone counts and the text is "1".
    for (int c : {11, 12, 13})
        exec("insert into JOR_CHECKS (ID, SUBDIVISION_ID, DOC_STATE) values (:ID, 5, :S)", {id(c), c == 13 ? 1 : 0});
    exec("insert into ZIDIDU_EMPLOYEE_MESSAGE (ID, CHECK_ID, ALREADY_SEE) values (1, 11, 0)");
    exec("insert into ZIDIDU_EMPLOYEE_MESSAGE (ID, CHECK_ID, ALREADY_SEE) values (2, 12, 1)");
    exec("insert into ZIDIDU_EMPLOYEE_MESSAGE (ID, CHECK_ID, ALREADY_SEE) values (3, 13, 0)");
    EXPECT_EQ(window->GetZididuChangesCount(), QStringLiteral("1")) << "open cheques with an unseen change";
}

}  // namespace
