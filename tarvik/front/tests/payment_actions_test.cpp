// The cheque actions of the payment window (client, table, waiter, guests, pre-cheque,
// kitchen order, refusals and the lines grid), driven through the window on a database
// built from db/, with a private CUPS server for the printed documents; offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/cups_sink.h"
#include "test/support/modal.h"

#include "common/dataset/query.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives the payment window through its own handlers, actions and buttons, then compares the
// database rows, the window's labels and sums, the messages and the print jobs. PaymentActions
// sets up pay groups, options and a default client before it creates the window; a test adds a
// cheque, opens it with show() and acts on it. Modal windows are answered by a ModalScript that
// must be filled before the call that opens them. The code window and client creation are replaced
// by hooks. Printing tests wait for jobs in a local print server's queues.
constexpr std::int64_t kDefaultClient = 50, kKitchen = 7101;

// Holds the window and the helpers that open a cheque, queue answers and read rows back. The
// window is created once for each test, but it has no cheque until show() is called.
class PaymentActions : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT_PAYMENT> w;

    void SetUp() override
    {
        TerminalFixture::SetUp();
        // Hands out a plain pointer to options that the fixture owns, so TearDown has to clear it
        // before the base tears down.
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setUserID(1);
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(QVariant());
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        // Each pay kind gets a group with ID 1 and an option that points at it, so a pay document
        // of any of the four kinds has a group to go to. "update or insert" also works when the
        // row already exists.
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Guest')", {id(kDefaultClient)});
        exec("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = :C", {id(kDefaultClient)});
        // Created last, after the options and the default client are in the database. FormCreate
        // is a separate call, so constructing the window is not enough.
        w = std::make_unique<TfFRONT_PAYMENT>();
        w->FormCreate();
    }
    void TearDown() override
    {
        // The window goes first, while the dialogs, the session and the database it works with are
        // still there.
        w.reset();
        // The hooks may hold lambdas that capture the fixture, so they must not survive it.
        frontWindows().barcodeInput = {};
        frontWindows().createClientByTaxNumber = {};
        // There is no front cheque object when a test never opened a cheque, hence the check.
        // Setting 0 keeps the next test from starting with this test's cheque.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
    void show(std::int64_t chequeId)
    {
        // Fills in the default client only where none is set, so opening a cheque a second time
        // does not undo a client chosen by the test. The cheque must be current before FormShow
        // reads it.
        exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :ID and CLIENT_ID is null", {id(kDefaultClient), id(chequeId)});
        EnsureFrontCheck().SetCurrID(chequeId);
        w->FormShow();
    }
    // The code window answers this text (nothing: cancelled).
    void typed(std::optional<QString> text)
    {
        frontWindows().barcodeInput = [text](const QString&) { return text; };
    }
    QVariant chequeValue(const char* column, std::int64_t chequeId)
    {
        // The column name goes into the statement as text, since a parameter cannot name a column;
        // callers pass fixed names. The temporary string lives until the whole expression ends, so
        // the pointer stays valid during the call.
        return value((QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from JOR_CHECKS where ID = :ID"))
                         .toUtf8()
                         .constData(),
                     {id(chequeId)});
    }
    std::int64_t chequeClient(std::int64_t chequeId) { return chequeValue("CLIENT_ID", chequeId).toLongLong(); }
    void client(std::int64_t clientId, const char* name, const QVariant& taxNumber = {})
    {
        exec("insert into DIC_CLIENT (ID, CODE_NAME, IDN) values (:ID, :N, :IDN)",
             {id(clientId), QString::fromUtf8(name), taxNumber});
    }
    // The column of the lines grid that shows a field.
    int column(const char* field)
    {
        return w->lines()->fieldIndex(QString::fromLatin1(field));
    }
    // Calls the cell handler directly with the mark's column name, so neither a visible grid nor
    // mouse coordinates are needed.
    void clickMark(int row) { w->dbgCheckCellClick(row, QStringLiteral("NEED_PRINT_REFUSE")); }
    QVariant line(const char* column, std::int64_t lineId)
    {
        return value((QStringLiteral("select ") + QLatin1String(column) +
                      QStringLiteral(" from JOR_CHECKS_DT where ID = :ID"))
                         .toUtf8()
                         .constData(),
                     {id(lineId)});
    }
    // A cashier of group 3 with only these front rights, read as the program reads them.
    void cashierWith(const QStringList& rights)
    {
        // Only ever switches rights on. A right given earlier stays until the test itself sets it
        // to 0, which matters when this helper is called twice in one test.
        QString set = QStringLiteral("IS_FRONT_OPERATOR = 1");
        for (const QString& r : rights)
            set += QStringLiteral(", ") + r + QStringLiteral(" = 1");
        SqlExecValue(QStringLiteral("update SEC_FRONT_PRIVILEGES set ") + set + QStringLiteral(" where GROUP_ID = 3"));
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        // Initialises again from an ini file that names the test database, after the rights were
        // updated, so that the new rights are the ones in force.
        FireData().Init(ini);
        // The administrator flag is removed last, together with the change of user, since the
        // rights of group 3 would otherwise not be what is tested.
        CurrentSession().setIsAdmin(false);
        CurrentSession().setUserID(3);
    }
    static void pressInList(QWidget* m, const char* button, int row = -1)
    {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(m);
        ASSERT_NE(list, nullptr) << "a list came up";
        // Without a row the list keeps its own selection, which is enough for a cancel; a row
        // counts from 0, so 1 picks the second entry.
        if (row >= 0)
            list->dbgSelect->selectRow(row);
        list->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    static void answer(ModalScript& script, const char* button)
    {
        script.then([button](QWidget* m) { m->findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
    }
};

TEST_F(PaymentActions, AClientIsFoundByTaxNumberOrCreatedAndByPhoneAsTyped)
{
    centre(501, 1);
    cheque(9001, {{501, 40}});
    client(61, "Koval", QStringLiteral("1234567890"));
    client(62, "Letters", QStringLiteral("AB-45"));  // a stored number that is no number
    client(63, "Moroz");
    client(64, "Moroz twin");
    client(66, "Moroz cousin");
    // The code and the number are stored in separate columns and with signs between the digits.
    // The search for "050 123 45 67" has to join them and compare digits only.
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, COD_TEL, NUM_TEL) values (1, 0, 63, '(050)', '123-45-67')");
    // Client 64 has two numbers that both end in 1112233, and client 66 has one more with the same
    // digits. The search meets three phones but must offer two clients, one row for each.
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL) values (2, 0, 64, 64, '0671112233')");
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL) values (3, 0, 64, 64, '+380671112233')");
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, NUM_TEL) values (4, 0, 66, '068 111 22 33')");
    typed(std::nullopt);
    // Stands in for the window that creates a client: it inserts client 65 with the number it was
    // given, returns the new ID through the reference and reports success.
    frontWindows().createClientByTaxNumber = [this](const QString& nip, std::int64_t& made) {
        made = 65;
        client(65, "New one", nip);
        return true;
    };
    show(9001);
    EXPECT_TRUE(w->sbFindClientByNIP->isVisibleTo(w.get()));
    enum class Reply { None, Yes, No, CancelList, PickSecond };
    // The cases build on each other: the expected client is the one left by the case before unless
    // this case changes it. A refused or cancelled search must therefore leave 61, 63 or 66 in
    // place, not fall back to the default client.
    const struct Case {
        bool byPhone;
        std::optional<QString> text;
        Reply reply;
        const char* message;  // shown, or nullptr
        std::int64_t client;  // the cheque's client afterwards
    } cases[] = {
        {false, QStringLiteral("12345"), Reply::None, "wrongniplength", kDefaultClient},
        {false, QStringLiteral("12345678901"), Reply::None, "wrongniplength", kDefaultClient},
        {false, std::nullopt, Reply::None, nullptr, kDefaultClient},
        {false, QStringLiteral(" 1234567890 "), Reply::None, nullptr, 61},  // one match: no list
        {false, QStringLiteral("0987654321"), Reply::No, nullptr, 61},
        {false, QStringLiteral("0987654321"), Reply::Yes, nullptr, 65},
        {true, QStringLiteral("050 123 45 67"), Reply::None, nullptr, 63},
        {true, QStringLiteral("1112233"), Reply::CancelList, nullptr, 63},  // two clients: the list, cancelled
        {true, QStringLiteral("1112233"), Reply::PickSecond, nullptr, 66},
        {true, QStringLiteral("0999999999"), Reply::None, "clientphonenotfound", 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("(cancelled)")).toStdString());
        typed(c.text);
        ModalScript script;
        // The answers are queued before the search starts, because the call does not return until
        // its modal windows are closed.
        switch (c.reply) {
        case Reply::Yes: answer(script, "Yes"); break;
        case Reply::No: answer(script, "No"); break;
        case Reply::CancelList: script.then([](QWidget* m) { pressInList(m, "btCancel"); }); break;
        case Reply::PickSecond: script.then([](QWidget* m) { pressInList(m, "btOK", 1); }); break;
        case Reply::None: break;
        }
        if (c.message)
            script.okMessage();
        if (c.byPhone)
            w->acFindClientByPhoneExecute();
        else
            w->acFindClientByNIPExecute();
        EXPECT_TRUE(script.done()) << "every window the case expects came up";
        if (c.message) {
            EXPECT_EQ(script.messages, QStringList({QString::fromLatin1(c.message)}));
        }
        EXPECT_EQ(chequeClient(9001), c.client);
    }
    EXPECT_EQ(w->lDBClient->text(), "Moroz cousin");
    // The number typed into the search reached the creation hook and was stored with the new
    // client.
    EXPECT_EQ(value("select IDN from DIC_CLIENT where ID = 65").toString(), "0987654321");
}

