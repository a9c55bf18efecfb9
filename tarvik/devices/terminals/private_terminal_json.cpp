/*
 * Carries out one terminal operation per call. A static entry point fills a Driver with the
 * operation and its values, and Run executes it on a worker and hands back the session's result.
 * PrepareTerminal comes first: it reuses or makes a pooled link and checks its status. A purchase
 * or refund then asks the terminal's last receipt, lets the caller's optional hook decide, sends
 * the request once and, if the answer is lost, judges the outcome by comparing receipts. The pool
 * owns the links; a Driver holds only a raw pointer, which must not outlive the pool entry.
 */
#include "tarvik/devices/terminals/private_terminal_json.h"

#include "tarvik/devices/terminals/terminal_support.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace tarvik::terminals {

namespace {

struct Pool {
    std::vector<std::unique_ptr<TcpLink>> clients;
    ~Pool()
    {
        for (auto& c : clients)
            c->disconnect();
    }
};
Pool& pool()
{
    // Built on first use and destroyed at program exit, when ~Pool disconnects whatever is still
    // open.
    static Pool p;
    return p;
}

// One operation from its parameters to its result. The caller sets op and the fields that
// operation needs, Execute runs once, and the outcome is then in s.result, or in list and hasList
// for a merchant list.
class Driver {
public:
    using Op = TPrivateTerminalJSON::TTerminalOperation;

    Driver(const QString& ip, int port, int readTimeout)
        : m_ip(ip.trimmed().toUpper()), m_port(port), m_readTimeout(readTimeout)
    {
        m_client = TPrivateTerminals::GetTerminalByIpAndPort(m_ip, m_port);
        // A link found in the pool counts as already introduced: ConnectTerminal(false) then does
        // nothing, and only the status check decides whether the link is still usable.
        m_firstConnect = m_client == nullptr;
    }

    JsonSession s;
    Op op = TPrivateTerminalJSON::toPay;
    // Run on the caller's thread before a purchase or refund goes out.
    std::function<bool(const QString& lastRrn, bool known)> beforeCharge;
    // Sent with a refund only. It is not the number that recovery compares; that one is read from
    // the terminal in RunCharge.
    QString rrn;
    Money sum, discount;
    QString merchant;
    TStringListEx list;
    // Set only once the terminal's answer was accepted, so a list that could not be fetched is
    // told from one that is really empty.
    bool hasList = false;

    void Execute()
    {
        bool prepared = false;
        try {
            prepared = PrepareTerminal();
        } catch (const std::exception& e) {
            // The ping answer of the first connect did not come: the operation ends with
            // the result as it stands.
            s.Log(QStringLiteral("Error connect=\"") + QString::fromUtf8(e.what()) + QLatin1Char('"'));
        }
        if (!prepared) {
            // A last receipt that was not read is never taken for one.
            if (op == TPrivateTerminalJSON::toLastReceipt && s.result.ErrorCode == 0)
                s.result.ErrorCode = 3;
            return;
        }
        switch (op) {
        case TPrivateTerminalJSON::toPay:
            RunCharge(QStringLiteral("Purchase"),
                      requests::Operation(QStringLiteral("Purchase"), sum, discount, merchant, QString()),
                      QStringLiteral("Пристрій зайнятий, не вдалося виконати оплату."),
                      QStringLiteral("Error read purchase result "));
            break;
        case TPrivateTerminalJSON::toReturn:
            RunCharge(QStringLiteral("Refund"),
                      requests::Operation(QStringLiteral("Refund"), sum, discount, merchant, rrn),
                      QStringLiteral("Пристрій зайнятий, не вдалося виконати повернення."),
                      QStringLiteral("Error read refund result "));
            break;
        case TPrivateTerminalJSON::toLastReceipt: {
            QString last;
            // The read failures inside ReceiveLastReceipt set 3 themselves and keep it. NotOffered
            // sets no code of its own, so it becomes 2 here.
            if (ReceiveLastReceipt(last) != Receipt::Known && s.result.ErrorCode == 0)
                s.result.ErrorCode = 2;
            break;
        }
        // The method name is given twice and must agree: once inside the request, and once for
        // RunOperation, which upper-cases it into the marker it waits for ("Audit" gives "AUDIT").
        case TPrivateTerminalJSON::toXReport:
            RunOperation(QStringLiteral("Audit"), ReportRequest(QStringLiteral("Audit")),
                         QStringLiteral("Пристрій зайнятий, не вдалося виконати друк Х звіту."),
                         QStringLiteral("Error read refund result "));
            break;
        case TPrivateTerminalJSON::toZReport:
            RunOperation(QStringLiteral("Verify"), ReportRequest(QStringLiteral("Verify")),
                         QStringLiteral("Пристрій зайнятий, не вдалося виконати друк Z звіту."),
                         QStringLiteral("Error read refund result "));
            break;
        case TPrivateTerminalJSON::toMerchantList:
            ExecuteGetmerchantList();
            break;
        }
    }

