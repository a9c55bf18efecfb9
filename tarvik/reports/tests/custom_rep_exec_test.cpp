#include "tarvik/reports/UCustomRepExec.h"

#include "common/report/text_export.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "test/support/modal.h"

#include <QDir>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::layoutText;

namespace {

struct Line {
    qint64 goods;
    double cnt;
    double price;
    QVariant printSubdivision{};
    bool refused = false;
};

class DocumentPrint : public tarvik::test::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        run(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (801, 'Салат грецький')"));
        run(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (802, 'Еспресо')"));
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (71, 'Кур''єр Петро')"));
    }
    // A committed cheque with its lines (ids from 700 on).
    void makeCheque(qint64 id, const std::vector<Line>& lines, const QVariant& callCentre = {},
                    const QVariant& employee = {})
    {
        run(QStringLiteral("insert into JOR_CHECKS (ID, NUM, CALL_CENTER_DOC_ID, EMPLOYEE_ID) values (?, ?, ?, ?)"),
            {id, QString::number(id), callCentre, employee});
        for (const Line& l : lines)
            run(QStringLiteral(
                    "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, PRINT_SUBDIVISION_ID, "
                    "REFUSE_TIME) values (gen_id(GEN_JOR_CHECKS_DT_ID, 1) + 700, ?, ?, ?, ?, ?, ?, ?)"),
                {id, l.goods, l.cnt, l.price, l.cnt * l.price, l.printSubdivision,
                 l.refused ? QVariant(QDateTime::currentDateTime()) : QVariant()});
    }
    bool print(qint64 id, int type)
    {
        auto work = CreateMainWriteTransaction();
        const bool result = TUCustomRepExec::___PrintCheck(id, static_cast<quint8>(type), work.get());
        work->commit();
        return result;
    }
};

} // namespace

TEST_F(DocumentPrint, AChequeWithOnlyRefusedLinesPrintsNothingAndIsClosedInTheWorkTransaction)
{
    addSetting({.type = 0, .report = 1, .printer = QStringLiteral("front")});
    addSetting({.type = 0, .report = 1, .printer = QStringLiteral("kitchen")});
    makeCheque(500, {{801, 1, 120, {}, true}, {802, 2, 35, {}, true}});

    // The caller holds the cheque's row in its work transaction (as a front does while it
    // prints): the stamp goes there, no lock conflict, and it is the caller's to commit.
    auto work = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update JOR_CHECKS set DESCR = 'printing' where ID = 500"), {}, work.get());
    EXPECT_FALSE(TUCustomRepExec::___PrintCheck(500, 0, work.get()));
    EXPECT_EQ(SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = 500"), {}, work.get()).toInt(),
              1);
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = 500")).toInt(), 0);
    work->commit();
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = 500")).toInt(), 1);
    EXPECT_FALSE(other(QStringLiteral("select PRINT_TIME from JOR_CHECKS where ID = 500")).isNull());
    EXPECT_TRUE(m_sink.jobQueues().isEmpty());

    // The pre-cheque of such a cheque prints nothing either and closes nothing.
    run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 0, PRINT_TIME = null where ID = 500"));
    addSetting({.type = 1, .report = 3, .printer = QStringLiteral("front")});
    EXPECT_FALSE(print(500, 1));
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = 500")).toInt(), 0);

    // Ids that are not positive: false at once, no dialog (a dialog would block here).
    for (qint64 id : {0LL, -1LL, std::numeric_limits<qint64>::min()})
        EXPECT_FALSE(TUCustomRepExec::___PrintCheck(id, 0, nullptr)) << id;
    EXPECT_TRUE(m_sink.jobQueues().isEmpty());
}

TEST_F(DocumentPrint, AKitchenOrderGoesOnlyToThePrinterOfTheSubdivisionWithLines)
{
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (31, 'Кухня 1')"));
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (32, 'Бар 1')"));
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("kitchen"), .subdivision = 31});
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("bar"), .subdivision = 32});
    makeCheque(510, {{802, 2, 35, 32}});
    EXPECT_TRUE(print(510, 2));
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("bar"), 1);
    ASSERT_EQ(jobs.size(), 1) << m_sink.log().toStdString();
    EXPECT_EQ(m_sink.jobQueues(), QStringList{QStringLiteral("bar")});
    const QString text = layoutText(jobs[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Еспресо"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ЗАМОВЛЕННЯ № 510"))) << text.toStdString();
}

