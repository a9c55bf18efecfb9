/*
 * Hands loyalty calls to TUpLoyal or TUDS_GAME by the option KK_USE and works off the queue of
 * closed cheques on a service thread. The static calls read the option anew each time, so a
 * changed option takes effect on the next call. The thread work is separate:
 * LoyalCheckCloserExecute reads the option once, copies the main connection's parameters and runs
 * a CheckCloser until a stop is requested or an exception ends it. The queue lives in the
 * database: a sent cheque is deleted, a refused one is marked, and one that failed otherwise stays
 * and is tried again.
 */
#include "tarvik/integrations/uLoyalSystems.h"

#include "common/fbsql/connection.h"
#include "common/logging/logs.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/integrations/integration_services.h"
#include "tarvik/integrations/json_text.h"
#include "tarvik/integrations/uUDS_GAME.h"
#include "tarvik/integrations/uUpLoyal.h"

#include <QThread>

#include <memory>

namespace tarvik::integrations {

// ClientBonuses, ClientID, ErrorCode and ResultStr are passed on by reference and are set, if at
// all, by the chosen service. With a KK_USE other than 2 or 3 the result is true and they keep the
// caller's values, so true alone does not prove that a client was found.
bool TLoyalSystems::GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                           int& ErrorCode, QString& ResultStr, fbsql::Connection* DB, bool ShowError)
{
    const int kk = OptionInt(QStringLiteral("KK_USE"));
    bool ok = true;
    if (kk == 2) {
        ok = TUpLoyal::GetClientInfoAndCreate(ClientTempID, ClientBonuses, ClientID, ErrorCode, ResultStr, DB);
        if (!ok && ShowError)
            ShowServiceError(QStringLiteral("uployalerror1"), ResultStr);
    } else if (kk == 3) {
        ok = TUDS_GAME::GetClientInfoAndCreate(ClientTempID, ClientBonuses, ClientID, ErrorCode, ResultStr, DB);
        if (!ok && ShowError)
            ShowServiceError(QStringLiteral("uployalerror2"), ResultStr);
    }
    return ok;
}

// With KK_USE at 1 or below the answer is false without a query. Otherwise the query selects the
// constant 1 for the first matching row, so the comparison with 1 tests that a row exists and
// reads none of its data.
bool TLoyalSystems::IsClientLoyal(std::int64_t ClientID)
{
    if (OptionInt(QStringLiteral("KK_USE")) <= 1)
        return false;
    return SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID"),
                        {QVariant::fromValue<qlonglong>(ClientID)})
               .toInt() == 1;
}

// Modes other than 2 and 3 report success, so a caller need not treat a workstation without
// loyalty as an error. The UPLOYAL_LOG_THREAD flag goes to the first service alone. A message is
// shown only for a failed call with ShowError set, and the result is the same either way.
bool TLoyalSystems::SendClientInfo(std::int64_t CheckID, const QString& ClientUID, const QDateTime& DatePrint,
                                   Money NotBonusSum, Money BonusSum, const QString& CheckNum, int& ErrorCode,
                                   QString& ResultStr, const QString& EmployeeName, fbsql::Connection* DB,
                                   bool ShowError)
{
    const int kk = OptionInt(QStringLiteral("KK_USE"));
    if (kk < 2)
        return true;
    const bool log = OptionIsOne(QStringLiteral("UPLOYAL_LOG_THREAD"));
    if (kk == 2) {
        const bool ok = TUpLoyal::SendClientInfo(CheckID, ClientUID, DatePrint, NotBonusSum, BonusSum, CheckNum,
                                                 ErrorCode, ResultStr, EmployeeName, DB, log);
        if (!ok && ShowError)
            ShowServiceError(QStringLiteral("uployalcheckerror1"), ResultStr);
        return ok;
    }
    if (kk == 3) {
        const bool ok = TUDS_GAME::SendClientInfo(CheckID, ClientUID, DatePrint, NotBonusSum, BonusSum, CheckNum,
                                                  ErrorCode, ResultStr, EmployeeName, DB);
        if (!ok && ShowError)
            ShowServiceError(QStringLiteral("uployalcheckerror2"), ResultStr);
        return ok;
    }
    return true;
}

namespace {

// Holds the thread by reference, so it must not outlive it, but keeps its own copy of the
// connection parameters.
class CheckCloser {
public:
    explicit CheckCloser(TServiceThread& thread, fbsql::ConnectParams params, int kk)
        : m_thread(thread), m_params(std::move(params)), m_kk(kk)
    {
    }

    // Writes nothing unless the thread's FLog is set. The mode picks the folder: 2 gives
    // "LogUployal", 3 gives "UdsGame", and other modes pass an empty folder name.
    void Log(const QString& LogStr) const
    {
        if (!m_thread.FLog)
            return;
        const QString folder = m_kk == 2   ? QStringLiteral("LogUployal")
                               : m_kk == 3 ? QStringLiteral("UdsGame")
                                           : QString();
        WriteLogLine(LogStr, folder);
    }
    bool terminated() const { return m_thread.stopRequested(); }
    // Up to Seconds × 10 sleeps of 100 ms, ending as soon as the thread is asked to stop.
    void Weight(int Seconds) const
    {
        for (int i = 0; i < Seconds * 10 && !terminated(); ++i)
            QThread::msleep(100);
    }
    // Each call builds a separate connection, not yet open, so the loop does not share the main
    // connection with other threads.
    std::unique_ptr<fbsql::Connection> LoadDbParams() const { return std::make_unique<fbsql::Connection>(m_params); }

