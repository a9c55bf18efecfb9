/*
 * Decides which fiscal operations a fitness cheque offers and carries them out. Both operations
 * read IS_NONAME from the database at the moment of the call instead of relying on what a window
 * showed, and registering also asks FT_CHECK_REST whether money is still due before the fiscal
 * layer is reached.
 */
#include "tarvik/fitness/fitness_cheque.h"

#include "common/money/money.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/FiscalHotelFitness.h"
#include "tarvik/forms/uGeoGrid.h"

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue(static_cast<qlonglong>(v));
}

int noname(std::int64_t chequeId)
{
    return SqlExecValue(QStringLiteral("select coalesce(IS_NONAME, 0) from JOR_FT_CHECKS where ID = :ID"),
                        {id(chequeId)})
        .toInt();
}

} // namespace

TFitnessChequeFiscalActions FitnessChequeFiscalActions(bool hasCheques, int isNoname, int isFpReturn)
{
    TFitnessChequeFiscalActions a;
    // With no cheque both flags stay false, whatever the other two arguments hold.
    if (!hasCheques)
        return a;
    a.print = isNoname == 0;
    // Example: isNoname 0 offers print alone; 1 with isFpReturn 0 offers the return alone; 1 with
    // isFpReturn 1 offers neither.
    a.ret = isNoname == 1 && isFpReturn == 0;
    return a;
}

bool RegisterFitnessChequeFiscally(std::int64_t chequeId)
{
    if (chequeId <= 0 || noname(chequeId) == 1)
        return false;
    const double rest =
        SqlExecValue(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {id(chequeId)}).toDouble();
    if (rest > 0) {
        // With no dialogs object the refusal is silent, but it still stands.
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("checknotpayedcntprintfp")));
        return false;
    }
    Money change;
    return fiscal::FiscalPrintFitnessCheck(chequeId, change);
}

bool ReturnFitnessChequeFiscally(std::int64_t chequeId)
{
    if (chequeId <= 0 || noname(chequeId) == 0)
        return false;
    return fiscal::FiscalReturnFitnessCheck(chequeId);
}

} // namespace tarvik
