// The order screen's service commands on a database built from db/: cash taken out only
// while the workstation's cash holds it, a cheque found by its table, the return refused
// for ordered and timed cheques, and a client's deposit moved whole to another client;
// windows offscreen, answered as a waiter would.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/tests/modal_of.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/core/window_services.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Presses the order screen's service buttons against a live database and checks both the message
// shown and the rows left behind; one test calls the transfer procedure directly instead. The
// fixture sets the session, seeds the master rows and builds the screen last, and the tests then
// add their own cheques, tables and clients. A modal window blocks inside the click that opens it,
// so its answer has to be registered before the click. Hooks and session values live outside the
// fixture, so whatever points into a test or the fixture is withdrawn before that object goes.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kOrg = 40;

// Registers the answer and returns at once; the keys are pressed when a later click opens the pad.
// The text may hold decimal digits and '.', because digitValue() gives -1 for any other character
// and the result is used as an index. "99.99" presses 9, 9, the comma button, 9, 9 and then OK.
void typeOnPad(const QString& keys)
{
    // The keys are captured by value because the handler runs after this function has returned and
    // the caller's temporary string is gone.
    onModalOf<TfNUM_PAD>([keys](TfNUM_PAD* pad) {
        for (const QChar c : keys) {
            if (c == QLatin1Char('.'))
                pad->btComma->click();
            else
                pad->btDigits[c.digitValue()]->click();
        }
        pad->btOk->click();
    });
}

// Shares one hall, one waiter, one open shift folder and one organisation between the tests. The
// message provider and the main dialogs point at dlg, so they have to be unset before the fixture
// is destroyed.
class ServiceCommands : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        // The lambda holds the fixture's this pointer, which is why TearDown replaces it with an
        // empty provider. Expected texts are fetched by key through GetMessageText, so the checks
        // do not depend on the wording.
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        CurrentSession().setIsAdmin(true);
        // The same employee id goes on every row cheque() writes, so those cheques are the
        // logged-in waiter's own.
        CurrentSession().setEmployeeID(id(kWaiter));
        FrontSubdivisionID() = kSubdivision;
        // The session as the login records it: the workstation's documents are its own.
        exec("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (:ID, 1, :WS)",
             {QVariant::fromValue<qlonglong>(conn.connectionId()), id(kWs)});
        // The cash test later looks for this name in the description of the booked document.
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(kWaiter)});
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(kFolder)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        // The shift names the subdivision inserted just above, and cheque() refers to both.
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(kShift), id(kSubdivision)});
        // The hall's only organisation (the demo's own goes).
        // The demo's documents that name its organisations go first.
        for (const char* table : {"JOR_INVOICES_DT", "JOR_INVOICES", "JOR_CONTRACTS_DT", "JOR_CONTRACTS", "JOR_SLA",
                                  "JOR_REQUESTS"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(table)).toUtf8().constData());
        exec("delete from DIC_ORG");
        // Only this workstation's cash: the demo's money documents go.
        exec("delete from JOR_CASH_DT");
        // Headers go after their detail rows. Starting from an empty table, the balance of 99.99
        // and the document count of 1 can come only from what the test books.
        exec("delete from JOR_CASH");
        // With a single row here the cash command can settle on organisation 40 without asking,
        // which the first test relies on.
        exec("insert into DIC_ORG (ID, NAME) values (:ID, 'Supplier')", {id(kOrg)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
        exec("insert into DIC_GOODS (ID, NAME) values (11, 'Soup')");
        option("PRICE_LIST_ID", QStringLiteral("10"));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        // Built after the session, options and rows are in place, so anything it reads while being
        // constructed already finds them.
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        // The screen goes first, while the dialogs, the session and the database it works with
        // still exist.
        screen.reset();
        // The current cheque is held outside the fixture and may not exist yet, hence the check.
        // Setting its id to 0 keeps the next test from starting on a cheque of this one.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // A child widget reports isVisible() as false until its window is shown, so the visibility
    // checks need this call first. processEvents() then delivers the pending show and layout
    // events.
    void showScreen()
    {
        screen->show();
        QApplication::processEvents();
    }
    // Searches the whole widget tree by object name and gives nullptr when nothing matches.
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Cash through the screen's button and the operation chosen from its menu.
    void cash(const char* operation, const QString& amount)
    {
        // The hook receives the built menu and returns the action to run, so no popup has to be
        // clicked. The operation is the action's object name, and the hook stays set until the
        // next call replaces it.
        screen->popupCashOperations = [operation](QMenu* menu) {
            return menu->findChild<QAction*>(QString::fromLatin1(operation));
        };
        // The item list (the right to ask for one is held) is skipped; the centre is the only
        // organisation.
        onModalOf<TfFRONT_UNIVERSAL_SELECT>([](TfFRONT_UNIVERSAL_SELECT* list) {
            // Also proves that the list which opened is the one for items: a list of organisations
            // would arrive with another GridName and fail here.
            EXPECT_EQ(list->GridName, QStringLiteral("IO_ITEMS"));
            list->btSkip->click();
        });
        typeOnPad(amount);
        // Everything above is only preparation. This click runs the menu, the item list and the
        // amount pad in turn.
        button("bbbtCreateCash")->click();
        QApplication::processEvents();
    }
    double balance()
    {
        // A null result converts to 0, so a workstation without any movement reads as an empty
        // cash.
        return value("select SALDO_END from Z$FRONT_CASH_SALDO(1, :WS)", {id(kWs)}).toDouble();
    }
    // Without a table the default QVariant is bound as null, giving a cheque that belongs to no
    // table. The number is the id as text, so cheque 100 is also numbered "100".
    void cheque(std::int64_t chequeId, const QVariant& table = {})
    {
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID, TABLE_ID) values (:ID, :G, "
             ":N, :E, :S, :SH, :T)",
             {id(chequeId), id(kFolder), QString::number(chequeId), id(kWaiter), id(kSubdivision), id(kShift), table});
    }
};

