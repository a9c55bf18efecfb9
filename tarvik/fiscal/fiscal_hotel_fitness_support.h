#pragma once
// What the hotel and fitness returns share: a Maria keeps a refused return receipt open,
// so a failed return there voids it before the operator is told.
#include "common/fbexception/fbexception.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <exception>

namespace tarvik::fiscal {

// An exception that ended a return: its text and the step line.
inline void showReturnException(const std::exception& e)
{
    const auto* fb = dynamic_cast<const UFBException*>(&e);
    fiscalOperator().errorText((fb ? fb->message() : QString::fromUtf8(e.what())) + QStringLiteral("\r\nerror step = "),
                               QString());
}

// Runs the device's return; when it fails or raises on a Maria, the receipt left open is
// voided and "cantprintretcheck" shown. A raised failure is shown first and answers false.
template <class F> bool returnOrVoidOnMaria(std::int64_t deviceId, F&& doReturn)
{
    bool result = false;
    try {
        result = doReturn();
    } catch (const std::exception& e) {
        showReturnException(e);
    }
    if (!result &&
        SqlExecValue(QStringLiteral("select first 1 1 from CFG_FISCALS where ID = :ID and FISCAL_TYPE <> 3"),
                     {QVariant::fromValue<qlonglong>(deviceId)})
            .isNull()) {
        FiscalVoidCheck(deviceId);
        fiscalOperator().error(QStringLiteral("cantprintretcheck"), QString());
    }
    return result;
}

} // namespace tarvik::fiscal
