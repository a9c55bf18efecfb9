#pragma once
// The EMAR Tempo 3 (FISCAL_TYPE 14) and the Posnet XL2 Online (17) over a serial port:
// the driver builds the printers' escape frames itself and, after every frame, reads the
// error number of the printer's answer. Each class function opens the port twice: once
// to put the printer into error-reporting mode, once for the operation. Failures end in
// the "Fp error" dialog and a false result; nothing is raised to the caller.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/core/com_port.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace tarvik::fiscal {

class TEmarTempo3 {
public:
    // Opens the port at the speed of the code (1 4800, 3 19200, 4 38400, 5 57600, 6 115200,
    // any other 9600), no parity; raises the port's error when it cannot be opened.
    TEmarTempo3(std::uint32_t ComPort, std::uint8_t ComSpeed);
    virtual ~TEmarTempo3();
    TEmarTempo3(const TEmarTempo3&) = delete;
    TEmarTempo3& operator=(const TEmarTempo3&) = delete;

    static int BaudOfSpeedCode(int code);

    static bool PrintCheck(std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card, double Bank,
                           double Credit, double Discount, std::int64_t DeviceID, Money& ChangeSum);
    static bool PeriodicReport(const QDate& DateFrom, const QDate& DateTo, bool Full, int ComNum, int Br);
    static bool DayReport(int ComPort, int BaudRate);
    static bool Incass(double Sum, int ComNum, std::uint8_t BaudRate);
    static bool Avans(double Sum, int ComNum, std::uint8_t BaudRate);
    static bool Void(int ComPort, int BaudRate);

    // How long one empty read waits before the next, and how many empty reads make a
    // series before the operator is asked whether to wait on.
    static constexpr std::chrono::milliseconds kAttemptPause{200};
    static constexpr int kAttempts = 51;
    // The pause between empty reads (kAttemptPause unless set; tests of silent printers
    // shorten it).
    static void setAttemptPause(std::chrono::milliseconds pause);

protected:
    // The buyer tax number frame of the model.
    virtual QByteArray BuyerTaxNumberFrame(const QString& taxNumber) const;

    // The class functions of either model: a driver object of the model per port opening.
    static std::unique_ptr<TEmarTempo3> Make(bool posnet, std::uint32_t ComPort, std::uint8_t ComSpeed);
    static bool PrintCheckAs(bool posnet, std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card,
                             double Bank, double Credit, std::int64_t DeviceID, Money& ChangeSum);
    static bool ServiceAs(bool posnet, int ComPort, int Speed, bool askStatus,
                          const std::function<void(TEmarTempo3&)>& command);
    static bool DayReportAs(bool posnet, int ComPort, int Speed);
    static bool PeriodicReportAs(bool posnet, const QDate& from, const QDate& to, bool full, int ComPort, int Speed);
    static bool CashAs(bool posnet, bool in, double sum, int ComPort, int Speed);
    static bool VoidAs(bool posnet, int ComPort, int Speed);

    void CheckFPState(bool SendRequest);
    void SetErrorMode();
    void StartTransaction();
    void SendBuyerTaxNumber(std::int64_t chequeId);
    void AddGood(std::uint8_t lineNumber, const QString& name, double discount, double price, std::uint8_t taxGroup,
                 double quantity);
    void CloseTransaction(Money& ChangeSum, double Total, double Cash, double Card, double Bank, double Credit);
    void CancelTransaction();
    // After a transaction end that was not answered whole: whether the receipt is on the
    // tape. A new transaction start tells: refused as out of place (2), the old one is
    // still open and is cancelled (false); done, nothing was open, so the end printed,
    // and the new start is cancelled (true). Raises ReceiptOutcomeUnknown when the
    // printer does not say.
    bool TransactionEnded();
    void Send(const char* label, const QByteArray& frame);

private:
    std::unique_ptr<devices::TComPort> FComPort;
};

class TPosnetXL2Online : public TEmarTempo3 {
public:
    using TEmarTempo3::TEmarTempo3;

    static bool PrintCheck(std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card, double Bank,
                           double Credit, double Discount, std::int64_t DeviceID, Money& ChangeSum);
    static bool PeriodicReport(const QDate& DateFrom, const QDate& DateTo, bool Full, int ComNum, int Br);
    static bool DayReport(int ComPort, int BaudRate);
    static bool Incass(double Sum, int ComNum, std::uint8_t BaudRate);
    static bool Avans(double Sum, int ComNum, std::uint8_t BaudRate);
    static bool Void(int ComPort, int BaudRate);

protected:
    QByteArray BuyerTaxNumberFrame(const QString& taxNumber) const override;
};

// The frame's three event-viewer texts under its label.
void LogSentBytes(const QString& label, const QByteArray& frame);

} // namespace tarvik::fiscal
