#include "tarvik/devices/terminals/websocket_terminal.h"

#include "common/logging/logs.h"
#include "tarvik/devices/terminals/json_session.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWebSocket>

namespace tarvik::terminals {

namespace {
QString tf(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
QString discountText(Money d)
{
    return d.raw() == 0 ? QString() : text::Amount(d, 3);
}
} // namespace

TPrivateTerminal::TPrivateTerminal(const QString& Host, int Port, const QString& Resource)
    : client(std::make_unique<QWebSocket>()), m_host(Host), m_port(Port), m_resource(Resource)
{
    client->setMaxAllowedIncomingMessageSize(quint64(kMaxAnswerBytes));
    client->setMaxAllowedIncomingFrameSize(quint64(kMaxAnswerBytes));
    QObject::connect(client.get(), &QWebSocket::textMessageReceived, [this](const QString& t) {
        receivedStr += t;
        wasReceived = true;
    });
    QObject::connect(client.get(), &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
        receivedStr = QString::fromUtf8(b);
        wasReceived = true;
    });
    QObject::connect(client.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [this](QAbstractSocket::SocketError) { m_connectError = client->errorString(); });
    Flog = fiscal::fiscalOptionInt(QStringLiteral("LOG_PAY_TERMINAL_PRIVATE")) == 1;
}

TPrivateTerminal::~TPrivateTerminal() = default;

void TPrivateTerminal::Log(const QString& line) const
{
    if (Flog)
        WriteLogLine(line, QStringLiteral("PayTerminalPrivateV2"));
}

bool TPrivateTerminal::Connect()
{
    Log(QStringLiteral("connect, port=") + QString::number(m_port) + QStringLiteral(", host=") + m_host);
    m_connectError.clear();
    client->open(QUrl(QStringLiteral("ws://%1:%2/%3").arg(m_host).arg(m_port).arg(m_resource)));
    // The upgrade is over when the socket is open or has failed; a local application
    // answers at once, so a bounded wait is enough.
    for (int i = 0; i < 1000 && client->state() != QAbstractSocket::ConnectedState && m_connectError.isEmpty(); ++i)
        GuiTick(std::chrono::milliseconds(5));
    if (client->state() != QAbstractSocket::ConnectedState) {
        if (m_connectError.isEmpty())
            m_connectError = QStringLiteral("Connect timed out.");
        return false;
    }
    return true;
}

void TPrivateTerminal::Send(const QString& request)
{
    const bool connected = client->state() == QAbstractSocket::ConnectedState;
    Log(QStringLiteral("connected=") + tf(connected) + QStringLiteral(" isWebSocket=") + tf(connected));
    Log(QStringLiteral("send=") + request);
    client->sendTextMessage(request);
    client->flush();
}

void TPrivateTerminal::WaitAnswer()
{
    for (int pass = 1; pass <= terminalTimings().wsPasses && !wasReceived; ++pass) {
        Pause(terminalTimings().wsPass);
        if (pass % 10 == 0)
            Log(QStringLiteral("waiting answer"));
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}

void TPrivateTerminal::Close()
{
    client->close();
    for (int i = 0; i < 100 && client->state() != QAbstractSocket::UnconnectedState; ++i)
        GuiTick(std::chrono::milliseconds(2));
}

bool TPrivateTerminal::Run(const QString& request, QString& ErrorStr, std::uint8_t& ErrorType,
                           const QString& ConnectCaption, const QString& PayCaption)
{
    ErrorType = 0;
    receivedStr.clear();
    wasReceived = false;
    ErrorStr.clear();
    terminalOperator().waitBegin(ConnectCaption);
    if (!Connect()) {
        ErrorType = erConnect;
        ErrorStr = m_connectError;
        terminalOperator().waitEnd();
        return false;
    }
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    terminalOperator().waitCaption(PayCaption);
    Send(request);
    WaitAnswer();
    Log(QStringLiteral("received str = ") + receivedStr);
    return true;
}

void TPrivateTerminal::Pay(TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                           Money Sum, Money Discount, const QString& MerchantID, const QString& ConnectCaption,
                           const QString& PayCaption)
{
    const QString request = QStringLiteral(R"({"method":"Purchase","step":0,"params": {"amount":")") +
                            text::Amount(Sum, 3) + QStringLiteral(R"(", "discount":")") + discountText(Discount) +
                            QStringLiteral(R"(", "merchantId":")") + MerchantID + QStringLiteral(R"(" }})");
    if (Run(request, ErrorStr, ErrorType, ConnectCaption, PayCaption))
        Finish(&transactionInfo, ErrorStr, ErrorType);
}

