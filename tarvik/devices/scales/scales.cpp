/*
 * Chooses the reader or price sender for a scale by its MODEL number and keeps the scale state of
 * the program run. For the front scale, an option gives the row id, the row is loaded into the
 * current settings, and these drive the weighing or the price. The workstation's scales are a
 * separate list, which has to be loaded before ReadActiveScalesWeight can find anything. Settings,
 * list, sent-price flag and trace hook are plain shared state with no locking.
 */
#include "tarvik/devices/scales/scales.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/label_export.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/scales/scale_servers.h"
#include "tarvik/devices/serial/device_services.h"

#include <QStringList>

namespace tarvik::devices::scales {

namespace {

TScaleSettings& current()
{
    static TScaleSettings s;
    return s;
}

// A null pointer means that no list was loaded yet, an empty vector that the workstation has no
// matching scales.
std::unique_ptr<std::vector<TUniversalScale>>& scaleList()
{
    static std::unique_ptr<std::vector<TUniversalScale>> list;
    return list;
}

// Set at the end of ScaleSetPrice and cleared only by ResetSentPrice.
bool priceSent = false;

std::function<void(const QString&)>& traceHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

int intOf(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

} // namespace

const QStringList& ScaleModelNames()
{
    // The position in this list is the MODEL number, so the order must match ScaleModel: JADEVER
    // stands at index 12, the value of ModelJadever. A new model belongs in both places.
    static const QStringList names = {
        QStringLiteral("CAS AP, AD, ER, DB"), QStringLiteral("CAS LP-15 (serial port)"),
        QStringLiteral("ВТА-60/15-5-А"), QStringLiteral("Cas ER without dll"), QStringLiteral("DIGI DS-788"),
        QStringLiteral("Gercules P"), QStringLiteral("Shtrih-M (Ethernet)"),
        QStringLiteral("Mettler Toledo TIGER 15-D"), QStringLiteral("CL5000J"), QStringLiteral("BH-60-1D-A"),
        QStringLiteral("BDU150C"), QStringLiteral("DIGI DS-700E"), QStringLiteral("JADEVER JPL-N-15 LED"),
        QStringLiteral("ICS_NT"), QStringLiteral("DIGI SM-300"), QStringLiteral("DIGI DS 782"),
        QStringLiteral("MK-TB21"), QStringLiteral("Magellan 9300i"), QStringLiteral("CAS LP-15 (Ethernter)")};
    return names;
}

// The address and network port are not used; each model read here goes by its COM port. Exceptions
// that a reader lets through reach the caller.
double ReadScaleWeight(const QVariant& model, int comPort, const QString& /*ip*/, int /*port*/)
{
    bool ok = false;
    const int m = model.toInt(&ok);
    // A null or non-numeric model ends here, before it could pass for model 0.
    if (!ok)
        return NoWeight;
    switch (m) {
    case ModelCasLibrary: return ReadCasLibraryWeight(comPort);
    case ModelDigiDs700e: return ReadDs700eWeight(comPort);
    // The scale reports grams, so 1250 becomes 1.25. A failed reading is all zeros and therefore
    // arrives as 0, not as NoWeight.
    case ModelJadever: return ScalesReadPrice(QStringLiteral("COM") + QString::number(comPort)).grams / 1000.0;
    // The temporary lives until the weight has been read, and its destructor then lets go of the
    // scale.
    case ModelDigiDs782: return TDigiDS782(comPort).GetWeight();
    case ModelVta60: return ReadVta60Weight(comPort);
    case ModelCasErSerial: return ReadCasErWeight(comPort);
    case ModelDigiDs788: return ReadDs788Weight(comPort);
    case ModelGerculesP: return ReadGerculesWeight(comPort);
    case ModelBh60: return ReadBh60Weight(comPort);
    case ModelBdu150c: return ReadBdu150cWeight(comPort);
    case ModelIcsNt: return ReadIcsNtWeight(comPort);
    case ModelMkTb21: return ReadMkTb21Weight(comPort);
    case ModelMagellan: return ReadMagellanWeight(comPort, 9600);
    // Models with no reader here, such as ModelShtrihM or ModelTiger, end up here.
    default: return NoWeight;
    }
}

const TScaleSettings& CurrentScaleSettings() { return current(); }

void LoadScaleSettings(std::int64_t scaleId)
{
    // Starts from the defaults, so a missing row or a NULL column gives the default and not a
    // value of the scale loaded before.
    TScaleSettings s;
    TParams row;
    if (SqlSelectRow(QStringLiteral("select MODEL, COM_PORT, IP, PORT, CLEAR_GOODS_BEFORE, SEND_DAY_MAX, "
                                    "CONNECT_PASSWORD from DIC_SCALES where ID = :ID"),
                     {QVariant::fromValue<qlonglong>(scaleId)}, row) > 0 &&
        row.size() >= 7) {
        if (!row[0].isNull())
            s.model = row[0].toInt();
        if (!row[1].isNull())
            s.comPort = row[1].toInt();
        if (!row[2].isNull())
            s.ip = row[2].toString();
        if (!row[3].isNull())
            s.port = row[3].toInt();
        // Only 1 means yes. Since the default is true, NULL leaves clearing on and 0 turns it off.
        if (!row[4].isNull())
            s.clearBefore = row[4].toInt() == 1;
        if (!row[5].isNull())
            s.sendDayMax = row[5].toInt() == 1;
        if (!row[6].isNull())
            s.password = row[6].toString();
    }
    // Assigned last, so an exception from the query leaves the earlier settings in place.
    current() = s;
}

void LoadFrontScaleSettings()
{
    const QVariant id = deviceOption(QStringLiteral("FRONT_SCALES_ID"));
    bool ok = false;
    const qlonglong scaleId = id.toLongLong(&ok);
    if (!ok) {
        // With no usable id the model becomes ModelNotFound, so a reading gives NoWeight and a
        // price goes nowhere.
        current() = TScaleSettings();
        return;
    }
    LoadScaleSettings(scaleId);
}

bool IsFrontScaleSet()
{
    const QVariant id = deviceOption(QStringLiteral("FRONT_SCALES_ID"));
    // Tells only that the option is filled in, not that it is a number or that such a scale
    // exists.
    return !id.isNull() && !id.toString().isEmpty();
}

double ReadFrontScaleWeight()
{
    // Loads the row again for each reading, so a changed setting counts from the next weighing.
    LoadFrontScaleSettings();
    const TScaleSettings& s = current();
    return ReadScaleWeight(s.model, s.comPort, s.ip, s.port);
}

void LoadWorkstationScales(std::int64_t workstationId)
{
    // Filled aside and put in place at the end, so a failed query keeps the earlier list.
    auto list = std::make_unique<std::vector<TUniversalScale>>();
    TResults rows;
    // Leaves out MODEL 17, ModelMagellan. In SQL a comparison with NULL is not true, so rows
    // without a MODEL drop out as well.
    SqlSelectRows(QStringLiteral("select MODEL, COM_PORT, IP, PORT from DIC_SCALES where WS_ID = :WS_ID and "
                                 "MODEL <> 17 order by ID"),
                  {QVariant::fromValue<qlonglong>(workstationId)}, rows);
    for (const TParams& r : rows) {
        TUniversalScale s;
        s.ScaleModel = intOf(r.value(0));
        s.ScaleComPort = intOf(r.value(1));
        s.ScaleIP = r.value(2).toString();
        s.ScalePort = intOf(r.value(3));
        list->push_back(s);
    }
    scaleList() = std::move(list);
}

const std::vector<TUniversalScale>& WorkstationScales()
{
    static const std::vector<TUniversalScale> none;
    // The reference is good only until the next LoadWorkstationScales, which frees the list behind
    // it.
    return scaleList() ? *scaleList() : none;
}

// Reads every listed scale and expects a load on only one. Readings of 0, 1.25 and 0 give 1.25;
// 1.25 and 0.4 raise the device error and give NoWeight. Without scales the result is 0, and with
// none above zero it is NoWeight.
double ReadActiveScalesWeight()
{
    if (!scaleList() || scaleList()->empty())
        return 0;
    std::vector<double> readings;
    for (const TUniversalScale& s : *scaleList())
        readings.push_back(ReadScaleWeight(s.ScaleModel, s.ScaleComPort, s.ScaleIP, s.ScalePort));
    int positive = 0;
    double result = NoWeight;
    for (const double w : readings)
        if (w > 0) {
            ++positive;
            result = w;
        }
    if (positive > 1) {
        deviceError(QStringLiteral("toomanyactivescales"));
        return NoWeight;
    }
    return result;
}

void ScaleSetPrice(double price)
{
    ScaleTrace(QStringLiteral("ScaleSetPrice"));
    // With the option at 1, a price goes out once and further calls return early until
    // ResetSentPrice.
    if (deviceOption(QStringLiteral("SEND_PRICE_ONE_TURN")).toInt() == 1 && priceSent)
        return;
    ScaleTrace(QStringLiteral("ScaleSetPriceInit"));
    LoadFrontScaleSettings();
    ScaleTrace(QStringLiteral("ScaleSetPriceBegin"));
    const TScaleSettings& s = current();
    switch (s.model) {
    case ModelVta60: Vta60SetPrice(s.comPort, price); break;
    case ModelIcsNt: IcsNtSetPrice(s.comPort, price); break;
    case ModelJadever: JadeverSetPrice(QStringLiteral("COM") + QString::number(s.comPort), Hundredths(price)); break;
    case ModelDigiDs782: TDigiDS782(s.comPort).SetPrice(Hundredths(price)); break;
    default: break;
    }
    ScaleTrace(QStringLiteral("ScaleSetPriceEnd"));
    // Reached only if sending raised nothing; after an exception the flag keeps its earlier value,
    // so the next call can try again.
    priceSent = true;
}

void ResetSentPrice() { priceSent = false; }

void ScaleTrace(const QString& step)
{
    // Calling an empty std::function would throw, hence the test.
    if (traceHook())
        traceHook()(step);
}

void setScaleTraceHook(std::function<void(const QString&)> hook) { traceHook() = std::move(hook); }

} // namespace tarvik::devices::scales
