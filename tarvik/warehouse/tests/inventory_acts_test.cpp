// Inventory acts on a fresh database: the act of the shop's stock for a shift, filled with
// the goods held there; counting in the counting window by scans, weight labels and typed
// counts, in one transaction or line by line; counted quantities imported from a file;
// the journal's date filter; and the documents a posted act's differences become.
#include "tarvik/warehouse/inventory_acts.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/main_dialogs.h"
#include "test/support/scanner_pty.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Every test starts with 10 of goods 9101 bought at 3, 5 of goods 9102 bought at 8, and act 9401
// holding a line for each of them with nothing counted yet.
class InventoryActs : public GoodsOutTest<TfJOR_INVENTORY_ACT> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        // The import runner reports through the program's dialogs.
        setMainDialogs(&m_dlg);
        // The purchases come before the act is filled, since filling takes the goods held in the
        // stock, and they are dated before the shift's stop on 3 March.
        buy(9191, 9101, 10, 3, QStringLiteral("2026-03-01 09:00:00"));
        buy(9192, 9102, 5, 8, QStringLiteral("2026-03-01 09:00:00"));
        run(QStringLiteral("insert into JOR_INVENTORY_ACT_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Counts')"));
        act(9401, QStringLiteral("2026-03-03 20:00:00"));
        run(QStringLiteral("execute procedure FILL_INVENTORY_ACT(9401)"));
    }
    // Clears the two program-wide pointers set by this fixture. They point to the dialogs and the
    // options held by the fixture object, which is destroyed after each test, so they would
    // otherwise be left dangling.
    void TearDown() override
    {
        GoodsOutTest::TearDown();
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
    }
    // An act (its number is its id) for a shift of the shop's stock that stopped then.
    void act(qlonglong act, const QString& stop)
    {
        // The shift goes in first because the act refers to it. It starts and stops at the same
        // moment; the journal's date filter goes by the stop.
        run(QStringLiteral("insert into JOR_SHIFTS (ID, NUM, SUBDIVISION_ID, DT_START, DT_STOP) values (?, ?, 5600, ?, ?)"),
            {id(act), QString::number(act), stop, stop});
        run(QStringLiteral("insert into JOR_INVENTORY_ACT (ID, GRP_ID, NUM, SHIFTS_ID) values (?, 9101, ?, ?)"),
            {id(act), QString::number(act), id(act)});
    }
    // Call it before openOn, as the tests do, so that the window opens with the option in place. A
    // repeated call for the same name overwrites the stored value.
    void wsOption(const char* name, const QString& value)
    {
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?) "
                           "matching (WS_ID, PARAM_NAME)"),
            {QLatin1String(name), value});
        // A new manager is built after the row was written, so that it reads the new value. The
        // global pointer is set again at once, because the assignment has destroyed the manager it
        // pointed to.
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    // Opens the journal for all of 2026 in group 9101 and stands on the act. Passing 0 skips the
    // search, for a test that looks at the whole list.
    TfJOR_INVENTORY_ACT* openOn(qlonglong act)
    {
        TfJOR_INVENTORY_ACT* f = openForm(1000, 600);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        if (act) {
            EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(act)}));
        }
        return f;
    }
    // The counted quantity of a goods in the act, as another connection sees it.
    QString counted(qlonglong goods, qlonglong act = 9401)
    {
        // A null count reads "none", which keeps a goods nobody has counted apart from one that
        // was counted as 0.
        const QVariant v = other(QStringLiteral("select CNT_FACT from JOR_INVENTORY_ACT_DT where HD_ID = ? and GOODS_ID = ?"),
                                 {id(act), id(goods)});
        return v.isNull() ? QStringLiteral("none") : QString::number(v.toDouble());
    }
    // Plays a scanner that works as a keyboard: the code arrives as key presses and Return ends
    // it.
    static void scan(TfINVENTORY_EDITOR* w, const QString& code)
    {
        QTest::keyClicks(w->pScaner, code);
        QTest::keyClick(w->pScaner, Qt::Key_Return);
    }
    // A missing button fails the test but leaves just this helper, so the caller goes on with its
    // next step.
    static void click(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Owns the options that MainGridFrameSources points to, so it has to live as long as a window
    // may read them.
    std::unique_ptr<TOptionManager> m_options;
};