TEST_F(ServiceCommands, CashGoesOutOnlyWhileTheWorkstationsCashHoldsIt)
{
    showScreen();
    ASSERT_TRUE(button("bbbtCreateCash")->isVisible()) << "a waiter with the right may book cash";
    cash("miIncomFromOrg", QStringLiteral("99.99"));
    EXPECT_DOUBLE_EQ(balance(), 99.99);
    TResults docs;
    SqlSelectRows(QStringLiteral("select DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, DESCR, WS_ID, DOC_STATE "
                                 "from JOR_CASH"),
                  {}, docs);
    // Stops the test unless exactly one document exists, since the checks below index docs[0].
    ASSERT_EQ(docs.size(), 1u);
    // Income is booked as type 0; the successful withdrawal further down is counted as type 1.
    EXPECT_EQ(docs[0][0].toInt(), 0);
    EXPECT_EQ(docs[0][1].toInt(), 0);
    EXPECT_EQ(docs[0][2].toLongLong(), kOrg) << "the only organisation is taken without a list";
    EXPECT_DOUBLE_EQ(docs[0][3].toDouble(), 99.99);
    EXPECT_TRUE(docs[0][4].toString().contains(QStringLiteral("Olena"))) << "the description names the employee";
    // The balance is asked for by workstation, so a document carrying another WS_ID would not
    // count towards it.
    EXPECT_EQ(docs[0][5].toLongLong(), kWs);

    // 100 out against 99.99 in the cash.
    QString told;
    // The message is written into told during the click, so the string has to outlive the cash()
    // call. The attempt exceeds the balance by 0.01, the smallest step the pad amounts here can
    // show.
    okNextMessage(told);
    cash("miOutcomToOrg", QStringLiteral("100"));
    EXPECT_EQ(told, GetMessageText(QStringLiteral("notenoughmoney")));
    EXPECT_EQ(value("select count(*) from JOR_CASH").toInt(), 1) << "nothing was booked";
    // The limit is inclusive: taking exactly what is there passes, 99.99 - 99.99 = 0.
    cash("miOutcomToOrg", QStringLiteral("99.99"));
    EXPECT_DOUBLE_EQ(balance(), 0);
    EXPECT_EQ(value("select count(*) from JOR_CASH where DOC_TYPE_ID = 1").toInt(), 1);

}

