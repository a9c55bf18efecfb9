#pragma once
// The universal fiscal driver (FISCAL_TYPE 11) and the CheckBox fiscal service (16): one
// driver over the outside automation servers "ArtSoft.FiscalPrinter" and
// "CheckBox.FiscalPrinter", which are asked the same members by name. Each class function
// makes one driver object from the device row, opens the connection, does one operation,
// closes and frees it. A member that returns false is followed by the error check, which
// raises the server's codes and texts. In fiscal test mode no server call is made; the log
// still shows every call.
#include "common/dataset/query.h"
#include "common/fiscal_link/universal_automation.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_transaction.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

enum class TCheckType { ctCheck = 0, ctReturn = 1 };

class EUniversalFiscalError : public std::runtime_error {
public:
    explicit EUniversalFiscalError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class TArtSoftUniversalFiscalDriver {
public:
    TArtSoftUniversalFiscalDriver(dataset::Query& QrOptions, bool IsCheckbox);
    ~TArtSoftUniversalFiscalDriver();
    TArtSoftUniversalFiscalDriver(const TArtSoftUniversalFiscalDriver&) = delete;
    TArtSoftUniversalFiscalDriver& operator=(const TArtSoftUniversalFiscalDriver&) = delete;

    void Open();
    void Close();

    void OpenCheck(TCheckType CheckType, const QString& EmployeeCodeName);
    void PrintComment(const QString& CommentStr);
    void SaleGood(const QString& GoodName, double GoodPrice, double Cnt, int Tax, double SumDiscount,
                  double PercentDiscount, const QVariant& OnlyGoodName);
    void SetBarcode(const QVariant& Barcode, bool IsCheckbox);
    void SetExcises(const QVariant& CheckDetailId, bool IsCheckbox, fbsql::Transaction* WorkTr);
    void SetUKTZED(const QVariant& UKTZED, bool IsCheckbox);
    void ApplyCheckSale(double SaleSum);
    void PayCheck(double PaySum, int PayType, bool IsCheckbox, TTerminalTransaction* TerminalPayInfo);
    void CloseCheck();
    void RefuseCheck();

    void CopyCheck();
    void ZeroCheck();
    void InOutSum(double Sum);
    bool ExecuteOpenShift();
    void ReportX();
    void ReportZ();
    void ReportArticule();
    void ReportShortByDate(const QDate& DateFrom, const QDate& DateTo);
    void ReportFullByDate(const QDate& DateFrom, const QDate& DateTo);
    void Indicate(const QString& S);

    QString CheckError(int& ErrorCode, int& ErrorCodeEx, bool RaiseError);
    Money FiscalCash();
    int GetLastReceiptNum();

    // --- the dispatcher's entries ---
    static bool PrintCheck(dataset::Query& ds, double DiscSum, double cash, double card, double credit, double bank,
                           double cert, bool IsCheckbox, std::int64_t CheckID, const QString& descr, double Bonuses,
                           std::int64_t DeviceID, const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum,
                           bool FitnessCheck);
    static bool PrintReturnCheck(dataset::Query& ds, Money BonusDiscCsum, std::uint8_t PayType, bool IsCheckbox,
                                 std::int64_t DeviceID, bool HotelCheck, bool FitnessCheck, fbsql::Transaction* WorkTr);
    // The hotel receipt of a hotel cheque's lines (Z$JOR_HT_CHECKS_DT_S_F_A rows).
    static bool PrintHTCheck(const QString& fisc_code_accom, dataset::Query& ds, double cash, double card, double bank,
                             double credit, fbsql::Transaction* _tr, bool IsCheckbox, std::int64_t DeviceID);
    static bool PrintReportX(dataset::Query& QrOptions, bool IsCheckbox);
    static bool PrintReportZ(dataset::Query& QrOptions, bool IsCheckbox);
    static bool PrintArticule(dataset::Query& QrOptions, bool IsCheckbox);
    static bool PrintCopyCheck(dataset::Query& QrOptions, bool IsCheckbox);
    static bool PrintFullByDate(const QDate& DateFrom, const QDate& DateTo, dataset::Query& QrOptions, bool IsCheckbox);
    static bool PrintShortByDate(const QDate& DateFrom, const QDate& DateTo, dataset::Query& QrOptions,
                                 bool IsCheckbox);
    static bool PrintInOutSum(double Sum, bool IsCheckbox, dataset::Query& QrOptions);
    static bool PrintRefuseCheck(bool IsCheckbox, dataset::Query& QrOptions);
    static bool PrintZeroCheck(dataset::Query& QrOptions, bool IsCheckbox);
    static bool IndicateStr(const QString& IndicateStr, dataset::Query& QrOptions, bool IsCheckbox);
    static bool OpenShift(dataset::Query& QrOptions, bool IsCheckbox);

private:
    void Log(const QString& text) const;
    static QString DateToStrDDMMYY(const QDate& d);
    // Logs the call, makes it outside test mode and, for a member that reports success,
    // keeps its result and logs it after `resultLog` when one is given.
    bool Call(const QString& logText, const char* member, const QStringList& args, bool setsResult = true,
              const char* resultLog = nullptr);
    void Check();
    // After a failure inside a receipt begun when the device's last receipt number was
    // `lastNum`: true when the number grew, the receipt being on the tape. Otherwise a
    // receipt is made sure to be open (the device refuses a second one) and voided, so
    // that none is left half done and no earlier one is taken back. Raises
    // ReceiptOutcomeUnknown when the number cannot be read.
    bool SettleFailedReceipt(int lastNum, TCheckType type);
    // Inside the handler of a receipt's failure: settles a receipt begun as above and
    // closes the port; true when the receipt is on the tape (logged when logPrinted),
    // else the failure (or ReceiptOutcomeUnknown) goes on to the caller.
    bool SettleAfterFailure(bool begun, int lastNum, TCheckType type, bool logPrinted);

    std::unique_ptr<IUniversalFiscalPrinter> FFiscal;
    int FFiscalType = 0;
    bool FLastResult = true;
    std::uint8_t FComPort = 0;
    int FComSpeed = 0;
    QString FTCP_IP;
    int FPort = 0;
    bool FLog = false;
    int FConnectType = 0;
    int FBankPayId = 0;
    int FCertPayId = 0;
    bool FIsCheckbox = false;
    QString FName;
    bool FTest = false;
};

} // namespace tarvik::fiscal