    void DropClient()
    {
        if (!m_client)
            return;
        if (m_client->connected()) {
            m_client->disconnect();
            s.Log(QStringLiteral("Disconected from terminal"));
        }
        // This destroys the TcpLink, because the pool is its owner. The disconnect has to come
        // before it, and m_client is dangling until it is cleared on the next line.
        TPrivateTerminals::RemoveByIpAndPort(m_client);
        m_client = nullptr;
    }

private:
    QString m_ip;
    int m_port;
    // In seconds. Deadline uses it as it is, while ConnectTerminal multiplies it by 1000 for the
    // TcpLink.
    int m_readTimeout;
    // Not owned: it points at an object held by the pool.
    TcpLink* m_client = nullptr;
    bool m_firstConnect = true;

    // Whether the time since its making is still within the read time-out (whole seconds).
    class Deadline {
    public:
        explicit Deadline(int seconds) : m_seconds(seconds) {}
        bool operator()() const
        {
            // The cast drops fractions and the comparison is inclusive: with 60 seconds, 60.9
            // elapsed counts as 60 and is still in time, while 61.0 is not. The steady clock keeps
            // changes of the system time out of it.
            return std::chrono::duration_cast<std::chrono::seconds>(clock::now() - m_start).count() <= m_seconds;
        }

    private:
        using clock = std::chrono::steady_clock;
        clock::time_point m_start = clock::now();
        int m_seconds;
    };

    // What the last-receipt request told: the receipt (its data in the result), an answer
    // that is no receipt (the terminal does not offer it), or nothing usable (a broken
    // link, silence, a busy terminal).
    enum class Receipt { Known, NotOffered, Failed };