TEST_F(ServiceCommands, AReturnIsRefusedForAnOrderedOrATimedTableCheque)
{
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'hall')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (82, 81, 'Table A')");
    cheque(100);
    // The filled ORDER_TIME is what makes cheque 100 an ordered one; it has no table, so the table
    // rule cannot be the reason for its refusal.
    exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, ORDER_TIME) values (1, 100, 11, 1, 5, 5, "
         "current_timestamp)");
    cheque(101, id(82));
    // This line carries no ORDER_TIME but names table 82 in B_TB_ID, so cheque 101 can be refused
    // only through its table.
    exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, B_TB_ID, B_ROUND_TO) values (2, 101, 11, 1, 5, "
         "5, 82, 60)");
    showScreen();
    ASSERT_TRUE(button("bbacReturn")->isVisible());
    for (const auto& [chequeId, key] : {std::pair{100, "cantreturnorder"}, std::pair{101, "cantreturnethtable"}}) {
        // Makes the cheque current, and the return button acts on the current cheque.
        screen->PaintChecks(chequeId);
        QString told;
        okNextMessage(told);
        button("bbacReturn")->click();
        QApplication::processEvents();
        EXPECT_EQ(told, GetMessageText(QString::fromLatin1(key))) << chequeId;
        // A refusal has to leave the document in state 0, the one it was inserted with.
        EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(chequeId)}).toInt(), 0);
    }
}

TEST_F(ServiceCommands, ATablesOnlyChequeIsFoundAndATableWithoutOneSaysSo)
{
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'hall')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (82, 81, 'Table A')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (83, 81, 'Table B')");
    cheque(100);
    cheque(101, id(82));
    showScreen();
    // Cheque 100 has no table and is made current first, so the later change to 101 can come only
    // from the search.
    screen->PaintChecks(100);
    // Steps through the rows by name and leaves the cursor on the match, because OK takes the
    // current row. If no name matched, the cursor would stay where the list opened and that row
    // would be taken.
    auto chooseTable = [](const char* name) {
        onModalOf<TfFRONT_UNIVERSAL_SELECT>([name](TfFRONT_UNIVERSAL_SELECT* list) {
            dataset::Query* rows = list->query();
            for (int r = 0; r < rows->recordCount(); ++r)
                if (rows->cellValue(r, rows->fieldIndex(QStringLiteral("NAME"))).toString() == QLatin1String(name))
                    rows->moveTo(r);
            list->btOK->click();
        });
    };
    chooseTable("Table A");
    button("bbacFindCheck")->click();
    QApplication::processEvents();
    // Table 82 has a single cheque, so it is opened directly and no further list has to be
    // answered.
    EXPECT_EQ(FrontCheck()->ID(), 101) << "the table's one cheque becomes current";

    chooseTable("Table B");
    QString told;
    okNextMessage(told);
    button("bbacFindCheck")->click();
    QApplication::processEvents();
    // The text is put together from two messages with the quoted table name between them, so the
    // spaces and quotes are part of the expectation.
    EXPECT_EQ(told, GetMessageText(QStringLiteral("onchecked")) + QStringLiteral(" \"Table B\" ") +
                        GetMessageText(QStringLiteral("noyourschecks")));
}

