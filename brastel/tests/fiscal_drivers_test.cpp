// The print utility's own drivers of every model against their emulators on a pseudo-terminal, reached as COM3 through
// "tarvik.ini".
#include "brastel/brastel_log.h"
#include "brastel/fiscal_operations.h"

#include "common/fiscal_link/ecr_automation.h"
#include "common/sql/sql_helpers.h"
#include "test/emulators/automation_fp/datecs3141_emulator.h"
#include "test/emulators/automation_fp/exellio_emulator.h"
#include "test/emulators/automation_fp/iks_emulator.h"
#include "test/emulators/automation_fp/maria_emulator.h"
#include "test/emulators/automation_fp/mini500_emulator.h"
#include "test/emulators/automation_fp/mini_fp01_emulator.h"
#include "test/emulators/automation_fp/mini_fp6_emulator.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brastel;

namespace {

// Builds the vector that the emulators' recorded calls are compared with, so the expected sequence
// can stand inline as a braced list of literals.
std::vector<std::string> lines(std::initializer_list<const char*> l)
{
    return {l.begin(), l.end()};
}

// Gives each test an empty program folder and a temporary database. A test creates its emulator
// first, since onCom3 needs the device path, then has onCom3 write the mapping and the options,
// and only then runs commands through ops().
class BrastelFiscalDevices : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(m_folder.path());
        // The current directory belongs to the whole process. It is remembered here and put back
        // in TearDown, because m_folder is deleted with the fixture and later tests would
        // otherwise stand in a folder that is gone.
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
        tarvik::fiscal::setEcrAnswerTimeout(std::chrono::milliseconds(3000));
    }
    void TearDown() override { QDir::setCurrent(m_oldDir); }
    // Points COM3 at the emulator's device and stores the model with its settings for workstation
    // 1, the number ops() asks for. A second call in the same test replaces both, because the file
    // is truncated and the rows go through "update or insert".
    void onCom3(const std::string& path, int model, int br, int header = 0, int footer = 0)
    {
        QFile ini(QDir(m_folder.path()).filePath(QStringLiteral("tarvik.ini")));
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on
        // without a port mapping and without options.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[ComPorts]\nCOM3=") + QByteArray::fromStdString(path) + "\n");
        ini.close();
        auto tr = CreateWriteTransaction(*m_conn);
        for (const auto& [name, value] : {std::pair<const char*, int>{"F_MODEL", model},
                                          {"F_COM_NUM", 3},
                                          {"F_BR", br},
                                          {"F_HEADER", header},
                                          {"F_FOOTER", footer}})
            DBExecValue(*m_conn,
                        QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values "
                                       "(1, ?, ?)"),
                        {QString::fromLatin1(name), QString::number(value)}, tr.get());
        // Without the commit the options would be rolled back or stay invisible to other
        // transactions on the connection.
        tr->commit();
    }
    // A log that does not exist reads as an empty string, so a search in it fails as an ordinary
    // expectation.
    QString fiscalLog()
    {
        QFile f(QDir(m_folder.path()).filePath(QStringLiteral("fiscal.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Each call builds a new object, so every command in a test starts from the stored options and
    // not from the state of the command before it.
    TFiscalOperations ops() { return TFiscalOperations(*m_conn, 1); }

    QTemporaryDir m_folder;
    QString m_oldDir;
    tarvik::test::TempDatabase m_db;
    // Declared after m_db and therefore destroyed before it: the connection closes while its
    // database still exists.
    std::unique_ptr<fbsql::Connection> m_conn;
};

} // namespace

// Model 1 has separate commands for cash in and cash out, so both carry the positive sum 12.36.
// The port is opened and closed around every command, at 115200 although the stored F_BR is 0.
TEST_F(BrastelFiscalDevices, TheMiniFP6PrintsTheDayReportAndTakesCashInAndOut)
{
    tarvik::test::MiniFp6Emulator fp;
    onCom3(fp.devicePath(), 1, 0);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().MakeAvans(12.36));
    EXPECT_TRUE(ops().MakeIncass(12.36));
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;3;115200;", "DayReport_;3;", "close_port;", "open_port;3;115200;", "Avans_;3;12.36;",
                     "close_port;", "open_port;3;115200;", "Incass_;3;12.36;", "close_port;"}));
    // A refused report is logged with the printer's text.
    fp.failNext("DayClrReport_", "2");
    EXPECT_FALSE(ops().PrintDayClrReport());
    // The log line is made of the key "dayclrrepfailed", the code 2 given to failNext and the text
    // that belongs to it. The file is decoded as UTF-8, which the Cyrillic text needs.
    EXPECT_TRUE(fiscalLog().contains(QStringLiteral("dayclrrepfailed 2  -  Закончилась бумага")))
        << fiscalLog().toStdString();
}

