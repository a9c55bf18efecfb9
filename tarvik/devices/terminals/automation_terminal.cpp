/*
 * Runs card terminal operations through a library object whose factory is registered under a class
 * id. Pay copies its arguments into a Worker, lets RunWorker execute it and copies the outcome
 * back. The worker makes up to three attempts, each with a new library object: open the
 * connection, start the operation, poll for its result, then confirm and poll again. The map of
 * factories is shared by the whole process and guarded by a mutex, and a factory has to be
 * registered before Pay needs it.
 */
#include "tarvik/devices/terminals/automation_terminal.h"

#include "tarvik/devices/terminals/terminal_support.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace tarvik::terminals {

namespace {

std::mutex g_classesMutex;
// Callers must hold g_classesMutex. The map is created on first use, so it is ready however early
// a class is registered.
std::map<QString, AutomationFactory>& classes()
{
    static std::map<QString, AutomationFactory> m;
    return m;
}

std::unique_ptr<IBPOS1Lib> CreateLib(const QString& classId)
{
    // The factory is copied under the lock and called after its release, so a slow factory blocks
    // nobody and one that registers classes itself does not deadlock.
    AutomationFactory f;
    {
        std::lock_guard l(g_classesMutex);
        if (auto it = classes().find(classId); it != classes().end())
            f = it->second;
    }
    if (!f)
        throw std::runtime_error("Class not registered");
    return f();
}

// Surrounding spaces are allowed, so " 1 " gives 1, while empty text throws. As an argument it is
// evaluated before the library call, so bad text starts no operation on the terminal.
std::uint8_t MerchantIndex(const QString& merchant)
{
    bool ok = false;
    const int v = merchant.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + merchant + "' is not a valid integer value").toStdString());
    return std::uint8_t(v);
}

// One operation with its own copies of input and output. The errorStr of a failed attempt remains
// after a later one succeeds, so success must be read from result.
class Worker {
public:
    AutomationConnection c;
    TTerminalPayType payType = trPay;
    Money sum;
    QString merchant;
    TTerminalTransaction info;
    TLogProcedure log;
    bool result = false;
    QString errorStr;
    std::uint8_t errorType = 0;

    void Execute()
    {
        for (int attempt = 0;; ++attempt) {
            if (attempt > 0)
                Pause(terminalTimings().automationRetry);
            Log(QStringLiteral("Try ") + QString::number(attempt));
            // Renewed for each attempt and filled in by RunAttempt; it stays false if that throws.
            bool timedOut = false;
            try {
                RunAttempt(timedOut);
            } catch (const std::exception& e) {
                result = false;
                errorStr = QString::fromUtf8(e.what());
                Log(QStringLiteral("Error2 = ") + errorStr);
                // Any value but 1 ends the loop below, and clearing it also removes what an
                // earlier step of this attempt had stored.
                m_lastResult = 0; // an exception is not retried
            }
            Log(QStringLiteral("CommClose"));
            // Runs after every attempt, failed ones too. m_lib is empty if creating it threw, and
            // an error while closing must not replace the attempt's outcome.
            try {
                if (m_lib)
                    m_lib->CommClose();
            } catch (...) {
            }
            m_lib.reset();
            // A time-out leaves the outcome on the terminal unknown, so the operation is not
            // started a second time.
            if (timedOut)
                return;
            // Another attempt needs a last result of 1, a response code other than 1001 and fewer
            // than three attempts made. With result 1 and code 1001 the first failure is final;
            // with result 1 and code 0 the attempts logged are Try 0, Try 1 and Try 2.
            if (result || m_lastResult != 1 || m_lastResponseCode == 1001 || attempt + 1 >= 3)
                return;
        }
    }

private:
    std::unique_ptr<IBPOS1Lib> m_lib;
    int m_lastResult = 0, m_lastErrorCode = 0, m_lastResponseCode = 0;

    void Log(const QString& line) const
    {
        if (log)
            log(line);
    }

