// The split window opened by the order screen's split command on a database built from
// db/: lines move by the count typed, timed, refused and service lines stay, and a cheque
// another workstation holds takes no line; windows offscreen.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/front/UfrFRONT.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_DIV_CHEQUE.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/front/tests/modal_of.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Opens the split window from the order screen's own button and moves lines between two cheques,
// comparing the window's totals with the rows in the database. The work happens inside handlers
// registered before the click, since the click does not return until the window is closed. The
// first fixture seeds one source cheque with lines that may and may not move, plus cheques that
// may and may not be offered as the target. The second runs the same path on the demo hall with
// its own waiter. The split window outlives a single opening, so both fixtures free it on
// teardown.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kService = 900;

// Prepares the answer for the next count pad and returns before one is open. Digits and '.' are
// the accepted characters, as each other character would give digitValue() -1 and be used as an
// index.
void typeOnPad(const QString& keys)
{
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

// Cheque 100 is the source of the moves. Its lines cover the cases: 201 and 202 may move, 203 has
// a timer, 204 is refused and 205 is the hall's service.
class SplitCheque : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;
    QStringList shownErrors;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(kWaiter));
        FrontSubdivisionID() = kSubdivision;
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(kWaiter)});
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(kFolder)});
        // The goods have to exist before the cheque lines that name them, and the service article
        // before the subdivision that points to it.
        for (std::int64_t g : {11, 12, 13, 14})
            addGoods(g);
        addGoods(kService);
        exec("insert into DIC_SUBDIVISION (ID, NAME, FRONT_SERVICE_ID) values (:ID, 'hall', :SV)",
             {id(kSubdivision), id(kService)});
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(kShift), id(kSubdivision)});
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
        option("PRICE_LIST_ID", QStringLiteral("10"));
        // Both cheques belong to the logged-in waiter and the open shift; 101 has no lines and
        // serves as the target.
        for (std::int64_t c : {100, 101})
            exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, "
                 ":N, :E, :S, :SH)",
                 {id(c), id(kFolder), QString::number(c), id(kWaiter), id(kSubdivision), id(kShift)});
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (78, 'Petro')");
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SHIFTS_ID) values (102, :G, '102', :E, :SH)",
             {id(kFolder), id(kWaiter), id(kShift)});
        // This cheque belongs to another waiter. It is offered because SetUp marks the session as
        // administrator.
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SHIFTS_ID) values (103, :G, '103', 78, :SH)",
             {id(kFolder), id(kShift)});
        // The filled PRINT_TIME should keep this cheque out of the list of targets.
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SHIFTS_ID, PRINT_TIME) values (104, :G, '104', "
             ":E, :SH, current_timestamp)",
             {id(kFolder), id(kWaiter), id(kShift)});
        // DOC_STATE 1 marks the cheque as closed, which should also keep it out of the list.
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SHIFTS_ID, DOC_STATE) values (105, :G, '105', "
             ":E, :SH, 1)",
             {id(kFolder), id(kWaiter), id(kShift)});
        line(201, 11, 2, 10);
        line(202, 12, 2, 4);
        line(203, 13, 1, 30);
        exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, OFF_TIME) values (1, 203, current_timestamp)");
        line(204, 14, 1, 7);
        exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp where ID = 204");
        line(205, kService, 1, 3);
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        // Freed ahead of the screen and the connection, because the window's two line lists are
        // queries on this database.
        FreeFrontDivCheque();
        screen.reset();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // Writes a line of cheque 100 without a discount, so the original and the final price and sum
    // are equal. line(201, 11, 2, 10) gives a sum of 20.
    void line(std::int64_t lineId, std::int64_t goods, double cnt, double price)
    {
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM) "
             "values (:ID, 100, :G, :C, :P, :P2, :S, :S2, 0)",
             {id(lineId), id(goods), cnt, price, price, cnt * price, cnt * price});
    }
    // The sum over no rows is null and reads as 0, so a missing line shows up as a wrong count.
    double count(const char* sql) { return value(sql).toDouble(); }
    static void pick(TfFRONT_DIV_CHEQUE* w, std::int64_t lineId)
    {
        // Moves the cursor of the source list, and the move button acts on the row under it. A
        // failed ASSERT leaves this function but not the calling test.
        ASSERT_TRUE(w->frFRONT_CHECK_DTs->qr()->locate(QStringLiteral("ID"), {id(lineId)})) << lineId;
    }
};

