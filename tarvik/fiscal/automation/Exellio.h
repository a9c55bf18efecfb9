#pragma once
// The Exellio FPU-550 (FISCAL_TYPE 4) through its COM server: one procedure per
// operation, each opening the port, running its commands and closing it. The printer
// keeps a table of articles that the cheque programs as it goes.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "common/fiscal_link/exellio_automation.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace tarvik::fiscal {

// The operator password every command sends (six digits).
void setExellioPassword(const QString& password);
// The server object of each procedure (an empty function restores ours).
void setExellioFactory(std::function<std::unique_ptr<IDatecs>()> factory);

bool ExellioPrintCheck(dataset::Query& Lines, const QString& Descr, Money& ChangeSum, double DiscSum, double Cash,
                       double Card, double Credit, std::int64_t CheckID, double Bonus, std::int64_t DeviceID);
bool ExellioReturnCheck(std::uint8_t PortNumber, int Speed, dataset::Query& Lines, double BonusDiscCsum,
                        std::int64_t DeviceID, bool HotelCheck);
void ExellioXReport(std::uint8_t PortNumber, int Speed);
void ExellioZReport(std::uint8_t PortNumber, int Speed);
void ExellioArtReport(std::uint8_t PortNumber, int Speed);
void ExellioPeriodicReport(std::uint8_t PortNumber, int Speed, const QDate& Date_from, const QDate& Date_to);
void ExellioPeriodicRepShort(std::uint8_t PortNumber, int Speed, const QDate& Date_from, const QDate& Date_to);
bool ExellioInOut(std::uint8_t PortNumber, int Speed, double Sum);
void ExellioPrintCopy(std::uint8_t PortNumber, int Speed);
void ExellioVoidCheck(std::uint8_t PortNumber, int Speed);
void ExellioPrintZeroCheck(std::uint8_t PortNumber, int Speed);
void ExellioIndicate(std::uint8_t PortNumber, int Speed, const QString& Text);
// One line of a hotel cheque as a receipt of its own: a sale, or a return for a refund
// (a negative sum); the article programmed at |sum| when the printer does not know it; the
// discount on the subtotal; paid cash, credit, card with the amounts above 0 (cash 0 when
// none is).
void ExellioPrintHotelLine(std::uint8_t PortNumber, int Speed, int Article, int TaxGroup, const QString& Name,
                           double Sum, double Discount, double Cash, double Card, double Credit);
// The line's fiscal group from its price-list group (0 when none) and its subdivision.
int ExellioGetFiscalGroup(dataset::Query& lines, QVariant& subdivision);

} // namespace tarvik::fiscal
