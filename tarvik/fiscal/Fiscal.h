#pragma once
// The fiscal dispatcher: one routine per fiscal operation. Each loads the device row,
// chooses the driver by FISCAL_TYPE and runs the operation; results are Booleans and
// failures are shown to the operator.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>

class QThread;
class QWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

// --- cheque printing ---

// Registers a paid cheque on every fiscal device its lines belong to, one receipt per
// (responsibility centre, device); the box holds a check box per device of the
// workstation and an unchecked device is not printed. True when the cheque may close.
bool FiscalPrintCheck(const QString& Descr, const QWidget* deviceChecks, std::int64_t CheckID, Money& ChangeSum);

// The pay parts of a centre's receipt, and whether it may be printed. The sums are
// overwritten; messageShown tells a refusal with a message from one without.
bool CheckCentreFiscalPayments(bool& messageShown, Money& bank, Money& cash, std::int64_t CheckID, Money& card,
                               Money& credit, Money& certificates, const QVariant& centre);

bool PrintChequeOnDevice(dataset::Query& lines, const QString& Descr, const TTerminalTransaction* TerminalPayInfo,
                         Money DiscSum, Money cash, Money card, Money bank, Money credit, Money certificates,
                         std::int64_t CheckID, Money bonus, std::int64_t DeviceID, Money& ChangeSum, bool FitnessCheck);

// Marks the printed lines: CAN_EDIT bracket, IS_NONAME 1, FISCAL_GROUP and the tax
// group's subdivision. Raises on the first database error.
void MarkChequeLinesFiscal(dataset::Query& lines, fbsql::Transaction* tr);

// The text field of every row whose integer field is 0, joined by CR LF.
void ListRowsWithZeroField(dataset::Query& q, const QString& intField, const QString& textField, QString& out);

// The discount handed to the devices: minus the receipt's discount and bonus, rounded to
// two places, ties to even.
Money ReceiptDiscSum(Money discSumm, Money bonus);
// What the pay parts leave of the fiscal sum, rounded to two places and never negative.
Money ReceiptCredit(Money fiscalSum, Money cash, Money card, Money bank, Money bonus, Money certificates);

// --- returns ---

bool FiscalReturnCheck(std::uint8_t PayType, fbsql::Transaction* WorkTr, std::int64_t CheckID, Money OldCheckSum,
                       Money BonusPayment, std::int64_t SoldCheckID);
bool ReturnChequeOnDevice(dataset::Query& lines, std::uint8_t PayType, fbsql::Transaction* WorkTr, Money BonusDiscCsum,
                          std::int64_t CheckID, std::int64_t DeviceID, bool HotelCheck, bool FitnessCheck,
                          const TTerminalTransaction* TerminalPayInfo);

// --- reports, shift and service operations ---

bool FiscalXReport(std::int64_t DeviceID);
bool FiscalZReport(std::int64_t DeviceID);
bool FiscalArticleReport(std::int64_t DeviceID);
bool FiscalPeriodicReport(const QDate& from, const QDate& to, std::int64_t DeviceID);
bool FiscalPeriodicReportShort(const QDate& from, const QDate& to, std::int64_t DeviceID);
bool FiscalCashIn(Money sum, std::int64_t DeviceID);
bool FiscalCashOut(Money sum, std::int64_t DeviceID);
bool FiscalPrintCopy(std::int64_t DeviceID);
bool FiscalVoidCheck(std::int64_t DeviceID);
bool FiscalZeroCheck(std::int64_t DeviceID);
bool FiscalOpenShift(bool& applied, std::int64_t DeviceID);
// The customer display's text; a display that failed is left alone for half a minute.
bool FiscalIndicate(const QString& text, QThread* workThread, std::int64_t DeviceID);
bool FiscalBlockingTime(std::int64_t DeviceID);
bool FiscalControlStrip(std::int64_t DeviceID);
bool FiscalZeroZReport(std::int64_t DeviceID);
bool FiscalPrintCashDocument(int payKind, std::int64_t documentId, Money sum, std::int64_t DeviceID);

} // namespace tarvik::fiscal