TEST_F(SplitCheque, LinesMoveByTheCountTypedWhileTimedRefusedServiceAndHeldChequesStay)
{
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();
    screen->PaintChecks(100);
    auto* div = screen->findChild<QPushButton*>(QStringLiteral("bbbtDiv"));
    ASSERT_NE(div, nullptr);
    ASSERT_TRUE(div->isVisible()) << "the split is offered on the order screen";

    // A second attachment to the same database supplies the id of a connection that is really
    // open. It has to stay open to the end of the test, as the direct procedure calls below still
    // need the cheque to be held.
    fbsql::Connection other{db.embeddedParams()};
    other.open();
    // If the window did not open, the checks in the handler would be skipped silently; this flag
    // turns that into a failure.
    bool ran = false;
    onModalOf<TfFRONT_DIV_CHEQUE>([&](TfFRONT_DIV_CHEQUE* w) {
        ran = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Поділ чека"));
        EXPECT_EQ(w->lDBNumC->text(), QStringLiteral("100"));
        EXPECT_EQ(w->lDBEmployeeC->text(), QStringLiteral("Olena"));
        // 20 + 8 + 30 + 3: the refused line does not count.
        EXPECT_EQ(w->lDBSumC->text(), QStringLiteral("61.00"));
        EXPECT_TRUE(w->frFRONT_CHECK_DTt->qr()->isEmpty()) << "no target yet";

        // The open, unprinted cheques of the shift other than this one are offered (a front
        // administrator sees every waiter's).
        QList<qlonglong> offered;
        // This list opens from inside the split window, so its answer is registered here, just
        // before the click that brings it up.
        onModalOf<TfFRONT_UNIVERSAL_SELECT>([&offered](TfFRONT_UNIVERSAL_SELECT* list) {
            EXPECT_EQ(list->GridName, QStringLiteral("CHEQUES"));
            dataset::Query* rows = list->query();
            for (int r = 0; r < rows->recordCount(); ++r)
                offered << rows->cellValue(r, rows->fieldIndex(QStringLiteral("ID"))).toLongLong();
            rows->locate(QStringLiteral("ID"), {id(101)});
            list->btOK->click();
        });
        w->btChequeChoose->click();
        // Of the seeded cheques 100 is the source, 104 is printed and 105 is closed, which leaves
        // these three.
        EXPECT_EQ(offered, QList<qlonglong>({101, 102, 103})) << "not a printed or a closed one";
        EXPECT_EQ(w->targetId(), 101);
        EXPECT_EQ(w->edCheque->text(), QStringLiteral("101"));
        EXPECT_EQ(w->lDBSumT->text(), QStringLiteral("0.00"));

        // 1.5 of a line of 2 moves 1.5; 5 of a line of 2 moves the 2.
        pick(w, 201);
        typeOnPad(QStringLiteral("1.5"));
        w->btMoveRight->click();
        // A partial move keeps the original row with the rest, 2 - 1.5 = 0.5, and puts the moved
        // part on a row of the target: 1.5 at 10 makes 15.
        EXPECT_DOUBLE_EQ(count("select CNT from JOR_CHECKS_DT where ID = 201"), 0.5);
        EXPECT_DOUBLE_EQ(count("select sum(CNT) from JOR_CHECKS_DT where HD_ID = 101 and GOODS_ID = 11"), 1.5);
        EXPECT_DOUBLE_EQ(count("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = 101 and GOODS_ID = 11"), 15);
        pick(w, 202);
        typeOnPad(QStringLiteral("5"));
        w->btMoveRight->click();
        EXPECT_EQ(value("select HD_ID from JOR_CHECKS_DT where ID = 202").toLongLong(), 101);
        // The target holds 15 + 8 = 23, and the source keeps 61 - 23 = 38, which is 5 + 30 + 3.
        EXPECT_EQ(w->lDBSumT->text(), QStringLiteral("23.00"));
        EXPECT_EQ(w->lDBSumC->text(), QStringLiteral("38.00"));
        EXPECT_TRUE(w->frFRONT_CHECK_DTt->qr()->locate(QStringLiteral("ID"), {id(202)})) << "the target shows it";

        // A timed, a refused and the service line do not move: no pad is asked.
        for (std::int64_t stays : {203, 204, 205}) {
            pick(w, stays);
            w->btMoveRight->click();
            // No pad answer is registered in this loop, so the refusal has to come before a count
            // is asked for.
            EXPECT_EQ(value("select HD_ID from JOR_CHECKS_DT where ID = :ID", {id(stays)}).toLongLong(), 100) << stays;
        }

        // Another workstation takes the target for its payment: nothing more goes there.
        SqlExecValue(QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = :H where ID = 101"),
                     {QVariant::fromValue<qlonglong>(other.connectionId())});
        // As with the lines that stay, no count is typed here: the busy check comes ahead of the
        // pad.
        QString told;
        okNextMessage(told);
        pick(w, 201);
        w->btMoveRight->click();
        EXPECT_EQ(told, GetMessageText(QStringLiteral("checkiswsbusy")));
        // Still the 0.5 left by the first move, so the refused attempt took nothing.
        EXPECT_DOUBLE_EQ(count("select CNT from JOR_CHECKS_DT where ID = 201"), 0.5);
        // Closing the window ends its modal loop and lets the click on the split button return.
        w->btExit->click();
    });
    div->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(FrontCheck()->ID(), 100) << "the current cheque stays";

    // The database keeps the rule for every caller: a held cheque takes no line, a timed
    // line stays with its timer.
    for (const auto& [lineId, key] : {std::pair{201, "checkiswsbusy"}, std::pair{203, "cantmovegoods"}}) {
        try {
            SqlExecProcedure(QStringLiteral("MOVE_GOODS"), {QVariant(), QVariant(), id(101), id(lineId), 1.0});
            // Reached only when the procedure raised nothing, which would mean the rule is not
            // kept.
            ADD_FAILURE() << lineId;
        } catch (const std::exception& e) {
            // The exception carries the message key inside a longer text, so it is searched for
            // and not compared whole.
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QLatin1String(key)), -1) << e.what();
        }
    }
}