TEST_F(PaymentActions, ANewClientResetsTwoPayPartsAndPrintsThePreChequeOnlyForARealClient)
{
    CupsSink sink({QStringLiteral("precheque")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (1, :WS, 1, 3, "
         "'precheque')",
         {id(kWs)});
    option(QStringLiteral("PRINT_PRECHECK_AFTER_CHOICE_CLIENT"), 1);
    centre(501, 1);
    cheque(9101, {{501, 30}});
    client(61, "Koval");
    show(9101);
    w->ClearPay(ptAll);
    // 10 in cash and 20 by bank cover the cheque's 30. With two parts in use a new client cannot
    // keep the split, so a message is shown and the full 30 goes to one part.
    w->AddPay(ptCash, {}, 10);
    w->AddPay(ptBank, {}, 20);
    ModalScript script;
    script.okMessage();
    w->ApplyClient(kDefaultClient);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList({"createnewpayments"}));
    EXPECT_DOUBLE_EQ(w->CashSum, 30.0) << "the whole rest on the default pay type";
    EXPECT_DOUBLE_EQ(w->BankSum, 0.0);
    EXPECT_EQ(w->lDBCash->text(), "30.00");

    // One part in use: it takes the new rest, no message.
    w->ApplyClient(61);
    EXPECT_EQ(chequeClient(9101), 61);
    EXPECT_EQ(w->lDBClient->text(), "Koval");
    EXPECT_DOUBLE_EQ(w->CashSum, 30.0);
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("precheque"), 1).size(), 1) << sink.log().toStdString();
    // Read after waiting for the real client's job, which was sent second. A job for the default
    // client would have been sent earlier and would show here as another entry.
    EXPECT_EQ(sink.jobQueues(), QStringList({QStringLiteral("precheque")})) << "none for the default client";
    EXPECT_EQ(chequeValue("PREPRINT_CNT", 9101).toInt(), 0) << "this print is not counted";
}

