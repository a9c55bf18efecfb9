/*
 * Gathers the bytes of serial card readers into codes and passes finished ones to the reader's
 * callback. The constructor sets the receive handler, opens the port and starts the poll timer;
 * from then on BComRxChar fills the buffer, cuts and checks a code at the set length, and keeps it
 * for getData. Buffer, count and last code belong to the file and have no lock, so readers must
 * live on one thread, and constructing another reader discards what has been collected.
 */
#include "tarvik/devices/readers/card_readers.h"

#include "common/logging/event_viewer.h"
#include "tarvik/devices/serial/device_services.h"

namespace tarvik::devices {

namespace {
QString sharedReceived;
QString sharedCode;
// Counts raw bytes, CR and LF included, so a code can be shorter than FTag once the pairs are
// removed.
int sharedCount = 0;
// Bounds what a reader that never completes a code can pile up.
constexpr int MaxPending = 4096;
} // namespace

bool IsCardCodeText(const QString& code)
{
    // Readers frame codes with control characters of their own (kept for the prefix and
    // postfix rows), but no card carries a NUL: such bytes are a line's noise.
    return !code.isEmpty() && !code.contains(QChar(0));
}

QString WithoutCrLf(const QString& text)
{
    QString s = text;
    // Only whole pairs go; a lone CR or LF stays in the code.
    s.remove(QStringLiteral("\r\n"));
    return s;
}

TmyComPort::TmyComPort(int num, TOnReadCard read) : onread(std::move(read))
{
    FTag = 12;
    sharedReceived.clear();
    sharedCode.clear();
    sharedCount = 0;
    comP = std::make_unique<TBComPort>();
    // Set before Open, so the handler is in place when the first bytes arrive.
    comP->OnRxChar = [this](TBComPort&, const QByteArray& bytes) { BComRxChar(bytes); };
    SendToEventViewer(QStringLiteral("TmyComPort.create; com_num=") + QString::number(num));
    Open(num);
    timer.setInterval(2000);
    connect(&timer, &QTimer::timeout, this, [this] {
        // The timer runs even when opening failed; the test makes such ticks do nothing.
        if (comP && comP->isOpen())
            comP->write("n");
    });
    timer.start();
}

TmyComPort::TmyComPort(int num, TOnReadCard read, const QVariant& Tag) : TmyComPort(num, std::move(read))
{
    // The delegated constructor has already set 12, which a null or invalid Tag leaves in force.
    if (!Tag.isNull() && Tag.isValid())
        FTag = Tag.toInt();
}

TmyComPort::~TmyComPort()
{
    timer.stop();
    Close();
}

void TmyComPort::Open(int num)
{
    comP->Port = QStringLiteral("COM") + QString::number(num);
    comP->setPortName(ComPortDevice(comP->Port));
    comP->setBaudRate(9600);
    comP->setDataBits(QSerialPort::Data8);
    comP->setParity(QSerialPort::NoParity);
    comP->setStopBits(QSerialPort::OneStop);
    comP->setReadBufferSize(2048);
    // A failed open is reported and not thrown, so the object still exists and callers must ask
    // isOpen.
    if (!comP->open(QIODevice::ReadWrite)) {
        const QString why = comP->errorString();
        deviceErrorText(deviceMessage(QStringLiteral("wrongscaninghardware")) + QStringLiteral("\n") + why);
    }
}

void TmyComPort::Close()
{
    if (comP && comP->isOpen()) {
        // QSerialPort can discard its unread and unsent bytes only while open, hence before close.
        comP->clear();
        comP->close();
    }
}

bool TmyComPort::isOpen() const { return comP && comP->isOpen(); }

QString TmyComPort::getData()
{
    const QString code = sharedCode;
    sharedCode.clear();
    return code;
}

QString TmyComPort::receivedSoFar() { return sharedReceived; }

void TmyComPort::BComRxChar(const QByteArray& bytes)
{
    for (const char c : bytes)
        sharedReceived += QChar(static_cast<uchar>(c)); // byte value = character code
    sharedCount += static_cast<int>(bytes.size());
    if (sharedCount >= FTag) {
        const QString code = WithoutCrLf(sharedReceived);
        // Emptied before the check and the callback, so a refused code leaves nothing behind and
        // input handled during the callback starts afresh.
        sharedReceived.clear();
        sharedCount = 0;
        if (!IsCardCodeText(code)) {
            SendToEventViewer(QStringLiteral("TmyComPort: code refused, bytes ") +
                              QString::fromLatin1(code.toLatin1().toHex(' ')));
            return;
        }
        // Stored before the callback runs, so the callback may already fetch it with getData.
        sharedCode = code;
        if (onread)
            onread(code);
        return;
    }
    if (sharedReceived.size() > MaxPending) {
        sharedReceived.clear();
        sharedCount = 0;
    }
}

} // namespace tarvik::devices