// Counting by scans in increment mode, with a weight label at the end. The expected values show
// the difference: plain scans add 1 each, while a label sets the count.
TEST_F(InventoryActs, F10CountsEachScanAndAWeightLabelSetsItsWeightAllKeptOnOk)
{
    wsOption("WEIGTH_BARCODE", QStringLiteral("^29"));
    // The mask is laid over the code character by character. In 29910100350 the first two are
    // skipped, cccc gives 9101, and wwwww gives 00350, which is 350 g or 0.35. The pattern ^29 is
    // what marks the code as a weight label.
    wsOption("WEIGTH_BARCODE_MASK", QStringLiteral("xxccccwwwww"));
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    QString afterScans, afterLabel, outsideBeforeOk, lineShown;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
        ASSERT_TRUE(c);
        w->activateWindow();
        // The key presses below rely on the window being active, so the test waits for that before
        // sending F10.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        ASSERT_EQ(c->ScanMode(), 2);
        for (int i = 0; i < 3; ++i)
            scan(c, QStringLiteral("9101"));
        afterScans = c->frMaster->qr()->value(QStringLiteral("CNT_FACT")).toString();
        lineShown = c->frMaster->qr()->value(QStringLiteral("GOODS_ID")).toString();
        // 350 g of the same goods: the label's weight replaces the count.
        scan(c, QStringLiteral("29910100350"));
        afterLabel = c->frMaster->qr()->value(QStringLiteral("CNT_FACT")).toString();
        // Has to be read here, while the window is still open; after OK the other connection sees
        // the count too.
        outsideBeforeOk = counted(9101);
        // F10 works as a switch: the first press went to mode 2 and this one goes back to 0.
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        EXPECT_EQ(c->ScanMode(), 0);
        click(w, "btOk");
    });
    f->acInventory->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(lineShown, QStringLiteral("9101"));
    EXPECT_EQ(afterScans, QStringLiteral("3"));
    EXPECT_EQ(afterLabel, QStringLiteral("0.35"));
    // One transaction until OK.
    EXPECT_EQ(outsideBeforeOk, QStringLiteral("none"));
    EXPECT_EQ(counted(9101), QStringLiteral("0.35"));
    EXPECT_EQ(counted(9102), QStringLiteral("none"));
}

// The edit refuses key presses one at a time, so a value that is too long or too large stays at
// its last allowed state. The accepted 7.5 is then thrown away by Cancel.
TEST_F(InventoryActs, ATypedCountTakesNoSeventhDecimalNorAValueWhosePriceOverflowsAndCancelDropsIt)
{
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    QString sevenDecimals, overflow;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
        ASSERT_TRUE(c);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(c->frTree->SelectNode(9101));
        QTest::qWait(10);
        ASSERT_TRUE(c->frMaster->qr()->locate(QStringLiteral("GOODS_ID"), {id(9101)}));
        c->edCNT_FACT->setFocus();
        c->edCNT_FACT->clear();
        // The comma is turned into a point and the seventh decimal is not taken, which leaves
        // 1.123456.
        QTest::keyClicks(c->edCNT_FACT, QStringLiteral("1,1234567"));
        sevenDecimals = c->edCNT_FACT->text();
        c->edCNT_FACT->clear();
        // The flour's price is 3: 400 000 000 000 of it passes the largest sum.
        QTest::keyClicks(c->edCNT_FACT, QStringLiteral("400000000000"));
        overflow = c->edCNT_FACT->text();
        c->edCNT_FACT->clear();
        QTest::keyClicks(c->edCNT_FACT, QStringLiteral("7.5"));
        // Return enters the 7.5 into the line, so there is a change for Cancel to ask about.
        QTest::keyClick(c->edCNT_FACT, Qt::Key_Return);
        // Set up before the click, because btCancel opens the question and waits for the answer.
        onModalAbove(w, [](QWidget* ask) { click(ask, "Yes"); });
        click(w, "btCancel");
    });
    f->acInventory->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(sevenDecimals, QStringLiteral("1.123456"));
    // The twelfth key press is refused: 40 000 000 000 at a price of 3 still fits, and one more
    // zero does not.
    EXPECT_EQ(overflow, QStringLiteral("40000000000"));
    EXPECT_EQ(counted(9101), QStringLiteral("none"));
}