TEST_F(PaymentActions, TheChequeGoesToTheOnlyOtherWaiterAtWorkOrStaysWhenTheListIsCancelled)
{
    // Ends the work of the employees already in the database yesterday, so that only those
    // inserted below can be offered.
    exec("update DIC_EMPLOYEE set DATE_STOP = current_date - 1");
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (901, 'Anna')");
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (902, 'Boris')");
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME, DATE_STOP) values (903, 'Gone', current_date - 1)");
    centre(501, 1);
    cheque(9201, {{501, 12}});
    exec("update JOR_CHECKS set EMPLOYEE_ID = 901 where ID = 9201");
    show(9201);
    EXPECT_EQ(w->lDBEmployee->text(), "Anna");
    // Anna holds the cheque and Gone has stopped work, which leaves Boris. With a single candidate
    // no list comes up, so no answer is prepared.
    w->bbtTransferClick();
    EXPECT_EQ(chequeValue("EMPLOYEE_ID", 9201).toLongLong(), 902) << "the only other one, without the list";
    EXPECT_EQ(w->lDBEmployee->text(), "Boris");

    // Now there are two candidates besides Boris, so the list has to appear. Cancelling it must
    // leave the cheque with him.
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (904, 'Vera')");
    ModalScript script;
    script.then([](QWidget* m) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(m);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->query()->rowCount(), 2) << "Anna and Vera, not Boris himself";
        pressInList(m, "btCancel");
    });
    w->bbtTransferClick();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(chequeValue("EMPLOYEE_ID", 9201).toLongLong(), 902);
}

