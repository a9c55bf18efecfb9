#pragma once
// The MINI-FP01 (FISCAL_TYPE 2), driven through its automation server: the printer's
// procedures by name through ExecProcFP, sales, payments, discounts, cash and the
// customer display through members of their own.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "common/fiscal_link/mini_fp01_automation.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace tarvik::fiscal {

struct TFiscalParams;

class TMiniFP01 {
public:
    // Raises the text of "minifp01err" when the printer is not found.
    TMiniFP01(const TFiscalParams& device);
    ~TMiniFP01();
    TMiniFP01(const TMiniFP01&) = delete;
    TMiniFP01& operator=(const TMiniFP01&) = delete;

    bool Sale(const QString& Code, const QString& name, double Quantity, double Price, std::int32_t TaxGroup,
              bool Show);
    bool Pay(double Sum, std::int32_t Kind, double& Remainder);
    bool DiscountMarkUp(double Value, const QString& Comment);
    void BegCheck();
    bool EndCheck();
    // EndCheck whose lost answer is settled by the printer's state: a shift start that
    // finds no cheque open means the cheque was closed; one still open is annulled and
    // the close failed. Raises ReceiptOutcomeUnknown when the printer cannot be asked.
    bool EndCheckSettled();
    // Whether the printer holds an open cheque (a shift start answers 254); raises
    // ReceiptOutcomeUnknown when it does not answer.
    bool ChequeOpen();
    bool VoidCheck();
    void Comment(const QString& Comment);
    bool InOut(double Sum);
    bool DayReport();
    bool DayClrReport();
    bool ArtReport();
    bool PeriodicReport(const QDate& date_from, const QDate& date_to);
    bool PeriodicRepShort(const QDate& date_from, const QDate& date_to);
    bool PrintCopy();
    void PrintNullCheque(const QString& msg);
    void Indicator(const QString& s);
    QString ErrorMsg();
    void Log(const QString& MsgStr) const;
    // The server itself, for the dispatcher's own calls.
    IMiniFP01Automation& server() { return *SFP; }

    // The printer's passwords: the cashier's (one character) for sales, cash and the
    // display, the report password (six digits) for reports.
    static void setPasswords(const QString& cashier, const QString& report);

private:
    bool reportLogin();
    bool exec(const QString& procedure, int count = 0, const QString& params = QString());

    std::int32_t ComPort = 0;
    std::unique_ptr<IMiniFP01Automation> SFP;
    bool FLogOperations = false;
};

// The server is made for a device row; tests and other bridges put their own in place
// (an empty function restores ours).
using MiniFP01Factory = std::function<std::unique_ptr<IMiniFP01Automation>(const TFiscalParams& device)>;
void setMiniFP01Factory(MiniFP01Factory factory);

bool MiniFP01PrintCheck(dataset::Query& Lines, const QString& Descr, Money& ChangeSum, double DiscSum, double Cash,
                        double Card, double Credit, std::int64_t CheckID, double Bonus, std::int64_t DeviceID,
                        bool FitnessCheck);
// Errors of the return are raised to the caller, which shows "fp01cantreturn"; a refused
// discount, pay or close is shown with its own key and ends the return with false.
bool MiniFP01ReturnCheck(dataset::Query& Lines, bool HotelCheck, bool FitnessCheck, double BonusDiscCsum,
                         std::int64_t DeviceID);
void MiniFP01PrintZeroCheck(std::int64_t DeviceID, const QString& Text);
void MiniFP01Indicate(std::int64_t DeviceID, const QString& Text);

} // namespace tarvik::fiscal
