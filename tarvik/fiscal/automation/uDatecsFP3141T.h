#pragma once
// The Datecs FP-3141T (FISCAL_TYPE 7) through its COM object: one procedure per operation,
// each opening the port, working and closing it. The cheque print keeps the printer's head
// and foot lines in step with the device row's HEADER and FOOTER ("|" between lines).
// Values go as currency units; errors of the object raise.
#include "common/dataset/query.h"
#include "common/money/money.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace tarvik::fiscal {

bool DatecsPrintCheck(dataset::Query& lines, Money& ChangeSum, double discount, double cash, double card, double credit,
                      std::int64_t deviceId);
bool DatecsReturnCheck(int PortNumber, int Speed, dataset::Query& lines, std::int64_t deviceId, double BonusDiscCsum);
void DatecsIndicate(int PortNumber, int Speed, const QString& text);
void DatecsNullCheck(int PortNumber, int Speed);
void DatecsVoidCheck(int PortNumber, int Speed);
void DatecsZReport(int PortNumber, int Speed);
void DatecsXReport(int PortNumber, int Speed);
void DatecsArtReport(int PortNumber, int Speed);
void DatecsPeriodicReport(int PortNumber, int Speed, const QDate& from, const QDate& to);
void DatecsPeriodicReportShort(int PortNumber, int Speed, const QDate& from, const QDate& to);
bool DatecsCashInOut(int PortNumber, int Speed, double sum);
// The printer has no copy command: nothing is done.
void DatecsCopyCheck(int PortNumber, int Speed);

} // namespace tarvik::fiscal
