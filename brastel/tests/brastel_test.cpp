/*
 * Tests the print utility at two levels: its argument helpers are called directly, and whole runs
 * are started as a child process whose output, exit code, log, print jobs and session rows are
 * compared with what is expected. The BrastelRun fixture gives each test its own folder, database
 * and print sink. A test that needs the database writes print.ini and commits its rows before it
 * starts the program, because the child reads both on its own.
 */
#include "brastel/brastel_log.h"
#include "brastel/printDocument.h"
#include "test/support/pdf_text.h"

#include "common/sql/sql_helpers.h"
#include "test/emulators/automation_fp/iks_emulator.h"
#include "test/support/cups_sink.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

using brastel::TBrastel;
using tarvik::test::CupsSink;
using tarvik::test::TempDatabase;

TEST(BrastelCommandLine, NamesAreFoundIgnoringCaseAndTheirValueIsTheNextWord)
{
    struct Case {
        QStringList args;
        const char* name;
        const char* value;
    };
    // In the fourth case the search stops at index 1, although that "dataid" stands where the
    // value of printername would, so the answer is the word after it and not "7". A name that is
    // last and a name that is missing both give an empty string.
    const std::vector<Case> cases{
        {{"wsid", "3", "userid", "7"}, "WSID", "3"},
        {{"wsid", "3", "dateto"}, "dateto", ""},
        {{"wsid", "3"}, "sum", ""},
        {{"printername", "dataid", "dataid", "7"}, "dataid", "dataid"},
        {{"RepType", "CHECK"}, "reptype", "CHECK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBrastel::FindParamValue(c.args, QString::fromLatin1(c.name)), QString::fromLatin1(c.value))
            << c.args.join(' ').toStdString();
    EXPECT_TRUE(TBrastel::ParamExists({"x", "PRINTERS"}, QStringLiteral("printers")));
    // The whole word has to match; a common beginning is not enough.
    EXPECT_FALSE(TBrastel::ParamExists({"x", "printers2"}, QStringLiteral("printers")));
    // Single-digit parts are padded with a zero, which keeps the stamps at one width.
    EXPECT_EQ(brastel::FormatLogStamp(QDateTime(QDate(2024, 1, 31), QTime(17, 5, 9))),
              QStringLiteral("2024_01_31__17_05_09"));
    // The second argument is a bit index counted from zero, not a mask: 5 is binary 101, so bit 2
    // is set and bit 1 is not.
    EXPECT_TRUE(brastel::IsBitSet(5, 2));
    EXPECT_FALSE(brastel::IsBitSet(5, 1));
}

namespace {

// The program run as a process from a folder of its own, with its "print.ini" there.
class BrastelRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sink.running()) << m_sink.log().toStdString();
        // The copy lies in the temporary folder, which is also the working directory of the runs,
        // so print.ini and log.txt of one test are not seen by another.
        m_exe = QDir(m_folder.path()).filePath(QStringLiteral("brastel"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRASTEL_BINARY), m_exe));
        m_conn = std::make_unique<fbsql::Connection>(m_db.serverParams());
        m_conn->open();
        // Employee 91 is tied to user 1, while 92 below has no USER_ID; the second is what the
        // test for exit code 9 relies on.
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (91, 1, 'Касир 1')"));
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (92, 'Без користувача')"));
        // With the settings emptied, tests can insert rows with IDs 1 and 2 without a clash, and a
        // test that inserts none sees a workstation without settings.
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS"));
    }
    // Executes one statement in its own write transaction. The commit matters: the program reads
    // through another connection and would not see uncommitted rows.
    void run(const QString& sql, const TParams& params = {})
    {
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(*m_conn, sql, params, tr.get());
        tr->commit();
    }
    // The password is a parameter so that a test can also write one the server refuses. The QFile
    // destructor flushes and closes the file on return, so a child started afterwards reads it
    // whole.
    void writeIni(const QString& password)
    {
        QFile f(QDir(m_folder.path()).filePath(QStringLiteral("print.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\r\ndb=" + m_db.serverDatabase().toUtf8() +
                "\r\nlogin=SYSDBA\r\npassword=" + password.toUtf8() + "\r\ncharset=UTF8\r\n");
    }
    struct Result {
        QString out;
        int code = -1;
    };
    // Runs the program to its end, waiting up to 60 seconds, and returns its standard output and
    // exit code; standard error is not part of the result. The environment entries are
    // "NAME=value" pairs for the child alone.
    Result brastel(const QStringList& args, const QStringList& environment = {})
    {
        QProcess p;
        p.setWorkingDirectory(m_folder.path());
        if (!environment.isEmpty()) {
            // The pairs are laid over the inherited environment, since a set holding just them
            // would take variables such as PATH from the child.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The split is at the first "=": "LANG=uk_UA.UTF-8" gives LANG and uk_UA.UTF-8, and a
            // further "=" would stay in the value.
            for (const QString& pair : environment)
                env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
            p.setProcessEnvironment(env);
        }
        p.start(m_exe, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {QString::fromUtf8(p.readAllStandardOutput()), p.exitCode()};
    }
    // A file that is missing or cannot be opened reads as empty text. It is opened without the
    // Text flag, so "\r\n" stays as written and the tests can check line ends.
    QString file(const char* name)
    {
        QFile f(QDir(m_folder.path()).filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    CupsSink m_sink{{QStringLiteral("front"), QStringLiteral("kitchen")}};
    QTemporaryDir m_folder;
    QString m_exe;
    // Declared before m_conn: members are destroyed in reverse order, so the connection goes
    // before its database does.
    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
};

} // namespace

TEST_F(BrastelRun, HintHelpAndPrintersNeedNoDatabase)
{
    // No print.ini is written in this test, so exit code 0 also shows that these answers come
    // without a connection.
    Result r = brastel({});
    EXPECT_EQ(r.out, QStringLiteral("Write 'HELP' or /? for read help\n"));
    EXPECT_EQ(r.code, 0);

    QFile golden(tarvik::test::sourcePath(QStringLiteral("brastel/tests/data/help.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(golden.readAll());
    // The second list puts "/?" behind another parameter: help is found at any position, not just
    // as the first word.
    for (const QStringList& args : {QStringList{"help"}, QStringList{"wsid", "1", "/?"}}) {
        r = brastel(args);
        EXPECT_EQ(r.out, help);
        EXPECT_EQ(r.code, 0);
    }
    // The second list holds help, part of a job and "Printers" together; the printer list wins
    // over both.
    for (const QStringList& args :
         {QStringList{"PRINTERS"}, QStringList{"help", "wsid", "1", "reptype", "check", "Printers"}}) {
        r = brastel(args);
        EXPECT_EQ(r.out, QStringLiteral("front\nkitchen\n"));
        EXPECT_EQ(r.code, 0);
    }
    EXPECT_FALSE(QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("log.txt"))));
}

TEST_F(BrastelRun, NoDatabaseGivesTwoAndAnEmployeeWithoutUserNine)
{
    // The positions matter: tests replace values by index, and here index 3 is the value of
    // userid. That value is matched with the employee's ID, not with USER_ID.
    const QStringList job{"wsid", "1", "userid", "91", "reptype", "check", "printertype", "standart", "dataid", "5101"};
    Result r = brastel(job); // no print.ini
    EXPECT_EQ(r.out, QStringLiteral("2\n"));
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(file("log.txt").isEmpty());

    const QString secret = QStringLiteral("Wrong-Secret-7731");
    writeIni(secret);
    // Without this removal the lines of the first run would satisfy the non-empty check below,
    // even if the second run logged nothing.
    QFile::remove(QDir(m_folder.path()).filePath(QStringLiteral("log.txt")));
    r = brastel(job);
    EXPECT_EQ(r.out, QStringLiteral("2\n"));
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(file("log.txt").isEmpty());
    // A failed login must not carry the password into the log or the output.
    EXPECT_FALSE(file("log.txt").contains(secret));
    EXPECT_FALSE(r.out.contains(secret));

    // The connection works from here on, so the 9 below comes from employee 92 having no user and
    // not from the database.
    writeIni(TempDatabase::sysdbaPassword());
    QStringList other = job;
    other[3] = QStringLiteral("92");
    r = brastel(other);
    EXPECT_EQ(r.out, QStringLiteral("9\n"));
    EXPECT_EQ(r.code, 9);
}

TEST_F(BrastelRun, TheChequePrintsByTheSettingsOfTheWorkstationItNames)
{
    writeIni(TempDatabase::sysdbaPassword());
    const QStringList job{"wsid", "1", "userid", "91", "reptype", "CHECK", "printertype", "standart", "dataid", "5101"};
    // No settings row exists yet, which gives 3. The pattern is anchored at both ends, so the log
    // must be exactly one stamped line.
    Result r = brastel(job);
    EXPECT_EQ(r.out, QStringLiteral("3\n"));
    EXPECT_TRUE(file("log.txt").contains(QRegularExpression(QStringLiteral("^\\d{4}(_\\d\\d){2}__\\d\\d(_\\d\\d){2} "
                                                                           "noprintersettings\r\n$"))))
        << file("log.txt").toStdString();

    // The row is for workstation 1, report type 0, which is the type the word CHECK leads to, and
    // it names a queue of the sink.
    run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (1, 1, 0, 1, "
                       "'front')"));
    r = brastel(job);
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
    EXPECT_EQ(r.code, 0);
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("front"), 1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].startsWith("%PDF"));
    // The session the run opened for its workstation is gone with the run.
    EXPECT_EQ(DBExecValue(*m_conn, QStringLiteral("select count(*) from SYS_SESSIONS where WS_ID = 1")).toInt(), 0);

    // A second workstation's settings name a printer this computer lacks.
    run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (2, 2, 0, 1, "
                       "'Bar Epson')"));
    // Only the value of wsid changes, so the different outcome comes from the row of workstation
    // 2.
    QStringList ws2 = job;
    ws2[1] = QStringLiteral("2");
    r = brastel(ws2);
    EXPECT_EQ(r.out, QStringLiteral("10\n"));
    EXPECT_TRUE(file("log.txt").contains(QStringLiteral("printernotfound \"Bar Epson\"")));

    // Words that do not convert: the error line, exit 0, nothing printed.
    QStringList bad = job;
    // Index 5 is the value of reptype; "cheque" is not in the list of report words, while "CHECK"
    // was accepted above.
    bad[5] = QStringLiteral("cheque");
    r = brastel(bad);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("EConvertError: "))) << r.out.toStdString();
    EXPECT_EQ(r.code, 0);
    // The one entry was left by the successful run; neither the missing printer nor the bad word
    // added another.
    EXPECT_EQ(m_sink.jobQueues().size(), 1);
}

