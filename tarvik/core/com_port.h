#pragma once
// The serial port of the scales, label scales and relay boards: "COM"+n mapped to a device
// by [ComPorts] of tarvik.ini, opened exclusively, raw 8 data bits and one stop bit at the
// caller's speed and parity. Users write a request, wait, and read what has arrived.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvik::devices {

class EComPortError : public std::runtime_error {
public:
    explicit EComPortError(const QString& message);
    QString text() const { return QString::fromStdString(what()); }
};

// Parity codes as stored: 0 none, 1 odd, 2 even.
enum : std::uint8_t { ParityNone = 0, ParityOdd = 1, ParityEven = 2 };

// What an event-driven port hands over: the bytes of one arrival.
using TReadEvent = std::function<void(const QByteArray& ReadBytes)>;

class TReadThread;

class TComPort {
public:
    // Opens and configures "COM" + portNumber; raises EComPortError with the user's text
    // when the port is absent or held by another user.
    TComPort(int portNumber, int baudRate, std::uint8_t parity);
    // The event-driven form (parity none): a reader thread starts at once and hands every
    // arrival, at most 256 bytes, to OnRead on the thread that made the port, through that
    // thread's event loop. Such a port has no Read.
    TComPort(int portNumber, int baudRate, TReadEvent OnRead);
    ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    const QString& PortName() const { return m_portName; }

    // Sends every byte; does not wait for the line.
    void Write(const QByteArray& bytes);
    // Takes what has arrived without waiting, at most 256 bytes: element 0 a zero filler,
    // elements 1..N the bytes. Nothing waiting leaves `bytes` as it was.
    void Read(std::vector<std::uint8_t>& bytes);
    // Waits up to `ms` for the first byte, then takes what arrives while bytes keep coming
    // within `intervalMs` of each other, at most `limit` bytes (the relay boards' read).
    QByteArray ReadWithTimeouts(int ms, int intervalMs, int limit);
    // Drops what is queued both ways.
    void Purge();

private:
    void Open(int baudRate, std::uint8_t parity);

    QString m_portName;
    int m_fd = -1;
    std::unique_ptr<TReadThread> FReadThread;
};

// The connect text of a port that cannot be opened (shared by every serial user).
QString ComPortConnectError(const QString& portName);

// Baud rates the serial classes accept; anything else raises on open.
bool IsSupportedBaudRate(int baud);

// Puts an open device into raw mode with the given line (data bits 5-8, stop bits 1 or 2);
// false when the driver refuses it. Shared by the serial classes.
bool ApplyRawLine(int fd, int baud, std::uint8_t parity, int dataBits, int stopBits);
// The baud rate of a termios speed code; 0 for one the serial classes do not use.
int BaudOfSpeed(unsigned speed);

// The bytes of an answer array as received (without the filler).
QByteArray AnswerBytes(const std::vector<std::uint8_t>& answer);

// The line settings last applied to a port by name ("COM3"), as given to the driver: a
// pseudo-terminal keeps the speed but not the parity, so tests and the log read it here.
struct LineSettings {
    int baud = 0;
    std::uint8_t parity = ParityNone;
    int dataBits = 8;
    int stopBits = 1;
};
LineSettings LastLineSettings(const QString& portName);

} // namespace tarvik::devices
