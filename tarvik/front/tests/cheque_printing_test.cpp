// Front documents through the workstation's print settings, on a database built from db/
// with a private CUPS server whose queues write every job into a file.
#include "common/fbexception/fbexception.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/cups_sink.h"
#include "test/support/modal.h"
#include "test/support/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// kCheque is the cheque printed in the tests; the other three are subdivisions that lines are sent
// to, of which SetUp inserts only kCold. The last test writes 41 straight into its SQL, so a new
// value for kCheque has to be changed there too.
constexpr std::int64_t kCheque = 41, kKitchen = 5101, kBar = 5102, kCold = 5103;

using tarvik::test::pdfText;

// Every test starts with one cheque without lines and adds the print settings and lines it needs.
// The dialogs, the session and the work folder are global: SetUp sets them, TearDown puts them
// back, and a test that changes the user id restores it itself.
class FrontPrinting : public FrontFixture {
protected:
    TUDBDialogs dlg;
    // Serves as the program's work folder and also takes the files the tests write. It is removed
    // with the fixture, so TearDown clears the global path.
    QTemporaryDir folder;
    std::unique_ptr<TfFRONT_TEMPLATE> window;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        MainGridFrameSources().workFolder = folder.path();
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'cold kitchen')", {id(kCold)});
        addPriceGroup(1, 100, 1);
        addGoods(10);
        addGoods(11);
        addCheque(kCheque);
        window = std::make_unique<TfFRONT_TEMPLATE>();
        window->setObjectName(QStringLiteral("fFRONT_TEST"));
    }
    // The window is destroyed first, while the dialogs, the work folder and the database are still
    // there; the base goes last.
    void TearDown() override
    {
        window.reset();
        CurrentSession().setIsAdmin(false);
        MainGridFrameSources().workFolder.clear();
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // Adds one print setting for this workstation. The tests use docType 2 for kitchen orders and
    // 1 for pre-cheques. Subdivision 0 is stored as null, meaning the setting is tied to none.
    // matrix, file and raw matter for a setting that prints through a text file.
    void setting(std::int64_t settingId, int docType, std::int64_t report, const QString& printer,
                 std::int64_t subdivision, int matrix = 0, const QString& file = {}, int raw = 0)
    {
        exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, SUBDIVISION_ID, IS_MATRIX, "
             "FILE_NAME, RAW_DIRECT_PRINT) values (:ID, :WS, :T, :R, :P, :S, :M, :F, :RAW)",
             {id(settingId), id(kWs), docType, id(report), printer, subdivision ? id(subdivision) : QVariant(), matrix,
              file, raw});
    }
    // The line is added first and then directed to its subdivision. Its ORDER_TIME stays empty, so
    // it counts in unordered until its order has been printed.
    void kitchenLine(std::int64_t lineId, std::int64_t goods, std::int64_t subdivision)
    {
        addLine(lineId, kCheque, goods, money(10), 1);
        exec("update JOR_CHECKS_DT set PRINT_SUBDIVISION_ID = :S where ID = :ID", {id(subdivision), id(lineId)});
    }
    // A line is still to be ordered while its ORDER_TIME is null. With one line for a subdivision
    // the result goes from 1 to 0 when the order goes out, and stays 1 when printing fails.
    int unordered(std::int64_t subdivision)
    {
        return value("select count(*) from JOR_CHECKS_DT where HD_ID = :C and PRINT_SUBDIVISION_ID = :S and ORDER_TIME "
                     "is null",
                     {id(kCheque), id(subdivision)})
            .toInt();
    }
};