    // Asks the terminal's last receipt; progress messages before its answer are dropped.
    Receipt ReceiveLastReceipt(QString& rrn)
    {
        s.ClearResult();
        if (!s.Write(m_client, requests::LastReceipt))
            return Receipt::Failed;
        try {
            // The 60 bounds the messages read, not the time. The request was written once before
            // the loop, and each pass reads one further message.
            for (int n = 1; n <= 60; ++n) {
                s.Log(QStringLiteral("ReceiveLastTrInfoTry=") + QString::number(n));
                if (!m_client)
                    throw LinkError("Not connected.");
                const QString answer = s.Read(*m_client);
                if (text::HasMarker(answer, QStringLiteral("DEVICEBUSY"))) {
                    s.result.ErrorCode = 3;
                    s.result.ErrorStr = QStringLiteral("Пристрій зайнятий, не вдалося отримати інформацію про останню "
                                                       "транзакцію.");
                    return Receipt::Failed;
                }
                // Both conditions are needed for a receipt. An answer that has the marker but
                // reports an error falls through to NotOffered below, and one with neither marker
                // nor error is skipped as a message in between.
                if (answer.toUpper().contains(QLatin1String("PRINTRECEIPTNUM")) && text::ErrorFree(answer)) {
                    s.ParseTransaction(answer, false);
                    // Taken for JudgeReceipt, which compares it with the sum of the operation.
                    s.result.Amount = text::StrValue(answer, QStringLiteral("amount"), true);
                    s.result.ReceivedStr = answer;
                    // The caller gets its own copy because RunCharge clears the result before it
                    // sends the request.
                    rrn = s.result.RRN;
                    return Receipt::Known;
                }
                if (text::BoolValue(answer, QStringLiteral("error")) ||
                    answer.toUpper().contains(QLatin1String("PRINTRECEIPTNUM"))) {
                    s.Log(QStringLiteral("ReceiveLastTrInfo: no receipt in the answer"));
                    s.result.ErrorStr = text::StrValue(answer, QStringLiteral("errorDescription"), true);
                    return Receipt::NotOffered;
                }
            }
        } catch (const std::exception& e) {
            s.Log(QStringLiteral("ReceiveLastTrInfo error =") + QString::fromUtf8(e.what()));
            s.result.ErrorCode = 3;
            s.result.ReceivedStr = QStringLiteral("not received str prev transaction");
            s.result.ErrorStr = QString::fromUtf8(e.what());
            return Receipt::Failed;
        }
        // Reached when 60 messages went by with no receipt, no error and no busy answer among
        // them.
        s.result.ErrorCode = 3;
        s.result.ErrorStr = QStringLiteral("Не вдалося отримати інформацію про останню транзакцію");
        return Receipt::Failed;
    }

    QString ReportRequest(const QString& method) const
    {
        // For "Audit" and merchant "1" this gives {"method": "Audit","step": 0,"params":
        // {"merchantId": "1"}}.
        return QStringLiteral(R"({"method": ")") + method + QStringLiteral(R"(","step": 0,"params": {"merchantId": ")") +
               merchant + QStringLiteral("\"}}");
    }

    bool PrepareTerminal()
    {
        // Without force this connects only if the Driver has neither found nor made a link yet. A
        // reused link may have died since its last use, so the status request below tests it, and
        // a failure there leads to one forced reconnect.
        if (!ConnectTerminal(false))
            return false;
        if (!CheckLastStatus() && !ConnectTerminal(true))
            return false;
        Pause(terminalTimings().prepared);
        return true;
    }

    bool ConnectTerminal(bool force)
    {
        if (!force && !m_firstConnect)
            return true;
        // The old link has to leave the pool before the new one is added, or a lookup by address
        // would go on finding the old one first.
        DropClient();
        auto client = std::make_unique<TcpLink>(m_ip, m_port, m_readTimeout * 1000);
        m_client = client.get();
        // Cleared before the connect is tried. If it fails, a later PrepareTerminal passes
        // ConnectTerminal(false) at once, CheckLastStatus sees an unconnected link, and the forced
        // reconnect follows.
        m_firstConnect = false;
        // Ownership moves to the pool, but the object stays where it is, so m_client remains
        // valid. A link that fails to connect stays pooled as well, until a DropClient replaces
        // it.
        TPrivateTerminals::Add(std::move(client));
        s.Log(QStringLiteral("Try connect to terminal"));
        // Wipes the error of an earlier attempt, so that a successful reconnect does not carry the
        // failure before it.
        s.result.ErrorCode = 0;
        s.result.ErrorStr.clear();
        try {
            m_client->connect();
        } catch (const std::exception& e) {
            s.result.ErrorCode = 1;
            s.result.ErrorStr = QString::fromUtf8(e.what());
            return false;
        }
        s.Log(QStringLiteral("Connected to terminal"));
        // Ping: a read error here leaves the operation.
        if (!s.Write(m_client, requests::Ping, true))
            return false;
        s.Log(QStringLiteral("before read from terminal"));
        // What Read throws is not caught here. Execute, RunOperation and Recover each call this
        // from within a try block and treat the exception as a failed attempt.
        if (!s.FindResult(s.Read(*m_client)))
            return false;
        Pause(terminalTimings().afterPing);
        if (!ExecuteIdentify())
            return false;
        Pause(terminalTimings().afterIdentify);
        return true;
    }

