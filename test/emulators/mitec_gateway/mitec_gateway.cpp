#include "test/emulators/mitec_gateway/mitec_gateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace tarvik::test {

namespace {
constexpr char IAC = char(255), DO = char(253), SB = char(250), SE = char(240), TTYPE = char(24);

// CRC-8 of the 1-Wire family, written here from its definition (reflected 0x8C, initial 0)
// so that the emulator does not share the code under test.
unsigned char crc8(const QByteArray& bytes)
{
    unsigned char crc = 0;
    for (const char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        for (int i = 0; i < 8; ++i) {
            const bool mix = ((crc ^ b) & 1) != 0;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            b >>= 1;
        }
    }
    return crc;
}
} // namespace

MitecGateway::MitecGateway() : m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        m_client = m_server->nextPendingConnection();
        connect(m_client, &QTcpSocket::readyRead, this, [this] { readClient(); });
        // What a telnet server asks first: the terminal type.
        m_client->write(QByteArray() + IAC + DO + TTYPE + IAC + SB + TTYPE + char(1) + IAC + SE);
    });
}

MitecGateway::~MitecGateway() = default;

void MitecGateway::stop()
{
    m_port = m_server->serverPort();
    m_server->close();
    if (m_client) {
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
    m_buffer.clear();
}

bool MitecGateway::start()
{
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, m_port);
}

quint16 MitecGateway::port() const
{
    return m_server->isListening() ? m_server->serverPort() : m_port;
}

void MitecGateway::sendLine(const QString& line)
{
    sendRaw(line.toLatin1() + "\r\n");
}

void MitecGateway::sendRaw(const QByteArray& bytes)
{
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void MitecGateway::readClient()
{
    m_buffer += m_client->readAll();
    for (;;) {
        if (!m_buffer.isEmpty() && m_buffer.at(0) == IAC) {
            // Negotiation: IAC verb option, or IAC SB ... IAC SE.
            if (m_buffer.size() >= 2 && m_buffer.at(1) == SB) {
                const qsizetype end = m_buffer.indexOf(QByteArray() + IAC + SE);
                if (end < 0)
                    return;
                m_negotiation += m_buffer.left(end + 2);
                m_buffer.remove(0, end + 2);
                continue;
            }
            if (m_buffer.size() < 3)
                return;
            m_negotiation += m_buffer.left(3);
            m_buffer.remove(0, 3);
            continue;
        }
        const qsizetype nl = m_buffer.indexOf("\r\n");
        const qsizetype iac = m_buffer.indexOf(IAC);
        if (iac >= 0 && (nl < 0 || iac < nl)) {
            m_buffer.remove(0, iac); // loose bytes before a negotiation are no line
            continue;
        }
        if (nl < 0)
            return;
        m_lines << QString::fromLatin1(m_buffer.left(nl));
        m_buffer.remove(0, nl + 2);
    }
}

bool MitecGateway::waitFor(const std::function<bool()>& pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QString MitecGateway::frame(const QString& bodyHex)
{
    const QByteArray body = QByteArray::fromHex(bodyHex.toLatin1());
    QByteArray all = QByteArray::fromHex("A400");
    all.append(char(body.size()));
    all.append(body);
    all.append(char(crc8(all)));
    return QString::fromLatin1(all.toHex().toUpper());
}

QString MitecGateway::cardFrame(const QString& cardHex)
{
    return frame(QStringLiteral("1500") + cardHex);
}

QString MitecGateway::billFrame(const QString& cardHex, int value)
{
    return frame(QStringLiteral("1200") + cardHex + QStringLiteral("00000000") +
                 QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper());
}

QString MitecGateway::statusFrame(const QString& status)
{
    return frame(QStringLiteral("13") + status + QStringLiteral("0000"));
}

} // namespace tarvik::test
