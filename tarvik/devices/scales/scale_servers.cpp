/*
 * Reads weights and sets prices through three replaceable server interfaces. Each call takes an
 * object from a factory in one program-wide table, which starts out with the program's own serial
 * servers. The object is then driven in a fixed order: port settings, connection, enquiry, result.
 * Error codes and standard exceptions from a server end as NoWeight or false. The two free readers
 * make a new object for each call, while TDigiDS782 keeps one for its whole life.
 */
#include "tarvik/devices/scales/scale_servers.h"

#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/serial_scale_servers.h"

#include <QDebug>

#include <optional>
#include <stdexcept>

namespace tarvik::devices::scales {

namespace {

ScaleServers& servers()
{
    // Built on first use, so the table is ready whenever the first reader or setScaleServers runs.
    static ScaleServers s = OwnScaleServers();
    return s;
}

QString comName(int comPort) { return QStringLiteral("COM") + QString::number(comPort); }

// A weight text of a server with either decimal mark, or nothing.
std::optional<double> weightOfText(QString text)
{
    text = text.trimmed();
    // The conversion accepts only a point, so "1,250" becomes "1.250" and gives 1.25. A text with
    // both marks, such as "1,234.5", turns into "1.234.5" and is refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// Replaces the whole table: a factory left empty switches that scale off. Objects made earlier
// stay as they are.
void setScaleServers(ScaleServers s) { servers() = std::move(s); }

double ReadCasLibraryWeight(int comPort)
{
    if (!servers().casScale)
        return NoWeight;
    // Declared outside the try block so that the scale can still be disconnected after a failure.
    std::unique_ptr<ICasScale> scale;
    double result = NoWeight;
    try {
        scale = servers().casScale();
        // The program's own server takes a timeout of 0 as its default.
        scale->Connect1(comPort, 0);
        scale->Update();
        // A load still moving gives NoWeight, not an approximate weight.
        if (scale->Stable() == 1)
            result = scale->Weight();
    } catch (const std::exception& e) {
        qWarning().noquote() << "CAS library scale:" << e.what();
        result = NoWeight;
    }
    if (scale) {
        try {
            // A failed disconnect is ignored so that a weight already read is still returned.
            scale->Disconnect1();
        } catch (const std::exception&) {
        }
    }
    return result;
}

double ReadDs700eWeight(int comPort)
{
    if (!servers().ds700e)
        return NoWeight;
    try {
        std::unique_ptr<IDs700eScale> scale = servers().ds700e();
        scale->setSerialPort(comName(comPort));
        scale->setSpeed(9600);
        scale->Active();
        scale->setActive(true);
        // The two error tests look at opposite signs: in the program's own server a port that
        // fails to open sets 1, while a failed enquiry sets a negative code.
        if (scale->ScaleError() > 0 || !scale->Active())
            return NoWeight;
        scale->GetScaleData();
        if (scale->ScaleError() < 0)
            return NoWeight;
        const QString text = scale->NetWeight();
        const std::optional<double> w = weightOfText(text);
        // Thrown so that an unreadable text is logged and ends in the same handler as a server
        // failure.
        if (!w)
            throw std::runtime_error("not a weight: " + text.toStdString());
        scale->setActive(false);
        return *w;
    } catch (const std::exception& e) {
        qWarning().noquote() << "DIGI DS-700E:" << e.what();
        return NoWeight;
    }
}

// Stores the settings only; SetConnect comes later, with each weighing or price. A failure leaves
// FScale null, which the other methods test, so construction succeeds without a server.
TDigiDS782::TDigiDS782(int comPort)
{
    if (!servers().ds781)
        return;
    try {
        FScale = servers().ds781();
        FScale->setSerialPort(comName(comPort));
        FScale->setSpeed(4800);
    } catch (const std::exception& e) {
        qWarning().noquote() << "DIGI DS 782:" << e.what();
        FScale.reset();
    }
}

TDigiDS782::~TDigiDS782()
{
    if (!FScale)
        return;
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        FScale->ClearConnect();
    } catch (const std::exception&) {
    }
}

double TDigiDS782::GetWeight()
{
    if (!FScale)
        return NoWeight;
    try {
        // Enquiry is not sent when the connection fails. Connecting before each call is cheap with
        // the program's own server, which keeps a port that is already open.
        if (FScale->SetConnect() < 0 || FScale->Enquiry() < 0)
            return NoWeight;
        const QString text = FScale->Weight();
        bool ok = false;
        const double w = text.trimmed().toDouble(&ok);
        if (!ok)
            qWarning().noquote() << "DIGI DS 782: not a weight:" << text;
        return ok ? w : NoWeight;
    } catch (const std::exception& e) {
        qWarning().noquote() << "DIGI DS 782:" << e.what();
        return NoWeight;
    }
}

bool TDigiDS782::SetPrice(std::int64_t hundredths)
{
    if (!FScale)
        return false;
    try {
        if (FScale->SetConnect() < 0)
            return false;
        // Padded with zeros to at least five digits: 1250 becomes "01250" and 75 becomes "00075",
        // while a six-digit price stays whole.
        return FScale->SetPrice(QString::number(hundredths).rightJustified(5, QLatin1Char('0'))) >= 0;
    } catch (const std::exception& e) {
        qWarning().noquote() << "DIGI DS 782:" << e.what();
        return false;
    }
}

} // namespace tarvik::devices::scales
