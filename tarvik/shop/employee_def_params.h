#pragma once
// Small named settings kept per employee (the cashier's last goods search kind under
// "DEF_FIND_TYPE"); the employees catalogue offers them as its own.
#include <QString>
#include <QVariant>

#include <cstdint>

namespace tarvik {

// For an employee above 0, Result becomes the stored value (Null when there is none);
// otherwise it keeps what the caller put in it. Names are one parameter in any case.
void GetEmployeeDefParam(const QString& ParamName, QVariant& Result, std::int64_t EmployeeID);
// For an employee above 0, stores the value (one row per employee and name), committed.
void SetEmployeeDefParam(const QString& ParamName, const QVariant& ParamValue, std::int64_t EmployeeID);

} // namespace tarvik