TEST_F(PaymentActions, ATableChosenFromTheListIsSetAndTheGuestsAreAsked)
{
    // Leaves exactly one table. It is taken without a list, which is why the first window the
    // script meets is already the guests pad.
    exec("delete from DIC_TABLES");
    exec("insert into DIC_TABLES (ID, NAME) values (11, 'Table 1')");
    option(QStringLiteral("FRONT_ASK_PERS_CNT"), 1);
    centre(501, 1);
    cheque(9301, {{501, 12}});
    show(9301);
    EXPECT_EQ(w->btChangePersCnt->text(), "Guests\n1");
    ModalScript script;
    script.then([](QWidget* m) {
        auto* pad = qobject_cast<TfNUM_PAD*>(m);
        ASSERT_NE(pad, nullptr) << "the guests pad";
        // The digit 4 alone gives 4 guests, so it replaces the 1 shown before and is not added
        // behind it to make 14.
        pad->btDigits[4]->click();
        pad->btOk->click();
    });
    w->bbtTableClick();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(chequeValue("TABLE_ID", 9301).toLongLong(), 11);
    EXPECT_EQ(chequeValue("PERS_CNT", 9301).toInt(), 4);
    EXPECT_EQ(w->lDBTable->text(), "Table 1");
    EXPECT_EQ(w->btChangePersCnt->text(), "Guests\n4");
    // The busy flag must be down again after the nested window, or the next action could be held
    // back.
    EXPECT_FALSE(w->fbusy);
}

