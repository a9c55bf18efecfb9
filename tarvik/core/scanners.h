#pragma once
#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvik {

// The baud rate of a stored speed index (0 110 ... 14 256000); 0, Null or an unknown index
// gives 9600.
int ScannerBaudRate(const QVariant& speedIndex);

// The device of a port "COM" + n: the key COMn of the section [ComPorts] of "tarvik.ini" in
// the working folder, else /dev/ttyS(n-1).
QString ComPortDevice(const QString& portName);

// Cuts scanner codes out of the character stream: a code starts after the prefix (when
// there is one) and ends before the postfix (when there is one), otherwise after `length`
// characters. Characters outside a frame are dropped.
class TScanCodeFramer {
public:
    TScanCodeFramer(QByteArray prefix, QByteArray postfix, int length);
    // Feeds received bytes; returns the codes completed by them, in order.
    std::vector<QByteArray> feed(const QByteArray& bytes);

private:
    QByteArray m_prefix;
    QByteArray m_postfix;
    int m_length;
    QByteArray m_buffer;
};

// One barcode scanner on a serial port, set up from a CFG_HARDWARE row: 8 data bits, no
// parity, 1 stop bit, the stored speed; Tag holds the code length and ScanPrefix and
// ScanPostfix the framing texts. Received data reaches the handlers on the GUI thread.
class TBComPort : public QSerialPort {
    Q_OBJECT
public:
    explicit TBComPort(QObject* parent = nullptr);

    QString Port; // "COM3"
    int Tag = 12;
    QString ScanPrefix;
    QString ScanPostfix;

    // The raw bytes as they arrive.
    std::function<void(TBComPort& port, const QByteArray& bytes)> OnRxChar;
    // Whole codes cut by prefix, postfix and length.
    std::function<void(TBComPort& port, const QString& code)> OnCode;

    bool openPort();

private:
    void onReadyRead();
    std::unique_ptr<TScanCodeFramer> m_framer;
};

using TScannerList = std::vector<std::unique_ptr<TBComPort>>;

// One stored scanner row (the columns CreateScanners reads).
struct TScannerSettings {
    QVariant comPortNum;
    QVariant comPortSpeed;
    QVariant codeLength;
    QString prefix;
    QString postfix;
};
// The port for a row; nothing for a row without a port number.
std::unique_ptr<TBComPort> CreateScannerPort(const TScannerSettings& row);

// The scanners of the workstation (all of them, or those of one scanner type with code
// length 12), not yet opened. The raw handler is given to every port.
TScannerList CreateScanners(std::int64_t workstationId, const QVariant& scanTypeId, bool all,
                            const std::function<void(TBComPort&, const QByteArray&)>& onRxChar);
// Opens every port not yet open; a port that fails calls onError (once per port) and the
// others are still tried.
void OpenScanners(TScannerList& list, const std::function<void(TBComPort&)>& onError);
void CloseScanners(TScannerList& list);
void FreeScanners(TScannerList& list);

} // namespace tarvik
