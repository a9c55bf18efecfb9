// The call-centre journal on a real database, offscreen: its state filter and row
// colours, the notice of prepared dishes, the shipping agent; and the order editor's
// kitchen order and pre-cheque through a private CUPS server whose queues keep every job.
#include "tarvik/crm/tests/call_centre_fixture.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/stored_color.h"
#include "test/support/cups_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class CallCentreJournal : public CallCentreTest {
protected:
    // An open order of the demo folder, its state and internet mark, and one line.
    void order(qlonglong cheque, int preprints, int inet, bool prepared = false, qlonglong employee = 7600)
    {
        // The cheque, its call-centre record and its single line share one ID, so 9811 names an
        // order and also its dish. The line has an ORDER_TIME in each case; PREPARED_TIME stays
        // null unless prepared is set.
        run(QStringLiteral("insert into JOR_CALL_CENTER (ID, IS_INET) values (?, ?)"), {id(cheque), inet});
        run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, "
                           "SUBDIVISION_ID, CALL_CENTER_DOC_ID, PREPRINT_CNT) values (?, 9590, ?, current_timestamp, 0, "
                           "2400, ?, 5101, ?, ?)"),
            {id(cheque), QStringLiteral("N%1").arg(cheque), id(employee), id(cheque), preprints});
        run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, ORDER_TIME, PREPARED_TIME) "
                           "values (?, ?, 2404, 1, 160, 160, current_timestamp, ?)"),
            {id(cheque), id(cheque), prepared ? QVariant(QDateTime::currentDateTime()) : QVariant()});
    }
    QColor background(TfJOR_CALL_CENTER* f, qlonglong cheque)
    {
        dataset::Query* q = f->frMaster->qr();
        // The search also makes the order the current row. Magenta is a valid colour that no
        // option here uses, so an order missing from the list fails both a colour check and the
        // check for no colour.
        if (!q->locate(QStringLiteral("ID"), {id(cheque)}))
            return QColor(Qt::magenta);
        QColor back, text;
        f->RowColors(q->currentRow(), back, text);
        return back;
    }
};

TEST_F(CallCentreJournal, ItOpensOnTheActiveOrdersAndColoursThemByStateUnlessTheyCameFromTheInternet)
{
    const struct {
        const char* option;
        int colour;
    } colours[] = {{"CACE_COL_CHEQUE_BK", 0x0000ff}, {"CACE_COL_PRECHEQUE_BK", 0x00ff00},
                   {"CACE_COL_PART_ORDER_BK", 0xff0000}, {"CACE_COL_FULL_ORDER_BK", 0x00ffff},
                   {"CACE_COL_FULL_ORDER_FNT", 0xffffff}, {"CALL_CENTER_INET_CHECK", 0x808080},
                   {"ALL_PREPARED_COLOR", 0x800080}};
    for (const auto& c : colours)
        option(c.option, c.colour);
    option("CALL_CENTER_USE_INET", 1);
    // One order for each case: pre-cheque printed, from the internet, dish prepared, and merely
    // ordered.
    order(9801, 1, 0);
    order(9802, 0, 1);
    order(9803, 0, 0, true);
    order(9804, 0, 0);
    TfJOR_CALL_CENTER* f = journal();
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    // Value 0 is Active, whereas index 0, set further down, is All: the combo's values are not its
    // positions.
    EXPECT_EQ(f->cbStateFilter->Value().toInt(), 0) << "Active";
    QList<qlonglong> shown;
    for (q->first(); !q->eof(); q->next())
        shown << q->value(QStringLiteral("ID")).toLongLong();
    // Sorted because the check is about which orders are listed, not in what order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<qlonglong>{9590, 9801, 9802, 9803, 9804})) << "the paid order 9591 is not active";
    // An invalid QColor is how RowColors leaves the colour to the grid.
    EXPECT_FALSE(background(f, 9590).isValid()) << "nothing ordered yet: the grid's own colour";
    EXPECT_EQ(background(f, 9804), ColorFromTColor(0x00ffff)) << "fully ordered";
    // This order and the next two have an ordered line just like 9804, so the checks also show
    // that the pre-cheque, internet and prepared colours win over the fully ordered one.
    EXPECT_EQ(background(f, 9801), ColorFromTColor(0x00ff00)) << "pre-cheque printed";
    EXPECT_EQ(background(f, 9802), ColorFromTColor(0x808080)) << "from the internet";
    EXPECT_EQ(background(f, 9803), ColorFromTColor(0x800080)) << "all prepared";
    QColor back, text;
    q->locate(QStringLiteral("ID"), {id(9804)});
    f->RowColors(q->currentRow(), back, text);
    EXPECT_EQ(text, ColorFromTColor(0xffffff));
    // Without the internet colour the internet order shows its state.
    option("CALL_CENTER_USE_INET", 0);
    // The journal is not reopened in between, so RowColors has to read the option on each call.
    EXPECT_EQ(background(f, 9802), ColorFromTColor(0x00ffff));
    // All orders: the paid one too, in the cheque colour.
    f->cbStateFilter->setCurrentIndex(0);
    q->fetchAll();
    EXPECT_EQ(q->rowCount(), 6);
    EXPECT_EQ(background(f, 9591), ColorFromTColor(0x0000ff));
}