TEST_F(InventoryActs, InImmediateModeEveryCountedLineIsCommittedAtOnceAndThereIsNoCancel)
{
    // The option is written before the journal and the counting window open, so that they start in
    // this mode.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set SAVE_INVENTORY_IMMEDIATELY = 1"));
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    QString first, second;
    // Starts as true, so the check for a hidden button fails if the script never got as far as
    // looking.
    bool cancelShown = true;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
        ASSERT_TRUE(c);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        cancelShown = w->findChild<QPushButton*>(QStringLiteral("btCancel"))->isVisible();
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        scan(c, QStringLiteral("9101"));
        // Read between the scans, while the window is still open. The other connection sees the 1
        // already, so the line was committed by the scan itself and not by closing.
        first = counted(9101);
        scan(c, QStringLiteral("9102"));
        second = counted(9102);
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        // Closing never asks.
        QTest::keyClick(c, Qt::Key_Escape);
    });
    f->acInventory->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(first, QStringLiteral("1"));
    EXPECT_EQ(second, QStringLiteral("1"));
}

// The program killed while counting in immediate mode: this test's own binary runs the
// counting below as a child, which prints its database and its counts and then waits; it
// is killed with SIGKILL, and every line it counted is in its database.
TEST_F(InventoryActs, ImmediateCountsSurviveTheProgramKilledWhileItCounts)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Marks the child. Without this variable the disabled test skips itself, even when disabled
    // tests are asked for.
    env.insert(QStringLiteral("TARVIK_COUNT_UNTIL_KILLED"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=InventoryActs.DISABLED_CountsInImmediateModeUntilKilled")});
    ASSERT_TRUE(child.waitForStarted());
    QString database, dir, counted;
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    // Ends when the counts have been printed, when the child has stopped, or after two minutes, so
    // a child that hangs or fails to start its window does not hang this test.
    while (counted.isEmpty() && child.state() == QProcess::Running && waited.elapsed() < 120000) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
        // The output is collected and gone through from the start on each pass, so the database
        // and the folder are still found when the counts arrive in a later piece. The number given
        // to mid is the length of the word and the space before the value.
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("DATABASE "))
                database = QString::fromUtf8(line.mid(9)).trimmed();
            else if (line.startsWith("DIR "))
                dir = QString::fromUtf8(line.mid(4)).trimmed();
            else if (line.startsWith("COUNTED "))
                counted = QString::fromUtf8(line.mid(8)).trimmed();
        }
    }
    ASSERT_EQ(counted, QStringLiteral("9101=2 9102=1")) << out.constData() << child.readAllStandardError().constData();
    ASSERT_FALSE(database.isEmpty());
    child.kill(); // SIGKILL: no destructor, no commit, no clean close
    ASSERT_TRUE(child.waitForFinished(30000));
    // On Unix a process ended by a signal is reported as a crash, which confirms that the child
    // did not finish by itself before it was killed.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    {
        // A new connection to the child's database, made with this test's own server parameters.
        // The child never committed anything on its way out, so what is found here was committed
        // while it was counting.
        fbsql::ConnectParams params = m_data->serverParams();
        params.database = database;
        fbsql::Connection c(params);
        c.open();
        EXPECT_EQ(DBExecValue(c, QStringLiteral("select CNT_FACT from JOR_INVENTORY_ACT_DT where HD_ID = 9401 and "
                                                "GOODS_ID = 9101"))
                      .toDouble(),
                  2);
        EXPECT_EQ(DBExecValue(c, QStringLiteral("select CNT_FACT from JOR_INVENTORY_ACT_DT where HD_ID = 9401 and "
                                                "GOODS_ID = 9102"))
                      .toDouble(),
                  1);
    }
    // The killed child could not clean up after itself, so its folder is removed here, after the
    // connection to its database has gone out of scope.
    if (!dir.isEmpty())
        QDir(dir).removeRecursively();
}