// The database's side of the transfer the balance command runs: the whole deposit moves,
// and never more than the old card holds.
TEST_F(ServiceCommands, ABalanceTransferMovesTheWholeDepositAndNeverMore)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (31, 'Ivan')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (32, 'Ivan')");
    exec("insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT) values (1001, 31, 150, 0)");
    // The deposit is the sum over all of a client's rows: (150 - 0) + (0 - 25.5) = 124.5.
    exec("insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT) values (1002, 31, 0, 25.5)");
    const char* move = "execute procedure MOVE_CLIENT_SALDO(:OLD_CLIENT_ID, :NEW_CLIENT_ID, :SALDO_SUM, "
                       ":CENTER_RESPONSIBLE_ID, :IO_ITEM_ID)";
    // Asks for 0.01 more than the 124.5 held. The procedure has to raise an error and move
    // nothing, otherwise the full move below would not find the whole sum.
    EXPECT_THROW(exec(move, {id(31), id(32), 124.51, QVariant(), QVariant()}), std::exception);
    exec(move, {id(31), id(32), value("select sum(SUMDOH - SUMVIT) from ACC_CLIENT_SALDO where CLIENT_ID = 31"),
                QVariant(), QVariant()});
    EXPECT_DOUBLE_EQ(value("select sum(SUMDOH - SUMVIT) from ACC_CLIENT_SALDO where CLIENT_ID = 31").toDouble(), 0);
    EXPECT_DOUBLE_EQ(value("select sum(SUMDOH - SUMVIT) from ACC_CLIENT_SALDO where CLIENT_ID = 32").toDouble(), 124.5);
}

// The balance command through the two card reads: the old card may be typed by hand, the
// new one only read; the whole deposit moves, and an unknown card, the same card twice or
// an empty deposit move nothing.
TEST_F(ServiceCommands, TheBalanceMovesWholeFromTheFirstCardReadToTheSecond)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (31, 'Ivan', 'OLD-1')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (32, 'Ivan', 'NEW-2')");
    // This client has a card but no balance rows, which gives the empty deposit case.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (33, 'Petro', 'EMPTY-3')");
    exec("insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT) values (1001, 31, 150, 0)");
    exec("insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT) values (1002, 31, 0, 25.5)");
    // A keyboard-wedge reader that adds nothing to the code.
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, SCAN_PREFIX, SCAN_POSTFIX) values (1, :WS, 0, '', '')",
         {id(kWs)});
    showScreen();
    QPushButton* balanceButton = button("bbacTransferClientBalance");
    ASSERT_TRUE(balanceButton->isVisible());
    // The sum over no rows is null, and coalesce turns it into 0 for a client who has never had a
    // deposit.
    auto saldo = [this](int client) {
        return value("select coalesce(sum(SUMDOH - SUMVIT), 0) from ACC_CLIENT_SALDO where CLIENT_ID = :C", {id(client)})
            .toDouble();
    };
    // The cards read one after the other, the messages answered with OK in the order they come.
    auto transfer = [&](QStringList cards, int messages, bool itemList) {
        QList<bool> handEntry;
        // Takes the place of the code window: each request uses up the next card and records
        // whether typing by hand was allowed. Once the cards run out it returns an empty code.
        setCodeEntryWindow([&cards, &handEntry](QWidget*, bool hand) {
            handEntry << hand;
            return cards.isEmpty() ? QString() : cards.takeFirst();
        });
        QStringList told;
        // One handler is registered per expected message, and each adds its text to told, so both
        // the number and the order of the messages are checked.
        for (int i = 0; i < messages; ++i)
            onModalOf<QDialog>(
                [&told](QDialog* box) {
                    if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message")))
                        told << label->text();
                    QTest::keyClick(box, Qt::Key_Return);
                },
                true);
        if (itemList)
            onModalOf<TfFRONT_UNIVERSAL_SELECT>([](TfFRONT_UNIVERSAL_SELECT* list) { list->btSkip->click(); });
        balanceButton->click();
        QApplication::processEvents();
        // The hook refers to cards and handEntry, which end with this call, so it is removed
        // before returning.
        setCodeEntryWindow({});
        return std::pair{told, handEntry};
    };
    auto text = [](const char* key) { return GetMessageText(QString::fromLatin1(key)); };

    const auto [told, hand] = transfer({"OLD-1", "NEW-2"}, 3, true);
    EXPECT_EQ(told, QStringList({text("scanoldclientcard"), text("scannewclientcard"), text("transfersaldoconfirmed")}));
    // One entry per card read, in order: true for the old card, false for the new one.
    EXPECT_EQ(hand, QList<bool>({true, false})) << "only the old card may be typed";
    EXPECT_DOUBLE_EQ(saldo(31), 0);
    EXPECT_DOUBLE_EQ(saldo(32), 124.5);

    struct Case {
        QStringList cards;
        QStringList told;
    };
    // These cases rely on the transfer above. Client 32 now holds 124.5, so "NEW-2" read twice is
    // turned down for being the same card and not for an empty deposit. "NOBODY" stops after the
    // first read, so the prompt for the new card does not appear.
    for (const Case& c : {Case{{"NEW-2", "NEW-2"}, {text("scanoldclientcard"), text("scannewclientcard")}},
                          Case{{"EMPTY-3", "NEW-2"},
                               {text("scanoldclientcard"), text("scannewclientcard"), text("clientsaldozero")}},
                          Case{{"NOBODY"}, {text("scanoldclientcard"), text("clientnotfound")}}}) {
        const auto [caseTold, caseHand] = transfer(c.cards, int(c.told.size()), false);
        EXPECT_EQ(caseTold, c.told) << c.cards.join(u',').toStdString();
        EXPECT_DOUBLE_EQ(saldo(32), 124.5) << c.cards.join(u',').toStdString();
    }
}

