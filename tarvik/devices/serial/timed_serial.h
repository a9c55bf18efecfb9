#pragma once
// A serial port whose every transfer waits at most a given time and can be interrupted
// from another thread; the JADEVER price-computing scale keeps one open for the whole
// program run (OpenSharedSerialPort). Errors name the failed operation and the system's
// code and text.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace tarvik::devices {

class ESerialOperationFailed : public std::runtime_error {
public:
    ESerialOperationFailed(const QString& message, int errorCode);
    // The "%s failed with code %d: %s" text of a failed operation.
    static ESerialOperationFailed of(const char* operation, int errorCode);
    int FErrorCode = 0;
};
class ESerialOperationTimedOut : public ESerialOperationFailed {
public:
    explicit ESerialOperationTimedOut(const QString& message) : ESerialOperationFailed(message, 0) {}
};
class ESerialOperationTerminated : public ESerialOperationFailed {
public:
    explicit ESerialOperationTerminated(const QString& message) : ESerialOperationFailed(message, 0) {}
};

// The line: baud rate, parity (0 none, 1 odd, 2 even), stop bits (0 one, 2 two), data bits.
struct TSerialLineState {
    int BaudRate = 9600;
    std::uint8_t Parity = 0;
    std::uint8_t StopBits = 0;
    std::uint8_t ByteSize = 8;
};
enum : std::uint8_t { OneStopBit = 0, TwoStopBits = 2 };

// Read time-outs in milliseconds, as the port's own: a read ends when the gap after a
// received byte exceeds the interval, or when multiplier × size + constant has passed
// (0 and 0: no total limit). The write total likewise bounds one write.
struct TSerialTimeouts {
    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;
};

// What PurgeComm drops.
enum : std::uint32_t { PurgeTxClear = 4, PurgeRxClear = 8 };

class TSerial {
public:
    // Wraps an open descriptor (the port takes it over).
    explicit TSerial(int handle);
    // Opens a named port: "COM3", its device form "\\.\COM3" (both mapped through
    // [ComPorts]) or a device path.
    explicit TSerial(const QString& serialName);
    ~TSerial();
    TSerial(const TSerial&) = delete;
    TSerial& operator=(const TSerial&) = delete;

    // One transfer of at most bufSize bytes, waiting at most `timeout` ms; the count moved.
    std::size_t Read(void* buf, std::size_t bufSize, int timeout);
    std::size_t Write(const void* buf, std::size_t bufSize, int timeout);
    // Transfers until every byte moved, each step with the full time-out.
    void ReadBuffer(void* buf, std::size_t bufSize, int timeout);
    void WriteBuffer(const void* buf, std::size_t bufSize, int timeout);

    // While interrupted every wait of the port ends at once; Restore ends that.
    void Interrupt();
    void Restore();

    TSerialLineState GetCommState();
    void SetCommState(const TSerialLineState& state);
    TSerialTimeouts GetCommTimeouts() const { return m_timeouts; }
    void SetCommTimeouts(const TSerialTimeouts& timeouts) { m_timeouts = timeouts; }
    void PurgeComm(std::uint32_t flags);

    const QString& deviceName() const { return m_name; }

private:
    void makeEvents();
    // Waits for the port to be ready (POLLIN or POLLOUT) or the interrupt, up to `ms`
    // (negative: no limit): 1 ready, 0 time-out, -1 interrupted.
    int waitFor(short events, int ms);
    int m_fd = -1;
    int m_terminate = -1;
    QString m_name;
    TSerialTimeouts m_timeouts;
};

// The one shared port of the program run: opened by the first call on `name`; every later
// call does nothing, whatever name it gives. Parity "NONE", "EVEN", "ODD"; stop bits "1"
// or "2"; byte size and baud rate as decimal text.
void OpenSharedSerialPort(const QString& name, const QString& parity, const QString& stopBits, const QString& byteSize,
                          const QString& baud);
// The shared port; nothing until it was opened.
TSerial* SharedSerialPort();
// Closes the shared port (at the end of the program run).
void FreeSharedSerialPort();

} // namespace tarvik::devices
