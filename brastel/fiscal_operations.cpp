/*
 * Carries out single operations on a workstation's fiscal printer by way of a registry of driver
 * factories keyed by model number. An operation reads the options from the database anew, has a
 * driver made from them, calls it once and drops it on return, so a changed option counts from the
 * next operation. False can mean no device, no registered driver or a command not done, while
 * unusable options raise instead. On the way out, failures of models 1 and 2 are logged with the
 * driver's own text.
 */
#include "brastel/fiscal_operations.h"

#include "brastel/brastel_log.h"
#include "brastel/fiscal_drivers.h"
#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace brastel {

namespace {

std::map<int, BrastelDriverFactory>& registry()
{
    // Filled at the first use and kept for the whole process, so it does not depend on the order
    // in which static objects of other files are built.
    static std::map<int, BrastelDriverFactory> r = builtInBrastelFiscalDrivers();
    return r;
}

// Decides between silence and a log line: driver() returns nothing without a word for a number
// outside this range, but logs a number inside it that has no factory.
bool isDevice(int model)
{
    return model >= 1 && model <= 7;
}

} // namespace

// Only numbers 1 to 7 have an effect on the operations, since driver() tests isDevice before it
// looks in the map.
void registerBrastelFiscalDriver(int model, BrastelDriverFactory factory)
{
    if (factory)
        registry()[model] = std::move(factory);
    else
        registry().erase(model);
}

TFiscalOperations::TFiscalOperations(fbsql::Connection& db, std::int64_t wsId) : m_db(db), m_wsId(wsId)
{
}

int TFiscalOperations::option(const char* name)
{
    // The workstation's value, else the default of the option catalogue; an option the
    // catalogue does not know is an error of the run.
    TParams row;
    // Without a row for this workstation SWO.PARAM_NAME is null, the comparison is not true and
    // the default is taken. The left join still gives a row then, so no row at all means that the
    // name is unknown.
    if (DBSelectRow(m_db,
                    QStringLiteral("select case when SWO.PARAM_NAME = SWD.NAME then SWO.PARAM_VALUE else "
                                   "SWD.DEF_VALUE end from SEC_WS_DEF_OPTIONS SWD left join SEC_WS_OPTIONS SWO on "
                                   "SWD.NAME = SWO.PARAM_NAME and SWO.WS_ID = :wsid where SWD.NAME = :name"),
                    {QVariant::fromValue<qint64>(m_wsId), QString::fromLatin1(name)}, row) == 0)
        throw std::runtime_error(std::string("Option ") + name + " is not defined");
    bool ok = false;
    const int v = row.value(0).toString().trimmed().toInt(&ok);
    // Null and blank values pass and become 0 below, other text must be a number: " 7 " gives 7,
    // "" gives 0 and "7x" raises.
    if (!ok && !row.value(0).isNull() && !row.value(0).toString().trimmed().isEmpty())
        throw std::runtime_error(std::string("Option ") + name + " is not an integer");
    return ok ? v : 0;
}

int TFiscalOperations::GetFiscalModel()
{
    return option("F_MODEL");
}

int TFiscalOperations::GetFiscalPort()
{
    const int port = option("F_COM_NUM");
    // An option left empty ends here too, because option() turns it into 0.
    if (port == 0)
        throw UFBException(ecPK, QStringLiteral("fiscalportzero"), QStringLiteral("fiscalportzero"), true);
    return port;
}

std::unique_ptr<BrastelFiscalDriver> TFiscalOperations::driver(int model, bool needsPort)
{
    if (!isDevice(model))
        return nullptr;
    FiscalPortSettings s;
    // Model 6 reads its port directly, so a port of 0 is passed to its driver instead of raising
    // as in GetFiscalPort.
    if (model == 6) {
        s.port = option("F_COM_NUM");
        s.baudRate = option("F_BR");
        s.header = option("F_HEADER");
        s.footer = option("F_FOOTER");
    } else {
        if (needsPort)
            s.port = GetFiscalPort();
        // For models 1, 2 and 3 F_BR is not read at all and baudRate stays 0, so a bad value there
        // cannot stop them.
        if (model == 4 || model == 5 || model == 7)
            s.baudRate = option("F_BR");
    }
    const auto it = registry().find(model);
    if (it == registry().end()) {
        BrastelLogToFile(QStringLiteral("fiscaltypenotsupported ") + QString::number(model));
        return nullptr;
    }
    return it->second(s);
}