TEST_F(CallCentreJournal, PreparedDishesOfTwoChequesMakeOneNoticeAndNoMarksThemSeen)
{
    order(9811, 0, 0, true);
    order(9812, 0, 0, true);
    // A second dish for 9812, so that the notice has to list two dishes under one cheque heading.
    run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, ORDER_TIME, PREPARED_TIME) "
                       "values (9813, 9812, 2405, 1, 70, 70, current_timestamp, current_timestamp)"));
    order(9814, 0, 0, true, 1);  // another waiter's
    option("SHOW_PREPARED", 1);
    TfJOR_CALL_CENTER* f = journal();
    // Gives ID:flag pairs as stored in the database, with null shown as 0.
    const auto seen = [this] {
        return other(QStringLiteral("select list(ID || ':' || coalesce(EMPLOYEE_SEEN_PREPARED, 0)) from (select ID, "
                                    "EMPLOYEE_SEEN_PREPARED from JOR_CHECKS_DT where ID in (9811, 9812, 9813, 9814) "
                                    "order by ID)"))
            .toString();
    };
    QString first, second;
    answer(f, "Yes", &first);
    // The tick is called directly, so the test does not wait for the timer's interval.
    f->tCookCheckTimer();
    EXPECT_EQ(seen(), QStringLiteral("9811:0,9812:0,9813:0,9814:0")) << "Yes reminds again";
    answer(f, "No", &second);
    f->tCookCheckTimer();
    // No marks the three lines of the session's employee 7600; 9814 belongs to employee 1 and
    // keeps its 0.
    EXPECT_EQ(seen(), QStringLiteral("9811:1,9812:1,9813:1,9814:0"));
    const QString dish = msg("preparedposition");
    // Dishes are grouped by cheque and indented by five spaces, and the question follows an empty
    // line. The same text is expected twice, because Yes marked nothing.
    const QString expected = msg("preparedchecks") + u'\n' + msg("check") + QStringLiteral(" N9811\n     ") + dish +
                             QStringLiteral(" \"Котлета по-київськи\"\n") + msg("check") +
                             QStringLiteral(" N9812\n     ") + dish + QStringLiteral(" \"Котлета по-київськи\"\n     ") +
                             dish + QStringLiteral(" \"Салат олів'є\"\n\n") + msg("setseenposition");
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_TRUE(f->tCookCheck->isActive()) << "the timer runs on after its tick";
}

TEST_F(CallCentreJournal, APaidOrderRefusesAShippingAgentAnOpenOneTakesTheOperator)
{
    TfJOR_CALL_CENTER* f = journal();
    // The paid order 9591 is missing from the Active list, so the filter is set to All before it
    // is looked up.
    f->cbStateFilter->setCurrentIndex(0);
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9591)}));
    QString refused;
    answer(f, "OK", &refused);
    f->acSetShippingAgent->trigger();
    EXPECT_EQ(refused, msg("cantchangeentried"));
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9590)}));
    f->acSetShippingAgent->trigger();
    EXPECT_EQ(other(QStringLiteral("select SHIPPING_AGENT_ID from JOR_CALL_CENTER where ID = 9590")).toLongLong(), 7600);
    // The test does not reread the row, so the action has to refresh the grid's record along with
    // the table.
    EXPECT_EQ(q->value(QStringLiteral("SHIPPING_AGENT_NAME")).toString(), QStringLiteral("Менеджер Коваленко"));
}

class CallCentrePrinting : public CallCentreTest {
protected:
    QTemporaryDir folder;
    // The base has to be set up first, since run needs the database it opens. The two extra
    // subdivisions have no printer setting until a test adds one.
    void SetUp() override
    {
        CallCentreTest::SetUp();
        MainGridFrameSources().workFolder = folder.path();
        run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (9603, 'Холодний цех')"));
        run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (9604, 'Кондитерська')"));
    }
    // Ties a subdivision to a printer on workstation 1, the one the fixture's options are made
    // for. A printer name is stored as given, so it may name a queue that does not exist.
    void setting(qlonglong settingId, int docType, const QString& printer, qlonglong subdivision, int matrix = 0,
                 const QString& file = {}, int raw = 0)
    {
        run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, SUBDIVISION_ID, "
                           "IS_MATRIX, FILE_NAME, RAW_DIRECT_PRINT) values (?, 1, ?, 2, ?, ?, ?, ?, ?)"),
            {id(settingId), docType, printer, id(subdivision), matrix, file, raw});
    }
    // printSubdivision decides which printer setting the line goes by; count is 1 and the price
    // group 2401 for each line.
    static void line(TfJOR_CALL_CENTER_EDITOR_EX* ed, qlonglong priceRow, qlonglong goods, double price,
                     qlonglong printSubdivision)
    {
        ed->AddOrderLine(QString::number(priceRow), QString(), goods, QStringLiteral("2401"), Money::fromDouble(price), 1, 0,
                         0, {}, {}, id(5101), id(printSubdivision));
    }
};

