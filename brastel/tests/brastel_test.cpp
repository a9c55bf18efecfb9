#include "brastel/brastel_log.h"
#include "brastel/printDocument.h"

#include "common/sql/sql_helpers.h"
#include "test/support/cups_sink.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
    EXPECT_FALSE(TBrastel::ParamExists({"x", "printers2"}, QStringLiteral("printers")));
    EXPECT_EQ(brastel::FormatLogStamp(QDateTime(QDate(2024, 1, 31), QTime(17, 5, 9))),
              QStringLiteral("2024_01_31__17_05_09"));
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
        m_exe = QDir(m_folder.path()).filePath(QStringLiteral("brastel"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRASTEL_BINARY), m_exe));
        m_conn = std::make_unique<fbsql::Connection>(m_db.serverParams());
        m_conn->open();
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (91, 1, 'Касир 1')"));
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (92, 'Без користувача')"));
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS"));
    }
    void run(const QString& sql, const TParams& params = {})
    {
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(*m_conn, sql, params, tr.get());
        tr->commit();
    }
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
    Result brastel(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(m_folder.path());
        p.start(m_exe, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {QString::fromUtf8(p.readAllStandardOutput()), p.exitCode()};
    }
    QString file(const char* name)
    {
        QFile f(QDir(m_folder.path()).filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    CupsSink m_sink{{QStringLiteral("front"), QStringLiteral("kitchen")}};
    QTemporaryDir m_folder;
    QString m_exe;
    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
};

} // namespace

TEST_F(BrastelRun, HintHelpAndPrintersNeedNoDatabase)
{
    Result r = brastel({});
    EXPECT_EQ(r.out, QStringLiteral("Write 'HELP' or /? for read help\n"));
    EXPECT_EQ(r.code, 0);

    QFile golden(tarvik::test::sourcePath(QStringLiteral("brastel/tests/data/help.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(golden.readAll());
    for (const QStringList& args : {QStringList{"help"}, QStringList{"wsid", "1", "/?"}}) {
        r = brastel(args);
        EXPECT_EQ(r.out, help);
        EXPECT_EQ(r.code, 0);
    }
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
    const QStringList job{"wsid", "1", "userid", "91", "reptype", "check", "printertype", "standart", "dataid", "5101"};
    Result r = brastel(job); // no print.ini
    EXPECT_EQ(r.out, QStringLiteral("2\n"));
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(file("log.txt").isEmpty());

    const QString secret = QStringLiteral("Wrong-Secret-7731");
    writeIni(secret);
    QFile::remove(QDir(m_folder.path()).filePath(QStringLiteral("log.txt")));
    r = brastel(job);
    EXPECT_EQ(r.out, QStringLiteral("2\n"));
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(file("log.txt").isEmpty());
    EXPECT_FALSE(file("log.txt").contains(secret));
    EXPECT_FALSE(r.out.contains(secret));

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
    Result r = brastel(job);
    EXPECT_EQ(r.out, QStringLiteral("3\n"));
    EXPECT_TRUE(file("log.txt").contains(QRegularExpression(QStringLiteral("^\\d{4}(_\\d\\d){2}__\\d\\d(_\\d\\d){2} "
                                                                           "noprintersettings\r\n$"))))
        << file("log.txt").toStdString();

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
    QStringList ws2 = job;
    ws2[1] = QStringLiteral("2");
    r = brastel(ws2);
    EXPECT_EQ(r.out, QStringLiteral("10\n"));
    EXPECT_TRUE(file("log.txt").contains(QStringLiteral("printernotfound \"Bar Epson\"")));

    // Words that do not convert: the error line, exit 0, nothing printed.
    QStringList bad = job;
    bad[5] = QStringLiteral("cheque");
    r = brastel(bad);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("EConvertError: "))) << r.out.toStdString();
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(m_sink.jobQueues().size(), 1);
}

TEST_F(BrastelRun, TheChosenReportIsTheLastReportIdGiven)
{
    writeIni(TempDatabase::sysdbaPassword());
    for (const auto& [id, title] : {std::pair<int, const char*>{12, "Report twelve"}, {14, "Report fourteen"}})
        run(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (?, ?, ?)"),
            {id, QString::fromLatin1(title),
             QStringLiteral("<report><page width=\"80\" height=\"40\"><band kind=\"title\" height=\"10\"><text "
                            "width=\"70\" height=\"6\">%1</text></band></page></report>")
                 .arg(QString::fromLatin1(title))
                 .toUtf8()});
    const Result r = brastel({"wsid", "1", "userid", "91", "reptype", "customreport", "printertype", "standart",
                              "dataid", "5101", "repid", "12", "reportId", "14"});
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("front"), 1); // the default printer
    ASSERT_EQ(jobs.size(), 1);
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("r.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(jobs[0]);
    pdf.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Report fourteen"))) << printed.toStdString();
}

TEST_F(BrastelRun, AFiscalJobWithoutPortIsRefused)
{
    writeIni(TempDatabase::sysdbaPassword());
    run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'F_MODEL', '2')"));
    Result r = brastel({"wsid", "1", "userid", "91", "reptype", "dayreport", "printertype", "fiscal"});
    EXPECT_EQ(r.out, QStringLiteral("UFBException: fiscalportzero\n"));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(file("log.txt").contains(QStringLiteral("fiscalportzero\r\n")));
    // No device (model 0): nothing happens, code 0.
    run(QStringLiteral("update SEC_WS_OPTIONS set PARAM_VALUE = '0' where WS_ID = 1 and PARAM_NAME = 'F_MODEL'"));
    r = brastel({"wsid", "1", "userid", "91", "reptype", "dayreport", "printertype", "fiscal"});
    EXPECT_EQ(r.out, QStringLiteral("0\n"));
}