    bool ExecuteIdentify()
    {
        if (!s.Write(m_client, requests::Identify))
            return false;
        // Unlike the ping, a read error is turned into false here, so the connect fails without an
        // exception.
        try {
            return s.FindResult(s.Read(*m_client));
        } catch (const std::exception& e) {
            s.Log(QStringLiteral("ExecuteIdentify error=\"") + QString::fromUtf8(e.what()) + QLatin1Char('"'));
            return false;
        }
    }

    bool CheckLastStatus()
    {
        if (!m_client || !m_client->connected()) {
            s.Log(QStringLiteral("Not assigned iohandler"));
            return false;
        }
        // Every failure that arrives as a std::exception becomes false, since PrepareTerminal
        // answers false with a new connection rather than by ending the operation.
        try {
            if (!s.Write(m_client, requests::LastStatus))
                return false;
            return s.FindResult(s.Read(*m_client));
        } catch (const std::exception&) {
            return false;
        }
    }

    // Reads one answer of the terminal: true once it is the final one (busy, or the
    // operation's own answer, parsed), false for a message in between. A broken link
    // raises LinkError.
    bool ReadFinalAnswer(const QString& marker, const QString& busyText)
    {
        if (!m_client)
            throw LinkError("Not connected.");
        const QString answer = s.Read(*m_client);
        // Busy counts as a final answer: the callers stop waiting and do not send the request
        // again.
        if (text::HasMarker(answer, QStringLiteral("DEVICEBUSY"))) {
            s.result.ErrorStr = busyText;
            return true;
        }
        if (text::HasMarker(answer, marker)) {
            s.ParseTransaction(answer, true);
            return true;
        }
        return false;
    }

    // A report: the final answer is awaited; after a read error the link is made anew and
    // the answer awaited on it, the request is not sent again.
    void RunOperation(const QString& method, const QString& request, const QString& busyText,
                      const QString& readErrorText)
    {
        // One deadline covers both loops below, so time spent reconnecting is taken from the time
        // for the answer. As the loops test it at their end, at least one read is made even with a
        // time-out of 0.
        const Deadline inTime(m_readTimeout);
        if (!s.Write(m_client, request))
            return;
        const QString marker = method.toUpper();
        do {
            try {
                if (ReadFinalAnswer(marker, busyText))
                    return;
            } catch (const LinkError& e) {
                s.Log(readErrorText + QLatin1Char('"') + QString::fromUtf8(e.what()) + QLatin1Char('"'));
                do {
                    Pause(terminalTimings().reconnectPause);
                    s.Log(QStringLiteral("Try reconnect"));
                    try {
                        // Leaves the inner loop only. The outer one then checks the deadline and
                        // goes on reading on the new link, without another write.
                        if (PrepareTerminal())
                            break;
                    } catch (const std::exception& e2) {
                        s.Log(QStringLiteral("Error reconnect \"") + QString::fromUtf8(e2.what()) + QLatin1Char('"'));
                    }
                } while (inTime());
            }
        } while (inTime());
    }