TEST_F(BrastelRun, TheChosenReportIsTheLastReportIdGiven)
{
    writeIni(TempDatabase::sysdbaPassword());
    // The two reports differ only in their title, so the printed text tells which one was chosen.
    for (const auto& [id, title] : {std::pair<int, const char*>{12, "Report twelve"}, {14, "Report fourteen"}})
        run(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (?, ?, ?)"),
            {id, QString::fromLatin1(title),
             QStringLiteral("<report><page width=\"80\" height=\"40\"><band kind=\"title\" height=\"10\"><text "
                            "width=\"70\" height=\"6\">%1</text></band></page></report>")
                 .arg(QString::fromLatin1(title))
                 .toUtf8()});
    // Both repid and reportId are given, and the later value, 14, has to win. No settings row
    // exists in this test, so the job goes to the default printer.
    const Result r = brastel({"wsid", "1", "userid", "91", "reptype", "customreport", "printertype", "standart",
                              "dataid", "5101", "repid", "12", "reportId", "14"});
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("front"), 1); // the default printer
    ASSERT_EQ(jobs.size(), 1);
    const QString printed = tarvik::test::pdfText(jobs[0]);
    EXPECT_TRUE(printed.contains(QStringLiteral("Report fourteen"))) << printed.toStdString();
}

