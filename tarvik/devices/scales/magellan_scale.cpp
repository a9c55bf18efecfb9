/*
 * Drives scanner-scales on serial ports and passes what they read to two callbacks. Each object
 * opens its port, polls the scale once a second and feeds incoming bytes to its MagellanStream,
 * whose events reach the callbacks from the port's receive handler. A list shared by the free
 * functions owns the workstation's objects, from CreateAutoWeightScales until
 * FreeAutoWeightScales.
 */
#include "tarvik/devices/scales/magellan_scale.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/scanners.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/serial/device_services.h"

#include <QDebug>

#include <termios.h>
#include <unistd.h>

namespace tarvik::devices::scales {

namespace {
// Null until CreateAutoWeightScales has made the list, and null again after FreeAutoWeightScales.
std::unique_ptr<std::vector<std::unique_ptr<TMagellan9300iEx>>>& autoWeight()
{
    static std::unique_ptr<std::vector<std::unique_ptr<TMagellan9300iEx>>> list;
    return list;
}
} // namespace

TMagellan9300iEx::TMagellan9300iEx(int ComPort, int BR, TMagellanOnReadBarcode OnReadBarcode,
                                   TMagellanOnReadWeight OnReadWeight)
    : FComPort(std::make_unique<TBComPort>()), FStream(std::make_unique<MagellanStream>()),
      FOnReadBarcode(std::move(OnReadBarcode)), FOnReadWeight(std::move(OnReadWeight))
{
    FComPort->Port = QStringLiteral("COM") + QString::number(ComPort);
    FComPort->setPortName(ComPortDevice(FComPort->Port));
    FComPort->setBaudRate(BR);
    FComPort->setDataBits(QSerialPort::Data8);
    FComPort->setParity(QSerialPort::NoParity);
    FComPort->setStopBits(QSerialPort::OneStop);
    // One delivery may hold part of a frame or several frames, so feed keeps the unfinished part
    // and returns zero or more events.
    FComPort->OnRxChar = [this](TBComPort&, const QByteArray& bytes) {
        for (const MagellanStream::Event& e : FStream->feed(bytes)) {
            if (!e.refused.isEmpty())
                qWarning().noquote() << "Magellan 9300i frame refused:" << e.refused.toHex(' ');
            // A refused barcode is dropped here, but a refused weight still goes on, as -1, so the
            // weight callback must expect a negative value.
            if (!e.isWeight && !e.refused.isEmpty())
                continue;
            if (e.isWeight && FOnReadWeight)
                FOnReadWeight(e.weight);
            else if (!e.isWeight && FOnReadBarcode)
                FOnReadBarcode(QString::fromLatin1(e.barcode));
        }
    };
    if (FComPort->open(QIODevice::ReadWrite)) {
        // The command goes out whole; only what came in before it is dropped (dropping the
        // output queue too could lose the command itself on a slow line).
        const int fd = FComPort->handle();
        // Written to the descriptor itself so that tcdrain can wait for it; QSerialPort::write
        // would only queue the bytes in Qt's own buffer.
        [[maybe_unused]] const auto n = ::write(fd, "S01\r", 4);
        ::tcdrain(fd);
        FComPort->clear(QSerialPort::Input);
    }
    // Started even when the port did not open, because poll tries to open it again at each tick.
    FTimerWeight.setInterval(1000);
    connect(&FTimerWeight, &QTimer::timeout, this, &TMagellan9300iEx::poll);
    FTimerWeight.start();
}

TMagellan9300iEx::~TMagellan9300iEx()
{
    // Timer and port stop here, while the stream and callbacks still exist; members die in reverse
    // order, so FStream would go before FComPort.
    FTimerWeight.stop();
    if (FComPort->isOpen())
        FComPort->close();
}

bool TMagellan9300iEx::isOpen() const { return FComPort->isOpen(); }

void TMagellan9300iEx::poll()
{
    if (!FComPort->isOpen() && !FComPort->open(QIODevice::ReadWrite))
        return;
    FComPort->write("S13\r");
    // Gives the first command time to leave before the second follows. The replies are not read
    // here but arrive through OnRxChar.
    FComPort->waitForBytesWritten(10);
    PauseMs(10);
    FComPort->write("S14\r");
}

void CreateAutoWeightScales(TMagellanOnReadBarcode OnReadBarcode, TMagellanOnReadWeight OnReadWeight)
{
    if (deviceOption(QStringLiteral("IS_AUTO_WEIGHT")).toInt() == 0)
        return;
    // An existing list is extended, not replaced, so free it before creating the scales anew.
    if (!autoWeight())
        autoWeight() = std::make_unique<std::vector<std::unique_ptr<TMagellan9300iEx>>>();
    TResults rows;
    SqlSelectRows(QStringLiteral("select COM_PORT from DIC_SCALES where WS_ID = :WS_ID and MODEL = 17"),
                  {QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, rows);
    for (const QVariantList& r : rows)
        autoWeight()->push_back(std::make_unique<TMagellan9300iEx>(r.value(0).toInt(), 9600, OnReadBarcode, OnReadWeight));
}

// Destroys the scales, which closes their ports; a pointer obtained from AutoWeightScales is
// invalid afterwards.
void FreeAutoWeightScales() { autoWeight().reset(); }

const std::vector<std::unique_ptr<TMagellan9300iEx>>* AutoWeightScales() { return autoWeight().get(); }

} // namespace tarvik::devices::scales
