#pragma once
// Card readers on serial ports: a reader hands the window each code as it completes.
#include "tarvik/core/scanners.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

namespace tarvik::devices {

using TOnReadCard = std::function<void(const QString& code)>;
using TScanRead = std::function<void(const QString& InCode)>;

// One reader on "COM" + num at 9600 8N1, polled with "n" every two seconds. A code is
// complete when FTag characters have arrived; CR LF pairs are taken out. The received
// text is shared by every reader, as the windows read one card at a time.
class TmyComPort : public QObject {
    Q_OBJECT
public:
    TmyComPort(int num, TOnReadCard onread);
    TmyComPort(int num, TOnReadCard onread, const QVariant& Tag);
    ~TmyComPort() override;

    void Open(int num);
    void Close();
    // The last complete code, emptied by the call.
    QString getData();
    bool isOpen() const;
    int FTag = 12;

    // The received characters before a code completes (for the test and the log).
    static QString receivedSoFar();

private:
    void BComRxChar(const QByteArray& bytes);
    std::unique_ptr<TBComPort> comP;
    QTimer timer;
    TOnReadCard onread;
};

// A reader of a kind that opens no port: it only keeps the callback.
class TZ2Reader {
public:
    TZ2Reader(const QString& ComPort, TScanRead OnScanRead) : FOnScanRead(std::move(OnScanRead)) { (void)ComPort; }
    void BeginScan() {}
    void EndScan() {}

private:
    TScanRead FOnScanRead;
};

// The received characters of a reader as a code: every CR LF pair taken out.
QString WithoutCrLf(const QString& text);
// Whether a completed reader code can be a card's: not empty and without NUL bytes.
bool IsCardCodeText(const QString& code);

} // namespace tarvik::devices