// Under Ukrainian regional settings the short date form has a two-digit year: typed so
// or with four digits, the periodic report asks the register for the same days.
TEST_F(BrastelRun, APeriodicReportTypedInRegionalSettingsKeepsItsCentury)
{
    writeIni(TempDatabase::sysdbaPassword());
    tarvik::test::IksEmulator fp;
    QFile ini(QDir(m_folder.path()).filePath(QStringLiteral("tarvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // COM3 is mapped to the emulator's device path. The number has to agree with the F_COM_NUM
    // option set below, or the program would not reach the emulator.
    ini.write(QByteArray("[ComPorts]\nCOM3=") + QByteArray::fromStdString(fp.devicePath()) + "\n");
    // The QFile stays in scope while the program runs, so it is closed here; otherwise buffered
    // text might not be on disk when the child reads it.
    ini.close();
    // "update or insert" works whether or not the database already has a row for the option.
    for (const auto& [name, value] : {std::pair{"F_MODEL", "5"}, {"F_COM_NUM", "3"}, {"F_BR", "19200"}})
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?)"),
            {QString::fromLatin1(name), QString::fromLatin1(value)});
    const QStringList ukrainian{QStringLiteral("LC_ALL=uk_UA.UTF-8"), QStringLiteral("LANG=uk_UA.UTF-8")};
    // All three rows mean 1 to 31 December 2026. "01.12.26" must become 2026-12-01 and not
    // 1926-12-01, and the last row mixes a one-digit day, a four-digit year and a two-digit year.
    const struct {
        const char* from;
        const char* to;
        const char* reptype;
    } cases[] = {{"01.12.26", "31.12.26", "periodicreport"},
                 {"01.12.2026", "31.12.2026", "periodicreport"},
                 {"1.12.2026", "31.12.26", "periodicreportshort"}};
    // Counts the transcript lines that earlier runs produced. The first two cases expect the same
    // command, so a search from the start would find the first run's line and pass the second case
    // for nothing.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const Result r = brastel({"wsid", "1", "userid", "91", "reptype", c.reptype, "printertype", "fiscal",
                                  "datefrom", c.from, "dateto", c.to},
                                 ukrainian);
        EXPECT_EQ(r.out, QStringLiteral("0\n"));
        const std::vector<std::string> said = fp.transcript();
        ASSERT_GT(said.size(), seen);
        // The report word decides the command, while the dates stay the same: the first case
        // expects "FPPeriodicReport;0;2026-12-01;2026-12-31;".
        const std::string report =
            std::string(c.reptype) == "periodicreport" ? "FPPeriodicReport" : "FPPeriodicReportShort";
        EXPECT_NE(std::find(said.begin() + static_cast<std::ptrdiff_t>(seen), said.end(),
                            report + ";0;2026-12-01;2026-12-31;"),
                  said.end())
            << ::testing::PrintToString(said);
        seen = said.size();
    }
    // Text that is no date is refused before the register is asked.
    const Result bad = brastel({"wsid", "1", "userid", "91", "reptype", "periodicreport", "printertype", "fiscal",
                                "datefrom", "01.13.26", "dateto", "31.12.26"},
                               ukrainian);
    EXPECT_TRUE(bad.out.startsWith(QStringLiteral("EConvertError: "))) << bad.out.toStdString();
    // The month 13 makes the text no date. The count from the last good run is unchanged, so no
    // command at all reached the emulator.
    EXPECT_EQ(fp.transcript().size(), seen);
}