TEST_F(DocumentPrint, AMissingPrinterIsNamedAndTheNextRowStillPrints)
{
    addSetting({.type = 1, .report = 3, .printer = QStringLiteral("Hall Printer 2")});
    addSetting({.type = 1, .report = 3, .printer = QStringLiteral("FRONT")}); // names ignore case
    makeCheque(520, {{801, 1, 120}});
    ModalScript script;
    script.okMessage();
    EXPECT_TRUE(print(520, 1));
    EXPECT_EQ(script.messages,
              QStringList{m_dlg.GetMessage(QStringLiteral("printernotfound")) + QStringLiteral(" \"Hall Printer 2\"")});
    EXPECT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 1).size(), 1);

    // The question before printing stops at the first missing printer.
    ModalScript ask;
    ask.okMessage();
    EXPECT_FALSE(TUCustomRepExec::___HavePrinter(1));
    EXPECT_EQ(ask.messages, script.messages);
}

TEST_F(DocumentPrint, ThePrinterQuestionJudgesOnlyTheNamedPrinters)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        bool have;
        QString message;
    };
    const QString missing = m_dlg.GetMessage(QStringLiteral("printernotfound"));
    const std::vector<Case> cases{
        {"no settings", {}, false, m_dlg.GetMessage(QStringLiteral("noprintersettings"))},
        {"installed, matrix and empty name",
         {{.type = 10, .printer = QStringLiteral("bar")},
          {.type = 10, .printer = QStringLiteral("nowhere"), .matrix = 1},
          {.type = 10}},
         true,
         {}},
        {"default flag does not count",
         {{.type = 10, .printer = QStringLiteral("Gone"), .useDefault = 1},
          {.type = 10, .printer = QStringLiteral("x")}},
         false,
         missing + QStringLiteral(" \"Gone\"")},
    };
    for (const Case& c : cases) {
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS"));
        for (const Row& r : c.rows)
            addSetting(r);
        ModalScript script;
        if (!c.message.isEmpty())
            script.okMessage();
        EXPECT_EQ(TUCustomRepExec::___HavePrinter(10), c.have) << c.what;
        EXPECT_EQ(script.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.what;
    }
}

TEST_F(DocumentPrint, TheDefaultPrinterFlagPrintsOnTheDefaultPrinterWhateverTheName)
{
    // The sink's default printer is "front".
    addSetting({.type = 7, .report = 1, .printer = QStringLiteral("bar"), .useDefault = 1});
    addSetting({.type = 7, .report = 1, .useDefault = 1});
    makeCheque(530, {{801, 1, 120}});
    EXPECT_TRUE(print(530, 7));
    EXPECT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 2).size(), 2);
    EXPECT_EQ(m_sink.jobQueues(), (QStringList{QStringLiteral("front"), QStringLiteral("front")}));
}