TEST_F(CallCentrePrinting, TheKitchenOrderGoesOnlyWhereLinesWaitAMissingPrinterSkipsItsRowAndTheMatrixGetsItsFileAndTheCut)
{
    // The queue "nowhere" used below is not among these, which makes it the missing printer; bar
    // exists, so its empty job list means that nothing was sent there.
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen"), QStringLiteral("bar"), QStringLiteral("matrix")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    QFile cut(QDir(folder.path()).filePath(QStringLiteral("cut.usep")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The bytes have to arrive unchanged as a job of their own after the order's text.
    cut.write("\x1d\x56\x01");
    cut.close();
    const QString file = QDir(folder.path()).filePath(QStringLiteral("order.txt"));
    setting(9601, 2, QStringLiteral("nowhere"), 9604);
    setting(9602, 2, QStringLiteral("matrix"), 9603, 1, file, 1);
    QString missing;
    std::int64_t cheque = newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        // One line for each outcome: 5101 prints on kitchen, 9603 on matrix, and 9604 goes to the
        // missing printer.
        line(ed, 2404, 2404, 160, 5101);
        line(ed, 2405, 2405, 70, 9603);
        line(ed, 2401, 5101, 85, 9604);
        // Lives until the lambda returns, so it answers both boxes that acOrder raises and is gone
        // before newOrder presses OK.
        Answers answers;
        ed->acOrder->trigger();
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(u'|').toStdString();
        EXPECT_EQ(answers.texts[0], msg("saveafterprint"));
        missing = answers.texts[1];
    });
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    // Jobs may reach the server after the action has returned, hence the wait; the file's text
    // must come before the cut.
    const QList<QByteArray> jobs = sink.waitForJobs(QStringLiteral("matrix"), 2);
    ASSERT_EQ(jobs.size(), 2) << sink.log().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(jobs[0], written.readAll());
    EXPECT_EQ(jobs[1], QByteArray("\x1d\x56\x01"));
    // Looked at after the waits above, when the order's other jobs have arrived.
    EXPECT_TRUE(sink.jobs(QStringLiteral("bar")).isEmpty()) << "nothing of the order is the bar's";
    EXPECT_TRUE(missing.contains(QStringLiteral("\"nowhere\""))) << missing.toStdString();
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = ? and ORDER_TIME is null"), {id(cheque)})
                  .toInt(),
              1)
        << "only the line whose printer is missing waits";
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CHECKS_DT_COOK_STATES K join JOR_CHECKS_DT D on D.ID = "
                                   "K.CHECK_DT_ID where D.HD_ID = ?"),
                    {id(cheque)})
                  .toInt(),
              2)
        << "the kitchen knows of the two lines that went out";
}

TEST_F(CallCentrePrinting, ASecondPreChequeNeedsTheReprintRightAndThePrintedOneIsCounted)
{
    // The kitchen queue is there too, so the last check can tell that the pre-cheque went to
    // office alone.
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    option("CALLC_CAN_PRINT_PRECHECK_EX", 1);
    QString refused;
    int afterFirst = -1;
    const std::int64_t cheque = newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        ed->AddOrderLine(QStringLiteral("2404"), QString(), 2404, QStringLiteral("2401"), Money::fromDouble(160), 1, 0, 0,
                         {}, {}, id(5101), id(5101));
        ed->SaveOrder();
        // The waiter may print a pre-cheque but not a second one.
        CurrentSession().setIsAdmin(false);
        loginAs(2);
        // Answers the box raised by the first print; the second answer is armed after the count
        // has been read.
        answer(ed, "Yes");
        ed->acPrecheck->trigger();
        // Read between the two attempts: 1 here and 1 at the end show that the refused one was not
        // counted.
        afterFirst = other(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = ?"), {id(ed->CurrCheckID)}).toInt();
        answer(ed, "OK", &refused);
        ed->acPrecheck->trigger();
        loginAs(1);
        CurrentSession().setIsAdmin(true);
    });
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(afterFirst, 1);
    EXPECT_EQ(refused, msg("cantreprintpreprint"));
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("office"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(other(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = ?"), {id(cheque)}).toInt(), 1);
    EXPECT_EQ(sink.jobQueues(), QStringList{QStringLiteral("office")}) << "one pre-cheque on the default printer";
}

} // namespace