TEST_F(BrastelRun, AFiscalJobWithoutPortIsRefused)
{
    writeIni(TempDatabase::sysdbaPassword());
    // The model is set but this test writes no F_COM_NUM, so the job has a device and no port.
    run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'F_MODEL', '2')"));
    Result r = brastel({"wsid", "1", "userid", "91", "reptype", "dayreport", "printertype", "fiscal"});
    EXPECT_EQ(r.out, QStringLiteral("UFBException: fiscalportzero\n"));
    // The exit code is 0 although the job was refused: a caller has to read the output line to
    // learn of this error.
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(file("log.txt").contains(QStringLiteral("fiscalportzero\r\n")));
    // No device (model 0): nothing happens, code 0.
    run(QStringLiteral("update SEC_WS_OPTIONS set PARAM_VALUE = '0' where WS_ID = 1 and PARAM_NAME = 'F_MODEL'"));
    r = brastel({"wsid", "1", "userid", "91", "reptype", "dayreport", "printertype", "fiscal"});
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
}

namespace {

// A stored report for the cheque's settings row: its data set and its script.
QByteArray chequeBody(const QString& sql, const QString& script)
{
    // Both texts are escaped because they go into XML, where a "<" in a script would open a tag.
    // One arg call with two values fills both places in a single pass, so a "%2" inside the SQL
    // would stay as it is. The ID parameter feeds :ID in the SQL, and the band reads the columns
    // NAME and SUM_, so a working query has to return both.
    return QStringLiteral("<report><variable name=\"data_cnt\">0</variable><dataset name=\"lines\"><sql>%1</sql>"
                          "<param name=\"ID\">id</param></dataset><script>%2</script>"
                          "<page width=\"80\" height=\"0\" left=\"0\" top=\"0\" right=\"0\" bottom=\"0\">"
                          "<band kind=\"data\" dataset=\"lines\" height=\"4.2\">"
                          "<text x=\"0\" y=\"0\" width=\"40\" height=\"4.2\">[lines.NAME]</text>"
                          "<text x=\"42\" y=\"0\" width=\"20\" height=\"4.2\" align=\"right\">[lines.SUM_]</text>"
                          "</band></page></report>")
        .arg(sql.toHtmlEscaped(), script.toHtmlEscaped())
        .toUtf8();
}

// The column names match the fields of the band in chequeBody, and the order by keeps the lines in
// one sequence from run to run.
const char* const ChequeLinesSql = "select G.NAME, L.SUM_ from JOR_CHECKS_DT L join DIC_GOODS G on G.ID = L.GOODS_ID "
                                   "where L.HD_ID = :ID order by L.ID";

} // namespace