TEST_F(DocumentPrint, MatrixRowsWriteTheTextFileOfTheirSwitches)
{
    QTemporaryDir dir;
    const QByteArray body = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Ticket">
 <variable name="data_cnt">0</variable>
 <script>data_cnt := 1;</script>
 <page width="60" height="30" left="0" top="0" right="0" bottom="0">
  <band kind="title" height="12.7">
   <text x="0" y="0" width="50.8" height="4.23">Квиток № [ID]</text>
   <text x="0" y="8.46" width="50.8" height="4.23" align="right">Разом 12.50</text>
  </band>
 </page>
</report>)";
    storeReport(40, QStringLiteral("Ticket"), body);
    const QString mask5 = dir.filePath(QStringLiteral("mask5.txt"));
    const QString oem = dir.filePath(QStringLiteral("oem.txt"));
    addSetting({.type = 10, .report = 40, .printer = QStringLiteral("nowhere"), .matrix = 1, .mask = 5, .file = mask5});
    addSetting({.type = 10, .report = 40, .matrix = 1, .mask = 2, .file = oem});
    makeCheque(540, {});
    EXPECT_TRUE(print(540, 10));
    QFile golden(tarvik::test::sourcePath(QStringLiteral("tarvik/reports/tests/data/ticket_mask5.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QFile written(mask5);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());
    QFile cp866(oem);
    ASSERT_TRUE(cp866.open(QIODevice::ReadOnly));
    const QByteArray bytes = cp866.readAll();
    EXPECT_TRUE(bytes.startsWith(report::toCp866(QStringLiteral("Квиток № 540")))) << bytes.toHex().toStdString();
    EXPECT_TRUE(bytes.contains(report::toCp866(QStringLiteral("Разом 12.50"))));
    EXPECT_FALSE(bytes.contains("\r\n\r\n")); // no empty lines without bit 2
    EXPECT_TRUE(m_sink.jobQueues().isEmpty());
}

TEST_F(DocumentPrint, ACallCentreChequeMakesItsDebtBeforeItPrints)
{
    run(QStringLiteral("insert into JOR_CALL_CENTER (ID) values (61)"));
    run(QStringLiteral("insert into JOR_CALL_CENTER (ID, SHIPPING_AGENT_ID) values (62, 71)"));
    addSetting({.type = 0, .report = 1, .printer = QStringLiteral("front")});
    makeCheque(550, {{801, 1, 120}}, 61);
    makeCheque(551, {{801, 2, 120}}, 62);
    makeCheque(552, {{802, 1, 35}}, 61, 71);
    makeCheque(553, {{802, 1, 35}}, 61);
    auto debts = [&] {
        TResults rows;
        DBSelectRows(*m_other,
                     QStringLiteral("select CHECK_ID, EMPLOYEE_ID, SUM_ from JOR_EMPLOYEE_DEBTS order by CHECK_ID"), {},
                     rows);
        return rows;
    };

    ModalScript noAgent;
    noAgent.okMessage();
    EXPECT_TRUE(print(550, 0)); // prepared, not sent
    EXPECT_EQ(noAgent.messages, QStringList{m_dlg.GetMessage(QStringLiteral("shipempty"))});
    EXPECT_TRUE(debts().isEmpty());

    EXPECT_TRUE(print(551, 0));
    ASSERT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 1).size(), 1);
    TResults rows = debts();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toLongLong(), 551);
    EXPECT_EQ(rows[0][1].toLongLong(), 71);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 240);
    EXPECT_TRUE(print(551, 0)); // printed again: still one debt
    EXPECT_EQ(debts().size(), 1);

    setWsOption(QStringLiteral("CACE_DEBT"), QStringLiteral("1"));
    EXPECT_TRUE(print(552, 0));
    EXPECT_EQ(debts().size(), 2);
    ModalScript noEmployee;
    noEmployee.okMessage();
    EXPECT_TRUE(print(553, 0));
    EXPECT_EQ(noEmployee.messages, QStringList{m_dlg.GetMessage(QStringLiteral("emplempty"))});

    setWsOption(QStringLiteral("CACE_DEBT"), QStringLiteral("2"));
    EXPECT_TRUE(print(553, 0));
    EXPECT_EQ(debts().size(), 2);
    EXPECT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 4).size(), 4);
    EXPECT_EQ(m_sink.jobQueues().size(), 4); // 551 twice, 552, 553 with mode 2
}