TEST_F(SplitCheque, MovingRightWithoutATargetCreatesOneAndTheNextOpeningHasNone)
{
    screen->show();
    QApplication::processEvents();
    screen->PaintChecks(100);
    onModalOf<TfFRONT_DIV_CHEQUE>([&](TfFRONT_DIV_CHEQUE* w) {
        pick(w, 201);
        typeOnPad(QStringLiteral("1"));
        w->btMoveRight->click();
        // No target was chosen, so a positive id here means that the move itself made the cheque.
        const std::int64_t created = w->targetId();
        EXPECT_GT(created, 0) << "a new cheque became the target";
        EXPECT_NE(created, 100);
        EXPECT_EQ(value("select count(*) from JOR_CHECKS where ID = :ID and DOC_STATE = 0", {id(created)}).toInt(), 1);
        // The query filters by the same column it returns, so it gives the id if at least one line
        // arrived and 0 if none did.
        EXPECT_EQ(value("select HD_ID from JOR_CHECKS_DT where HD_ID = :H", {id(created)}).toLongLong(), created);
        // One of the two portions moved: 2 - 1 = 1 remains on the original row.
        EXPECT_DOUBLE_EQ(count("select CNT from JOR_CHECKS_DT where ID = 201"), 1);
        w->btExit->click();
    });
    screen->findChild<QPushButton*>(QStringLiteral("bbbtDiv"))->click();
    // The next opening starts without a target.
    onModalOf<TfFRONT_DIV_CHEQUE>([&](TfFRONT_DIV_CHEQUE* w) {
        EXPECT_EQ(w->targetId(), 0);
        EXPECT_TRUE(w->edCheque->text().isEmpty());
        QApplication::processEvents();
        // A maximised or full-screen window does not keep a requested size, so its state is reset
        // before resize() to get a picture of fixed dimensions.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1024, 700);
        QApplication::processEvents();
        // save() returns false when the file cannot be written, so the folder named by
        // TARVIK_SHOT_DIR has to exist beforehand.
        EXPECT_TRUE(w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/split_cheque.png")));
        w->btExit->click();
    });
    screen->findChild<QPushButton*>(QStringLiteral("bbbtDiv"))->click();
}

}  // namespace