// The child of the test above: counts three scans in immediate mode and waits to be killed.
TEST_F(InventoryActs, DISABLED_CountsInImmediateModeUntilKilled)
{
    // Keeps a plain run of the disabled tests from ending in the endless loop below.
    if (!qEnvironmentVariableIsSet("TARVIK_COUNT_UNTIL_KILLED"))
        GTEST_SKIP() << "runs only as the child of ImmediateCountsSurviveTheProgramKilledWhileItCounts";
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set SAVE_INVENTORY_IMMEDIATELY = 1"));
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
        ASSERT_TRUE(c);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        // Goods 9101 is scanned again after another goods came in between, so its second scan has
        // to find the line counted earlier and raise it to 2.
        scan(c, QStringLiteral("9101"));
        scan(c, QStringLiteral("9102"));
        scan(c, QStringLiteral("9101"));
        // The counts are read through the other connection, so by the time they are printed they
        // are known to be committed, and the parent may kill the process as soon as it sees them.
        std::printf("DATABASE %s\nDIR %s\nCOUNTED 9101=%s 9102=%s\n", m_data->serverDatabase().toUtf8().constData(),
                    m_data->dir().toUtf8().constData(), counted(9101).toUtf8().constData(),
                    counted(9102).toUtf8().constData());
        // Output to a pipe is buffered, and without the flush the parent would wait for text that
        // is still inside this process.
        std::fflush(stdout);
        // Keeps the window open and its events running; the loop has no exit of its own and ends
        // with the kill.
        for (;;)
            QTest::qWait(100);
    });
    f->acInventory->trigger();
}

