#include "tarvik/devices/scales/network_scale_servers.h"

#include "common/util/text.h"

#include <QTcpSocket>

#include <stdexcept>

namespace tarvik::devices::scales {

namespace {

constexpr int ConnectMs = 3000;
constexpr int AnswerMs = 3000;
constexpr int LongestAnswer = 1024;

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

class Lp15NetworkLibrary : public ILp15Ethernet {
public:
    void Method1(int mode, const QVariant& ip, int port) override
    {
        if (mode != 1 && mode != 2)
            fail(QStringLiteral("CAS LP-15 network: unknown mode %1").arg(mode));
        // Mode 2 addresses the next item: the link stays, or comes back if the scale dropped it.
        if (mode == 1 || !m_link.connected())
            m_link.connectTo(ip.toString(), port);
    }
    bool Method2() override
    {
        const QByteArray answer = m_link.request("STATUS");
        if (answer != "READY" && answer != "BUSY")
            fail(QStringLiteral("CAS LP-15 network: unexpected status answer ") + QString::fromLatin1(answer));
        return answer == "READY";
    }
    void Method3() override
    {
        if (!m_link.connected())
            return;
        try {
            m_link.request("END");
        } catch (const std::runtime_error&) {
            // The transfer is over either way; the link goes.
        }
        m_link.close();
    }
    void Method4(int mode, const QString& line) override
    {
        if (mode != 2)
            fail(QStringLiteral("CAS LP-15 network: unknown mode %1").arg(mode));
        const QByteArray answer = m_link.request("PLU " + ToCp1251(line));
        if (answer != "OK")
            fail(QStringLiteral("CAS LP-15 network refused the item: ") + QString::fromLatin1(answer));
    }

private:
    TScaleLineLink m_link;
};

} // namespace

TScaleLineLink::TScaleLineLink() = default;
TScaleLineLink::~TScaleLineLink() = default;

void TScaleLineLink::connectTo(const QString& host, int port)
{
    close();
    m_where = host + QLatin1Char(':') + QString::number(port);
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(host, static_cast<quint16>(port));
    if (!m_socket->waitForConnected(ConnectMs)) {
        const QString why = m_socket->errorString();
        m_socket.reset();
        fail(QStringLiteral("No connection to the scale at %1: %2").arg(m_where, why));
    }
}

bool TScaleLineLink::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

QByteArray TScaleLineLink::request(const QByteArray& line)
{
    if (!connected())
        fail(QStringLiteral("The scale at %1 is not connected").arg(m_where));
    m_socket->write(line + "\r\n");
    if (!m_socket->waitForBytesWritten(AnswerMs))
        fail(QStringLiteral("The scale at %1 takes nothing: %2").arg(m_where, m_socket->errorString()));
    while (!m_socket->canReadLine()) {
        if (m_socket->bytesAvailable() > LongestAnswer)
            fail(QStringLiteral("The scale at %1 answers no line").arg(m_where));
        if (!m_socket->waitForReadyRead(AnswerMs))
            fail(QStringLiteral("The scale at %1 does not answer").arg(m_where));
    }
    QByteArray answer = m_socket->readLine(LongestAnswer);
    while (answer.endsWith('\n') || answer.endsWith('\r'))
        answer.chop(1);
    return answer;
}

void TScaleLineLink::close()
{
    if (!m_socket)
        return;
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(500);
    m_socket.reset();
}

std::unique_ptr<ILp15Ethernet> NewLp15NetworkLibrary() { return std::make_unique<Lp15NetworkLibrary>(); }

} // namespace tarvik::devices::scales
