#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace tarvik::test {

// The telnet gateway of the network access controllers on 127.0.0.1: it asks the client for
// its terminal type on connect (as a telnet server does), relays what the test sends as the
// devices' lines and records the command lines the client writes. It runs on the test's
// thread: wait with waitFor, which processes events.
class MitecGateway : public QObject {
    Q_OBJECT
public:
    MitecGateway();
    ~MitecGateway() override;
    quint16 port() const;
    // A gateway switched off: the client's link is cut and nobody is listening; start
    // listens again on the same port.
    void stop();
    bool start();
    bool connected() const { return m_client != nullptr; }
    // One device line, CR LF added.
    void sendLine(const QString& line);
    // Raw bytes (negotiation, broken lines).
    void sendRaw(const QByteArray& bytes);
    // Command lines received so far (CR LF removed), and the negotiation bytes.
    const QStringList& lines() const { return m_lines; }
    const QByteArray& negotiation() const { return m_negotiation; }
    void clearLines() { m_lines.clear(); }
    // Processes events until pred holds or the time is up.
    bool waitFor(const std::function<bool()>& pred, int ms = 30000);

    // Device frames: "A400" + length + body + CRC-8, upper-case hexadecimal.
    static QString frame(const QString& bodyHex);
    static QString cardFrame(const QString& cardHex);
    static QString billFrame(const QString& cardHex, int value);
    static QString statusFrame(const QString& status);

private:
    void readClient();
    QTcpServer* m_server;
    QTcpSocket* m_client = nullptr;
    quint16 m_port = 0;
    QByteArray m_buffer;
    QByteArray m_negotiation;
    QStringList m_lines;
};

} // namespace tarvik::test