void TPrivateTerminal::Return(const QString& RRN, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum,
                              Money Discount, const QString& MerchantID, const QString& ConnectCaption,
                              const QString& PayCaption)
{
    const QString request = QStringLiteral(R"({"method": "Refund","step": 0,"params": {"amount": ")") +
                            text::Amount(Sum, 3) + QStringLiteral(R"(","discount": ")") + discountText(Discount) +
                            QStringLiteral(R"(","merchantId": ")") + MerchantID + QStringLiteral(R"(","rrn": ")") +
                            RRN + QStringLiteral(R"("}})");
    if (Run(request, ErrorStr, ErrorType, ConnectCaption, PayCaption))
        Finish(nullptr, ErrorStr, ErrorType);
}

void TPrivateTerminal::Finish(TTerminalTransaction* transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType)
{
    if (receivedStr.isEmpty()) {
        ErrorType = erPayment;
        ErrorStr = QStringLiteral("no answer from private service");
    } else if (!FindResult()) {
        ErrorType = erPayment;
        ErrorStr = receivedStr;
    } else if (transactionInfo) {
        FindRRN(*transactionInfo);
        if (transactionInfo->RRN.isEmpty()) {
            ErrorType = erPayment;
            ErrorStr = receivedStr;
        }
    }
    Log(QStringLiteral("close disconnect"));
    Close();
    terminalOperator().waitEnd();
}

QString TPrivateTerminal::GetTerminalInfo()
{
    receivedStr.clear();
    wasReceived = false;
    if (Connect()) {
        Send(QStringLiteral(R"({"method":"GetTerminalInfo","step":0})"));
        WaitAnswer();
        Log(QStringLiteral("received str = ") + receivedStr);
    }
    Log(QStringLiteral("close connect"));
    Close();
    return receivedStr;
}

bool TPrivateTerminal::FindResult() const
{
    return text::ErrorFree(receivedStr);
}

QString TPrivateTerminal::GetParamValue(const QString& key) const
{
    const qsizetype p = receivedStr.indexOf(QLatin1Char('"') + key + QLatin1Char('"'));
    if (p < 0)
        return {};
    const qsizetype open = receivedStr.indexOf(QLatin1Char('"'), p + key.size() + 3);
    if (open < 0)
        return {};
    const qsizetype close = receivedStr.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : receivedStr.mid(open + 1, close - open - 1);
}

void TPrivateTerminal::FindRRN(TTerminalTransaction& Transaction) const
{
    Transaction.RRN = GetParamValue(QStringLiteral("rrn"));
    Transaction.IssuerName = GetParamValue(QStringLiteral("issuerName"));
    Transaction.Bankaquirer = GetParamValue(QStringLiteral("bankaquirer"));
    Transaction.TerminalId = GetParamValue(QStringLiteral("terminalId"));
    Transaction.Pan = GetParamValue(QStringLiteral("pan"));
    Transaction.ApprovalCode = GetParamValue(QStringLiteral("approvalCode"));
    Transaction.Commission.clear();
}

bool TPrivateTerminal::PayCheck(TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                                Money Sum, Money Discount, const QString& MerchantID, bool,
                                const QString& ConnectCaption, const QString& PayCaption)
{
    TPrivateTerminal t(QStringLiteral("127.0.0.1"), fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PRIVATE_PORT")),
                       QStringLiteral("echo"));
    t.Pay(transactionInfo, ErrorStr, ErrorType, Sum, Discount, MerchantID, ConnectCaption, PayCaption);
    return ErrorStr.isEmpty();
}

bool TPrivateTerminal::ReturnCheck(const QString& RRN, QString& ErrorStr, std::uint8_t& ErrorType, Money Sum,
                                   Money Discount, const QString& MerchantID, bool, const QString& ConnectCaption,
                                   const QString& PayCaption)
{
    TPrivateTerminal t(QStringLiteral("127.0.0.1"), fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PRIVATE_PORT")),
                       QStringLiteral("echo"));
    t.Return(RRN, ErrorStr, ErrorType, Sum, Discount, MerchantID, ConnectCaption, PayCaption);
    return ErrorStr.isEmpty();
}

} // namespace tarvik::terminals