// The command has already run when this is entered, as its result is an argument; d must be that
// same driver, so that ErrorMsg speaks of that command.
bool TFiscalOperations::logged(int model, bool ok, const QString& failText, const BrastelFiscalDriver& d)
{
    if (!ok && (model == 1 || model == 2))
        BrastelLogToFile(failText + d.ErrorMsg());
    return ok;
}

bool TFiscalOperations::PrintZeroCheck()
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    // The null test must come first, as driver() returns nothing for a number that is no device or
    // has no factory.
    return d && d->ZeroCheck(QStringLiteral("zerochk"));
}

bool TFiscalOperations::PrintDayReport()
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    return d && logged(model, d->DayReport(), QStringLiteral("dayrepfailed "), *d);
}

bool TFiscalOperations::PrintDayClrReport()
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    return d && logged(model, d->DayClrReport(), QStringLiteral("dayclrrepfailed "), *d);
}

bool TFiscalOperations::PrintArtReport()
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    return d && logged(model, d->ArtReport(), QStringLiteral("artrepfailed "), *d);
}

bool TFiscalOperations::PrintFiscalCopy()
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    // The FP-3141T has no copy command: its port is checked and nothing is printed.
    return d && model != 7 && d->PrintCopy();
}

namespace {

// A sum in hundredths, to the nearest whole, a half to the even neighbour.
qint64 hundredths(double sum)
{
    // Rounded before the cast because the cast alone cuts off: 0.29 * 100 comes out just under 29
    // in binary and would become 28.
    return static_cast<qint64>(std::nearbyint(sum * 100));
}

} // namespace

bool TFiscalOperations::MakeAvans(double sum)
{
    return serviceMoney(sum, true);
}

bool TFiscalOperations::MakeIncass(double sum)
{
    return serviceMoney(sum, false);
}

// The same ten paid out becomes Incass(10) for models 1 and 6, MoneyInOut(false, 1000) for 3 and
// 5, and InOut(-10) for the rest, which are 2, 4 and 7.
bool TFiscalOperations::serviceMoney(double sum, bool in)
{
    const int model = GetFiscalModel();
    const auto d = driver(model);
    if (!d)
        return false;
    bool ok = false;
    switch (model) {
    case 1:
    case 6:
        ok = in ? d->Avans(sum) : d->Incass(sum);
        break;
    case 3:
        ok = d->MoneyInOut(in, hundredths(sum));
        break;
    case 5:
        // A negative sum turns the direction round.
        if (sum == 0)
            return false;
        // Ten paid in with a minus sign, in = true and sum = -10, is sent as in = false with 1000.
        ok = d->MoneyInOut(sum > 0 ? in : !in, hundredths(std::fabs(sum)));
        break;
    default:
        ok = d->InOut(in ? sum : -sum);
        break;
    }
    return logged(model, ok, in ? QStringLiteral("avansfailed ") : QStringLiteral("incassfailed "), *d);
}

bool TFiscalOperations::PrintPeriodicReport(const QDate& from, const QDate& to)
{
    const int model = GetFiscalModel();
    // Refused before a driver is made, so neither the port nor the other options of model 6 are
    // read.
    if (model == 6)
        return false;
    const auto d = driver(model);
    return d && logged(model, d->PeriodicReport(from, to),
                       model == 1 ? QStringLiteral("periodicrepfailed") : QStringLiteral("periodicrepfailed "), *d);
}

bool TFiscalOperations::PrintPeriodicRepShort(const QDate& from, const QDate& to)
{
    const int model = GetFiscalModel();
    if (model == 6)
        return false;
    const auto d = driver(model);
    if (!d)
        return false;
    // The Maria has one periodic report: the full one prints.
    const bool ok = model == 3 ? d->PeriodicReport(from, to) : d->PeriodicRepShort(from, to);
    return logged(model, ok, QStringLiteral("periodicrshepfailed "), *d);
}

} // namespace brastel