    void RunAttempt(bool& timedOut)
    {
        result = false;
        m_lastResult = 0;
        m_lastResponseCode = 0;
        Log(QStringLiteral("CoInitialize"));
        Log(QStringLiteral("Create lib"));
        m_lib = CreateLib(kBPOS1LibClassId);
        Log(QStringLiteral("CommClose"));
        m_lib->CommClose();
        Log(QStringLiteral("SetErrorLang(1)"));
        m_lib->SetErrorLang(1);
        // Type 0 uses the serial port and type 1 uses TCP. Another type opens nothing, and the
        // check below goes by the library's last result alone.
        if (c.connectType == 0) {
            Log(QStringLiteral("CommOpen(") + QString::number(c.comPort) + QLatin1Char(',') +
                QString::number(c.baudRate) + QLatin1Char(')'));
            m_lib->CommOpen(std::uint8_t(c.comPort), c.baudRate);
        } else if (c.connectType == 1) {
            Log(QStringLiteral("CommOpenTCP(") + c.host + QLatin1Char(',') + QString::number(c.port) +
                QLatin1Char(')'));
            m_lib->CommOpenTCP(c.host, QString::number(c.port));
        }
        // The outcome of opening has to be checked before an operation starts, because each
        // library call is judged through the same LastResult.
        if (!(result = CheckLastResult()))
            return;
        const std::uint32_t amount = std::uint32_t(text::MinorUnits(sum));
        switch (payType) {
        case trPay:
            info.Method = QStringLiteral("Purchase");
            Log(QStringLiteral("Purchase(") + QString::number(amount) + QStringLiteral(", 0, ") + merchant +
                QLatin1Char(')'));
            m_lib->Purchase(amount, 0, MerchantIndex(merchant));
            break;
        case trReturn:
            info.Method = QStringLiteral("Refund");
            Log(QStringLiteral("Refund(") + QString::number(amount) + QStringLiteral(",0,") + merchant +
                QLatin1Char(',') + info.RRN + QLatin1Char(')'));
            // Here info.RRN is input: it comes from the transaction record the caller passed to
            // Pay.
            m_lib->Refund(amount, 0, MerchantIndex(merchant), info.RRN);
            break;
        case trXReport:
            m_lib->PrintBatchTotals(MerchantIndex(merchant));
            break;
        case trZReport:
            m_lib->Settlement(MerchantIndex(merchant));
            break;
        }
        // WaitResult has already set result and the error fields when it reports a time-out.
        if ((timedOut = WaitResult()))
            return;
        if (!(result = CheckLastResult()))
            return;
        // These values are read before Confirm, while the library still describes the purchase
        // just made.
        if (payType == trPay) {
            info.RRN = m_lib->RRN();
            info.IssuerName = m_lib->IssuerName();
            info.TerminalId = m_lib->TerminalID();
            info.Pan = m_lib->PAN();
            info.ApprovalCode = m_lib->AuthCode();
            info.Bankaquirer = QStringLiteral("_");
            Log(QStringLiteral("rrn=") + info.RRN);
            Log(QStringLiteral("issuerName=") + info.IssuerName);
            Log(QStringLiteral("terminalId=") + info.TerminalId);
            Log(QStringLiteral("pan=") + info.Pan);
            Log(QStringLiteral("approvalCode=") + info.ApprovalCode);
            Log(QStringLiteral("bankaquirer=") + info.Bankaquirer);
        }
        Log(QStringLiteral("Confirm"));
        // Reports and refunds are confirmed as well. The operation counts as successful only if
        // the confirmation ends with result 0 too.
        m_lib->Confirm();
        if ((timedOut = WaitResult()))
            return;
        result = CheckLastResult();
    }

    bool CheckLastResult()
    {
        m_lastResult = m_lib->LastResult();
        Log(QStringLiteral("Last Result = ") + QString::number(m_lastResult));
        Log(QStringLiteral("Result = ") + (m_lastResult == 0 ? QStringLiteral("True") : QStringLiteral("False")));
        // Cleared first, so codes from an earlier step cannot affect the decision to try again.
        m_lastErrorCode = 0;
        m_lastResponseCode = 0;
        if (m_lastResult == 0)
            return true;
        m_lastErrorCode = m_lib->LastErrorCode();
        errorType = std::uint8_t(m_lastErrorCode);
        // The response code is read only for error code 4; with other errors it stays 0, so the
        // stop on 1001 cannot apply to them.
        if (m_lastErrorCode == 4)
            m_lastResponseCode = m_lib->ResponseCode();
        errorStr = m_lib->LastErrorDescription();
        if (errorStr.isEmpty())
            errorStr = QStringLiteral("Error connect to terminal");
        Log(QStringLiteral("LastErrorDescription = ") + errorStr + QStringLiteral("\r\nLastErrorCode = ") +
            QString::number(m_lastErrorCode) + QStringLiteral("\r\nResponseCode = ") +
            QString::number(m_lastResponseCode));
        return false;
    }

    // True on a time-out.
    bool WaitResult()
    {
        m_lastResult = m_lib->LastResult();
        for (int polls = 0; m_lastResult == 2 && polls < terminalTimings().automationPolls; ++polls) {
            Log(QStringLiteral("Wait result"));
            Pause(terminalTimings().automationPoll);
            m_lastResult = m_lib->LastResult();
        }
        if (m_lastResult != 2)
            return false;
        result = false;
        errorStr = QStringLiteral("Terminal don't answer. Timeout answer is out.");
        Log(errorStr);
        errorType = 1;
        return true;
    }
};

} // namespace

// Registering an id again replaces its factory, and an empty factory removes the id. Library
// objects already created are not affected.
void registerAutomationClass(const QString& classId, AutomationFactory factory)
{
    std::lock_guard l(g_classesMutex);
    if (factory)
        classes()[classId] = std::move(factory);
    else
        classes().erase(classId);
}

bool TUkrGasBankTerminal::Pay(const AutomationConnection& connection, TTerminalPayType PayType, Money PaySum,
                              TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                              const QString& MerchantID, bool, const QString&, const QString& PayCaption,
                              const TLogProcedure& Log)
{
    Worker w;
    w.c = connection;
    w.payType = PayType;
    w.sum = PaySum;
    w.merchant = MerchantID;
    w.info = transactionInfo;
    // Passed in so that the caller's value comes back unchanged when no error sets a new one.
    w.errorType = ErrorType;
    terminalOperator().waitBegin(PayCaption);
    // The lambda works on w, which lives on this stack and is read right afterwards, so the work
    // must be finished when RunWorker returns.
    RunWorker(
        [&](const TLogProcedure& log) {
            w.log = log;
            w.Execute();
        },
        Log);
    ErrorStr = w.errorStr;
    ErrorType = w.errorType;
    // Only a payment changes the caller's record, and it does so after a failure too. Whatever the
    // worker did not fill in keeps the value it was passed with.
    if (PayType == trPay)
        transactionInfo = w.info;
    terminalOperator().waitEnd();
    return w.result;
}

} // namespace tarvik::terminals