// Order, refusal marks in the grid and the refusal ticket: the kitchen gets its lines
// once, a mark toggles, the refused line leaves the sum and the payment follows.
TEST_F(PaymentActions, OrderedLinesCanBeMarkedAndRefusedAndThePaymentFollows)
{
    CupsSink sink({QStringLiteral("kitchen"), QStringLiteral("refusal")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'kitchen')", {id(kKitchen)});
    // Both printers are tied to the kitchen subdivision and differ in the report type: 2 goes to
    // the "kitchen" queue and 3 to "refusal". Separate queues let the test tell the order ticket
    // from the refusal ticket.
    for (const auto& [setting, type, printer] :
         {std::tuple{1, 2, "kitchen"}, std::tuple{2, 3, "refusal"}})
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, SUBDIVISION_ID) values (:ID, "
             ":WS, :T, 2, :P, :S)",
             {setting, id(kWs), type, QString::fromLatin1(printer), id(kKitchen)});
    // With a single reason left, marking a line needs no choice, so the clicks below can run
    // without a script.
    exec("delete from DIC_REFUSE_REASON");
    exec("insert into DIC_REFUSE_REASON (ID, NAME) values (7, 'spilt')");
    exec("insert into DIC_COOK_STATUSES (ID, NAME) values (3, 'cooking')");
    option(QStringLiteral("DEFAULT_COOK_STATUS"), 3);
    CurrentSession().setEmployeeID(id(1));
    centre(501, 1);
    cheque(9401, {{501, 10}, {501, 20}});
    exec("update JOR_CHECKS_DT set PRINT_SUBDIVISION_ID = :S where HD_ID = 9401", {id(kKitchen)});
    // The fixture numbers the lines from the cheque: 9401 gives 940101 for its first line and
    // 940102 for its second.
    const std::int64_t first = 940101, second = 940102;
    show(9401);
    ASSERT_EQ(w->lines()->rowCount(), 2);
    EXPECT_DOUBLE_EQ(w->CashSum, 30.0);

    clickMark(0);
    EXPECT_EQ(line("NEED_PRINT_REFUSE", first).toInt(), 0) << "a line not yet ordered has no mark";

    // Ordering prints one ticket for the two lines, stamps the order time on them and writes one
    // cook state for each, with the default status and the current employee.
    w->acOrderExecute();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 9401 and ORDER_TIME is null").toInt(), 0);
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT_COOK_STATES K join JOR_CHECKS_DT D on D.ID = K.CHECK_DT_ID "
                    "where D.HD_ID = 9401 and K.STATUS_ID = 3 and K.EMPLOYEE_ID = 1")
                  .toInt(),
              2);
    // Both lines have an order time by now, so there is nothing left to order and the count of
    // cook states stays at 2.
    w->acOrderExecute();
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT_COOK_STATES").toInt(), 2) << "a second order adds nothing";
    EXPECT_FALSE(w->fbusy);

    clickMark(0);  // the only reason is taken without the list
    EXPECT_EQ(line("NEED_PRINT_REFUSE", first).toInt(), 1);
    EXPECT_EQ(line("REFUSE_REASON_ID", first).toLongLong(), 7);
    // The second click takes away the mark and the reason together; a reason left behind would
    // belong to a line nobody refuses. The third click sets the mark again for the refusal below.
    clickMark(0);
    EXPECT_EQ(line("NEED_PRINT_REFUSE", first).toInt(), 0);
    EXPECT_TRUE(line("REFUSE_REASON_ID", first).isNull());
    clickMark(0);
    w->dbgCheckCellClick(1, QStringLiteral("GOODS_NAME"));  // not the mark's column
    EXPECT_EQ(line("NEED_PRINT_REFUSE", second).toInt(), 0);

    // Refuses the marked line alone. Its 10 leaves the sum of 30, and the cash part, the only one
    // in use, drops to 20 without a message.
    w->bbtRefuseClick();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("refusal"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_FALSE(line("REFUSE_TIME", first).isNull());
    EXPECT_TRUE(line("REFUSE_TIME", second).isNull());
    EXPECT_DOUBLE_EQ(w->CashSum, 20.0) << "the one part in use takes the new rest";
    EXPECT_EQ(w->lSumVal->text(), "20.00");
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT_COOK_STATES where IS_REFUSE = 1").toInt(), 1);
    clickMark(0);
    EXPECT_EQ(line("NEED_PRINT_REFUSE", first).toInt(), 1) << "a refused line keeps its mark";

    // Escape leaves through the window's own close: no open pay document stays.
    w->acClose->trigger();
    // The payment followed the sum while the window was open; after leaving, no cash document may
    // remain in the open state.
    EXPECT_EQ(value("select count(*) from JOR_CASH where DOC_STATE = 0").toInt(), 0);
}