TEST_F(DocumentPrint, ACustomReportIsShownAgainWhileItAsks)
{
    storeReport(41, QStringLiteral("Again"), R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Again">
 <variable name="show_again">0</variable>
 <script>
  SetVar('shown', GetVar('shown') + 'x');
  if Length(GetVar('shown')) &lt; 3 then show_again := 1;
 </script>
 <page width="50" height="30"><band kind="title"><text width="40" height="5">Document [ID] / [id]</text></band></page>
</report>)");
    run(QStringLiteral("delete from REP_PARAM_HISTORY"));
    QStringList shown;
    setReportPreviewWindow([&](report::Report& rep) {
        ASSERT_TRUE(rep.prepare(true));
        shown << rep.preparedPages()[0].objects[0].lines.value(0);
    });
    auto work = CreateMainWriteTransaction();
    EXPECT_TRUE(TUCustomRepExec::___PrintCustomRep(41, 77, work.get()));
    EXPECT_EQ(shown, QStringList(3, QStringLiteral("Document 77 / 77")));
    EXPECT_FALSE(TUCustomRepExec::___PrintCustomRep(41, 0, work.get()));
    EXPECT_TRUE(TUCustomRepExec::___PrintCustomRep(4242, 77, work.get())); // no body: nothing shown
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(DocumentPrint, TheDemoChequePrintsWithItsGoodsSumAndWords)
{
    // The demo workstation's own settings: cheque on the default printer, the two
    // kitchen orders on "kitchen" and "bar".
    tarvik::test::TempDatabase demo;
    fbsql::Connection demoConn(demo.serverParams());
    demoConn.open();
    setMainConnection(&demoConn);
    {
        auto tr = CreateWriteTransaction(demoConn);
        DBExecValue(
            demoConn,
            QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, "
                           "1, 1) matching (ID)"),
            {}, tr.get());
        tr->commit();
    }
    EXPECT_TRUE(TUCustomRepExec::___PrintCheck(5101, 0, nullptr));
    EXPECT_TRUE(TUCustomRepExec::___PrintCheck(5101, 2, nullptr));
    const QList<QByteArray> cheque = m_sink.waitForJobs(QStringLiteral("front"), 1);
    const QList<QByteArray> kitchen = m_sink.waitForJobs(QStringLiteral("kitchen"), 1);
    const QList<QByteArray> bar = m_sink.waitForJobs(QStringLiteral("bar"), 1);
    setMainConnection(m_conn.get());
    ASSERT_EQ(cheque.size(), 1);
    const QString text = layoutText(cheque[0]).simplified(); // the words wrap onto two lines
    for (const char* part : {"ЧЕК № 1", "Борщ український", "Вареники з картоплею", "Узвар", "2 x 85.00", "325.50",
                             "Триста двадцять п'ять гривень 50 копійок"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    ASSERT_EQ(kitchen.size(), 1);
    ASSERT_EQ(bar.size(), 1);
    EXPECT_TRUE(layoutText(kitchen[0]).contains(QStringLiteral("Борщ український")));
    EXPECT_FALSE(layoutText(kitchen[0]).contains(QStringLiteral("Узвар")));
    EXPECT_TRUE(layoutText(bar[0]).contains(QStringLiteral("Узвар")));
}

TEST_F(DocumentPrint, WithAPdfFolderAMissingPrintersDocumentsBecomeFilesThereAndTheUserIsToldOnce)
{
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("prints"));
    setWsOption(QStringLiteral("PRINT_TO_PDF_FOLDER"), folder);
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (31, 'Кухня 1')"));
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (32, 'Бар 1')"));
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("hall"), .subdivision = 31});
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("../../terrace"), .subdivision = 32});
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("FRONT"), .subdivision = 32}); // installed
    makeCheque(530, {{801, 1, 120, 31}, {802, 2, 35, 32}});

    ModalScript script;
    script.okMessage();
    EXPECT_TRUE(TUCustomRepExec::___HavePrinter(2)) << "a missing printer is no obstacle then";
    EXPECT_TRUE(print(530, 2));
    EXPECT_EQ(script.messages, QStringList{m_dlg.GetMessage(QStringLiteral("printtopdffolder")) + QStringLiteral(" \"") +
                                           folder + QLatin1Char('"')});
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("______terrace-2-530-"))) << files[0].toStdString();
    EXPECT_TRUE(files[1].startsWith(QStringLiteral("hall-2-530-"))) << files[1].toStdString();
    EXPECT_TRUE(QDir(home.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty()) << "nothing outside";
    for (const QString& f : files)
        EXPECT_EQ((QFile::permissions(QDir(folder).filePath(f)) &
                   (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther))
                      .toInt(),
                  0)
            << f.toStdString() << " is readable by its user only";
    auto readPdf = [&](const QString& name) {
        QFile f(QDir(folder).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return layoutText(f.readAll());
    };
    EXPECT_TRUE(readPdf(files[1]).contains(QStringLiteral("Салат грецький")));
    EXPECT_TRUE(readPdf(files[0]).contains(QStringLiteral("Еспресо")));
    EXPECT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 1).size(), 1) << "an installed printer still prints";

    // The second order adds files and says nothing more.
    ModalScript quiet;
    quiet.okMessage();
    EXPECT_TRUE(print(530, 2));
    EXPECT_TRUE(quiet.messages.isEmpty());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 4);
}