    // A purchase or refund. The terminal's last receipt is asked before the request goes
    // out, so that a final answer lost after the terminal charged (a broken link, silence,
    // a cut answer) is recovered from the receipt it prints: a new receipt is the
    // operation's, the old one says it was not made. The request is never sent twice.
    void RunCharge(const QString& method, const QString& request, const QString& busyText, const QString& readErrorText)
    {
        QString lastRrn;
        const Receipt before = ReceiveLastReceipt(lastRrn);
        // Nothing has been sent yet, so stopping here leaves no open outcome, and the result keeps
        // the error from the receipt request.
        if (before == Receipt::Failed)
            return;
        const bool known = before == Receipt::Known;
        if (!known)
            s.Log(method + QStringLiteral(": the terminal tells no last receipt, a lost answer cannot be recovered"));
        // The result still holds the previous transaction, read from the last receipt. Left in
        // place, its RRN could be reported as belonging to this operation.
        s.ClearResult();
        // Without a hook the request goes out at once. With one, this blocks the worker until the
        // caller's thread has answered.
        if (beforeCharge && !beforeCharge(lastRrn, known)) {
            s.result.ErrorCode = 2;
            s.Log(method + QStringLiteral(": not sent"));
            return;
        }
        // Started after the hook, so that the time the caller takes to decide does not shorten the
        // wait for the terminal.
        const Deadline inTime(m_readTimeout);
        if (!s.Write(m_client, request))
            return;
        const QString marker = method.toUpper();
        // A broken link ends the waiting at once, unlike in RunOperation. Running out of time and
        // a LinkError both lead to the choice below.
        try {
            do {
                if (ReadFinalAnswer(marker, busyText))
                    return;
            } while (inTime());
            s.Log(method + QStringLiteral(": no final answer in time"));
        } catch (const LinkError& e) {
            s.Log(readErrorText + QLatin1Char('"') + QString::fromUtf8(e.what()) + QLatin1Char('"'));
        }
        // Recovery needs a receipt from before to compare with. If none was told, the outcome can
        // only be reported as unknown.
        if (known)
            Recover(method, lastRrn);
        else
            Unknown(method);
    }

    // The link is made anew and the terminal's last receipt asked until it answers or the
    // read time-out has passed once more.
    void Recover(const QString& method, const QString& lastRrn)
    {
        // A fresh deadline: with a time-out of 60 seconds, the wait for the answer and the
        // recovery can together last about two minutes, plus the attempt that is running when time
        // is up.
        const Deadline inTime(m_readTimeout);
        int n = 0;
        do {
            s.Log(method + QStringLiteral(".PrintReceiptNumTry=") + QString::number(++n));
            Pause(terminalTimings().reconnectPause);
            try {
                if (!ConnectTerminal(true))
                    continue;
                QString rrn;
                const Receipt r = ReceiveLastReceipt(rrn);
                if (r == Receipt::Failed)
                    continue;
                // Only a Failed request is tried again. NotOffered, or a receipt that settles
                // nothing, ends the loop and gives Unknown.
                if (r == Receipt::Known && JudgeReceipt(method, lastRrn))
                    return;
                break;
            } catch (const std::exception& e) {
                s.Log(method + QStringLiteral(".PrintReceiptNum error =") + QString::fromUtf8(e.what()));
            }
        } while (inTime());
        Unknown(method);
    }

    // The last receipt after a lost answer (in result): a new one with the operation's
    // amount is the operation; the one from before means it was not made. True when the
    // receipt tells either.
    bool JudgeReceipt(const QString& method, const QString& lastRrn)
    {
        // A reference to the session's own result, so the assignments below change what the caller
        // will receive. Example for a sum of 100.00 and a last RRN of "000123": "000123" again
        // gives kNotCharged, "000124" with 100.00 gives success, and "000124" with 50.00 gives
        // false and then Unknown.
        TPrivateTerminalTransaction& r = s.result;
        const QString rrn = r.RRN.trimmed();
        s.Log(QStringLiteral("oldTrInfo=\"") + lastRrn + QStringLiteral("\", newTrInfo=\"") + rrn + QLatin1Char('"'));
        if (rrn == lastRrn.trimmed()) {
            const QString answer = r.ReceivedStr;
            // The fields of the earlier transaction are wiped, so that it is not presented as this
            // operation's. The raw answer is saved first and kept.
            r = {};
            r.ReceivedStr = answer;
            r.ErrorCode = kNotCharged;
            s.Log(method + QStringLiteral(".Result=False: the terminal's last receipt is the one from before"));
            return true;
        }
        // The amount is compared only when the receipt states one; otherwise a new RRN decides
        // alone.
        if (rrn.isEmpty() || (!r.Amount.isEmpty() && !text::SameAmount(r.Amount, sum))) {
            s.Log(method + QStringLiteral(": the terminal's last receipt is not this operation's"));
            return false;
        }
        // From here the result reads like a direct answer to the request, without the error of the
        // lost one.
        r.ErrorCode = 0;
        r.ErrorStr.clear();
        r.Method = method;
        s.Log(method + QStringLiteral(".Result=True: recovered from the terminal's last receipt"));
        return true;
    }

