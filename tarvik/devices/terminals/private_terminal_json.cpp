#include "tarvik/devices/terminals/private_terminal_json.h"

#include "tarvik/devices/terminals/terminal_support.h"

#include <chrono>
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
    static Pool p;
    return p;
}

class Driver {
public:
    using Op = TPrivateTerminalJSON::TTerminalOperation;

    Driver(const QString& ip, int port, int readTimeout)
        : m_ip(ip.trimmed().toUpper()), m_port(port), m_readTimeout(readTimeout)
    {
        m_client = TPrivateTerminals::GetTerminalByIpAndPort(m_ip, m_port);
        m_firstConnect = m_client == nullptr;
    }

    JsonSession s;
    Op op = TPrivateTerminalJSON::toPay;
    QString rrn;
    Money sum, discount;
    QString merchant;
    TStringListEx list;
    bool hasList = false;

    void Execute()
    {
        try {
            if (!PrepareTerminal())
                return;
        } catch (const std::exception& e) {
            // The ping answer of the first connect did not come: the operation ends with
            // the result as it stands.
            s.Log(QStringLiteral("Error connect=\"") + QString::fromUtf8(e.what()) + QLatin1Char('"'));
            return;
        }
        switch (op) {
        case TPrivateTerminalJSON::toPay:
            RunOperation(QStringLiteral("Purchase"), requests::Operation(QStringLiteral("Purchase"), sum, discount,
                                                                         merchant, QString()),
                         QStringLiteral("Пристрій зайнятий, не вдалося виконати оплату."),
                         QStringLiteral("Error read purchase result "));
            break;
        case TPrivateTerminalJSON::toReturn:
            RunOperation(QStringLiteral("Refund"),
                         requests::Operation(QStringLiteral("Refund"), sum, discount, merchant, rrn),
                         QStringLiteral("Пристрій зайнятий, не вдалося виконати повернення."),
                         QStringLiteral("Error read refund result "));
            break;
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
        TPrivateTerminals::RemoveByIpAndPort(m_client);
        m_client = nullptr;
    }

private:
    QString m_ip;
    int m_port;
    int m_readTimeout;
    TcpLink* m_client = nullptr;
    bool m_firstConnect = true;

    QString ReportRequest(const QString& method) const
    {
        return QStringLiteral(R"({"method": ")") + method + QStringLiteral(R"(","step": 0,"params": {"merchantId": ")") +
               merchant + QStringLiteral("\"}}");
    }

    bool PrepareTerminal()
    {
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
        DropClient();
        auto client = std::make_unique<TcpLink>(m_ip, m_port, m_readTimeout * 1000);
        m_client = client.get();
        m_firstConnect = false;
        TPrivateTerminals::Add(std::move(client));
        s.Log(QStringLiteral("Try connect to terminal"));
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
        try {
            if (!s.Write(m_client, requests::LastStatus))
                return false;
            return s.FindResult(s.Read(*m_client));
        } catch (const std::exception&) {
            return false;
        }
    }

    void RunOperation(const QString& method, const QString& request, const QString& busyText,
                      const QString& readErrorText)
    {
        using clock = std::chrono::steady_clock;
        const auto start = clock::now();
        auto inTime = [&] {
            return std::chrono::duration_cast<std::chrono::seconds>(clock::now() - start).count() <= m_readTimeout;
        };
        if (!s.Write(m_client, request))
            return;
        const QString marker = method.toUpper();
        // Once a payment's request went out, a link that breaks before its answer leaves
        // the charge unknown: the operator must check the terminal before paying again.
        const bool moves = method == QLatin1String("Purchase") || method == QLatin1String("Refund");
        bool lost = false;
        do {
            try {
                if (!m_client)
                    throw LinkError("Not connected.");
                const QString answer = s.Read(*m_client);
                if (text::HasMarker(answer, QStringLiteral("DEVICEBUSY"))) {
                    s.result.ErrorStr = busyText;
                    return;
                }
                if (text::HasMarker(answer, marker)) {
                    s.ParseTransaction(answer, true);
                    return;
                }
            } catch (const LinkError& e) {
                lost = lost || moves;
                s.Log(readErrorText + QLatin1Char('"') + QString::fromUtf8(e.what()) + QLatin1Char('"'));
                do {
                    Pause(terminalTimings().reconnectPause);
                    s.Log(QStringLiteral("Try reconnect"));
                    try {
                        if (PrepareTerminal())
                            break;
                    } catch (const std::exception& e2) {
                        s.Log(QStringLiteral("Error reconnect \"") + QString::fromUtf8(e2.what()) + QLatin1Char('"'));
                    }
                } while (inTime());
            }
        } while (inTime());
        if (lost) {
            s.result.ErrorCode = kOutcomeUnknown;
            s.Log(method + QStringLiteral(": the answer was lost, the outcome is unknown"));
        }
    }

    void ExecuteGetmerchantList()
    {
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

TPrivateTerminalTransaction Run(Driver& d, const TLogProcedure& log)
{
    RunWorker(
        [&](const TLogProcedure& workerLog) {
            d.s.log = workerLog;
            d.Execute();
        },
        log);
    return d.s.result;
}

} // namespace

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
    pool().clients.push_back(std::move(client));
}

void TPrivateTerminals::RemoveByIpAndPort(TcpLink* DeletingItem)
{
    if (!DeletingItem)
        return;
    auto& v = pool().clients;
    std::erase_if(v, [&](const std::unique_ptr<TcpLink>& c) { return c.get() == DeletingItem; });
}

void TPrivateTerminals::Clear()
{
    for (auto& c : pool().clients)
        c->disconnect();
    pool().clients.clear();
}

TPrivateTerminalTransaction TPrivateTerminalJSON::PayCheck(std::int64_t, const QString& Ip, int Port, Money Sum,
                                                           Money Discount, const QString& MerchantId, int ReadTimeout,
                                                           const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toPay;
    d.sum = Sum;
    d.discount = Discount;
    d.merchant = MerchantId;
    return Run(d, Log);
}

TPrivateTerminalTransaction TPrivateTerminalJSON::ReturnCheck(std::int64_t, const QString& Ip, int Port,
                                                              const QString& RRN, Money Sum, Money Discount,
                                                              const QString& MerchantId, int ReadTimeout,
                                                              const TLogProcedure& Log)
{
    Driver d(Ip, Port, ReadTimeout);
    d.op = toReturn;
    d.rrn = RRN;
    d.sum = Sum;
    d.discount = Discount;
    d.merchant = MerchantId;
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
    d.DropClient();
    TStringListEx l = d.hasList ? d.list : TStringListEx{};
    l.ErrorStr = d.s.result.ErrorStr;
    return l;
}

} // namespace tarvik::terminals