TEST_F(BrastelRun, ADatabaseErrorIsOneLineOnTheOutputAndInTheLog)
{
    writeIni(TempDatabase::sysdbaPassword());
    // The report itself is well formed; the run fails when its query names a table that does not
    // exist.
    run(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (31, 'Broken', :B)"),
        {chequeBody(QStringLiteral("select NAME from NO_SUCH_TABLE where ID = :ID"), QStringLiteral("data_cnt := 1"))});
    run(QStringLiteral(
        "insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (1, 1, 0, 31, "
        "'front')"));
    const Result r =
        brastel({"wsid", "1", "userid", "91", "reptype", "check", "printertype", "standart", "dataid", "5101"});
    // A database message may span several lines, but the output must hold exactly one, so a caller
    // reading line by line gets the whole error.
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1Char('\r')));
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("EDatabaseError: "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("NO_SUCH_TABLE"))) << r.out.toStdString();
    const QString log = file("log.txt");
    EXPECT_EQ(log.count(QStringLiteral("\r\n")), 1) << log.toStdString();
    // Together with the check above this rules out a bare "\n" inside the message: the only one
    // belongs to the closing "\r\n".
    EXPECT_EQ(log.count(QLatin1Char('\n')), 1);
    // The log holds the same text without the "EDatabaseError: " prefix; the 2 skips the colon and
    // the space. As the whole log is compared, this entry carries no time stamp, unlike the
    // noprintersettings line.
    EXPECT_EQ(log.trimmed(), r.out.mid(r.out.indexOf(QStringLiteral(": ")) + 2).trimmed());
}

