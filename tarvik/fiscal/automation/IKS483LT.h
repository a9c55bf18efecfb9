#pragma once
// The IKS-483LT (FISCAL_TYPE 5) through its COM object: one procedure per operation, each
// creating the object, opening the port with FPInit, working and closing with FPClose.
// Quantities go in thousandths, prices and sums in kopecks, tax groups from 0 (the
// program's group less one). Only the connection is checked: a port that does not open is
// told to the operator; errors of the object raise.
#include "common/dataset/query.h"
#include "common/money/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

// The tax group of the lines' current row, with its fiscal subdivision and additional group.
using TaxGroupFunction = std::function<int(dataset::Query& lines, QVariant& subdivision, int& additionalGroup)>;

bool IKSPrintCheck(int PortNumber, unsigned BaudRate, dataset::Query& lines, const TaxGroupFunction& taxGroup,
                   double cash, double card, double bank, double credit, double discount, const QString& header,
                   const QString& footer, bool note, std::int64_t deviceId, Money& ChangeSum);
bool IKSReturnCheck(int PortNumber, unsigned BaudRate, dataset::Query& lines, const TaxGroupFunction& taxGroup,
                    bool HotelCheck, fbsql::Transaction* tr, const QString& header, const QString& footer,
                    std::int64_t deviceId, double BonusDiscCsum);
bool IKSIndicate(int PortNumber, unsigned BaudRate, const QString& text);
bool IKSNullCheck(int PortNumber, unsigned BaudRate, const QString& comment);
void IKSXReport(int PortNumber, unsigned BaudRate);
void IKSZReport(int PortNumber, unsigned BaudRate);
void IKSArtReport(int PortNumber, unsigned BaudRate);
void IKSPeriodicReport(int PortNumber, unsigned BaudRate, const QDate& from, const QDate& to);
void IKSPeriodicReportShort(int PortNumber, unsigned BaudRate, const QDate& from, const QDate& to);
// A positive sum is a cash in, a negative one a cash out.
bool IKSCashInOut(int PortNumber, unsigned BaudRate, double sum);
void IKSVoidCheck(int PortNumber, unsigned BaudRate);
void IKSCopyCheck(int PortNumber, unsigned BaudRate);

} // namespace tarvik::fiscal