    void Unknown(const QString& method)
    {
        // Only the raw answer survives the reset: whatever was parsed from a receipt that could
        // not be matched must not look like this operation's data.
        const QString answer = s.result.ReceivedStr;
        s.result = {};
        s.result.ReceivedStr = answer;
        s.result.ErrorCode = kOutcomeUnknown;
        s.Log(method + QStringLiteral(": the answer was lost, the outcome is unknown"));
    }

    void ExecuteGetmerchantList()
    {
        // Reset first, so that each early return below leaves hasList false.
        hasList = false;
        list = {};
        if (!s.Write(m_client, requests::MerchantList))
            return;
        QString answer;
        try {
            answer = s.Read(*m_client);
        } catch (const std::exception& e) {
            s.Log(QStringLiteral("ExecuteGetmerchantList.ReadFromTerminal error =") + QString::fromUtf8(e.what()));
            s.result.ErrorCode = 3;
            s.result.ReceivedStr = QStringLiteral("not received str");
            s.result.ErrorStr = QString::fromUtf8(e.what());
            return;
        }
        if (s.FindResult(answer)) {
            list = JsonSession::ParseMerchantList(answer);
            hasList = true;
        }
    }
};

// Calls the worker hands to the caller's thread, each waited for: the caller's thread
// runs them between its waits for the worker.
class CallerCalls {
public:
    // On the worker: f runs on the caller's thread; returns once it has.
    void call(const std::function<void()>& f)
    {
        std::unique_lock l(m_mutex);
        // A pointer to the worker's own function object is enough: call does not return before
        // serve has finished with it.
        m_job = &f;
        // Waiting releases the mutex, which lets serve in. The predicate covers spurious wake-ups.
        m_cv.wait(l, [&] { return m_job == nullptr; });
    }
    // On the caller's thread: runs the call that waits, if any.
    void serve()
    {
        std::unique_lock l(m_mutex);
        if (!m_job)
            return;
        const std::function<void()>* job = m_job;
        // The lock is not held while the job runs. m_job stays set meanwhile, so the worker keeps
        // waiting however long the caller takes.
        l.unlock();
        (*job)();
        l.lock();
        // Cleared only after the job has run. Any earlier, and the worker could read the job's
        // result before it was written.
        m_job = nullptr;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    const std::function<void()>* m_job = nullptr;
};

TPrivateTerminalTransaction Run(Driver& d, const TLogProcedure& log, const TBeforeCharge& beforeCharge = {})
{
    // Must outlive the worker, which uses it through the hook, so it is a local of the function
    // that waits for the worker.
    CallerCalls calls;
    if (beforeCharge)
        d.beforeCharge = [&](const QString& lastRrn, bool known) {
            // Starts as false, so a hook that throws a std::exception holds the request back just
            // like one that refuses.
            bool go = false;
            calls.call([&] {
                // An exception must not leave the caller's wait while the worker runs.
                try {
                    go = beforeCharge(lastRrn, known);
                } catch (const std::exception&) {
                    go = false;
                }
            });
            return go;
        };
    RunWorker(
        [&](const TLogProcedure& workerLog) {
            // Set before Execute, which logs from its first steps on. The worker logs through the
            // procedure RunWorker gives it, not through the caller's directly.
            d.s.log = workerLog;
            d.Execute();
        },
        log, [&] { calls.serve(); });
    return d.s.result;
}

} // namespace

// Returns a pointer the pool still owns, or null when no link is stored for the address and port.
TcpLink* TPrivateTerminals::GetTerminalByIpAndPort(const QString& TerminalIp, int TerminalPort)
{
    const QString ip = TerminalIp.trimmed().toUpper();
    for (auto& c : pool().clients)
        if (c->host() == ip && c->port() == TerminalPort)
            return c.get();
    return nullptr;
}

void TPrivateTerminals::Add(std::unique_ptr<TcpLink> client)
{
    // Duplicates are not looked for: ConnectTerminal keeps to one link per address by dropping the
    // old one first.
    pool().clients.push_back(std::move(client));
}

// The match is by object, not by address and port. The link is destroyed here, so the caller's
// pointer is dead afterwards; null is ignored.
void TPrivateTerminals::RemoveByIpAndPort(TcpLink* DeletingItem)
{
    if (!DeletingItem)
        return;
    auto& v = pool().clients;
    std::erase_if(v, [&](const std::unique_ptr<TcpLink>& c) { return c.get() == DeletingItem; });
}

// Must not run during an operation, whose Driver would be left with a pointer to a destroyed link.
void TPrivateTerminals::Clear()
{
    for (auto& c : pool().clients)
        c->disconnect();
    pool().clients.clear();
}

TPrivateTerminalTransaction TPrivateTerminalJSON::PayCheck(std::int64_t, const QString& Ip, int Port, Money Sum,
                                                           Money Discount, const QString& MerchantId, int ReadTimeout,
                                                           const TLogProcedure& Log, const TBeforeCharge& BeforeCharge)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toPay;
    d.sum = Sum;
    d.discount = Discount;
    d.merchant = MerchantId;
    // The link stays in the pool after the return, so the next call for the same address needs no
    // new connection as long as the status check succeeds.
    return Run(d, Log, BeforeCharge);
}