// Model 2 has one cash command for both directions, and the sign tells them apart:
// MakeIncass(12.36) must reach the printer as -12.36.
TEST_F(BrastelFiscalDevices, TheMiniFPPrintsTheDayReportAndTakesCashAsOneSignedSum)
{
    tarvik::test::MiniFp01Emulator fp;
    onCom3(fp.devicePath(), 2, 0);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().MakeAvans(12.36));
    EXPECT_TRUE(ops().MakeIncass(12.36));
    EXPECT_EQ(fp.reports(), lines({"PrintReport;10"}));
    // An ASSERT, because the next two lines index the cheques and would read past the end if one
    // were absent.
    ASSERT_EQ(fp.closedCheques().size(), 2u);
    EXPECT_EQ(fp.closedCheques()[0].payments, lines({"inout;12.36"}));
    EXPECT_EQ(fp.closedCheques()[1].payments, lines({"inout;-12.36"}));
    // A cheque left open is annulled before the zero cheque.
    fp.leaveChequeOpen();
    EXPECT_TRUE(ops().PrintZeroCheck());
    EXPECT_EQ(fp.voidedCheques(), 1);
    // The zero cheque is the last one closed and carries the text "zerochk" as its comment. The
    // annulled cheque is counted apart, in voidedCheques().
    EXPECT_EQ(fp.closedCheques().back().comments, lines({"zerochk"}));
    fp.failNext("ExecProcFP", "1");
    EXPECT_FALSE(ops().PrintDayReport());
    EXPECT_TRUE(fiscalLog().contains(QStringLiteral("dayrepfailed 1 - Paper is out"))) << fiscalLog().toStdString();
}

// Model 4 opens the port at the stored rate, 19200. The day report maps to XReport and the
// clearing one to ZReport, which is followed by DelArticle within the same port session.
TEST_F(BrastelFiscalDevices, TheExellioPrintsTheDayReportsAndTakesCashAsOneSignedSum)
{
    tarvik::test::ExellioEmulator fp;
    // Gives the clearing report something to delete; without an article the last check of this
    // test would hold even if DelArticle did nothing.
    fp.addArticle("1", "1;1;10.00;Coffee");
    onCom3(fp.devicePath(), 4, 19200);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().PrintDayClrReport());
    EXPECT_TRUE(ops().MakeAvans(12.36));
    EXPECT_TRUE(ops().MakeIncass(12.36));
    EXPECT_TRUE(ops().PrintPeriodicRepShort(QDate(2021, 3, 5), QDate(2021, 3, 31)));
    // Cash out appears as a negative InOut, and the dates travel as day, month and two-digit year:
    // 5 March 2021 becomes 050321.
    EXPECT_EQ(fp.transcript(),
              lines({"open_port;3;19200;", "XReport;731962;", "close_port;", "open_port;3;19200;", "ZReport;731962;",
                     "DelArticle;731962;0;", "close_port;", "open_port;3;19200;", "InOut;12.36;", "close_port;",
                     "open_port;3;19200;", "InOut;-12.36;", "close_port;", "open_port;3;19200;",
                     "PrintRepByDate;731962;050321;310321;", "close_port;"}));
    EXPECT_TRUE(fp.articles().empty());
}