// Leaving the payment window while another workstation's transaction holds the cheque's
// row: the user reads why the cheque stays held, and it is freed as soon as that
// transaction ends.
TEST_F(PaymentActions, LeavingWhileAnotherTransactionHoldsTheChequeSaysWhyAndFreesItAfterwards)
{
    centre(501, 1);
    cheque(9501, {{501, 10}});
    // This test does not use show(), so the default client is set by hand. ShowFrontPayment works
    // with its own window, not with w.
    exec("update JOR_CHECKS set CLIENT_ID = :C where ID = 9501", {id(kDefaultClient)});
    EnsureFrontCheck().SetCurrID(9501);
    // A second connection plays the other workstation. Its transaction has to be separate from the
    // program's, because a transaction is not blocked by its own changes.
    fbsql::Connection other{db.embeddedParams()};
    other.open();
    fbsql::Transaction holder(other, fbsql::TransactionSet::Write);
    // The mark holds the connection ID of the program that has the cheque open, and 0 when it is
    // free.
    const auto busyMark = [&] { return value("select IS_BUSY_HID from JOR_CHECKS where ID = 9501").toLongLong(); };
    qlonglong markWhilePaying = 0;
    ModalScript script;
    script.then([&](QWidget* m) {
        auto* payment = qobject_cast<TfFRONT_PAYMENT*>(m);
        ASSERT_NE(payment, nullptr);
        markWhilePaying = busyMark();
        // The row is taken only now, inside the open window, because the window must first set its
        // own mark. The update stays uncommitted, so other transactions can still read the row but
        // cannot change it.
        holder.start();
        fbsql::Statement hold(other, holder, QStringLiteral("update JOR_CHECKS set DESCR = 'held' where ID = 9501"));
        hold.execute();
        payment->bbtExit->click();
    });
    script.okMessage();
    EXPECT_TRUE(ShowFrontPayment());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(markWhilePaying, conn.connectionId());
    EXPECT_EQ(script.messages, QStringList{dlg.GetMessage(QStringLiteral("chequereleasewaits"))});
    EXPECT_EQ(busyMark(), conn.connectionId()) << "held while the other transaction runs";
    // Ends the hold and drops the change to DESCR along with it.
    holder.rollback();
    // The wait keeps the event loop running, so that the release can be tried again in the
    // background; a plain sleep would block it. It gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return busyMark() == 0; }, 5000)) << "freed once the other transaction ends";
    // TearDown only resets w, so the window behind FrontPayment() is deleted here, while the
    // database and the dialogs still exist.
    delete &FrontPayment();
}

