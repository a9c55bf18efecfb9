#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

class QSocketNotifier;

namespace quoril {

struct SerialPortError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A serial port at a baud rate, 8 data bits, no parity, one stop bit, opened exclusively.
// Received bytes reach OnRead on the thread that made the port, one batch per wake-up. A
// line that hangs up or fails to read is closed and opened again every second until the
// device is back, with a log line for the loss and the return.
class TComPort : public QObject {
    Q_OBJECT
public:
    TComPort(const QString& portName, int baudRate, QObject* parent = nullptr);
    ~TComPort() override;
    void Write(const QByteArray& bytes);
    const QString& PortName() const { return m_name; }

    std::function<void(const QByteArray&)> OnRead;

private:
    // Opens and sets up the line; throws SerialPortError.
    void openPort();
    void closePort();
    void lost(const QString& why);
    void reopen();
    void readAvailable();
    QString m_name;
    int m_baud;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_reopenTimer;
};

} // namespace quoril