// One cheque is ordered from in several rounds. After each round the printed lines have their
// order time, so the next call finds only what was added since.
TEST_F(FrontPrinting, AKitchenOrderGoesOnlyToTheSubdivisionsWithLinesNotYetOrdered)
{
    CupsSink sink({QStringLiteral("kitchen"), QStringLiteral("bar"), QStringLiteral("matrix")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    setting(1, 2, 2, QStringLiteral("kitchen"), kKitchen);
    setting(2, 2, 2, QStringLiteral("bar"), kBar);
    kitchenLine(1, 10, kKitchen);

    window->PrintCheck(kCheque, 2, false, nullptr);
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(unordered(kKitchen), 0) << "the printed lines are ordered now";
    window->PrintCheck(kCheque, 2, false, nullptr);  // nothing new: nothing goes out
    // A second order of the cheque: its ticket lists the new dish only.
    kitchenLine(2, 11, kKitchen);
    window->PrintCheck(kCheque, 2, false, nullptr);
    // Waits for the second job but gets the whole list for the queue, so the first ticket is at 0
    // and the new one at 1. The size is asserted before the list is indexed.
    const QList<QByteArray> tickets = sink.waitForJobs(QStringLiteral("kitchen"), 2);
    ASSERT_EQ(tickets.size(), 2) << sink.log().toStdString();
    EXPECT_TRUE(pdfText(tickets[0]).contains(QStringLiteral("goods 10"))) << pdfText(tickets[0]).toStdString();
    const QString second = pdfText(tickets[1]);
    EXPECT_TRUE(second.contains(QStringLiteral("goods 11"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("goods 10"))) << "the first order's dish again: " << second.toStdString();
    kitchenLine(3, 10, kBar);
    window->PrintCheck(kCheque, 2, false, nullptr);
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("bar"), 1).size(), 1);
    // The list shows that the repeated call in between sent nothing, and that the bar's order did
    // not print the kitchen's lines again.
    EXPECT_EQ(sink.jobQueues(), (QStringList{QStringLiteral("kitchen"), QStringLiteral("kitchen"), QStringLiteral("bar")}))
        << "the kitchen's two orders, then the bar's only";

    // A matrix printer: the text file, then the paper cut, both unchanged to the queue.
    QFile cut(QDir(folder.path()).filePath(QStringLiteral("cut.usep")));
    // The file lies in the work folder given by SetUp and is closed before printing, so that its
    // bytes are on disk when the order is sent. The same bytes are expected as the second job.
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("\x1d\x56\x01");
    cut.close();
    const QString file = QDir(folder.path()).filePath(QStringLiteral("order.txt"));
    // The only setting here with matrix, a file name and raw printing: the order is written to
    // that file and the file goes to the queue.
    setting(3, 2, 2, QStringLiteral("matrix"), kCold, 1, file, 1);
    kitchenLine(4, 11, kCold);
    window->PrintCheck(kCheque, 2, false, nullptr, 3);
    const QList<QByteArray> jobs = sink.waitForJobs(QStringLiteral("matrix"), 2);
    ASSERT_EQ(jobs.size(), 2) << sink.log().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The job is compared with the file itself, byte for byte, so any conversion on the way to the
    // queue would show.
    EXPECT_EQ(jobs[0], text);
    EXPECT_TRUE(text.contains("goods 11")) << text.toStdString();
    EXPECT_EQ(jobs[1], QByteArray("\x1d\x56\x01"));
    EXPECT_EQ(unordered(kCold), 0);
}

// The sink is told to refuse jobs for the kitchen queue. One call has two orders to print, and the
// failure of the first must neither stop the second nor mark the refused line as ordered.
TEST_F(FrontPrinting, AKitchenOrderThatThePrintSystemRefusesIsToldAndStaysUnordered)
{
    CupsSink sink({QStringLiteral("kitchen"), QStringLiteral("bar")}, {}, {QStringLiteral("kitchen")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    setting(1, 2, 2, QStringLiteral("kitchen"), kKitchen);
    setting(2, 2, 2, QStringLiteral("bar"), kBar);
    kitchenLine(1, 10, kKitchen);
    kitchenLine(2, 11, kBar);
    ModalScript script;
    script.okMessage();
    window->OrderToKitchen(kCheque, nullptr);
    EXPECT_TRUE(script.done()) << "the waiter is told";
    // value(0) gives an empty string when no message came, so a missing message fails the check
    // instead of reading past the end of the list.
    EXPECT_TRUE(script.messages.value(0).contains(QStringLiteral("kitchen"))) << script.messages.value(0).toStdString();
    EXPECT_EQ(unordered(kKitchen), 1) << "the refused order is not ordered";
    // The bar's queue took its order.
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("bar"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(unordered(kBar), 0);
    EXPECT_TRUE(sink.jobs(QStringLiteral("kitchen")).isEmpty());
}

// Two settings for the same document: one names a printer that does not exist, the other differs
// from the queue only in case. The first is reported and passed over, the second still prints.
TEST_F(FrontPrinting, SettingsWithAMissingPrinterAreSkippedAndAnEmptyChequePrintsNothing)
{
    CupsSink sink({QStringLiteral("receipt")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    setting(1, 0, 1, QStringLiteral("no such printer"), 0);
    setting(2, 0, 1, QStringLiteral("RECEIPT"), 0);  // names compare without case
    // The printer is looked for first, so its message comes also for a cheque without lines.
    ModalScript script;
    // Two answers are queued because PrintCheck is called twice and reports the missing printer
    // each time.
    script.okMessage();
    script.okMessage();
    window->PrintCheck(kCheque, 0, false, nullptr);
    EXPECT_TRUE(sink.jobQueues().isEmpty()) << "a cheque without lines prints nothing";
    addLine(1, kCheque, 10, money(25), 1);
    window->PrintCheck(kCheque, 0, false, nullptr);
    EXPECT_TRUE(script.done());
    // Index 1 is the message of the second call, the one that also printed.
    EXPECT_TRUE(script.messages.value(1).contains(QStringLiteral("\"no such printer\""))) << script.messages.value(1).toStdString();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("receipt"), 1).size(), 1);
}

// Fills in two report bodies from the database without any printer, exports them as PDF and looks
// for the name of the goods in the text.
TEST_F(FrontPrinting, TheDemosBodiesPrintTheChequesLines)
{
    // The pre-cheque (demo report of the print settings) and the kitchen order, as PDF.
    const QVariant preCheque =
        value("select ID from REP_REPORTS where ID = 3 and BODY containing 'РАХУНОК'");
    // The id is looked up together with a word from the body, so if report 3 of the demo is some
    // other document, the test stops here and not at a puzzling text later.
    ASSERT_TRUE(preCheque.isValid()) << "the demo's pre-cheque body";
    addLine(1, kCheque, 10, money(25), 1);
    exec("update JOR_CHECKS_DT set PRINT_SUBDIVISION_ID = :S", {id(kKitchen)});
    for (const QVariant& reportId : {preCheque, QVariant::fromValue<qlonglong>(2)}) {
        report::Report rep;
        PrepareMainReport(rep);
        window->PrintCheck(0, 0, false, nullptr);  // nothing happens for id 0
        // Stands in for the values the front would supply. A name it knows, in any case, is filled
        // in and answered with true; false leaves any other name to the report.
        rep.setValueHook([&](const QString& name, QVariant& v) {
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0) {
                v = id(kCheque);
                return true;
            }
            if (name.compare(QLatin1String("PRINT_SUBDIVISION_ID"), Qt::CaseInsensitive) == 0) {
                v = id(kKitchen);
                return true;
            }
            return false;
        });
        ASSERT_TRUE(rep.loadFromBytes(
            SqlExecValue(QStringLiteral("select BODY from REP_REPORTS where ID = :ID"), {reportId}).toByteArray()));
        // The pages exist only after prepare has succeeded, so the export below has to follow it.
        ASSERT_TRUE(rep.prepare(true));
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("doc%1.pdf").arg(reportId.toLongLong()));
        ASSERT_TRUE(report::exportPdf(rep.preparedPages(), pdf, QStringLiteral("doc")));
        EXPECT_TRUE(tarvik::test::pdfFileText(pdf).contains(QStringLiteral("goods 10")))
            << "report " << reportId.toLongLong();
    }
}

// The first print succeeds and is counted. That count then turns the next attempt, by a user
// without the right, into a reprint that is refused.
TEST_F(FrontPrinting, AChosenPreChequePrinterPrintsOnceCountsItAndFreesTheCheque)
{
    CupsSink sink({QStringLiteral("hall"), QStringLiteral("terrace")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    const QVariant preCheque =
        value("select ID from REP_REPORTS where ID = 3 and BODY containing 'РАХУНОК'");
    setting(1, 1, preCheque.toLongLong(), QStringLiteral("hall"), 0);
    addLine(1, kCheque, 10, money(25), 1);
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp");
    EnsureFrontCheck().SetCurrID(kCheque);

    QMenu menu;
    // The choice is switched on, yet with a single setting there is nothing to choose. The second
    // setting makes the same call return true and fill the menu with an entry for each printer.
    option("SELECT_PRECHECK_PRINT", QStringLiteral("1"));
    EXPECT_FALSE(window->GetPrecheckPrintID(&menu)) << "one printer: no choice";
    setting(2, 1, preCheque.toLongLong(), QStringLiteral("terrace"), 0);
    EXPECT_TRUE(window->GetPrecheckPrintID(&menu));
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("terrace"));
    menu.hide();

    // Triggering the entry runs the print as a click would. Index 1 is the terrace, and the hall
    // must get nothing.
    menu.actions()[1]->trigger();
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("terrace"), 1).size(), 1);
    EXPECT_EQ(value("select PREPRINT_CNT from JOR_CHECKS where ID = :ID", {id(kCheque)}).toInt(), 1);
    // A null in the column also reads as 0 here, so either form counts as not held.
    EXPECT_EQ(value("select IS_BUSY_HID from JOR_CHECKS where ID = :ID", {id(kCheque)}).toLongLong(), 0)
        << "the lock is held for the print only";
    EXPECT_EQ(sink.jobQueues(), QStringList{QStringLiteral("terrace")}) << "only the chosen printer";

    // Another time without the reprint right: refused with its warning.
    CurrentSession().setIsAdmin(false);
    CurrentSession().setUserID(3);
    ModalScript script;
    script.okMessage();
    window->PrecheckMenuClick(1);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("cantreprintpreprint")));
    CurrentSession().setUserID(1);
}

}  // namespace

