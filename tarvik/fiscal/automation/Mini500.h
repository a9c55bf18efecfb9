#pragma once
// The Mini500 (FISCAL_TYPE 6) through its automation server: every operation connects
// with the four settings slots of the device (Mini500Settings), does its work and
// disconnects.
#include "common/dataset/query.h"
#include "common/fiscal_link/mini500_automation.h"
#include "common/money/money.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

void Mini500SetParam(int slot, const QString& value);
// The slots; a missing port, cash register number or user raises "Com port 0!",
// "Cash num 0!" or "User not defined!"; a missing password reads 0.
QString Mini500GetComPort();
QString Mini500GetCashNumber();
int Mini500GetUser();
int Mini500GetPassword();

// The server object of each operation (an empty function restores ours).
void setMini500Factory(std::function<std::unique_ptr<IEQLProcedure>()> factory);

// Lines: the cheque's own query of Mini500PrintChequeLines; its rows are written back in
// `tr`.
void Mini500PrintCheck(dataset::Query& Lines, fbsql::Transaction& tr, Money& ChangeSum, double Cash, double Card,
                       double Credit, std::int64_t DeviceID);
void Mini500ReturnCheck(dataset::Query& Lines, fbsql::Transaction& tr, std::int64_t DeviceID);
void Mini500XReport();
void Mini500ZReport();
void Mini500ArtReport();
bool Mini500CashIn(double Sum);
bool Mini500CashOut(double Sum);
void Mini500VoidCheck();
void Mini500CopyCheck();
void Mini500ZeroCheck();

// Prints a cheque or a return of the Mini500 from the cheque's lines, in a write
// transaction of its own that is committed when the printer took it.
bool Mini500PrintChequeLines(bool isReturn, Money& ChangeSum, std::int64_t CheckID, double Cash, double Card,
                             double Credit, std::int64_t DeviceID);

} // namespace tarvik::fiscal
