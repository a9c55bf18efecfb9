/*
 * Runs purchases, refunds and merchant list queries through a single session, g_current, which
 * holds the link and the last result. ConnectTerminal keeps that session or replaces it with a new
 * one, so a reference into it must be taken again after each reconnect. ExecuteOperation prepares
 * the terminal, notes the RRN of its last receipt, sends the request and reads up to 60 answers;
 * if the final one is missing, it reconnects and compares the last receipt with the noted one. The
 * thread variants at the end run the same calls on a worker and convert the time-out from seconds
 * to milliseconds.
 */
#include "tarvik/devices/terminals/private_terminal_v2.h"

#include "tarvik/devices/terminals/terminal_support.h"

#include <memory>
#include <optional>

namespace tarvik::terminals {

namespace {

// The link and its session are made and replaced together, so a new link starts with an empty
// result.
struct Instance {
    std::unique_ptr<TcpLink> client;
    JsonSession s;
};
// Null before the first connect and after Release. ConnectTerminal leaves an instance behind even
// when it fails, so its error can still be read.
std::unique_ptr<Instance> g_current;

QString tf(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

bool ConnectTerminal(const QString& ip, int port, bool reconnect, const TLogProcedure& log, int readTimeout)
{
    // Reuse only swaps the log and clears the result. The link itself is not tested here;
    // PrepareTerminal does that.
    if (!reconnect && g_current) {
        g_current->s.log = log;
        g_current->s.ClearResult();
        return true;
    }
    if (g_current && g_current->client)
        g_current->client->disconnect();
    // Destroys the previous session with its link and result. References to them obtained before
    // this call are dead from here on.
    g_current = std::make_unique<Instance>();
    // In milliseconds, in contrast to the ReadTimeout of the thread variants.
    g_current->client = std::make_unique<TcpLink>(ip, port, readTimeout);
    JsonSession& s = g_current->s;
    TcpLink& c = *g_current->client;
    s.log = log;
    s.Log(QStringLiteral("Try connect to terminal"));
    try {
        c.connect();
    } catch (const std::exception& e) {
        s.result.ErrorCode = 1;
        s.result.ErrorStr = QString::fromUtf8(e.what());
        return false;
    }
    s.Log(QStringLiteral("Connected to terminal"));
    if (!s.Write(&c, requests::Ping, true))
        return false;
    s.Log(QStringLiteral("before read from terminal"));
    try {
        if (!s.FindResult(s.Read(c)))
            return false;
    } catch (const std::exception& e) {
        // No ping answer: the terminal is not reached in a usable way.
        s.Log(QStringLiteral("ExecutePing error=\"") + QString::fromUtf8(e.what()) + QLatin1Char('"'));
        // A missing ping answer gets the same code as a refused connection, whereas a failed
        // identify below sets no code of its own.
        s.result.ErrorCode = 1;
        s.result.ErrorStr = QString::fromUtf8(e.what());
        return false;
    }
    Pause(terminalTimings().afterPing);
    if (!s.Write(&c, requests::Identify))
        return false;
    try {
        if (!s.FindResult(s.Read(c)))
            return false;
    } catch (const std::exception& e) {
        s.Log(QStringLiteral("ExecuteIdentify error=\"") + QString::fromUtf8(e.what()) + QLatin1Char('"'));
        return false;
    }
    Pause(terminalTimings().afterIdentify);
    return true;
}

bool PrepareTerminal(const QString& ip, int port, const TLogProcedure& log, int readTimeout)
{
    if (!ConnectTerminal(ip, port, false, log, readTimeout))
        return false;
    bool status = false;
    // Valid only up to the forced reconnect further down, which replaces the instance; it is not
    // used after that.
    JsonSession& s = g_current->s;
    if (!g_current->client || !g_current->client->connected())
        s.Log(QStringLiteral("Not assigned iohandler"));
    else
        try {
            status = s.Write(g_current->client.get(), requests::LastStatus) && s.FindResult(s.Read(*g_current->client));
        } catch (const std::exception&) {
            status = false;
        }
    // A fresh connection passes through the status check as well. If the check fails, one forced
    // reconnect is made, and its outcome decides.
    if (!status && !ConnectTerminal(ip, port, true, log, readTimeout))
        return false;
    Pause(terminalTimings().prepared);
    return true;
}

// Needs a connected g_current. A false return stops ExecuteOperation before anything is charged,
// since a lost answer could not be judged without the earlier RRN.
bool ReceiveLastTrInfo(QString& oldRrn)
{
    JsonSession& s = g_current->s;
    TcpLink& c = *g_current->client;
    if (!s.Write(&c, requests::LastReceipt))
        return false;
    QString reply;
    try {
        // The request is written once; each pass reads one more message until one contains the
        // receipt marker. The count limits messages, not time.
        for (int n = 1; n <= 60 && !reply.toUpper().contains(QLatin1String("PRINTRECEIPTNUM")); ++n) {
            if (n > 1)
                Pause(terminalTimings().v2ReceiptPause);
            s.Log(QStringLiteral("ReceiveLastTrInfoTry=") + QString::number(n));
            reply = s.Read(c);
        }
    } catch (const std::exception& e) {
        s.Log(QStringLiteral("ExecutePurchase.GetLasDateTimeTransaction error =") + QString::fromUtf8(e.what()));
        s.result.ErrorCode = 3;
        s.result.ReceivedStr = QStringLiteral("not received str prev transaction");
        s.result.ErrorStr = QString::fromUtf8(e.what());
        return false;
    }
    if (reply.contains(QLatin1String("PrintReceiptNum"))) {
        oldRrn = text::StrValue(reply, QStringLiteral("rrn"), false);
        return true;
    }
    s.Log(QStringLiteral("ExecutePurchase.GetLasDateTimeTransaction error = cannt receive lastTrInfo"));
    s.result.ErrorCode = 3;
    s.result.ReceivedStr.clear();
    s.result.ErrorStr = QStringLiteral("Не вдалося отримати інформацію про останню транзакцію");
    return false;
}

void ExecuteOperation(bool refund, const QString& ip, int port, Money sum, Money discount, const QString& merchant,
                      const QString& rrn, int readTimeout, const TLogProcedure& log)
{
    if (!PrepareTerminal(ip, port, log, readTimeout))
        return;
    // The reference for the end of the function: a receipt with a different RRN is taken as proof
    // that the operation went through.
    QString oldRrn;
    if (!ReceiveLastTrInfo(oldRrn))
        return;
    Pause(terminalTimings().v2BeforeOperation);
    const QString method = refund ? QStringLiteral("Refund") : QStringLiteral("Purchase");
    const QString name = refund ? QStringLiteral("ExecuteRefund.") : QStringLiteral("ExecutePurchase.");
    const QString marker = method.toUpper();
    const QString request = requests::Operation(method, sum, discount, merchant, refund ? rrn : QString());
    if (!g_current->s.Write(g_current->client.get(), request))
        return;
    // Declared outside the block because its last value decides what follows: the marker means a
    // final answer, anything else leads to recovery.
    QString reply;
    bool parsed = false;
    {
        JsonSession& s = g_current->s;
        try {
            // On the first pass the reply is empty, so there is neither a busy check that matches
            // nor a pause. If that pass reads a busy answer, the second one waits, writes the
            // request again, pauses and reads; busy rounds count towards the 60 too.
            for (int n = 1; n <= 60 && !text::HasMarker(reply, marker); ++n) {
                if (text::HasMarker(reply, QStringLiteral("DEVICEBUSY"))) {
                    Pause(refund ? terminalTimings().v2BusyRefund : terminalTimings().v2BusyPay);
                    if (!s.Write(g_current->client.get(), request))
                        return;
                }
                if (n > 1)
                    Pause(terminalTimings().v2ReadPause);
                s.Log(name + (refund ? QStringLiteral("RefundTry=") : QStringLiteral("PurchaseTry=")) +
                      QString::number(n));
                reply = s.Read(*g_current->client);
                parsed = s.ParseTransaction(reply, true);
            }
        } catch (const std::exception& e) {
            s.Log(name + (refund ? QStringLiteral("Refund error =") : QStringLiteral("Purchase error =")) +
                  QString::fromUtf8(e.what()));
            s.result.ErrorCode = 3;
            s.result.ReceivedStr = QStringLiteral("not received str");
            s.result.ErrorStr = QString::fromUtf8(e.what());
            // Cleared so that a message from before the read error cannot be taken for a receipt
            // by the recovery loop, which would then end without asking.
            reply.clear();
        }
    }
    if (text::HasMarker(reply, marker)) {
        // A final answer that could not be parsed must not leave an RRN behind.
        if (!parsed)
            g_current->s.result.RRN.clear();
        return;
    }
    // The final answer was lost: the terminal's last receipt tells whether it went through.
    for (int n = 1; n <= 60 && !reply.toUpper().contains(QLatin1String("PRINTRECEIPTNUM")); ++n) {
        g_current->s.Log(name + QStringLiteral("PrintReceiptNumTry=") + QString::number(n));
        Pause(terminalTimings().v2RecoveryPause);
        // A failed connect uses up one of the 60 tries.
        if (!ConnectTerminal(ip, port, true, log, readTimeout))
            continue;
        // Taken after the reconnect, because ConnectTerminal has just replaced the instance.
        JsonSession& s = g_current->s;
        try {
            if (!s.Write(g_current->client.get(), requests::LastReceipt))
                continue;
            reply = s.Read(*g_current->client);
            if (text::HasMarker(reply, QStringLiteral("DEVICEBUSY"))) {
                // Busy gets one more request on the same link. If the marker is still missing
                // after that, the next try begins with a new connection.
                Pause(terminalTimings().v2RecoveryBusy);
                if (s.Write(g_current->client.get(), requests::LastReceipt))
                    reply = s.Read(*g_current->client);
            }
        } catch (const std::exception& e) {
            s.Log(QStringLiteral("ExecutePurchase.PrintReceiptNum error =") + QString::fromUtf8(e.what()));
            s.result.ErrorCode = 3;
            s.result.ReceivedStr = QStringLiteral("not received str");
            s.result.ErrorStr = QString::fromUtf8(e.what());
        }
    }
    // Taken again after the loop, whose reconnects have replaced the session.
    JsonSession& s = g_current->s;
    bool ok = false;
    if (reply.toUpper().contains(QLatin1String("PRINTRECEIPTNUM"))) {
        // Set aside across ParseTransaction, so that an error from before it can be put back if
        // the receipt does not confirm the operation.
        const std::uint8_t code = s.result.ErrorCode;
        const QString errorStr = s.result.ErrorStr;
        // With oldRrn "000123", a receipt with "000124" confirms the operation, while "000123" is
        // merely the earlier transaction.
        ok = s.ParseTransaction(reply, false) && s.result.RRN != oldRrn;
        if (ok) {
            // The lost answer's read error no longer stands.
            s.result.ErrorCode = 0;
            s.result.ErrorStr.clear();
        } else {
            // An error code that was already set stays; a 0 becomes 2, so an unconfirmed operation
            // does not end with code 0.
            s.result.ErrorCode = code ? code : std::uint8_t(2);
            s.result.ErrorStr = errorStr;
        }
    }
    s.Log(QStringLiteral("oldTrInfo=\"") + oldRrn + QStringLiteral("\", newTrInfo=\"") + s.result.RRN +
          QLatin1Char('"'));
    s.Log(name + QStringLiteral("Result=") + tf(ok));
    // Drops the RRN of the earlier transaction, which would otherwise be returned as this
    // operation's.
    if (!ok)
        s.result.RRN.clear();
}

TPrivateTerminalTransaction CurrentResult()
{
    // Without a session the caller gets a default result.
    return g_current ? g_current->s.result : TPrivateTerminalTransaction{};
}

} // namespace

TPrivateTerminalTransaction TPrivateTerminalExV2::PayCheck(const QString& Ip, int Port, Money Sum, Money Discount,
                                                           const QString& MerchantId, int ReadTimeout,
                                                           const TLogProcedure& Log)
{
    // ReadTimeout is in milliseconds here and reaches the TcpLink unchanged.
    ExecuteOperation(false, Ip, Port, Sum, Discount, MerchantId, QString(), ReadTimeout, Log);
    return CurrentResult();
}

TPrivateTerminalTransaction TPrivateTerminalExV2::ReturnCheck(const QString& Ip, int Port, const QString& RRN,
                                                              Money Sum, Money Discount, const QString& MerchantId,
                                                              int ReadTimeout, const TLogProcedure& Log)
{
    ExecuteOperation(true, Ip, Port, Sum, Discount, MerchantId, RRN, ReadTimeout, Log);
    const TPrivateTerminalTransaction r = CurrentResult();
    // Log may be empty, so it is tested before it is called directly.
    if (Log) {
        Log(QStringLiteral("ReturnCheck1.RRN=") + r.RRN);
        Log(QStringLiteral("ReturnCheck1.ErrorStr=") + r.ErrorStr);
    }
    return r;
}

TStringListEx TPrivateTerminalExV2::GetmerchantList(const QString& Ip, int Port, int ReadTimeout,
                                                    const TLogProcedure& Log)
{
    // Stays without a value on each failure; the caller then gets an empty list with the session's
    // error text.
    std::optional<TStringListEx> list;
    // Always a new connection: an open link from an earlier operation is not reused for this
    // query.
    if (ConnectTerminal(Ip, Port, true, Log, ReadTimeout)) {
        JsonSession& s = g_current->s;
        if (s.Write(g_current->client.get(), requests::MerchantList)) {
            try {
                const QString reply = s.Read(*g_current->client);
                if (s.FindResult(reply))
                    list = JsonSession::ParseMerchantList(reply);
            } catch (const std::exception& e) {
                s.Log(QStringLiteral("ExecuteGetmerchantList.ReadFromTerminal error =") + QString::fromUtf8(e.what()));
                s.result.ErrorCode = 3;
                s.result.ReceivedStr = QStringLiteral("not received str");
                s.result.ErrorStr = QString::fromUtf8(e.what());
            }
        }
    }
    TStringListEx out = list.value_or(TStringListEx{});
    out.ErrorStr = CurrentResult().ErrorStr;
    return out;
}

// Keeps the session and its last result and closes only the link. The next PrepareTerminal finds
// it unconnected and makes a new one.
void TPrivateTerminalExV2::CloseTerminal(const TLogProcedure& Log)
{
    if (!g_current)
        return;
    g_current->s.log = Log;
    if (g_current->client && g_current->client->connected())
        g_current->client->disconnect();
    g_current->s.Log(QStringLiteral("Disconected from terminal"));
}

void TPrivateTerminalExV2::Release()
{
    // Destroys the link and the last result together; the next call starts with a new connection.
    g_current.reset();
}

TPrivateTerminalTransaction TPrivateTerminalExV2Thread::PayCheck(const QString& Ip, int Port, Money Sum,
                                                                 Money Discount, const QString& MerchantId,
                                                                 int ReadTimeout, const TLogProcedure& Log)
{
    TPrivateTerminalTransaction r;
    RunWorker([&](const TLogProcedure& log) {
        // Seconds become milliseconds, so 60 is passed on as 60000. The result is copied out of
        // the session on the worker, and r is read only after RunWorker has returned.
        r = TPrivateTerminalExV2::PayCheck(Ip, Port, Sum, Discount, MerchantId, ReadTimeout * 1000, log);
    },
              Log);
    return r;
}

TPrivateTerminalTransaction TPrivateTerminalExV2Thread::ReturnCheck(const QString& Ip, int Port, const QString& RRN,
                                                                    Money Sum, Money Discount,
                                                                    const QString& MerchantId, int ReadTimeout,
                                                                    const TLogProcedure& Log)
{
    TPrivateTerminalTransaction r;
    RunWorker([&](const TLogProcedure& log) {
        // The same conversion as for a purchase; the RRN goes into the refund request.
        r = TPrivateTerminalExV2::ReturnCheck(Ip, Port, RRN, Sum, Discount, MerchantId, ReadTimeout * 1000, log);
    },
              Log);
    return r;
}

TStringListEx TPrivateTerminalExV2Thread::GetmerchantList(const QString& Ip, int Port, int ReadTimeout,
                                                          const TLogProcedure& Log)
{
    TStringListEx r;
    // The list and its error text are both gathered on the worker before the caller sees them.
    RunWorker([&](const TLogProcedure& log) { r = TPrivateTerminalExV2::GetmerchantList(Ip, Port, ReadTimeout * 1000, log); },
              Log);
    return r;
}

} // namespace tarvik::terminals
