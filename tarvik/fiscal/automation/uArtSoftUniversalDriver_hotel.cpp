// The universal driver's hotel receipt: the cheque's lines with the hotel's tax groups, a
// sale or, when the first printed line is a refund, a return.
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"

#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"

#include <cmath>

namespace tarvik::fiscal {

// Registers a hotel cheque's lines as one receipt and then commits the given transaction if it is
// active. Lines without a positive tax group or with a zero base sum are passed over, and the
// device is opened only at the first line that remains, so a cheque with nothing to register
// returns true without opening it or committing. Payments follow the lines, then the close, and
// the error check raises a failure before the commit is reached.
bool TArtSoftUniversalFiscalDriver::PrintHTCheck(const QString&, dataset::Query& ds, double cash, double card,
                                                 double bank, double credit, fbsql::Transaction* _tr, bool IsCheckbox,
                                                 std::int64_t DeviceID)
{
    auto row = LoadFiscalDeviceRow(DeviceID);
    if (!row)
        return false;
    TArtSoftUniversalFiscalDriver d(*row, IsCheckbox);
    row.reset();
    const auto text = [&ds](const char* name) {
        const auto f = ds.findField(QLatin1String(name));
        return f && !f->isNull() ? f->asString() : QString();
    };
    bool opened = false;
    for (ds.first(); !ds.eof(); ds.next()) {
        const bool service = text("IS_TT").toInt() == 1;
        const int tg = fiscalOptionInt(service ? QStringLiteral("HT_TT_TAX_GROUP") : QStringLiteral("HT_TAX_GROUP"));
        const Money base = fieldMoney(ds, QStringLiteral("BASE_SUM"));
        if (tg <= 0 || base == Money())
            continue;
        if (!opened) {
            d.Open();
            // The first printed line's sign fixes the type of the whole receipt: a base of -250.00
            // opens a return, and SaleGood below still gets 250.00, the absolute value.
            d.OpenCheck(base > Money() ? TCheckType::ctCheck : TCheckType::ctReturn, QString());
            opened = true;
        }
        const QString name =
            service ? text("SERVICE_NAME") : text("SERVICE_NAME") + QStringLiteral(" ") + text("CATEGORY_NAME");
        d.SaleGood(name, std::fabs(base.toDouble()), 1, tg, fieldMoney(ds, QStringLiteral("DISC_SUM")).toDouble(), 0,
                   QVariant());
    }
    if (!opened)
        return true;
    if (credit > 0)
        d.PayCheck(credit, 1, false, nullptr);
    if (card > 0)
        d.PayCheck(card, 3, false, nullptr);
    if (cash > 0)
        d.PayCheck(cash, 0, false, nullptr);
    // The bank part's payment type is held by the driver object, while credit, card and cash use
    // the fixed 1, 3 and 0.
    if (bank > 0)
        d.PayCheck(bank, d.FBankPayId, false, nullptr);
    d.CloseCheck();
    int code = 0, codeEx = 0;
    d.CheckError(code, codeEx, true);
    d.Close();
    if (_tr && _tr->isActive()) {
        try {
            _tr->commit();
        } catch (const std::exception&) {
            // The receipt is printed; the caller's own transaction does not undo it.
        }
    }
    return true;
}

} // namespace tarvik::fiscal
