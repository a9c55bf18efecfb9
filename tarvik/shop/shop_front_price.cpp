// The hand price of a shop cheque line: only for a price group whose prices the front may
// change, with the front right or another user's authority, typed on the front's pad and
// stored in a transaction of its own.
#include "common/dataset/query.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/shop/uSHOP_FRONT.h"

namespace tarvik {

void TfSHOP_FRONT::acEditPriceExecute()
{
    if (_locked)
        return;
    dataset::Query* q = frSHOP->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return;
    if (SqlExecValue(QStringLiteral("select IS_FRONT_CAN_CHANGE from DIC_PRICE_LIST_GRP where ID = :ID"),
                     {q->value(QStringLiteral("PRICE_GROUP_ID"))}, work())
            .toInt() != 1)
        return;
    if (!HasFrontRight(QStringLiteral("CAN_CHANGE_PRICE_F"))) {
        bool granted = false;
        if (!ASC_IF_NO_PRIVELEGES || !CheckRightWithOverride(QStringLiteral("CAN_DEL_CHECK"), granted) || !granted)
            return;
    }
    weighingOff();
    const qlonglong lineId = q->value(QStringLiteral("ID")).toLongLong();
    double price = q->value(QStringLiteral("PRICE")).toDouble();
    try {
        if (ShowFrontNumPad(price, false, true)) {
            auto own = CreateMainWriteTransaction();
            SqlExecValue(QStringLiteral("execute procedure FRONT_SET_HAND_PRICE(:DT_ID, :NEW_PRICE)"),
                         {QVariant::fromValue(lineId), fiscal::moneyParam(Money::fromDouble(price))}, own.get());
            own->commit();
            if (m_work->isActive())
                m_work->rollback();
            frSHOP->Close();
            frSHOP->Open();
            frSHOP->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue(lineId)});
            RefreshChequeInfo();
            roundIfCashByDefault();
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
}

}  // namespace tarvik