TEST_F(PaymentActions, RightsDecideTheActionsAndTheirRefusalsAfterThePreCheque)
{
    CupsSink sink({QStringLiteral("precheque")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (1, :WS, 1, 3, "
         "'precheque')",
         {id(kWs)});
    centre(501, 1);
    cheque(9501, {{501, 15}});
    // The line counts as ordered from the start; the refusals tested below concern ordered lines.
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where HD_ID = 9501");
    cashierWith({QStringLiteral("CAN_PRINT_PRECHEQUE"), QStringLiteral("CAN_PRINT_REFUSE"), QStringLiteral("CAN_CASH")});
    show(9501);
    // Three rights are given, and the three matching buttons must be shown while the other seven
    // stay hidden. isVisibleTo answers for the window as if it were shown, so the test need not
    // show it.
    const struct {
        QPushButton* button;
        bool shown;
    } visible[] = {{w->bbtPreCheck, true},  {w->bbtRefuse, true},   {w->bbtCash, true},   {w->bbtCard, false},
                   {w->bbtTransfer, false}, {w->bbtTable, false},    {w->bbtClient, false}, {w->bbtDescr, false},
                   {w->bbtOrder, false},    {w->btChangePersCnt, false}};
    for (const auto& v : visible)
        EXPECT_EQ(v.button->isVisibleTo(w.get()), v.shown) << v.button->objectName().toStdString();
    // The window fits a 1366x768 screen.
    EXPECT_LE(w->minimumSizeHint().height(), 768);
    EXPECT_LE(w->minimumSizeHint().width(), 1366);

    w->bbtPreCheckClick();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("precheque"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(chequeValue("PREPRINT_CNT", 9501).toInt(), 1);
    EXPECT_FALSE(chequeValue("PREPRINT_TIME", 9501).isNull());

    ModalScript script;
    // Each message is queued just before the call that raises it. The pre-cheque count of 1 now
    // blocks a second print, the refusal and the mark, even though the cashier has the rights.
    script.okMessage();
    w->bbtPreCheckClick();
    script.okMessage();
    w->bbtRefuseClick();
    script.okMessage();
    clickMark(0);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList({"cantreprintpreprint", "deniedreturn", "deniedreturn"}));
    EXPECT_EQ(chequeValue("PREPRINT_CNT", 9501).toInt(), 1);
    EXPECT_EQ(line("NEED_PRINT_REFUSE", 950101).toInt(), 0);
    EXPECT_FALSE(w->fbusy);

    // Without the right to refuse, the mark of an ordered line says who may cancel it.
    exec("update SEC_FRONT_PRIVILEGES set CAN_PRINT_REFUSE = 0 where GROUP_ID = 3");
    // The pre-cheque is still printed, yet the message differs from the one above: the missing
    // right is reported ahead of the printed pre-cheque.
    cashierWith({QStringLiteral("CAN_PRINT_PRECHEQUE"), QStringLiteral("CAN_CASH")});
    show(9501);
    ModalScript noRight;
    noRight.okMessage();
    clickMark(0);
    EXPECT_EQ(noRight.messages, QStringList{QStringLiteral("orderedlinenoright")});
    EXPECT_EQ(line("NEED_PRINT_REFUSE", 950101).toInt(), 0);
}

TEST_F(PaymentActions, TheLinesGridShowsTheChequeAndItsRowButtonsStepThroughIt)
{
    centre(501, 1);
    addCheque(9601);
    // Thirty lines are more than one page of the grid, which the paging below depends on. Some are
    // then ordered, refused or marked, so the picture shows these states together.
    for (int i = 1; i <= 30; ++i) {
        addGoods(96000 + i, QStringLiteral("Dish %1").arg(i));
        addLine(960100 + i, 9601, 96000 + i, 1, units(i), 501);
    }
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where HD_ID = 9601 and ID <= 960110");
    exec("update JOR_CHECKS_DT set NEED_PRINT_REFUSE = 1, REFUSE_TIME = current_timestamp where ID = 960102");
    exec("update JOR_CHECKS_DT set NEED_PRINT_REFUSE = 1 where ID = 960103");
    typed(QStringLiteral("x"));
    show(9601);
    w->resize(1280, 800);
    w->show();
    // Lets the layout finish, because the length of a page depends on the real height of the grid.
    QApplication::processEvents();
    ASSERT_EQ(w->lines()->rowCount(), 30);
    // A field may be missing from the grid, in which case its index is negative and there is
    // nothing to hide.
    for (const char* hidden : {"ID_", "HD_ID", "ORDER_TIME"})
        if (column(hidden) >= 0) {
            EXPECT_TRUE(w->dbgCheck->isColumnHidden(column(hidden))) << hidden;
        }
    EXPECT_FALSE(w->dbgCheck->isColumnHidden(column("NEED_PRINT_REFUSE")));
    const QImage shot = w->grab().toImage();
    shot.save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QStringLiteral("front_payment_actions.png")));

    w->dbgCheck->selectRow(0);
    w->btHdFwd->click();
    EXPECT_EQ(w->dbgCheck->currentIndex().row(), 1);
    w->btHdFwdPg->click();
    // The page length is measured, not assumed: paging started from row 1, so a jump to row 12
    // would mean a page of 11. The later checks use this number and hold for any font or height.
    const int page = w->dbgCheck->currentIndex().row() - 1;
    EXPECT_GT(page, 3) << "a page is several rows";
    w->btHdBw->click();
    EXPECT_EQ(w->dbgCheck->currentIndex().row(), page);
    // Ten pages of at least four rows are 40 or more, beyond the 30 lines, so the end is reached
    // whatever the page length is.
    for (int i = 0; i < 10; ++i)
        w->btHdFwdPg->click();
    EXPECT_EQ(w->dbgCheck->currentIndex().row(), 29) << "held at the last line";
    w->btHdBwPg->click();
    EXPECT_EQ(w->dbgCheck->currentIndex().row(), 29 - page);
    // The dataset's current row must move with the grid's selection, or an action on the current
    // line would hit another one.
    EXPECT_EQ(w->lines()->currentRow(), 29 - page) << "the lines follow the grid";
    w->hide();
}

}  // namespace