// The cheque's client by a tax number or a phone typed on the touch code window, through the
// screen's own buttons: one client found becomes the cheque's, a wrong length or an unknown
// phone says so and leaves the client.
TEST_F(ServiceCommands, AClientFoundByTaxNumberOrPhoneBecomesTheCheques)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, IDN) values (41, 'Koval', '1234567890')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (42, 'Moroz')");
    // The phone is linked to client 42 through OBJ_ID and stored with brackets and dashes. Typed
    // as "050 123 45 67" it has the same digits, 0501234567, so the search has to ignore
    // punctuation on both sides.
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, COD_TEL, NUM_TEL) values (1, 0, 42, '(050)', '123-45-67')");
    cheque(100);
    showScreen();
    screen->PaintChecks(100);
    QString next;
    // The hook reads next by reference, so it is installed once and the loop changes the code
    // before each click.
    frontWindows().barcodeInput = [&next](const QString&) -> std::optional<QString> { return next; };
    // A cheque without a client has a null CLIENT_ID, which reads as 0.
    const auto chequeClient = [this] { return value("select CLIENT_ID from JOR_CHECKS where ID = 100").toLongLong(); };
    // The rows run in order on the same cheque and build on each other: the unknown phone expects
    // client 41 because the row before it set that client. The first number has 9 digits against
    // the 10 of the stored one, and the second is accepted despite the spaces around it.
    const struct Case {
        const char* button;
        const char* typed;
        const char* message;  // shown, or nullptr
        qlonglong client;     // the cheque's client afterwards
    } cases[] = {
        {"bbacFindClientByNIP", "123456789", "wrongniplength", 0},
        {"bbacFindClientByNIP", " 1234567890 ", nullptr, 41},
        {"bbacFindClientByPhone", "0999999999", "clientphonenotfound", 41},
        {"bbacFindClientByPhone", "050 123 45 67", nullptr, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        next = QString::fromLatin1(c.typed);
        QString told;
        if (c.message)
            okNextMessage(told);
        QPushButton* b = button(c.button);
        ASSERT_TRUE(b && b->isVisible());
        b->click();
        QApplication::processEvents();
        if (c.message) {
            EXPECT_EQ(told, GetMessageText(QString::fromLatin1(c.message)));
        }
        // A row with client 0 skips this comparison and checks the message alone.
        if (c.client != 0) {
            EXPECT_EQ(chequeClient(), c.client);
        }
    }
    // The label can hold further lines under the name, so only the text before the first line
    // break is compared.
    EXPECT_EQ(screen->lDBClient->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Moroz"));
    // The hook points at the local variable next and is stored outside the test, so it is cleared
    // before the variable goes.
    frontWindows().barcodeInput = {};
}

}  // namespace
