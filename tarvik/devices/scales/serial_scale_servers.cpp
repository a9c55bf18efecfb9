/*
 * Serves the three scale interfaces straight over a serial port. Each exchange clears old bytes,
 * writes a request and lets collect gather the answer until a test finds it complete or the time
 * runs out. The parsers then check the whole frame before a weight is taken from it. The CAS class
 * reports failure by exceptions, while the DIGI classes share one line object and return negative
 * codes. The factories at the end make up the default server table, and no port is opened until a
 * scale is connected.
 */
#include "tarvik/devices/scales/serial_scale_servers.h"

#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/core/com_port.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <stdexcept>

namespace tarvik::devices::scales {

namespace {

constexpr char ENQ = 0x05, ACK = 0x06, NAK = 0x15, DC1 = 0x11, STX = 0x02, ETX = 0x03, EOT = 0x04;
constexpr int CasFrameSize = 15;
constexpr int DigiLineSize = 16;
// Used when Connect1 gets no positive timeout, and for each DIGI exchange.
constexpr int DefaultAnswerMs = 500;

// What arrives until `whole` says the answer is complete or the time is up; a bounded
// buffer, so a chattering line cannot grow it without end.
QByteArray collect(TComPort& port, int timeoutMs, const std::function<bool(const QByteArray&)>& whole)
{
    // The clock covers the whole answer, not the gap between bytes. When time runs out, the bytes
    // so far are returned, so callers must check the content themselves.
    QElapsedTimer t;
    t.start();
    QByteArray got;
    for (;;) {
        std::vector<std::uint8_t> answer;
        port.Read(answer);
        if (!answer.empty())
            got += AnswerBytes(answer);
        // Keeps the newest 256 bytes, far more than a 15-byte frame or a 16-character line, so an
        // answer just arriving is not cut off.
        if (got.size() > 1024)
            got = got.right(256);
        // The answer is tested before the clock, so bytes that came with the last read still
        // count.
        if (whole(got) || t.elapsed() >= timeoutMs)
            return got;
        QThread::msleep(5);
    }
}

// The port number of "COM"+n; 0 for anything else.
int comNumber(const QString& name)
{
    // Letter case does not matter: "COM12" gives 12 and "com3" gives 3, while "COM0", "COMx" and
    // "LPT1" give 0.
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int n = name.mid(3).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

bool hasCasFrame(const QByteArray& got)
{
    // Looks for the same start bytes as ParseCasWeightFrame, so both agree on where the frame
    // begins.
    const int at = got.indexOf(QByteArray("\x01\x02", 2));
    return at >= 0 && got.size() - at >= CasFrameSize;
}

bool hasLine(const QByteArray& got) { return got.contains("\r\n"); }

// Needs Connect1, then Update; Stable and Weight only repeat the last frame that Update accepted.
// After an Update that threw, they still hold the earlier frame, so the caller must not use them.
class CasSerialScale : public ICasScale {
public:
    void Connect1(int nCom, int timeout) override
    {
        m_port = std::make_unique<TComPort>(nCom, 9600, ParityNone);
        m_timeout = timeout > 0 ? timeout : DefaultAnswerMs;
    }
    void Update() override
    {
        if (!m_port)
            throw std::runtime_error("the CAS scale is not connected");
        // Removes what is left of an earlier exchange, so an old ACK cannot pass for the answer to
        // this enquiry.
        m_port->Purge();
        m_port->Write(QByteArray(1, ENQ));
        // The scale has to acknowledge before the weight is requested. The result is tested again
        // because collect also returns when time runs out. The second wait has its own full
        // timeout, so Update can take twice m_timeout.
        if (!collect(*m_port, m_timeout, [](const QByteArray& g) { return g.contains(ACK); }).contains(ACK))
            throw std::runtime_error("the CAS scale does not answer the enquiry");
        m_port->Write(QByteArray(1, DC1));
        const QByteArray got = collect(*m_port, m_timeout, hasCasFrame);
        const std::optional<TCasWeightFrame> frame = ParseCasWeightFrame(got);
        if (!frame)
            throw std::runtime_error("the CAS scale sent no weight frame: " + got.toHex(' ').toStdString());
        m_frame = *frame;
    }
    int Stable() override { return m_frame.stable ? 1 : 0; }
    double Weight() override { return m_frame.kilograms; }
    void Disconnect1() override { m_port.reset(); }

private:
    std::unique_ptr<TComPort> m_port;
    int m_timeout = DefaultAnswerMs;
    TCasWeightFrame m_frame;
};

// The DIGI scales' serial side shared by both servers: one open port and the enquiry.
class DigiSerialLine {
public:
    void setSerialPort(const QString& port) { m_portName = port; }
    void setSpeed(int speed) { m_speed = speed; }
    bool open()
    {
        // A second call keeps the open port, so a new name or speed counts only after close.
        if (m_port)
            return true;
        try {
            m_port = std::make_unique<TComPort>(comNumber(m_portName), m_speed, ParityNone);
            return true;
        } catch (const EComPortError&) {
            return false;
        }
    }
    void close() { m_port.reset(); }
    bool isOpen() const { return m_port != nullptr; }
    // 0 and the weight text for a stable reading; -1 silence, -2 no weight line, -3 not stable.
    int enquire(QString& weight)
    {
        if (!m_port)
            return -1;
        m_port->Purge();
        m_port->Write(QByteArray(1, ENQ));
        const QByteArray got = collect(*m_port, DefaultAnswerMs, hasLine);
        if (got.isEmpty())
            return -1;
        const std::optional<TDigiWeightLine> line = ParseDigiWeightLine(got);
        if (!line)
            return -2;
        // The parser also accepts "US" and "OL" lines; they are valid lines but give no weight.
        if (line->status != "ST")
            return -3;
        weight = line->weight;
        return 0;
    }
    // 0 when the scale took the price, -2 refused, -1 no port or no answer.
    int sendPrice(const QString& text)
    {
        if (!m_port)
            return -1;
        m_port->Purge();
        // The text "01250" goes out as STX, 'P', the five digits and ETX, 8 bytes in all.
        m_port->Write(STX + QByteArray("P") + text.toLatin1() + ETX);
        const QByteArray got =
            collect(*m_port, DefaultAnswerMs, [](const QByteArray& g) { return g.contains(ACK) || g.contains(NAK); });
        // An ACK decides even when a NAK came along with it; neither of them counts as no answer.
        return got.contains(ACK) ? 0 : got.contains(NAK) ? -2 : -1;
    }

private:
    QString m_portName;
    int m_speed = 9600;
    std::unique_ptr<TComPort> m_port;
};

class Ds700eSerialScale : public IDs700eScale {
public:
    void setSerialPort(const QString& port) override { m_line.setSerialPort(port); }
    void setSpeed(int speed) override { m_line.setSpeed(speed); }
    bool Active() override { return m_line.isOpen(); }
    void setActive(bool on) override
    {
        if (!on) {
            m_line.close();
            return;
        }
        // Positive for a port that did not open, unlike the negative enquiry codes that
        // GetScaleData stores in the same field.
        m_error = m_line.open() ? 0 : 1;
    }
    int ScaleError() override { return m_error; }
    void GetScaleData() override { m_error = m_line.enquire(m_weight); }
    QString NetWeight() override { return m_weight; }

private:
    DigiSerialLine m_line;
    int m_error = 0;
    QString m_weight;
};

class Ds781SerialScale : public IDs781Scale {
public:
    void setSerialPort(const QString& port) override { m_line.setSerialPort(port); }
    void setSpeed(int speed) override { m_line.setSpeed(speed); }
    // Turns the outcome of opening into the interface's code, where a negative number means
    // failure.
    int SetConnect() override { return m_line.open() ? 0 : -1; }
    int Enquiry() override { return m_line.enquire(m_weight); }
    QString Weight() override { return m_weight; }
    int SetPrice(const QString& hundredths) override { return m_line.sendPrice(hundredths); }
    void ClearConnect() override { m_line.close(); }

private:
    DigiSerialLine m_line;
    QString m_weight;
};

} // namespace

std::optional<TCasWeightFrame> ParseCasWeightFrame(const QByteArray& got)
{
    // Bytes ahead of the start pair are skipped. From there the offsets are 2 for stability, 3 for
    // the sign, 4 to 9 for the number, 10 and 11 for "kg", 12 for the check byte, and 13 and 14
    // for ETX and EOT.
    const int at = got.indexOf(QByteArray("\x01\x02", 2));
    if (at < 0 || got.size() - at < CasFrameSize)
        return std::nullopt;
    const QByteArray f = got.mid(at, CasFrameSize);
    if (f[13] != ETX || f[14] != EOT || (f[2] != 'S' && f[2] != 'U') || (f[3] != ' ' && f[3] != '-') ||
        f.mid(10, 2) != "kg")
        return std::nullopt;
    char bcc = 0;
    // The check byte is the XOR of offsets 2 to 11, without the start pair. For 'S', a space,
    // "01.250" and "kg" it comes to 0x67.
    for (int i = 2; i < 12; ++i)
        bcc = static_cast<char>(bcc ^ f[i]);
    if (bcc != f[12])
        return std::nullopt;
    const std::optional<double> kg = PlainDecimal(f.mid(4, 6));
    if (!kg)
        return std::nullopt;
    // The sign has its own place outside the digits, so it is applied here: '-' with 1.25 gives
    // -1.25.
    return TCasWeightFrame{f[2] == 'S', f[3] == '-' ? -*kg : *kg};
}

std::optional<TDigiWeightLine> ParseDigiWeightLine(const QByteArray& got)
{
    const int end = got.indexOf("\r\n");
    if (end < DigiLineSize)
        return std::nullopt;
    // Takes the 16 characters right before the first line end, which drops noise ahead of them. In
    // "ST,NT,+001.250kg" the status is "ST", the mode "NT" and the sign stands at offset 6.
    const QByteArray l = got.mid(end - DigiLineSize, DigiLineSize);
    const QByteArray status = l.left(2);
    const QByteArray mode = l.mid(3, 2);
    if ((status != "ST" && status != "US" && status != "OL") || l[2] != ',' || (mode != "NT" && mode != "GS") ||
        l[5] != ',' || (l[6] != '+' && l[6] != '-') || l.mid(14, 2) != "kg")
        return std::nullopt;
    // The number is only checked here; the caller gets the text with its sign, "+001.250" in that
    // example.
    if (!PlainDecimal(l.mid(7, 7)))
        return std::nullopt;
    return TDigiWeightLine{status, QString::fromLatin1(l.mid(6, 8))};
}

std::unique_ptr<ICasScale> NewCasSerialScale() { return std::make_unique<CasSerialScale>(); }
std::unique_ptr<IDs700eScale> NewDs700eSerialScale() { return std::make_unique<Ds700eSerialScale>(); }
std::unique_ptr<IDs781Scale> NewDs781SerialScale() { return std::make_unique<Ds781SerialScale>(); }

ScaleServers OwnScaleServers() { return {NewCasSerialScale, NewDs700eSerialScale, NewDs781SerialScale}; }

} // namespace tarvik::devices::scales