// Two files are imported one after the other into the same act. The second fails at its last row,
// so its first two rows, which are good, show whether an import is kept or dropped as a whole.
TEST_F(InventoryActs, TheImportAddsEachRowsCountAndAFailingRowIsNamedWithNothingKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the helper returns, so its bytes are written out before the import
    // opens it.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        QFile out(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    // Goods 9101 appears twice and its rows add up, 2 + 0.5 = 2.5. The files also differ in their
    // line ends, CR LF here and LF in the other.
    const QString good = file("good.csv", "9101;2\r\n9102;1.5\r\n9101;0.5\r\n");
    const QString bad = file("bad.csv", "9101;2\n9102;1\nnone;1\n");
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    // Goes through the import's three windows in the order they appear: the choice of the file, a
    // window confirmed with btOk, and the final report, whose text is handed back to the caller.
    const auto import = [&](const QString& path, QString& told) {
        ModalScript script;
        script.then([path](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(fd) << w->metaObject()->className();
            fd->selectFile(path);
            // QFileDialog::accept is protected, so it is called by its name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        });
        script.then([](QWidget* w) { click(w, "btOk"); });
        script.then([&told](QWidget* w) {
            QStringList texts;
            // The report may keep its text in labels or in a memo, so both are gathered before
            // searching.
            for (QLabel* l : w->findChildren<QLabel*>())
                texts << l->text();
            if (auto* memo = w->findChild<QPlainTextEdit*>())
                texts << memo->toPlainText();
            told = texts.join(u' ');
            QTest::keyClick(w, Qt::Key_Return);
        });
        f->acImportFactCntByBarcode->trigger();
        EXPECT_TRUE(script.done());
    };
    QString told;
    import(good, told);
    EXPECT_EQ(counted(9101), QStringLiteral("2.5"));
    EXPECT_EQ(counted(9102), QStringLiteral("1.5"));
    import(bad, told);
    EXPECT_TRUE(told.contains(QStringLiteral(" 3!"))) << told.toStdString();
    // Had the first two rows of the failing file been kept, the counts would be 4.5 and 2.5; they
    // stay as the first import left them.
    EXPECT_EQ(counted(9101), QStringLiteral("2.5"));
    EXPECT_EQ(counted(9102), QStringLiteral("1.5"));
}

TEST_F(InventoryActs, TheDateFilterTakesActsByTheirStopDateCountingTheLastDayWhole)
{
    // Four acts at the edges of the period 1 to 5 March: a minute before it, its first moment, the
    // last minute of its last day, and the first moment after it. Act 9401 from SetUp, stopped on
    // 3 March, lies inside.
    act(9402, QStringLiteral("2026-02-28 23:59:00"));
    act(9403, QStringLiteral("2026-03-01 00:00:00"));
    act(9404, QStringLiteral("2026-03-05 23:59:00"));
    act(9405, QStringLiteral("2026-03-06 00:00:00"));
    // No act is searched for, as the period is narrowed next and the whole list is read.
    TfJOR_INVENTORY_ACT* f = openOn(0);
    f->dtFROM_DATE_TIME->SetValue(QDate(2026, 3, 1));
    f->dtTO_DATE_TIME->SetValue(QDate(2026, 3, 5));
    // Gives the journal time to read its rows again after the dates changed.
    QTest::qWait(20);
    QStringList nums;
    dataset::Query* q = f->frMaster->qr();
    for (q->first(); !q->eof(); q->next())
        nums << q->value(QStringLiteral("NUM")).toString();
    // The acts come in the order of their stop dates, which is why 9403 stands before 9401. An end
    // date taken as midnight of 5 March would have lost 9404.
    EXPECT_EQ(nums.join(u','), QStringLiteral("9403,9401,9404"));
}

// Works on the database alone, without opening a window. One goods is counted above its stock and
// the other below, so posting has to make both kinds of document.
TEST_F(InventoryActs, APostedActTurnsItsDifferencesIntoPostedDocumentsAndUnpostingTakesThemBack)
{
    run(QStringLiteral("update JOR_INVENTORY_ACT_DT set CNT_FACT = 12 where HD_ID = 9401 and GOODS_ID = 9101"));
    run(QStringLiteral("update JOR_INVENTORY_ACT_DT set CNT_FACT = 3 where HD_ID = 9401 and GOODS_ID = 9102"));
    // The act's difference is in money: 2 too many at 3 make +6, 2 missing at 8 make -16, together
    // -10.
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select DELTA from JOR_INVENTORY_ACT where ID = 9401")).toDouble(), 2 * 3 - 2 * 8);
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_INVENTORY_ACT', 9401, 1)"));
    // The surplus becomes an incoming bill that is already posted: "2@3:1" reads as 2 pieces at
    // price 3 in state 1.
    EXPECT_EQ(other(QStringLiteral("select list(cast(D.CNT as integer) || '@' || cast(D.PRICE as integer) || ':' || "
                                   "H.DOC_STATE) from JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID where "
                                   "H.INVENTORY_ACT_ID = 9401"))
                  .toString(),
              QStringLiteral("2@3:1"));
    // The shortage becomes a posted write-off of 2 pieces of goods 9102.
    EXPECT_EQ(other(QStringLiteral("select list(D.GOODS_ID || ' ' || cast(D.CNT as integer) || ':' || H.DOC_STATE) from "
                                   "JOR_WRITE_OFF_DT D join JOR_WRITE_OFF H on H.ID = D.HD_ID where "
                                   "H.INVENTORY_ACT_ID = 9401"))
                  .toString(),
              QStringLiteral("9102 2:1"));
    // With both documents posted, the stock equals what was counted: 10 + 2 = 12 and 5 - 2 = 3.
    EXPECT_DOUBLE_EQ(stock(9101), 12);
    EXPECT_DOUBLE_EQ(stock(9102), 3);
    // A posted act's counts stay as they are.
    EXPECT_FALSE(failure(QStringLiteral("update JOR_INVENTORY_ACT_DT set CNT_FACT = 1 where HD_ID = 9401")).isEmpty());
    // Going back to state 0 removes both documents, and the stock returns to the 10 and 5 that
    // were bought.
    run(QStringLiteral("execute procedure SET_DOC_STATE('JOR_INVENTORY_ACT', 9401, 0)"));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN where INVENTORY_ACT_ID = 9401")).toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_WRITE_OFF where INVENTORY_ACT_ID = 9401")).toInt(), 0);
    EXPECT_DOUBLE_EQ(stock(9101), 10);
    EXPECT_DOUBLE_EQ(stock(9102), 5);
}

