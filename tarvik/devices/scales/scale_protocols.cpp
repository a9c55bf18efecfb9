/*
 * Speaks to each serial scale model in its own byte protocol. A typical reader opens the port for
 * that one call, sends the model's request, waits with PauseMs, and passes the bytes to a decoder
 * that gives the weight. Answers that the decoder refuses are logged in hex before the result goes
 * back. How a port failure ends depends on the model: some readers retry or turn it into a return
 * value, others let the exception reach the caller. Since PauseMs runs pending events, a reader
 * can be entered again while it is still waiting, which is what the static busy flags are for.
 */
#include "tarvik/devices/scales/scale_protocols.h"

#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/core/com_port.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/devices/serial/timed_serial.h"
#include "common/logging/event_viewer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

#include <stdexcept>

namespace tarvik::devices::scales {

namespace {

// True while a DS-788 reading is under way, so a call made from an event handler during the wait
// does not open the same port a second time.
bool ds788Busy = false;
bool gerculesBusy = false;
// One flag for the whole program run, whatever the port number.
bool casErFirstUse = true;

// Logs a refused answer so that a scale sending garbage can be found in the log.
void logRefused(const char* model, const Answer& a)
{
    qWarning().noquote() << model << "answer refused:" << AnswerBytes(a).toHex(' ');
}

// One write, one wait and one read: waitMs has to leave the scale enough time to answer, because
// nothing here reads again.
Answer exchange(TComPort& port, const QByteArray& request, int waitMs)
{
    port.Write(request);
    PauseMs(waitMs);
    Answer a;
    port.Read(a);
    return a;
}

// Clears the flag on every way out, exceptions included; otherwise the model would read 0 for the
// rest of the run. The constructor sets the flag without looking at it, so the caller must test it
// first.
struct BusyGuard {
    explicit BusyGuard(bool& f) : flag(f) { flag = true; }
    ~BusyGuard() { flag = false; }
    bool& flag;
};

} // namespace

// Event handlers run inside this wait, so state that callers share with them may differ
// afterwards.
void PauseMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Without an application object there are no events to run, and the loop only sleeps.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The sleep stays between 1 and 10 ms. For a wait of 100 ms, 97 ms gone gives 3; if the
        // events took it to 104, the -4 is raised to 1.
        QThread::msleep(std::min<qint64>(10, std::max<qint64>(1, ms - t.elapsed())));
    }
}

// Only an exception leads to another attempt, and each attempt opens the port anew. A refused
// answer is returned at once, on whichever attempt it came.
double ReadVta60Weight(int comPort)
{
    QString lastError;
    for (int attempt = 0; attempt < 5; ++attempt) {
        try {
            TComPort port(comPort, 4800, ParityOdd);
            // The explicit length is needed because the request begins with zero bytes; taken as a
            // C string it would be empty.
            const Answer a = exchange(port, QByteArray("\x00\x00\x03", 3), 100);
            const double w = VtaWeight(a);
            if (w == NoWeight)
                logRefused("VTA-60", a);
            return w;
        } catch (const std::exception& e) {
            lastError = QString::fromUtf8(e.what());
        }
    }
    deviceErrorText(lastError);
    return 0;
}

double ReadIcsNtWeight(int comPort)
{
    TComPort port(comPort, 4800, ParityOdd);
    Answer a = exchange(port, QByteArray("\x00\x00\x03", 3), 100);
    // Tops up a short answer with at most six more reads, 100 ms apart, until it holds 7 elements.
    for (int round = 0; round < 6 && (a.size() < 7); ++round) {
        PauseMs(100);
        Answer more;
        port.Read(more);
        if (more.size() > 1) {
            if (a.empty())
                a.push_back(0);
            // A later read is joined without its first element, and an empty answer gets a 0 in
            // that place beforehand, so the indexes stay the same however many reads it took. For
            // example, 3 elements and then 5 make 3 + 4 = 7, which ends the loop.
            a.insert(a.end(), more.begin() + 1, more.end());
        }
    }
    const double w = IcsNtWeight(a);
    if (w == NoWeight)
        logRefused("ICS_NT", a);
    return w;
}

