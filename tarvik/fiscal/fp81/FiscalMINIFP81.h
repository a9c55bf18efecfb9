#pragma once
// The driver of the MINI-FP81 family (MINI-FP81, MINI-FP54, Viking P-10, Viking P-20):
// builds the device's text commands, opens and closes the connection, keeps the error
// codes of failed commands and turns them into readable text. One object serves one
// operation or one cheque.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"
#include "common/fiscal_link/ecr_automation.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QThread;

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

class TMiniFP81 {
public:
    // A new driver for the device; the port and the connection come from its row
    // (ComPortNum is not used). FPType is FISCAL_TYPE - 8.
    static std::unique_ptr<TMiniFP81> GetFP(std::int32_t ComPortNum, std::uint8_t FPType, std::int64_t DeviceID);

    TMiniFP81(std::uint8_t FPType, std::int64_t DeviceID);
    ~TMiniFP81();
    TMiniFP81(const TMiniFP81&) = delete;
    TMiniFP81& operator=(const TMiniFP81&) = delete;

    bool OpenPort(QThread* WorkThread = nullptr);
    bool ClosePort();
    bool AddCashier();
    bool OpenRecepient(int TypeRecept);
    bool AddGood(const QString& Code, double Price, const QString& GoodName, std::int32_t TaxGroup,
                 std::int64_t Barcode, QThread* WorkThread = nullptr);
    bool AddGood(std::int64_t Code, double Price, const QString& GoodName, std::int32_t TaxGroup, std::int64_t Barcode,
                 QThread* WorkThread = nullptr);
    bool Sale(const QString& Code, double Quantity, double Price);
    bool Sale(std::int64_t Code, double Quantity, double Price);
    bool DiscountMarkUp(double Value, const QString& Comment, bool ApplyToPosition);
    bool Pay(std::uint8_t PayType, std::uint8_t Kind, double Sum, const TTerminalTransaction* TerminalPayInfo);
    bool PrintExcise(const QString& Code);
    bool Comment(const QString& msg);
    bool GetCurrentCheckSum(double& CheckSum);
    bool GetCurrentCashInCass(double& Cash);

    bool DayReport();
    bool DayClrReport();
    bool ArtReport();
    bool PeriodicReport(const QDate& date_from, const QDate& date_to);
    bool PeriodicRepShort(const QDate& date_from, const QDate& date_to);
    bool Avans(double Sum);
    bool Incass(double Sum);
    bool ZeroCheck();
    bool PrintNullCheque();
    bool PrintCopy();
    bool VoidCheck();
    bool BlockingTime();
    bool ControlStrip();
    bool Indicator(const QString& s, QThread* WorkThread = nullptr);
    bool DeleteAllGoods();
    bool SetCutter();
    bool CutPaper();

    // The return receipt of the lines (Part of the cheque printing of this family).
    bool Return(dataset::Query& ds, Money BonusDiscCsum, std::uint8_t PayType, std::int64_t DeviceID, bool HotelCheck,
                bool FitnessCheck, std::int64_t CheckID, fbsql::Transaction* WorkTr,
                const TTerminalTransaction* TerminalPayInfo);

    void ClearErrors() { FErrors.clear(); }
    // The text of every recorded error, each followed by CR LF.
    QString ErrorMsg() const;
    const QStringList& errors() const { return FErrors; }
    // The result of the last command SendStr sent.
    bool lastResult() const { return m_lastResult; }
    bool portOpened() const { return FPortOpened; }

    // "###############0." and the decimals: prices and sums 2, quantities 3, with the
    // workstation's decimal separator.
    static QString FormatAmount(int decimals, double value);
    // The sum of a cash in or out: the shortest decimal form with the workstation's
    // decimal separator, no group separator.
    static QString CashSumText(double Sum);
    // A text from data as one argument: every ";" written as "\;".
    static QString EscapeArg(const QString& text);
    // The error text of one recorded entry, and of a list of them.
    static QString ErrorText(const QString& entry);
    static QString ErrorMsgOf(const QStringList& entries);
    // The number in a status result ("<2 chars><number>;..."), as a value in currency
    // units; false when there is none.
    static bool ParseStatusNumber(const QString& result, double& value);

private:
    // What a command whose answer was lost did on the device, judged by its subtotal.
    enum class Lost { NotJudged, Taken, NotTaken, Unknown };
    Lost judgeLost(const QString& command, QThread* WorkThread);
    // The number of a status command ("show_subtotal", "get_cashbox_sum") in kopecks.
    // `refused` (when given) tells whether the device answered it with an error of its own.
    std::optional<std::int64_t> statusKopecks(const QString& word, QThread* WorkThread = nullptr,
                                              bool* refused = nullptr);
    // Cash in (out false) or out of the drawer.
    bool cashInOut(bool out, double Sum);
    // The unpaid rest of the open receipt in kopecks after the command, as the device
    // counts it; nothing when the command does not change it or no receipt is followed.
    std::optional<std::int64_t> restAfter(const QString& command) const;
    void followReceipt(const QString& command);
    bool SendStr(const QString& command, QThread* WorkThread = nullptr);
    bool SendStrIgnore(const QString& command, QThread* WorkThread = nullptr);
    bool readStatus(const QString& command, const QString& logName, double& value);
    bool periodic(int report, const QDate& from, const QDate& to);
    bool begin(bool cashier);
    bool closeIfDevice();
    void SaveLogStr(const QString& logStr, QThread* WorkThread = nullptr);
    void FlushLogStr();
    QString masked(const QString& command) const;
    bool tcp() const { return FConnectType == 1 && FFPType < 4; }
    bool cutter() const { return FFPType != 1 && FFPType != 4; }

    std::unique_ptr<IEcrAutomation> FFP;
    QStringList FErrors;
    std::uint8_t FFPType;
    bool FPortOpened = false;
    QDateTime FLastCommandTime;
    QString FLogStr;
    bool FIsFiscalConnected = false;
    std::uint8_t FConnectType = 0;
    std::int32_t FComPort = 0;
    QString FTcpIp;
    QString FPort;
    QString FPass;
    std::int64_t FDeviceID;
    bool FLogOperations = false;
    QString FReportPass = QStringLiteral("29584");
    QString FPeriodicPass = QStringLiteral("90427");
    bool m_lastResult = true;
    int m_reconnects = 0;
    // The unpaid rest of the open receipt in kopecks, followed from the commands the
    // device took, so that a command whose answer was lost is sent again only when the
    // device did not take it.
    std::optional<std::int64_t> m_receiptRest;
    // The drawer in kopecks before a cash in or out, while it is sent.
    std::optional<std::int64_t> m_drawerBefore;

    friend bool MiniFP81PrintCheck(std::uint8_t, dataset::Query&, const QString&, double, double, double, double,
                                   double, std::int64_t, double, std::int64_t, const TTerminalTransaction*, Money&,
                                   bool);
};

// The sale receipt of a cheque's fiscal lines on one device of the family. Raises on
// every failure; a normal end answers the last device command's result.
bool MiniFP81PrintCheck(std::uint8_t FiscalType, dataset::Query& ds, const QString& Descr, double Discount, double Cash,
                        double Card, double Credit, double Bank, std::int64_t CheckID, double Bonuses,
                        std::int64_t DeviceID, const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum,
                        bool FitnessCheck);

} // namespace tarvik::fiscal
