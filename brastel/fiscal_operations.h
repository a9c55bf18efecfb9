#pragma once
#include "common/fbsql/connection.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace brastel {

// One fiscal printer model as the print utility drives it: a command per operation,
// true when the device did it, and the text of its last error.
class BrastelFiscalDriver {
public:
    virtual ~BrastelFiscalDriver() = default;
    virtual bool ZeroCheck(const QString& text) = 0;
    virtual bool DayReport() = 0;
    virtual bool DayClrReport() = 0;
    virtual bool ArtReport() = 0;
    virtual bool PrintCopy() = 0;
    // Service money as each model takes it: in and out of a sum (MINI-FP6, Mini500), one
    // signed sum (positive in, negative out: MINI-FP, Exellio, FP-3141T), or a direction
    // and the sum in hundredths (Maria, IKS-483LT).
    virtual bool Avans(double sum) = 0;
    virtual bool Incass(double sum) = 0;
    virtual bool InOut(double sum) = 0;
    virtual bool MoneyInOut(bool in, qint64 hundredths) = 0;
    virtual bool PeriodicReport(const QDate& from, const QDate& to) = 0;
    virtual bool PeriodicRepShort(const QDate& from, const QDate& to) = 0;
    virtual QString ErrorMsg() const = 0;
};

// The port and line settings a model's driver is made with.
struct FiscalPortSettings {
    int port = 0;
    int baudRate = 0;
    int header = 0;
    int footer = 0;
};

// The drivers per F_MODEL: those of the models built here from the start; another
// driver may take a model's place (an empty factory removes one).
using BrastelDriverFactory = std::function<std::unique_ptr<BrastelFiscalDriver>(const FiscalPortSettings&)>;
void registerBrastelFiscalDriver(int model, BrastelDriverFactory factory);

// The nine fiscal operations of the workstation's fiscal printer, described by its
// options F_MODEL, F_COM_NUM, F_BR, F_HEADER and F_FOOTER. Each reads the model, makes
// its driver, runs one command and frees the driver. A model of no device (0, 8 ...)
// does nothing; a model whose driver is not built here is logged as not supported.
class TFiscalOperations {
public:
    TFiscalOperations(fbsql::Connection& db, std::int64_t wsId);

    int GetFiscalModel();
    // F_COM_NUM; 0 raises UFBException "fiscalportzero".
    int GetFiscalPort();

    bool PrintZeroCheck();
    bool PrintDayReport();
    bool PrintDayClrReport();
    bool PrintArtReport();
    bool PrintFiscalCopy();
    bool MakeAvans(double sum);
    bool MakeIncass(double sum);
    bool PrintPeriodicReport(const QDate& from, const QDate& to);
    bool PrintPeriodicRepShort(const QDate& from, const QDate& to);

private:
    int option(const char* name);
    // Money in (true) or out on the model's own command.
    bool serviceMoney(double sum, bool in);
    // The driver of the model, made with its settings; nothing for no device.
    std::unique_ptr<BrastelFiscalDriver> driver(int model, bool needsPort = true);
    // Logs a failed MINI-FP6 / MINI-FP command with the driver's error text.
    bool logged(int model, bool ok, const QString& failText, const BrastelFiscalDriver& d);

    fbsql::Connection& m_db;
    std::int64_t m_wsId;
};

} // namespace brastel
