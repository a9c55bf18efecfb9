/*
 * Checks which driver command TFiscalOperations chooses for each model, and with what arguments,
 * without a device. A test writes the options to the database, builds a TFiscalOperations and runs
 * an operation; the factory registered for the model then creates a RecordingDriver, which appends
 * its creation and its commands to g_calls. That list and the flag s_fail are shared by the whole
 * process, so SetUp resets both. Options have to be committed before the operation runs, and the
 * list is cleared between the steps of a test so that old entries do not count.
 */
#include "brastel/brastel_log.h"
#include "brastel/fiscal_operations.h"

#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brastel;

namespace {

// Every command a model's driver received, as text.
QStringList g_calls;

// Stands in for a model's driver. Its creation adds the first entry, with the settings it was
// given, and each command adds one more, so a test can tell "no driver was made" from "a driver
// was made but got no command".
class RecordingDriver : public BrastelFiscalDriver {
public:
    RecordingDriver(int model, const FiscalPortSettings& s) : m_model(model)
    {
        g_calls << QStringLiteral("create %1 port %2 br %3 h %4 f %5")
                       .arg(model)
                       .arg(s.port)
                       .arg(s.baudRate)
                       .arg(s.header)
                       .arg(s.footer);
    }
    bool ZeroCheck(const QString& text) override { return rec(QStringLiteral("ZeroCheck ") + text); }
    bool DayReport() override { return rec(QStringLiteral("DayReport")); }
    bool DayClrReport() override { return rec(QStringLiteral("DayClrReport")); }
    bool ArtReport() override { return rec(QStringLiteral("ArtReport")); }
    bool PrintCopy() override { return rec(QStringLiteral("PrintCopy")); }
    // arg() writes a double in its short form, so a sum of 20 is recorded as "Incass 20" and 7.5
    // as "Incass 7.5".
    bool Avans(double sum) override { return rec(QStringLiteral("Avans %1").arg(sum)); }
    bool Incass(double sum) override { return rec(QStringLiteral("Incass %1").arg(sum)); }
    bool InOut(double sum) override { return rec(QStringLiteral("InOut %1").arg(sum)); }
    // Direction and amount are recorded apart, so a negative advance has to arrive as "out" with a
    // positive number: -5 gives "Money out 500".
    bool MoneyInOut(bool in, qint64 hundredths) override
    {
        return rec(
            QStringLiteral("Money %1 %2").arg(in ? QStringLiteral("in") : QStringLiteral("out")).arg(hundredths));
    }
    // ISO dates keep the expected text the same under any locale.
    bool PeriodicReport(const QDate& from, const QDate& to) override
    {
        return rec(QStringLiteral("PeriodicReport %1 %2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    }
    // Recorded under its own name, so that a test notices which of the two periodic commands was
    // called; for model 3 the short report is expected as PeriodicReport.
    bool PeriodicRepShort(const QDate& from, const QDate& to) override
    {
        return rec(QStringLiteral("PeriodicRepShort %1 %2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    }
    // The text carries the model number, "E2" for model 2, so a log line shows whose error was
    // written.
    QString ErrorMsg() const override { return QStringLiteral("E%1").arg(m_model); }
    // Static, because the drivers are created inside the operation and a test has no object on
    // which to set the result.
    static bool s_fail;

private:
    // Records the call even when it is going to report failure.
    bool rec(const QString& call)
    {
        g_calls << call;
        return !s_fail;
    }
    int m_model;
};
bool RecordingDriver::s_fail = false;

// Puts recording drivers in place of models 1 to 7 and keeps the options in a temporary database
// and the log in a temporary folder.
class FiscalOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(m_folder.path());
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
        // The model is captured by value: the factories run long after this loop variable is gone.
        for (int model = 1; model <= 7; ++model)
            registerBrastelFiscalDriver(
                model, [model](const FiscalPortSettings& s) { return std::make_unique<RecordingDriver>(model, s); });
        g_calls.clear();
        RecordingDriver::s_fail = false;
    }
    // Takes the recording factories out again, so that none of them is left behind for tests that
    // run later in the same process.
    void TearDown() override
    {
        for (int model = 1; model <= 7; ++model)
            registerBrastelFiscalDriver(model, nullptr);
    }
    // Stores a full set of options for workstation 1. The settings left out are written as 0, so
    // nothing remains from an earlier call in the same test.
    void options(int model, int port, int br = 0, int header = 0, int footer = 0)
    {
        auto tr = CreateWriteTransaction(*m_conn);
        for (const auto& [name, value] : {std::pair<const char*, int>{"F_MODEL", model},
                                          {"F_COM_NUM", port},
                                          {"F_BR", br},
                                          {"F_HEADER", header},
                                          {"F_FOOTER", footer}})
            DBExecValue(*m_conn,
                        QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values "
                                       "(1, ?, ?)"),
                        {QString::fromLatin1(name), QString::number(value)}, tr.get());
        // Until the commit the new options exist only inside this transaction.
        tr->commit();
    }
    QString fiscalLog()
    {
        QFile f(QDir(m_folder.path()).filePath(QStringLiteral("fiscal.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_folder;
    tarvik::test::TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
};

} // namespace

// Runs one operation per row and compares what reached the driver. The later blocks check the
// settings a driver is created with and the models that get no driver for a periodic report.
TEST_F(FiscalOps, EachOperationCallsItsModelsCommandWithItsArguments)
{
    const QDate d1(2024, 3, 1), d2(2024, 3, 31);
    struct Case {
        int model;
        std::function<void(TFiscalOperations&)> op;
        QStringList calls; // after the driver's creation
    };
    // Models 2 and 4 get one signed sum, models 3 and 5 get hundredths with a direction, and
    // models 1 and 6 have their own command for cash out. 12.365 is 1236.5 hundredths and is
    // expected as 1236. An empty list means that the driver is created but receives nothing, as
    // for a zero advance on model 5 or a copy on model 7.
    const std::vector<Case> cases{
        {2, [](TFiscalOperations& f) { f.PrintDayReport(); }, {"DayReport"}},
        {1, [](TFiscalOperations& f) { f.PrintZeroCheck(); }, {"ZeroCheck zerochk"}},
        {1, [](TFiscalOperations& f) { f.MakeIncass(20); }, {"Incass 20"}},
        {2, [](TFiscalOperations& f) { f.MakeAvans(-20); }, {"InOut -20"}},
        {2, [](TFiscalOperations& f) { f.MakeIncass(20); }, {"InOut -20"}},
        {3, [](TFiscalOperations& f) { f.MakeAvans(12.365); }, {"Money in 1236"}},
        {4, [](TFiscalOperations& f) { f.MakeIncass(5); }, {"InOut -5"}},
        {5, [](TFiscalOperations& f) { f.MakeIncass(12.36); }, {"Money out 1236"}},
        {5, [](TFiscalOperations& f) { f.MakeAvans(-5); }, {"Money out 500"}},
        {5, [](TFiscalOperations& f) { f.MakeAvans(0); }, {}},
        {6, [](TFiscalOperations& f) { f.MakeIncass(7.5); }, {"Incass 7.5"}},
        {3,
         [d1, d2](TFiscalOperations& f) { f.PrintPeriodicRepShort(d1, d2); },
         {"PeriodicReport 2024-03-01 2024-03-31"}},
        {7,
         [d1, d2](TFiscalOperations& f) { f.PrintPeriodicReport(d1, d2); },
         {"PeriodicReport 2024-03-01 2024-03-31"}},
        {7, [](TFiscalOperations& f) { f.PrintFiscalCopy(); }, {}},
    };
    for (const Case& c : cases) {
        options(c.model, 3, 19200, 4, 5);
        g_calls.clear();
        TFiscalOperations ops(*m_conn, 1);
        c.op(ops);
        // Entry 0 is the driver's creation, which mid(1) cuts off. Without this check the rows
        // with an empty list would also pass if no driver had been created at all.
        ASSERT_FALSE(g_calls.isEmpty()) << c.model;
        EXPECT_EQ(g_calls.mid(1), c.calls) << c.model << " " << c.calls.join(',').toStdString();
    }
    // Model 6 takes its four settings, the others the port and (4, 5, 7) the baud rate.
    options(6, 3, 19200, 4, 5);
    g_calls.clear();
    TFiscalOperations(*m_conn, 1).PrintDayReport();
    EXPECT_EQ(g_calls.value(0), QStringLiteral("create 6 port 3 br 19200 h 4 f 5"));
    options(2, 3, 19200, 4, 5);
    g_calls.clear();
    TFiscalOperations(*m_conn, 1).PrintDayReport();
    // The stored 19200, 4 and 5 must not reach model 2, so they are expected as zeros. value(0)
    // gives an empty string for an empty list, so a missing driver fails the comparison instead of
    // crashing.
    EXPECT_EQ(g_calls.value(0), QStringLiteral("create 2 port 3 br 0 h 0 f 0"));
    // Model 6 has no periodic report; no device (0, 8) does nothing.
    for (int model : {6, 0, 8}) {
        options(model, 3);
        g_calls.clear();
        TFiscalOperations(*m_conn, 1).PrintPeriodicReport(d1, d2);
        // Not even a creation entry is expected here, so the decision falls before the factory is
        // called.
        EXPECT_TRUE(g_calls.isEmpty()) << model;
    }
}

// Uses model 7 for the port check, although it has no copy command: with port 3 the same operation
// does nothing, so the exception shows that the port is examined first.
TEST_F(FiscalOps, APortOfZeroIsRefusedAndFailuresOfTheMiniModelsAreLogged)
{
    options(7, 0);
    TFiscalOperations ops(*m_conn, 1);
    // Caught by hand, because both the message and the Processed flag are examined; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        ops.PrintFiscalCopy();
        ADD_FAILURE() << "no error";
    } catch (const UFBException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("fiscalportzero"));
        EXPECT_TRUE(e.Processed);
    }
    EXPECT_TRUE(g_calls.isEmpty());

    // Set only now, after the port check, and reset by the next SetUp.
    RecordingDriver::s_fail = true;
    options(1, 3);
    TFiscalOperations(*m_conn, 1).PrintPeriodicReport(QDate(2024, 1, 1), QDate(2024, 1, 31));
    options(2, 3);
    TFiscalOperations(*m_conn, 1).PrintDayClrReport();
    options(4, 3);
    TFiscalOperations(*m_conn, 1).PrintDayClrReport(); // no log line for the other models
    const QStringList lines = fiscalLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Three commands failed but two lines are expected: model 4 writes none, and neither did the
    // refused port. ASSERT protects the indexing below.
    ASSERT_EQ(lines.size(), 2) << fiscalLog().toStdString();
    // Only the end is compared, because something else stands in front of the message on each
    // line.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" periodicrepfailedE1")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" dayclrrepfailed E2")));
}

// Removes one factory after SetUp has registered it. The operation must then return false and
// write the model number to the log instead of throwing.
TEST_F(FiscalOps, AModelWithoutItsDriverIsLoggedAsNotSupported)
{
    registerBrastelFiscalDriver(5, nullptr);
    options(5, 3, 9600);
    EXPECT_FALSE(TFiscalOperations(*m_conn, 1).PrintDayReport());
    EXPECT_TRUE(fiscalLog().contains(QStringLiteral("fiscaltypenotsupported 5")));
}
