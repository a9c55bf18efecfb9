/*
 * Reads and writes one named value per employee in DIC_EMPLOYEE_DEF_PARAMS, upper-casing the name
 * on both sides so that "def_find_type" and "DEF_FIND_TYPE" reach the same row.
 */
#include "tarvik/shop/employee_def_params.h"

#include "tarvik/core/main_sql.h"

namespace tarvik {

void GetEmployeeDefParam(const QString& ParamName, QVariant& Result, std::int64_t EmployeeID)
{
    if (EmployeeID <= 0)
        return;
    Result = SqlExecValue(
        QStringLiteral("select PARAM_VALUE from DIC_EMPLOYEE_DEF_PARAMS where EMPLOYEE_ID = :ID and PARAM_NAME = "
                       ":PARAM_NAME"),
        {QVariant::fromValue<qlonglong>(EmployeeID), ParamName.toUpper()});
}

void SetEmployeeDefParam(const QString& ParamName, const QVariant& ParamValue, std::int64_t EmployeeID)
{
    if (EmployeeID <= 0)
        return;
    // The matching clause makes a second save update the existing row. A Null value still leaves a
    // row, which reads back like a missing one.
    SqlExecValue(QStringLiteral("update or insert into DIC_EMPLOYEE_DEF_PARAMS (EMPLOYEE_ID, PARAM_NAME, PARAM_VALUE) "
                                "values (:ID, :PARAM_NAME, :PARAM_VALUE) matching (EMPLOYEE_ID, PARAM_NAME)"),
                 {QVariant::fromValue<qlonglong>(EmployeeID), ParamName.toUpper(), ParamValue});
}

} // namespace tarvik
