#pragma once
// The Exellio FPU-550 through its newer COM driver (FISCAL_TYPE 10): every call gives a
// result code, and any code other than 0 stops the operation with the printer's own error
// text. The class owns the object, opens and closes the port, checks the codes and writes
// the driver log (the operator password shown as six asterisks); one procedure per fiscal
// operation creates it, opens the port, works and closes the port.
#include "common/dataset/query.h"
#include "common/fiscal_link/exellio_new_automation.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_transaction.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

class EExellioNewError : public std::runtime_error {
public:
    explicit EExellioNewError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The operator password every receipt, report and article call carries (six digits).
void setExellioNewPassword(const QString& password);

class TExellioFPU550New {
public:
    TExellioFPU550New();
    ~TExellioFPU550New();
    TExellioFPU550New(const TExellioFPU550New&) = delete;
    TExellioFPU550New& operator=(const TExellioFPU550New&) = delete;

    void Log(const QString& LogStr) const;
    void OpenPort(int ComPort, int BaudRate);
    void ClosePort();
    // True for code 0; any other code raises the printer's error text.
    bool CheckError(int FiscalResultCode);
    // Closes a non-fiscal receipt left open; nothing in it stops the caller.
    void CheckStatusBit();

    IFiscalPrinter& FP() { return *FFP; }

private:
    std::unique_ptr<IFiscalPrinter> FFP;
    bool FLog = false;
};

bool ExellioNewPrintCheck(dataset::Query& lines, Money& ChangeSum, double discount, double cash, double card,
                          double credit, std::int64_t deviceId, const TTerminalTransaction* TerminalPayInfo);
bool ExellioNewReturnCheck(int ComPort, int BaudRate, dataset::Query& lines, std::int64_t deviceId,
                           double BonusDiscCsum);
// The hotel receipt of a hotel cheque's lines (the accommodation article and the bank
// part are not used); true when the last code was 0.
bool ExellioNewPrintHotelCheck(int ComPort, const QString& accommodationArticle, dataset::Query& lines, double cash,
                               double card, double bank, double credit, fbsql::Transaction* tr,
                               std::int64_t deviceId);
void ExellioNewIndicate(int ComPort, int BaudRate, const QString& text);
bool ExellioNewNullCheck(int ComPort, int BaudRate);
bool ExellioNewPeriodicReportShort(int ComPort, int BaudRate, const QDate& from, const QDate& to);
bool ExellioNewPeriodicReport(int ComPort, int BaudRate, const QDate& from, const QDate& to);
bool ExellioNewCashInOut(int ComPort, int BaudRate, double sum);
bool ExellioNewCopyCheck(int ComPort, int BaudRate);
bool ExellioNewArtReport(int ComPort, int BaudRate);
bool ExellioNewXReport(int ComPort, int BaudRate);
bool ExellioNewZReport(int ComPort, int BaudRate);
bool ExellioNewVoidCheck(int ComPort, int BaudRate);

} // namespace tarvik::fiscal
