// The pre-cheque of the shop cashier screen: the open cheque printed as document type 1 and
// counted, a second one only for a cashier who may reprint it.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QScopeGuard>

namespace tarvik {

void TfSHOP_FRONT::acPrecheckExecute()
{
    if (FCurrentCheck_ID < 1 || IsBusy || !HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")))
        return;
    const QVariant cheque = QVariant::fromValue<qlonglong>(FCurrentCheck_ID);
    if (!HasFrontRight(QStringLiteral("CAN_REPRINT_PREPRINT")) &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {cheque}, work()).toInt() > 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    IsBusy = true;
    const auto idle = qScopeGuard([this] { IsBusy = false; });
    try {
        if (printPreCheque)
            printPreCheque(FCurrentCheck_ID);
        SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                    "current_timestamp where ID = :ID"),
                     {cheque}, work());
        // The count is the cheque's own record: it outlives the step.
        if (m_work->isActive())
            m_work->commit();
    } catch (const std::exception& e) {
        if (m_work->isActive())
            m_work->rollback();
        showStepError(e);
    }
    if (frSHOP->qr() && !frSHOP->qr()->isActive())
        frSHOP->Open();
}

}  // namespace tarvik