double ReadDs788Weight(int comPort)
{
    // A nested call gets 0 and not NoWeight; ReadActiveScalesWeight counts only readings above 0,
    // so it passes over this one.
    if (ds788Busy)
        return 0;
    BusyGuard busy(ds788Busy);
    TComPort port(comPort, 9600, ParityNone);
    const Answer a = exchange(port, QByteArray(1, '\x05'), 500);
    const std::optional<double> w = Ds788Weight(a);
    if (!w) {
        logRefused("DIGI DS-788", a);
        // The port is closed and the busy flag cleared as this exception passes, so the next call
        // can start afresh.
        throw std::runtime_error("Не удалось получить сигнал с весов!");
    }
    return *w;
}

double ReadMkTb21Weight(int comPort)
{
    TComPort port(comPort, 4800, ParityEven);
    const Answer a = exchange(port, QByteArray("J"), 100);
    const double w = MkTb21Weight(a);
    if (w == NoWeight)
        logRefused("MK-TB21", a);
    return w;
}

double ReadBdu150cWeight(int comPort)
{
    TComPort port(comPort, 4800, ParityNone);
    port.Write(QByteArray("SI\r\n"));
    QByteArray reply;
    // Reads at once and pauses only while fewer than 16 bytes are in, so a quick answer costs no
    // full wait and a silent scale about 600 ms.
    for (int round = 0; round < 6 && reply.size() < 16; ++round) {
        Answer a;
        port.Read(a);
        Bdu150cCollect(reply, a);
        if (reply.size() < 16)
            PauseMs(100);
    }
    // The decoder is given the decimal mark of the default locale, so the same reply is judged
    // with the regional settings in mind.
    const double w = Bdu150cWeight(reply, QLocale().decimalPoint().at(0));
    if (w == NoWeight)
        qWarning().noquote() << "BDU150C answer refused:" << reply.toHex(' ');
    return w;
}

double ReadCasErWeight(int comPort)
{
    // Two steps on one opening: the second request goes out whatever the first one brought, and a
    // first answer of fewer than 2 elements is passed to the decoder as -1 beside the second
    // answer.
    auto weigh = [comPort] {
        TComPort port(comPort, 9600, ParityNone);
        double result = 0;
        const Answer first = exchange(port, QByteArray(1, '\x05'), 200);
        if (first.size() < 2)
            result = -1;
        const Answer second = exchange(port, QByteArray(1, '\x11'), 200);
        return CasErWeight(second, result);
    };
    if (casErFirstUse) {
        // The scale wakes up on its first enquiry; that reading is thrown away.
        casErFirstUse = false;
        try {
            {
                // The inner block closes this port before weigh opens the same one.
                TComPort port(comPort, 9600, ParityNone);
                port.Write(QByteArray(1, '\x05'));
                port.Purge();
            }
            weigh();
        } catch (const std::exception&) {
        }
    }
    // Failures of the wake-up are dropped above, but an exception from this reading reaches the
    // caller.
    return weigh();
}

double ReadGerculesWeight(int comPort)
{
    if (gerculesBusy)
        return 0;
    BusyGuard busy(gerculesBusy);
    // The scale's port is event-driven: what arrives within half a second is gathered.
    QByteArray ans;
    // The handler writes into ans by reference. Since ans is declared before the port, it is
    // destroyed after it and outlives the handler.
    TComPort port(comPort, 19200, [&ans](const QByteArray& bytes) { GerculesCollect(ans, bytes); });
    port.Write(QByteArray("<\x01!>", 4));
    PauseMs(500);
    const double w = GerculesWeight(ans);
    if (w == NoWeight)
        qWarning().noquote() << "Gercules P answer refused:" << ans.toHex(' ');
    return w;
}

double ReadBh60Weight(int comPort)
{
    try {
        TComPort port(comPort, 4800, ParityNone);
        port.Write(QByteArray("\x01\x00\x00\x00", 4));
        QByteArray frame;
        // Waits at most 20 times 200 ms, about 4 seconds, and stops early once 10 bytes are
        // collected.
        for (int i = 0; i < 20 && frame.size() < 10; ++i) {
            PauseMs(200);
            Answer a;
            port.Read(a);
            Bh60Collect(frame, AnswerBytes(a));
        }
        const double w = Bh60Weight(frame);
        if (w == NoWeight)
            qWarning().noquote() << "BH-60-1D-A answer refused:" << frame.toHex(' ');
        return w;
    } catch (const std::exception&) {
        return NoWeight;
    }
}