// A pseudo-terminal takes the place of the scanner's serial port. The test first sends one frame
// in position mode and then several in a single write in increment mode.
TEST_F(InventoryActs, ASerialScannersFramesFindAGoodsByPositionAndCountEachScanEvenWhenTheyComeTogether)
{
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    // The settings file is written under a relative name, so the test moves into a folder of its
    // own, where the program finds this file by the same name.
    QDir::setCurrent(work.path());
    // Restores the old folder however the test ends, a failed ASSERT included. It is declared
    // after the temporary folder and therefore destroyed before it, so the folder is no longer the
    // current one when it is removed.
    struct Back {
        QString dir;
        ~Back() { QDir::setCurrent(dir); }
    } back{old};
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        // The terminal's name is known once the Pty exists, so the file is written after it. The
        // braces close the file before the program reads it.
        QFile ini(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[ComPorts]\nCOM7=" + pty.slave + "\n").toUtf8());
    }
    // Port number 7 leads to the COM7 entry of the settings file and through it to the terminal.
    run(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, "
                       "COM_PORT_SPEED, SCAN_CODE_LENGTH) values (9401, 1, 1, 0, 0, 7, 8, 12)"));
    run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9111, 9101, '4820000091014')"));
    run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9112, 9102, '4820000091021')"));
    TfJOR_INVENTORY_ACT* f = openOn(9401);
    QString positioned, held, partial;
    // Starts at -1, a value that is none of the modes 0, 1 and 2 seen here, so a script that
    // stopped early cannot pass for mode 0.
    int modeAfterEnter = -1;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
        ASSERT_TRUE(c);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // Position mode holds the frame's barcode until Enter.
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F9);
        ASSERT_EQ(c->ScanMode(), 1);
        // The buffer has to hold exactly the 13 digits; the line end and the # are not part of the
        // barcode. As this write already ends with #, the next one starts straight with digits.
        pty.write("4820000091021\r\n#");
        EXPECT_TRUE(waitUntil([&] { return c->BarcodeBuffer().size() == 13; })) << "the scanned frame";
        held = c->BarcodeBuffer();
        // Enter looks up the held barcode, moves to its line and leaves position mode, so the mode
        // is 0 afterwards.
        QTest::keyClick(c->pScaner, Qt::Key_Return);
        positioned = c->frMaster->qr()->value(QStringLiteral("GOODS_ID")).toString();
        modeAfterEnter = c->ScanMode();
        // Increment mode counts each frame at once, three of them in one write too.
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        ASSERT_EQ(c->ScanMode(), 2);
        // Three whole frames and the first five digits of a fourth. The whole ones count 3, and
        // the unfinished one has to stay in the buffer without being counted.
        pty.write("4820000091014\r\n#4820000091014\r\n#4820000091014\r\n#48200");
        // The bytes arrive through the event loop some time after the write, so the test waits for
        // the result instead of reading it at once.
        EXPECT_TRUE(waitUntil([&] { return c->frMaster->qr()->value(QStringLiteral("CNT_FACT")).toDouble() == 3; }))
            << c->frMaster->qr()->value(QStringLiteral("CNT_FACT")).toString().toStdString();
        EXPECT_TRUE(waitUntil([&] { return c->BarcodeBuffer() == QLatin1String("48200"); }));
        partial = c->BarcodeBuffer();
        QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F10);
        click(w, "btOk");
    });
    f->acInventory->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(held, QStringLiteral("4820000091021"));
    EXPECT_EQ(positioned, QStringLiteral("9102"));
    EXPECT_EQ(modeAfterEnter, 0);
    EXPECT_EQ(partial, QStringLiteral("48200"));
    EXPECT_EQ(counted(9101), QStringLiteral("3"));
    // Finding goods 9102 by position did not count it; its line is as empty as before.
    EXPECT_EQ(counted(9102), QStringLiteral("none"));
}

} // namespace
