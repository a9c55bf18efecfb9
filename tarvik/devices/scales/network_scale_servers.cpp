/*
 * Exports goods to label scales over TCP, one text line per request and one per answer.
 * TScaleLineLink owns the socket and blocks until the answer comes or a wait runs out. Three
 * adapters put the makers' interfaces on top of it, and OwnTigerTransfer sends a prepared file the
 * same way. A broken link raises std::runtime_error, which OwnTigerTransfer turns into a code,
 * while a refused line becomes a return code or, for the LP-15, an exception. OwnScaleMakerObjects
 * hands the adapters to the export as factories.
 */
#include "tarvik/devices/scales/network_scale_servers.h"

#include "common/ini/ini_file.h"
#include "common/util/text.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTcpSocket>

#include <stdexcept>
#include <utility>

namespace tarvik::devices::scales {

namespace {

constexpr int ConnectMs = 3000;
// Bounds each single wait, not the whole answer: one that arrives in pieces may take longer in
// total.
constexpr int AnswerMs = 3000;
constexpr int LongestAnswer = 1024;

// Link failures are raised as this one type, which endTransfer and OwnTigerTransfer catch.
[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// The end of a transfer: the scale is told when it can still hear it, and the link goes.
void endTransfer(TScaleLineLink& link)
{
    if (!link.connected())
        return;
    try {
        // The answer to END is not looked at, and a failure is swallowed, so that ending a
        // transfer never hides its result and the link is closed either way.
        link.request("END");
    } catch (const std::runtime_error&) {
    }
    link.close();
}

// CAS LP-15: Method1 connects, Method2 asks whether the scale is ready, Method4 sends one item and
// Method3 ends the transfer. Method2 and Method4 need the link Method1 made and raise without it.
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
        // BUSY is a normal answer and gives false, so the caller can ask again; any other text, an
        // ERR included, raises.
        if (answer != "READY" && answer != "BUSY")
            fail(QStringLiteral("CAS LP-15 network: unexpected status answer ") + QString::fromLatin1(answer));
        return answer == "READY";
    }
    void Method3() override { endTransfer(m_link); }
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

// CAS CL5000J: the records are kept by the scale until SEND.
class ForCasNetworkControl : public IForCas {
public:
    void Init() override { m_error = 0; }
    // A scale that cannot be reached raises: the export shows its connection error.
    int Connection(const QString& sIP, int iPort, int iScale, int iModel) override
    {
        m_link.connectTo(sIP, iPort);
        // Scale 1 of model 5 is greeted with "HELLO 1 5".
        if (m_link.request("HELLO " + QByteArray::number(iScale) + ' ' + QByteArray::number(iModel)) == "OK")
            return 1;
        // After a refusal the link is closed, so the first GetState gives 3 and the next one 55.
        m_error = StateRefused;
        m_link.close();
        return 0;
    }
    // The error of the last call, read once; otherwise 99 while connected, 55 without a link.
    int GetState() override
    {
        if (m_error != 0)
            return std::exchange(m_error, 0);
        return m_link.connected() ? StateReady : StateNoLink;
    }
    int AddPLU(const QString& record) override { return ask("PLU " + ToCp1251(record)); }
    int SendPLU() override { return ask("SEND"); }
    void DisconnectAll() override { endTransfer(m_link); }
    void DeInit() override {}

private:
    static constexpr int StateReady = 99, StateNoLink = 55, StateRefused = 3;
    // 1 when the scale took it; a lost link raises and ends the export.
    int ask(const QByteArray& line)
    {
        if (m_link.request(line) == "OK")
            return 1;
        m_error = StateRefused;
        return 0;
    }
    TScaleLineLink m_link;
    // 0 means no error is pending. An OK that follows a refusal does not clear it; only Init or
    // reading it through GetState does.
    int m_error = 0;
};

// DIGI SM-300: the item's fields are gathered and go with WritePLU, its name lines first.
class DigiSmNetworkObject : public IDigiSM {
public:
    void setIPAddress(const QString& ip) override { m_address = ip; }
    void setConnect(bool on) override
    {
        if (!on) {
            endTransfer(m_link);
            return;
        }
        // Splits at the last colon: "scale:3000" gives host "scale" and port 3000. Without a
        // colon, or with no number after it, the whole text is the host and DigiSmDefaultPort is
        // used.
        const int colon = m_address.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int port = colon > 0 ? m_address.mid(colon + 1).toInt(&ok) : 0;
        m_link.connectTo(ok ? m_address.left(colon) : m_address, ok ? port : DigiSmDefaultPort);
    }
    // Forgets the previous item's fields and names, but not the line number: m_line keeps its
    // value until setNumLine changes it.
    void InitPLU() override { m_item = Item(); }
    void setNumLine(int n) override { m_line = n; }
    // Stored under the current line number, so setNumLine must come first; a second name for the
    // same number replaces the first.
    void setPLUName(const QByteArray& line) override { m_item.names[m_line] = line; }
    void setUnitPrice(const QString& price) override { m_item.price = price.toLatin1(); }
    void setWeighed(bool on) override { m_item.weighed = on; }
    void setEANData(const QString& ean) override { m_item.ean = ean.toLatin1(); }
    void setSellByDate(const QString& days) override { m_item.sellBy = days.toLatin1(); }
    void setPackedDate(int v) override { m_item.packed = v; }
    // 0 when the scale took the item; a lost link raises and ends the export.
    int WritePLU(int plu) override
    {
        // The map is sorted by key, so names go out in ascending line order whatever order they
        // were set in. A refused name line returns before the item itself is sent.
        for (auto it = m_item.names.cbegin(); it != m_item.names.cend(); ++it)
            if (m_link.request("LINE " + QByteArray::number(it.key()) + ' ' + it.value()) != "OK")
                return 1;
        // PLU 7 with price "1250", weighed, EAN "22", sell-by "5" and packed 0 becomes
        // "7;1250;1;22;5;0".
        const QByteArray item = QByteArray::number(plu) + ';' + m_item.price + ';' + (m_item.weighed ? '1' : '0') + ';' +
                                m_item.ean + ';' + m_item.sellBy + ';' + QByteArray::number(m_item.packed);
        return m_link.request("PLU " + item) == "OK" ? 0 : 1;
    }

private:
    struct Item {
        QMap<int, QByteArray> names;
        QByteArray price, ean, sellBy;
        bool weighed = false;
        int packed = 0;
    };
    QString m_address;
    TScaleLineLink m_link;
    int m_line = 1;
    Item m_item;
};

} // namespace

// Defined here, where QTcpSocket is a complete type; the unique_ptr in the header could not delete
// it otherwise.
TScaleLineLink::TScaleLineLink() = default;
TScaleLineLink::~TScaleLineLink() = default;

void TScaleLineLink::connectTo(const QString& host, int port)
{
    close();
    // Set before the attempt, so that this error and later ones can name the address.
    m_where = host + QLatin1Char(':') + QString::number(port);
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(host, static_cast<quint16>(port));
    if (!m_socket->waitForConnected(ConnectMs)) {
        // The text is copied out first because reset destroys the socket that holds it.
        const QString why = m_socket->errorString();
        m_socket.reset();
        fail(QStringLiteral("No connection to the scale at %1: %2").arg(m_where, why));
    }
}

bool TScaleLineLink::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

// Answers carry no number and are matched to requests by order alone, so one request must be
// finished before the next. A failure raises but leaves the socket open; closing it is up to the
// caller.
QByteArray TScaleLineLink::request(const QByteArray& line)
{
    if (!connected())
        fail(QStringLiteral("The scale at %1 is not connected").arg(m_where));
    // A line end inside a value would cut the request in two.
    QByteArray one = line;
    one.replace('\r', ' ').replace('\n', ' ');
    m_socket->write(one + "\r\n");
    if (!m_socket->waitForBytesWritten(AnswerMs))
        fail(QStringLiteral("The scale at %1 takes nothing: %2").arg(m_where, m_socket->errorString()));
    // Gathers input until a whole line is there; more than LongestAnswer bytes without a line end
    // are given up as no answer.
    while (!m_socket->canReadLine()) {
        if (m_socket->bytesAvailable() > LongestAnswer)
            fail(QStringLiteral("The scale at %1 answers no line").arg(m_where));
        if (!m_socket->waitForReadyRead(AnswerMs))
            fail(QStringLiteral("The scale at %1 does not answer").arg(m_where));
    }
    QByteArray answer = m_socket->readLine(LongestAnswer);
    // "OK\r\n" becomes "OK", which lets callers compare the answer exactly.
    while (answer.endsWith('\n') || answer.endsWith('\r'))
        answer.chop(1);
    return answer;
}

void TScaleLineLink::close()
{
    if (!m_socket)
        return;
    m_socket->disconnectFromHost();
    // The disconnect may already be complete; only a socket still closing is waited for, at most
    // half a second.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(500);
    m_socket.reset();
}

int OwnTigerTransfer(const QByteArray& settingsPath)
{
    constexpr int Done = 800, NoLink = 801, Refused = 802, NoFiles = 803;
    const QString settings = QFile::decodeName(settingsPath);
    // The file of lines and SCALEADDRESS.INI are looked up beside the settings file, not in the
    // working directory.
    const QDir dir = QFileInfo(settings).absoluteDir();
    QFile f(settings);
    if (!f.open(QIODevice::ReadOnly))
        return NoFiles;
    const QList<QByteArray> head = f.readAll().split('\n');
    // value() gives an empty array for a line that is not there, so a short settings file ends in
    // NoFiles below.
    const QString sendName = QString::fromLatin1(head.value(0).trimmed());
    const QString scale = QString::fromLatin1(head.value(1).trimmed());
    const IniFile address = IniFile::load(dir.filePath(QStringLiteral("SCALEADDRESS.INI")));
    const QString host = address.value(scale, QStringLiteral("ip"));
    const int port = address.value(scale, QStringLiteral("port")).toInt();
    QFile send(dir.filePath(sendName));
    // A missing or unreadable port converts to 0 and is caught here, before any connection is
    // tried.
    if (sendName.isEmpty() || host.isEmpty() || port <= 0 || !send.open(QIODevice::ReadOnly))
        return NoFiles;
    QList<QByteArray> lines;
    for (QByteArray l : send.readAll().split('\n')) {
        // Only the carriage return is cut, not blanks, since those may belong to the item's text.
        // Empty lines are skipped.
        while (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            lines << l;
    }
    TScaleLineLink link;
    try {
        link.connectTo(host, port);
        for (const QByteArray& l : lines) {
            // Bytes go out in the file's own code page, without conversion. The first refused line
            // ends the transfer and the remaining lines are not sent.
            if (link.request(l == "D:A" ? QByteArray("CLEAR") : "PLU " + l) != "OK") {
                endTransfer(link);
                return Refused;
            }
        }
        endTransfer(link);
        return Done;
    } catch (const std::runtime_error& e) {
        // Reached by a failed connection and also by a link lost or silent midway, so 801 does not
        // mean that nothing was sent.
        qWarning().noquote() << "TIGER transfer:" << e.what();
        return NoLink;
    }
}

// Each factory call makes a new object with its own link, so two exports share no state.
ScaleMakerObjects OwnScaleMakerObjects()
{
    ScaleMakerObjects own;
    own.forCas = [] { return std::make_unique<ForCasNetworkControl>(); };
    own.digiSm = [] { return std::make_unique<DigiSmNetworkObject>(); };
    own.lp15Ethernet = [] { return std::make_unique<Lp15NetworkLibrary>(); };
    return own;
}

} // namespace tarvik::devices::scales