    // A std::exception raised anywhere in the loop, for example while opening the database, is
    // logged and ends the work; nothing here starts it again. "Terminated" is therefore logged
    // after a requested stop and after such an exception alike.
    void Execute()
    {
        Log(QStringLiteral("Start thread"));
        try {
            run();
        } catch (const std::exception& e) {
            Log(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        }
        Log(QStringLiteral("Terminated"));
    }

private:
    // The outer loop opens a connection, the inner one takes cheques over it until the queue is
    // empty. The stop request is tested between the slow steps, so a stop waits at most for the
    // step in progress.
    void run()
    {
        // Both live outside the loops and are passed by reference, so the log line written before
        // a send shows what the previous cheque left in them.
        int errorCode = 0;
        QString resultStr;
        for (;;) {
            std::unique_ptr<fbsql::Connection> Fdb = LoadDbParams();
            if (terminated())
                return;
            Log(QStringLiteral("Fdb.Open"));
            Fdb->open();
            if (terminated())
                return;
            for (;;) {
                Log(QStringLiteral("get check"));
                TParams row;
                // Takes the lowest CHECK_ID whose LAST_RESULT_STR is still null. The column order
                // matters: the code below reads the row by position, from 0 for CHECK_ID to 6 for
                // EMPLOYEE_CODE_NAME.
                const int found = DBSelectRow(
                    *Fdb,
                    QStringLiteral(
                        "select first 1 CHECK_ID, LAST_PASS, PRINT_TIME, NOT_BONUS_SUM, BONUS_SUM, CHECK_NUM, "
                        "EMPLOYEE_CODE_NAME from UPLOYAL_GET_CLOSED_CHECKS where LAST_RESULT_STR is null "
                        "order by CHECK_ID"),
                    {}, row);
                Log(QStringLiteral("qr.FetchAll"));
                if (found == 0) {
                    // The connection is dropped before the pause, so none is held while the queue
                    // is empty. The break then leads back to the outer loop, which opens a new
                    // one.
                    Fdb.reset();
                    Log(QStringLiteral("Weight(10)"));
                    Weight(10);
                    if (terminated())
                        return;
                    break;
                }
                if (terminated())
                    return;
                const QVariant checkId = row.value(0);
                const QString pass = row.value(1).toString();
                const QString number = row.value(5).toString();
                Log(QStringLiteral("send check ") + number);
                // The pass identifies the client: the log keeps only its end.
                Log(QStringLiteral("SendClientIngo(") +
                    QStringList{checkId.toString(), MaskedCode(pass), row.value(2).toString(), row.value(3).toString(),
                                row.value(4).toString(), number, QString::number(errorCode), resultStr,
                                row.value(6).toString()}
                        .join(QLatin1Char(',')) +
                    QLatin1Char(')'));
                // The last argument lets the send ask whether the thread has been told to stop.
                const bool sent = TUpLoyal::SendClientInfo(
                    checkId.toLongLong(), pass, row.value(2).toDateTime(), Money::fromDouble(row.value(3).toDouble()),
                    Money::fromDouble(row.value(4).toDouble()), number, errorCode, resultStr, row.value(6).toString(),
                    Fdb.get(), m_thread.FLog, [this] { return terminated(); });
                Log(QStringLiteral("send check ") + number + QStringLiteral(" result = ") +
                    (sent ? QStringLiteral("True") : QStringLiteral("False")));
                Log(QStringLiteral("send check ") + number + QStringLiteral(" ErrorCode = ") +
                    QString::number(errorCode));
                Log(QStringLiteral("send check ") + number + QStringLiteral(" ResultStr = ") + resultStr);
                bool handled = sent;
                // Code 420 is taken as final: storing the answer in LAST_RESULT_STR takes the
                // cheque out of the selection above, while its row remains in the journal. It
                // counts as handled, so the next cheque follows without a pause.
                if (!sent && errorCode == 420) {
                    Log(QStringLiteral("save last check error"));
                    DBExecValue(*Fdb,
                                QStringLiteral("update JOR_CHECKS_UPLOYAL set LAST_RESULT_STR = :LAST_RESULT_STR where "
                                               "CHECK_ID = :CHECK_ID"),
                                {resultStr, checkId});
                    handled = true;
                }
                // Deleting the row is what keeps a delivered cheque from being selected and sent
                // again.
                if (sent) {
                    Log(QStringLiteral("delete log check ") + number);
                    DBExecValue(*Fdb, QStringLiteral("delete from JOR_CHECKS_UPLOYAL where CHECK_ID = :CHECK_ID"),
                                {checkId});
                }
                // Tested after the outcome is written, so that a stop arriving during the send
                // does not lose the record of it.
                if (terminated())
                    return;
                // The row is unchanged here, so the same cheque is selected again after up to 5
                // seconds, and cheques with higher numbers wait behind it.
                if (!handled) {
                    Log(QStringLiteral("Weight(5)"));
                    Weight(5);
                }
            }
        }
    }

    TServiceThread& m_thread;
    fbsql::ConnectParams m_params;
    int m_kk;
};

} // namespace

// Returns at once, without a log line, when there is no open main connection or KK_USE is below 2.
// Otherwise it blocks the calling thread until the loop ends.
void LoyalCheckCloserExecute(TServiceThread& thread)
{
    fbsql::Connection* main = mainConnection();
    const int kk = OptionInt(QStringLiteral("KK_USE"));
    if (!main || !main->isOpen() || kk < 2)
        return;
    CheckCloser closer(thread, main->params(), kk);
    closer.Execute();
}

} // namespace tarvik::integrations