// Model 6 hands F_BR, F_HEADER and F_FOOTER to Connect, here 12, 5 and 77, so F_BR is not a port
// speed for it: the port opens at 115200.
TEST_F(BrastelFiscalDevices, TheMini500ConnectsWithItsFourSettingsForTheDayReportAndCash)
{
    // The same three values that onCom3 stores below, given as text.
    tarvik::test::Mini500Emulator fp("12", "5", "77");
    onCom3(fp.devicePath(), 6, 12, 5, 77);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().MakeAvans(12.36));
    EXPECT_TRUE(ops().MakeIncass(12.36));
    // Connect and Disconnect enclose every command inside the open port. A cash movement also
    // needs SmenBegin and a cheque of its own around InOut, while the day report is sent directly.
    EXPECT_EQ(fp.transcript(), lines({"open_port;3;115200;",
                                      "Connect;12;5;77;",
                                      "PrintReport;10;",
                                      "Disconnect;",
                                      "close_port;",
                                      "open_port;3;115200;",
                                      "Connect;12;5;77;",
                                      "SmenBegin;",
                                      "BegChk;",
                                      "InOut;0;12.36;",
                                      "EndChk;",
                                      "Disconnect;",
                                      "close_port;",
                                      "open_port;3;115200;",
                                      "Connect;12;5;77;",
                                      "SmenBegin;",
                                      "BegChk;",
                                      "InOut;0;-12.36;",
                                      "EndChk;",
                                      "Disconnect;",
                                      "close_port;"}));
    // A cash register number of 0 stops before any call.
    onCom3(fp.devicePath(), 6, 0, 5, 77);
    // Drops the calls of the three commands above, so that an empty transcript proves that the
    // refused command did not even open the port.
    fp.clearTranscript();
    EXPECT_THROW(ops().PrintDayReport(), std::exception);
    EXPECT_TRUE(fp.transcript().empty());
}

// For model 3 the calls nest: port, Init, LockPrinter, the command, and then UnlockPrinter, Done
// and close_port in reverse order.
TEST_F(BrastelFiscalDevices, TheMariaLocksThePrinterAroundTheDayReportAndMovesCashInHundredths)
{
    tarvik::test::MariaEmulator fp;
    onCom3(fp.devicePath(), 3, 0);
    EXPECT_TRUE(ops().PrintDayReport());
    // 12.345 is 1234.5 hundredths; the transcript below expects MoveCash with 1234, not 1235.
    EXPECT_TRUE(ops().MakeAvans(12.345));
    EXPECT_EQ(fp.transcript(), lines({"open_port;3;115200;", "Init;3;Кассир;0000000000;0;KELVO;", "LockPrinter;3000;",
                                      "XReport;", "UnlockPrinter;", "Done;", "close_port;", "open_port;3;115200;",
                                      "Init;3;Кассир;0000000000;0;KELVO;", "LockPrinter;3000;", "MoveCash;1;1234;",
                                      "UnlockPrinter;", "Done;", "close_port;"}));
    // A printer held by another program stops the command.
    fp.holdPrinter(true);
    // A failed lock raises an exception instead of returning false, and the log names the call
    // that failed.
    EXPECT_THROW(ops().PrintDayClrReport(), std::exception);
    EXPECT_TRUE(fiscalLog().contains(QStringLiteral("Maria - LockPrinter"))) << fiscalLog().toStdString();
}

// Model 5 takes cash as whole hundredths with the direction in the command name: 12.5 becomes
// avans 1250, and an advance of -3 becomes give 300.
TEST_F(BrastelFiscalDevices, TheIksPrintsTheDayReportAndTurnsANegativeCashInRound)
{
    tarvik::test::IksEmulator fp;
    onCom3(fp.devicePath(), 5, 19200);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().MakeAvans(12.5));
    EXPECT_TRUE(ops().MakeAvans(-3));
    EXPECT_EQ(fp.cashMoves(), lines({"avans;1250", "give;300"}));
    // Only the start of the transcript is compared: the port at the stored rate, then the day
    // report.
    EXPECT_EQ(fp.transcript().front(), "open_port;3;19200;");
    EXPECT_EQ(fp.transcript()[1], "FPDayReport;0;");
}

// Model 7 opens the port at the stored rate, 9600, and takes cash out as a negative sum with two
// decimals, so 5 becomes -5.00.
TEST_F(BrastelFiscalDevices, TheDatecsPrintsTheDayReportAndTakesCashAsOneSignedSum)
{
    tarvik::test::Datecs3141Emulator fp;
    onCom3(fp.devicePath(), 7, 9600);
    EXPECT_TRUE(ops().PrintDayReport());
    EXPECT_TRUE(ops().MakeIncass(5));
    EXPECT_TRUE(ops().PrintPeriodicRepShort(QDate(2021, 3, 5), QDate(2021, 3, 31)));
    // The periodic report is printed inside a non-fiscal receipt, which has to be opened before it
    // and closed after it in the same port session.
    EXPECT_EQ(fp.transcript(), lines({"open_port;3;9600;", "XReport;", "close_port;", "open_port;3;9600;",
                                      "InOut;-5.00;", "close_port;", "open_port;3;9600;", "OpenNonfiscalReceipt;",
                                      "PrintRepByDate;050321;310321;", "CloseNonfiscalReceipt;", "close_port;"}));
}