namespace {

// The demo hall's front workstation as its waiter meets it after the login.
class DemoSplit : public DemoHallFixture {
protected:
    // Writes a settings file next to the test database and starts the data layer from it, so the
    // start-up code opens this database by its usual route.
    void LoadStartUp() override
    {
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closing flushes the buffered text; Init() would otherwise risk reading an incomplete
        // file.
        f.close();
        FireData().Init(ini);
    }
    void TearDown() override
    {
        // The window is freed before the base class tears down the screen and the database under
        // it.
        FreeFrontDivCheque();
        DemoHallFixture::TearDown();
    }
};

TEST_F(DemoSplit, TheDemoWaiterSplitsAnOpenChequeFromTheOrderScreensOwnButton)
{
    // The result may be 0 when no shift is open, in which case null is bound below and the cheques
    // belong to no shift.
    const std::int64_t shift = GetLastOpenShiftID(0, FrontSubdivisionID());
    // Two cheques for the same waiter leave exactly one candidate when 9001 is current, which is
    // what lets the choice go without a list.
    for (const std::int64_t c : {9001, 9002})
        SqlExecValue(QStringLiteral("insert into JOR_CHECKS (ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, "
                                    ":N, :E, :S, :SH)"),
                     {id(c), QString::number(c), id(kDemoWaiter), id(FrontSubdivisionID()), shift ? id(shift) : QVariant()});
    // Two portions at 85 make 170, so moving one splits the sum evenly.
    SqlExecValue(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, "
                                "DISCOUNT_SUM) values (9101, 9001, 5101, 2, 85, 85, 170, 170, 0)"));
    // Created after the cheques are inserted, so they are there from its first read.
    screen = std::make_unique<TfFRONT>();
    screen->show();
    QApplication::processEvents();
    screen->PaintChecks(9001);
    auto* div = screen->findChild<QPushButton*>(QStringLiteral("bbbtDiv"));
    ASSERT_NE(div, nullptr);
    ASSERT_TRUE(div->isVisible()) << "the demo waiter may split cheques";
    bool ran = false;
    onModalOf<TfFRONT_DIV_CHEQUE>([&](TfFRONT_DIV_CHEQUE* w) {
        ran = true;
        // The waiter's only other open cheque is taken as the target without a list.
        w->btChequeChoose->click();
        // No answer to a list was registered before the click, so the target has to be set by the
        // button alone.
        EXPECT_EQ(w->targetId(), 9002);
        ASSERT_TRUE(w->frFRONT_CHECK_DTs->qr()->locate(QStringLiteral("ID"), {id(9101)}));
        typeOnPad(QStringLiteral("1"));
        w->btMoveRight->click();
        // One portion of 85 has moved and one stays, so both sides show the same total.
        EXPECT_EQ(w->lDBSumT->text(), QStringLiteral("85.00"));
        EXPECT_EQ(w->lDBSumC->text(), QStringLiteral("85.00"));
        w->btExit->click();
    });
    div->click();
    EXPECT_TRUE(ran);
    // Reads the count after the window has closed, showing that the move was stored and not just
    // displayed.
    EXPECT_DOUBLE_EQ(SqlExecValue(QStringLiteral("select sum(CNT) from JOR_CHECKS_DT where HD_ID = 9002")).toDouble(), 1);
}

}  // namespace
