#pragma once
// The MINI-FP6 (FISCAL_TYPE 1) through its automation server: a thin wrapper that adds
// the port number to every call, the cheque procedure and the zero cheque.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "common/fiscal_link/mini_fp6_automation.h"
#include "common/fiscal_link/mini_fp6_errors.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace tarvik::fiscal {

struct TFiscalParams;

class TMiniFP6 {
public:
    // No server for a port outside 1-8: every call then fails.
    explicit TMiniFP6(const TFiscalParams& device);
    ~TMiniFP6();
    TMiniFP6(const TMiniFP6&) = delete;
    TMiniFP6& operator=(const TMiniFP6&) = delete;

    bool Sale(const QString& Code, const QString& name, double Quantity, double Price, std::int32_t TaxGroup,
              bool Show);
    bool Disburse(const QString& Code, const QString& name, double Quantity, double Price, std::int32_t TaxGroup,
                  bool Show);
    bool Pay(double Sum, std::int32_t Kind, double& Remainder);
    void Comment(const QString& msg);
    bool DiscountMarkUp(double Value, const QString& Comment, bool ApplyToPosition);
    bool Avans(double Sum);
    bool Incass(double Sum);
    bool DayReport();
    bool DayClrReport();
    bool ArtReport();
    bool PeriodicReport(const QDate& Date_from, const QDate& Date_to);
    bool PeriodicRepShort(const QDate& Date_from, const QDate& Date_to);
    void PrintCopy();
    bool VoidCheck();
    bool OpenBox();
    void Indicator(const QString& s);
    std::int32_t LastError();
    // Whether the last call's answer was lost or garbled.
    bool answerUnknown() { return sfp().answerUnknown(); }
    // Whether the last LastError came from the printer itself.
    bool lastErrorRead() { return sfp().lastErrRead(); }
    QString ErrorMsg();
    bool Return(dataset::Query& ds, std::uint8_t PayType, std::int64_t DeviceID);
    bool PrintNullCheque() { return true; }

    std::int32_t ComPort = 0;

private:
    // The return's calls; `payLost` tells a failed payment whose answer was lost.
    bool returnCheque(dataset::Query& ds, std::uint8_t PayType, std::int64_t DeviceID, bool& payLost);
    IMiniFP6Automation& sfp();
    std::unique_ptr<IMiniFP6Automation> SFP;
};

using MiniFP6Factory = std::function<std::unique_ptr<IMiniFP6Automation>(const TFiscalParams& device)>;
void setMiniFP6Factory(MiniFP6Factory factory);

bool MiniFP6PrintCheck(dataset::Query& Lines, const QString& Descr, Money& ChangeSum, double DiscSum, double Cash,
                       double Card, double Bank, double Credit, std::int64_t CheckID, double Bonus,
                       std::int64_t DeviceID, bool FitnessCheck);
void MiniFP6PrintZeroCheck(std::int64_t DeviceID, const QString& Text);

} // namespace tarvik::fiscal