// Three lines go to three subdivisions with three outcomes: the kitchen prints, the bar's queue is
// missing, and the cold kitchen's file would lie in a folder that does not exist. Its printer is a
// good one, so only the file can be the cause.
TEST_F(FrontPrinting, OnlyTheKitchenLinesWhoseOrderPrintedCountAsOrdered)
{
    CupsSink sink({QStringLiteral("kitchen")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    setting(1, 2, 2, QStringLiteral("kitchen"), kKitchen);
    setting(2, 2, 2, QStringLiteral("bar"), kBar); // no such queue
    // A matrix order whose file cannot be written.
    setting(3, 2, 2, QStringLiteral("kitchen"), kCold, 1, QDir(folder.path()).filePath(QStringLiteral("no/order.txt")));
    kitchenLine(1, 10, kKitchen);
    kitchenLine(2, 11, kBar);
    kitchenLine(3, 10, kCold);
    ModalScript script;
    script.okMessage();
    script.okMessage();
    window->OrderToKitchen(kCheque, nullptr);
    EXPECT_TRUE(script.done()) << "both failures are shown";
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1);
    // Counts the cooking states recorded for a line: one once its order has printed, none while it
    // has not.
    const auto cooked = [&](std::int64_t line) {
        return value("select count(*) from JOR_CHECKS_DT_COOK_STATES where CHECK_DT_ID = :ID", {id(line)}).toInt();
    };
    const struct {
        std::int64_t line, subdivision;
        bool ordered;
    } expected[] = {{1, kKitchen, true}, {2, kBar, false}, {3, kCold, false}};
    for (const auto& e : expected) {
        EXPECT_EQ(unordered(e.subdivision), e.ordered ? 0 : 1) << e.line;
        EXPECT_EQ(cooked(e.line), e.ordered ? 1 : 0) << e.line;
    }
    // One printed line out of three is not enough: the two failed ones keep the cheque as not
    // fully ordered.
    EXPECT_TRUE(ChequeHasNotOrdered(kCheque)) << "the cheque cannot be paid as ordered";
}

// The printer does not exist, so a message stops the print after the cheque has been marked as
// held. In that pause a second connection locks the cheque's row, and both later writes, the count
// and the release, run into it.
TEST_F(FrontPrinting, AChequeRowHeldElsewhereWhileThePreChequePrintsIsShownAndTheProgramGoesOn)
{
    const QVariant preCheque =
        value("select ID from REP_REPORTS where ID = 3 and BODY containing 'РАХУНОК'");
    setting(1, 1, preCheque.toLongLong(), QStringLiteral("nowhere"), 0);
    addLine(1, kCheque, 10, money(25), 1);
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp");
    EnsureFrontCheck().SetCurrID(kCheque);
    // While the print's message is up, another workstation's transaction writes the row.
    fbsql::Connection other{db.embeddedParams()};
    other.open();
    // Declared outside the script step because the lock must last after the step returns, until
    // the rollback at the end.
    fbsql::Transaction holder(other, fbsql::TransactionSet::Write);
    ModalScript script;
    // The update is executed but not committed, which keeps the row locked. Return is pressed
    // last, so the print goes on only when the lock is in place.
    script.then([&](QWidget* w) {
        holder.start();
        fbsql::Statement hold(other, holder, QStringLiteral("update JOR_CHECKS set DESCR = 'held' where ID = 41"));
        hold.execute();
        QTest::keyClick(w, Qt::Key_Return);
    });
    script.okMessage(); // the count of the print
    script.okMessage(); // the release of the cheque
    window->PrecheckMenuClick(1);
    EXPECT_TRUE(script.done());
    // Three windows came up, but the list holds only the two answered by okMessage; the step
    // written by hand adds nothing to it.
    ASSERT_EQ(script.messages.size(), 2);
    EXPECT_TRUE(script.messages[0].contains(QStringLiteral("conflict"), Qt::CaseInsensitive))
        << script.messages[0].toStdString();
    // The release says in words why the cheque stays held, and frees it by itself.
    EXPECT_EQ(script.messages[1], dlg.GetMessage(QStringLiteral("chequereleasewaits")));
    // The check above compares the message with what the dialogs return for the same key. This one
    // looks at the stored words, so the key must really have its text in the database.
    EXPECT_TRUE(value("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'chequereleasewaits'")
                    .toString()
                    .contains(QStringLiteral("звільниться")))
        << "the words the user reads";
    const auto busyMark = [&] { return value("select IS_BUSY_HID from JOR_CHECKS where ID = 41").toLongLong(); };
    // The mark is the id of the program's own connection, so the release has not happened yet and
    // the other connection did not write it.
    EXPECT_EQ(busyMark(), conn.connectionId()) << "held while the other transaction runs";
    holder.rollback();
    // qWaitFor keeps events running while it waits, so the program can retry the release on its
    // own. The test makes no further call to it and allows five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return busyMark() == 0; }, 5000))
        << "the mark is freed once the other transaction ends";
}