TEST_F(BrastelRun, AMatrixScaleOfZeroWritesTheFileOfScaleOne)
{
    writeIni(TempDatabase::sysdbaPassword());
    run(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (32, 'Matrix', :B)"),
        {chequeBody(QString::fromLatin1(ChequeLinesSql), QStringLiteral("data_cnt := lines.RecordCount"))});
    const QString zero = QDir(m_folder.path()).filePath(QStringLiteral("zero.txt"));
    const QString one = QDir(m_folder.path()).filePath(QStringLiteral("one.txt"));
    // Two settings rows share the workstation, the report type and the report, and differ in scale
    // and file. One run therefore serves both, and the files hold the same cheque.
    run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, IS_MATRIX, MTR_SCALE_X, "
                       "MTR_SCALE_Y, FILE_NAME) values (1, 1, 0, 32, 1, 0, 0, :F)"),
        {zero});
    run(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, IS_MATRIX, MTR_SCALE_X, "
                       "MTR_SCALE_Y, FILE_NAME) values (2, 1, 0, 32, 1, 1, 1, :F)"),
        {one});
    const Result r =
        brastel({"wsid", "1", "userid", "91", "reptype", "check", "printertype", "standart", "dataid", "5101"});
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
    QFile a(zero), b(one);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray scaledZero = a.readAll();
    // Comparing whole files shows that a scale of 0 is taken as 1 in each direction, rather than
    // shrinking the text to nothing.
    EXPECT_EQ(scaledZero, b.readAll());
    // Names and sums stand side by side on their lines, not one character a line.
    EXPECT_TRUE(scaledZero.contains(QStringLiteral("Борщ український").toUtf8())) << scaledZero.toStdString();
    EXPECT_TRUE(scaledZero.contains("170")) << scaledZero.toStdString();
}

TEST_F(BrastelRun, AStopSignalEndsAnEndlessReportAndClosesTheRunInOrder)
{
    writeIni(TempDatabase::sysdbaPassword());
    // The loop condition stays true, so the script cannot end by itself and only the signal can
    // finish the run.
    run(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (33, 'Endless', :B)"),
        {chequeBody(QString::fromLatin1(ChequeLinesSql),
                    QStringLiteral("while 1 = 1 do\n  data_cnt := data_cnt + 1;"))});
    run(QStringLiteral(
        "insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME) values (1, 1, 0, 33, "
        "'front')"));
    // The process is started by hand because brastel() returns only after the program has ended,
    // and the signal must arrive while it runs.
    QProcess p;
    p.setWorkingDirectory(m_folder.path());
    p.start(m_exe, {"wsid", "1", "userid", "91", "reptype", "check", "printertype", "standart", "dataid", "5101"});
    ASSERT_TRUE(p.waitForStarted(10000));
    const QString sessions = QStringLiteral("select count(*) from SYS_SESSIONS where WS_ID = 1");
    // Connected, and a moment later inside the script.
    for (int i = 0; i < 300 && DBExecValue(*m_conn, sessions).toInt() == 0; ++i)
        QThread::msleep(50);
    // The loop above polls for up to 300 times 50 ms, about 15 seconds, until the run's session
    // row appears. The row shows that the program has connected.
    ASSERT_EQ(DBExecValue(*m_conn, sessions).toInt(), 1);
    // The session is opened before the script starts, so the pause gives the run time to enter the
    // loop; the state check then shows that it has not ended early.
    QThread::msleep(700);
    ASSERT_EQ(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(2000));
    // NormalExit means the program caught the signal and left by itself; an unhandled SIGTERM
    // would be reported as CrashExit.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // The code follows the shell convention of 128 plus the signal number; SIGTERM is 15, so 143
    // is expected.
    EXPECT_EQ(p.exitCode(), 128 + SIGTERM);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // 1:1 is the position of the while statement, which opens the script.
    EXPECT_EQ(out, QStringLiteral("EReportError: The script was stopped at 1:1\n"));
    EXPECT_TRUE(file("log.txt").contains(QStringLiteral("The script was stopped at 1:1\r\n")));
    // The session row is gone, so the stopped run still went through its disconnect steps instead
    // of just dropping the connection.
    EXPECT_EQ(DBExecValue(*m_conn, sessions).toInt(), 0);
    EXPECT_TRUE(m_sink.jobQueues().isEmpty());
}