TPrivateTerminalTransaction TPrivateTerminalJSON::ReturnCheck(std::int64_t, const QString& Ip, int Port,
                                                              const QString& RRN, Money Sum, Money Discount,
                                                              const QString& MerchantId, int ReadTimeout,
                                                              const TLogProcedure& Log,
                                                              const TBeforeCharge& BeforeCharge)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toReturn;
    d.rrn = RRN;
    d.sum = Sum;
    d.discount = Discount;
    d.merchant = MerchantId;
    return Run(d, Log, BeforeCharge);
}

TPrivateTerminalTransaction TPrivateTerminalJSON::LastReceipt(std::int64_t, const QString& Ip, int Port,
                                                              int ReadTimeout, const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toLastReceipt;
    // No hook is passed, as nothing is charged.
    return Run(d, Log);
}

TPrivateTerminalTransaction TPrivateTerminalJSON::PrintXReport(std::int64_t, const QString& Ip, int Port,
                                                               const QString& MerchantId, int ReadTimeout,
                                                               const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toXReport;
    d.merchant = MerchantId;
    return Run(d, Log);
}

TPrivateTerminalTransaction TPrivateTerminalJSON::PrintZReport(std::int64_t, const QString& Ip, int Port,
                                                               const QString& MerchantId, int ReadTimeout,
                                                               const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toZReport;
    d.merchant = MerchantId;
    return Run(d, Log);
}

TStringListEx TPrivateTerminalJSON::GetmerchantList(std::int64_t, const QString& Ip, int Port, int ReadTimeout,
                                                    const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toMerchantList;
    Run(d, Log);
    // Unlike the other operations, this one does not leave its link in the pool, so the next call
    // connects anew.
    d.DropClient();
    TStringListEx l = d.hasList ? d.list : TStringListEx{};
    // An empty list can therefore still carry the reason why it is empty.
    l.ErrorStr = d.s.result.ErrorStr;
    return l;
}

} // namespace tarvik::terminals