double ReadMagellanWeight(int comPort, int baud)
{
    try {
        TComPort port(comPort, baud, ParityNone);
        port.Write(QByteArray("S13\r"));
        PauseMs(10);
        port.Write(QByteArray("S14\r"));
        QByteArray reply;
        // At most 25 rounds of 200 ms, about 5 seconds, until 9 bytes are in.
        for (int i = 0; i < 25 && reply.size() < 9; ++i) {
            PauseMs(200);
            Answer a;
            port.Read(a);
            QByteArray got = AnswerBytes(a);
            // Bytes ahead of the first 'S' are dropped only until the reply has begun; later
            // pieces are added whole. So "xxS1" leaves "S1", and a following "4..." is joined to
            // it unchanged.
            if (reply.isEmpty()) {
                const qsizetype s = got.indexOf('S');
                got = s < 0 ? QByteArray() : got.mid(s);
            }
            reply += got;
        }
        const double w = MagellanWeight(reply);
        if (w < 0)
            qWarning().noquote() << "Magellan 9300i answer refused:" << reply.toHex(' ');
        return w;
    } catch (const std::exception&) {
        return -1;
    }
}

void Vta60SetPrice(int comPort, double price)
{
    ScaleTrace(QStringLiteral("ScaleOpenPort ") + QString::number(comPort));
    TComPort port(comPort, 4800, ParityOdd);
    ScaleTrace(QStringLiteral("ScalePortOpened"));
    const QByteArray frame = VtaPriceFrame(price);
    ScaleTrace(QStringLiteral("ScaleComWrite 0 0 2 ") + QString::fromLatin1(PaddedPriceText(price)));
    // The same frame goes out six times and nothing is read back, so the caller does not learn
    // whether the scale took the price.
    for (int i = 0; i < 6; ++i)
        port.Write(frame);
    ScaleTrace(QStringLiteral("ScalePriceSeted"));
    ScaleTrace(QStringLiteral("ScaleExit"));
}

// Works on the shared serial port and not on a port of its own, and does not close it afterwards.
// Failures go to the event viewer and do not reach the caller.
TJadeverReading ScalesReadPrice(const QString& port)
{
    SendToEventViewer(QStringLiteral("ScalesReadPrice(") + port + QStringLiteral(")"));
    TJadeverReading result;
    try {
        // This prefix is the Windows device path form, which also works for port numbers above 9.
        OpenSharedSerialPort(QStringLiteral("\\\\.\\") + port, QStringLiteral("NONE"), QStringLiteral("1"),
                             QStringLiteral("8"), QStringLiteral("9600"));
        TSerial* serial = SharedSerialPort();
        serial->SetCommTimeouts(TSerialTimeouts{1, 1, 1, 1, 1});
        // Drops bytes left from an earlier exchange, which would otherwise be read as the start of
        // this answer.
        serial->PurgeComm(PurgeTxClear | PurgeRxClear);
        const char request[8] = {0, 0, 3, 0, 0, 0, 0, 0};
        serial->WriteBuffer(request, sizeof request, 1000);
        PauseMs(500);
        char answer[17] = {};
        serial->ReadBuffer(answer, sizeof answer, 1000);
        const QByteArray bytes(answer, sizeof answer);
        result.grams = JadeverNumber(bytes, 1, 6);
        result.second = JadeverNumber(bytes, 7, 11);
        result.third = JadeverNumber(bytes, 12, 17);
    } catch (const std::exception& e) {
        SendToEventViewer(QString::fromUtf8(e.what()));
        // A failure may come after some of the numbers are set, so the whole reading goes back to
        // zero.
        result = TJadeverReading();
    }
    PauseMs(100);
    return result;
}

// The price is a whole number of hundredths, so 12.50 comes in as 1250. Port errors are not caught
// here.
void JadeverSetPrice(const QString& port, std::int64_t hundredths)
{
    OpenSharedSerialPort(port, QStringLiteral("NONE"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("9600"));
    const QByteArray frame = JadeverPriceFrame(hundredths);
    SharedSerialPort()->WriteBuffer(frame.constData(), static_cast<std::size_t>(frame.size()), 1000);
}

void IcsNtSetPrice(int comPort, double price)
{
    TComPort port(comPort, 4800, ParityOdd);
    port.Write(IcsNtPriceFrame(price));
}

} // namespace tarvik::devices::scales
