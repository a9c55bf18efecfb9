// The dispatcher's device services: reports, service cash, copy, void, zero receipt,
// shift, customer display and the family services.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/automation/Maria301mtm.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <QDateTime>

#include <functional>
#include <map>

namespace tarvik::fiscal {

namespace {

// Drivers whose result the dispatcher checks itself and whose failure it shows with the
// operation's message key and the driver's text.
bool dispatcherShowsFailure(int type)
{
    return type == ftMiniFP6 || type == ftMiniFP01 || isMiniFP81Family(type);
}

// The unit procedures of these types report nothing back: the service keeps its
// starting result.
bool reportsNothing(int type)
{
    return (type >= ftMaria && type <= ftDatecs) || type == ftExellioNew;
}

// Cash-out hands these drivers a negative sum, the others a positive one.
bool cashOutNegative(int type)
{
    return type == ftMiniFP01 || type == ftExellio || type == ftIKS || type == ftDatecs || type == ftExellioNew ||
           type == ftUniversal || type == ftCheckBox || type == ftMG787TL;
}

enum class Shown { KeyAndDetail, DriverText, Nothing };

struct Service {
    FiscalOp op;
    bool start;
    QString failKey;
    Shown shown = Shown::KeyAndDetail;
    // Whether the driver's answer becomes the result for this type.
    std::function<bool(int type)> takesResult = [](int type) { return !reportsNothing(type); };
};

bool run(std::int64_t deviceId, const Service& s, const std::function<bool(FiscalDriver&)>& call,
         const std::function<void(bool)>& after = {})
{
    TFiscalParams device = GetFiscalParams(deviceId);
    const int type = device.fiscalType;
    if (!isKnownFiscalType(type))
        return s.start;
    if (!fiscalTypeServes(type, s.op)) {
        refuseOperation(device);
        return false;
    }
    auto driver = driverOrRefuse(device);
    if (!driver)
        return false;
    const bool r = call(*driver);
    const bool result = s.takesResult(type) ? r : s.start;
    if (!r && s.shown == Shown::DriverText)
        fiscalOperator().errorText(driver->errorMsg(), QString());
    else if (!r && s.shown == Shown::KeyAndDetail && dispatcherShowsFailure(type))
        fiscalOperator().error(s.failKey, driver->errorMsg());
    if (after)
        after(result);
    return result;
}

double units(Money m)
{
    return m.toDouble();
}

} // namespace

bool FiscalXReport(std::int64_t DeviceID)
{
    return run(DeviceID, {FiscalOp::XReport, true, QStringLiteral("dayrepfailed")},
               [](FiscalDriver& d) { return d.xReport(); });
}

bool FiscalZReport(std::int64_t DeviceID)
{
    // The device's article numbers start afresh only after a day close it confirmed:
    // forgetting them while the day stays open would reuse numbers it still holds.
    return run(
        DeviceID, {FiscalOp::ZReport, true, QStringLiteral("dayclrrepfailed")},
        [](FiscalDriver& d) { return d.zReport(); },
        [DeviceID](bool done) {
            if (done)
                ClearFiscalCodes(DeviceID);
        });
}

bool FiscalArticleReport(std::int64_t DeviceID)
{
    return run(DeviceID, {FiscalOp::ZReport, true, QStringLiteral("artrepfailed")},
               [](FiscalDriver& d) { return d.articleReport(); });
}

bool FiscalPeriodicReport(const QDate& from, const QDate& to, std::int64_t DeviceID)
{
    return run(DeviceID, {FiscalOp::PeriodicReport, true, QStringLiteral("periodicrepfailed")},
               [&](FiscalDriver& d) { return d.periodicReport(from, to, true); });
}

bool FiscalPeriodicReportShort(const QDate& from, const QDate& to, std::int64_t DeviceID)
{
    // The Maria prints one kind of periodic report.
    return run(DeviceID, {FiscalOp::PeriodicReport, true, QStringLiteral("periodicrshepfailed")},
               [&](FiscalDriver& d) { return d.periodicReport(from, to, false); });
}

bool FiscalCashIn(Money sum, std::int64_t DeviceID)
{
    return run(DeviceID,
               {FiscalOp::XReport, false, QStringLiteral("avansfailed"), Shown::KeyAndDetail, [](int) { return true; }},
               [&](FiscalDriver& d) { return d.cashIn(units(sum)); });
}

bool FiscalCashOut(Money sum, std::int64_t DeviceID)
{
    return run(
        DeviceID,
        {FiscalOp::XReport, false, QStringLiteral("incassfailed"), Shown::KeyAndDetail, [](int) { return true; }},
        [&](FiscalDriver& d) {
            const int type = GetFiscalParams(DeviceID).fiscalType;
            return d.cashOut(cashOutNegative(type) ? -units(sum) : units(sum));
        });
}

bool FiscalPrintCopy(std::int64_t DeviceID)
{
    return run(DeviceID,
               {FiscalOp::Copy, true, QStringLiteral("dayclrrepfailed"), Shown::KeyAndDetail,
                [](int type) { return !reportsNothing(type) && type != ftMiniFP6 && type != ftMiniFP01; }},
               [](FiscalDriver& d) { return d.printCopy(); });
}

bool FiscalVoidCheck(std::int64_t DeviceID)
{
    return run(DeviceID, {FiscalOp::Void, true, QString(), Shown::DriverText},
               [](FiscalDriver& d) { return d.voidCheck(); });
}

bool FiscalZeroCheck(std::int64_t DeviceID)
{
    return run(DeviceID, {FiscalOp::ZReport, true, QStringLiteral("dayclrrepfailed")},
               [](FiscalDriver& d) { return d.zeroCheck(); });
}

bool FiscalOpenShift(bool& applied, std::int64_t DeviceID)
{
    applied = false;
    TFiscalParams device = GetFiscalParams(DeviceID);
    if (device.fiscalType != ftCheckBox)
        return true;
    auto driver = driverOrRefuse(device);
    if (!driver)
        return false;
    applied = true;
    return driver->openShift();
}

namespace {

// Customer displays that just failed, with the time until which they are left alone:
// every goods press shows its text, and a display that is not there must not make each
// press wait for its connection.
std::map<std::int64_t, QDateTime>& displayPauses()
{
    static std::map<std::int64_t, QDateTime> pauses;
    return pauses;
}
constexpr int kDisplayPauseSeconds = 30;

} // namespace

bool FiscalIndicate(const QString& text, QThread* workThread, std::int64_t DeviceID)
{
    auto& pauses = displayPauses();
    if (const auto it = pauses.find(DeviceID); it != pauses.end()) {
        if (QDateTime::currentDateTime() < it->second)
            return false;
        pauses.erase(it);
    }
    TFiscalParams device = GetFiscalParams(DeviceID);
    const int type = device.fiscalType;
    // Customer display: a device without one shows nothing, which is no failure.
    if (!fiscalTypeServes(type, FiscalOp::Indicate))
        return true;
    auto driver = createFiscalDriver(device);
    if (!driver)
        return true;
    const bool r = driver->indicate(text, workThread);
    if (!r)
        pauses[DeviceID] = QDateTime::currentDateTime().addSecs(kDisplayPauseSeconds);
    return type == ftMiniFP6 || isMiniFP81Family(type) ? r : true;
}

namespace {

bool familyService(std::int64_t DeviceID, const std::function<bool(FiscalDriver&)>& call)
{
    TFiscalParams device = GetFiscalParams(DeviceID);
    if (!isMiniFP81Family(device.fiscalType))
        return false;
    auto driver = driverOrRefuse(device);
    if (!driver)
        return false;
    const bool r = call(*driver);
    if (!r)
        fiscalOperator().errorText(driver->errorMsg(), QString());
    return r;
}

} // namespace

bool FiscalBlockingTime(std::int64_t DeviceID)
{
    return familyService(DeviceID, [](FiscalDriver& d) { return d.blockingTime(); });
}

bool FiscalControlStrip(std::int64_t DeviceID)
{
    return familyService(DeviceID, [](FiscalDriver& d) { return d.controlStrip(); });
}

bool FiscalZeroZReport(std::int64_t DeviceID)
{
    const TFiscalParams device = GetFiscalParams(DeviceID);
    if (device.fiscalType != ftMaria)
        return false;
    return MariaNullZReport(device.comNum, static_cast<std::uint8_t>(device.useTcp), device.ip);
}

bool FiscalPrintCashDocument(int payKind, std::int64_t documentId, Money sum, std::int64_t DeviceID)
{
    const TFiscalParams device = GetFiscalParams(DeviceID);
    if (device.fiscalType != ftMaria)
        return false;
    return MariaPrintCashDocument(device.comNum, static_cast<std::uint8_t>(device.useTcp), device.ip, payKind,
                                  documentId, sum, DeviceID);
}

} // namespace tarvik::fiscal
