// The shop screen's lines after they were added: the count edit with its stock and
// divisibility rules, deletion, automatic weighing, and the rights another user may
// grant for one step.
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_acting_user.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QApplication>
#include <QTimer>

#include <cmath>

namespace tarvik {

namespace {

// Changes the lines of the open cheque: a new count typed by the cashier or read from the scale,
// and deletion. Both count paths end in setLineCount on the work() transaction, commit, reload the
// frame and go back to the same line by its ID. The steps the cashier starts switch weighing off
// first, show errors through showStepError and end with finishStep. The timer path stays silent
// and gives way while a line is edited, a modal window is open, or IsBusy or _locked is set. A
// missing right can be lent by a second user through allowed.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// The count and the sums of one line follow a new count; prices stay.
void setLineCount(std::int64_t lineId, double count, fbsql::Transaction* tr)
{
    // The discount is the difference of the two rounded sums, not a rounded product of its own, so
    // ORIG_SUM - DISCOUNT_SUM equals SUM_ to the cent. With count 0.333, ORIG_PRICE 10 and PRICE 9
    // the sums are 3.33 and 3.00 and the discount 0.33.
    SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CNT = cast(:CNT as numeric(18, 4)), ORIG_SUM = "
                                "round(cast(:C1 as numeric(18, 4)) * ORIG_PRICE, 2), SUM_ = round(cast(:C2 as "
                                "numeric(18, 4)) * PRICE, 2), DISCOUNT_SUM = round(cast(:C3 as numeric(18, 4)) * "
                                "ORIG_PRICE, 2) - round(cast(:C4 as numeric(18, 4)) * PRICE, 2) where ID = :ID"),
                 {count, count, count, count, count, id(lineId)}, tr);
}

bool isWeighed(std::int64_t goodsId)
{
    // A null flag reads as 0, so such goods count as not weighed.
    return SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"), {id(goodsId)}).toInt() == 1;
}

} // namespace

// The result says whether a second user identified himself, and granted whether that user holds
// the right. A dismissed authorisation gives false for both.
bool TfSHOP_FRONT::CheckRightWithOverride(const QString& key, bool& granted)
{
    granted = false;
    std::int64_t otherUser = 0, otherEmployee = 0;
    if (!AuthoriseActingUser(otherUser, otherEmployee) || otherUser <= 0)
        return false;
    // An administrator is granted the step without a look at the key.
    granted = SqlExecValue(QStringLiteral("select IS_ADMIN from SEC_USERS where ID = :ID"), {id(otherUser)}).toInt() == 1;
    if (!granted) {
        // HasShopRight takes no user, so it is called while the other user stands in, and
        // restore() ends that before the cashier's step goes on.
        TShopActingUser acting(otherUser, otherEmployee);
        granted = HasShopRight(key);
        acting.restore();
    }
    return true;
}

bool TfSHOP_FRONT::allowed(bool right, const QString& key)
{
    if (right)
        return true;
    // With this option off a missing right is refused at once, without asking for another user.
    if (!ASC_IF_NO_PRIVELEGES)
        return false;
    bool granted = false;
    return CheckRightWithOverride(key, granted) && granted;
}

// Keeps automatic weighing from overwriting a count that somebody is just entering.
bool TfSHOP_FRONT::lineBeingEdited() const
{
    dataset::Query* q = frSHOP->qr();
    if (q && q->isActive() && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert))
        return true;
    // A count pad or any other modal window on the line.
    return QApplication::activeModalWidget() != nullptr;
}

void TfSHOP_FRONT::acEditPosExecute()
{
    weighingOff();
    try {
        // EditLineCount returns nothing, so the rounding after it runs for a refused or cancelled
        // edit too; only an exception skips it.
        EditLineCount();
        roundIfCashByDefault();
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
}

void TfSHOP_FRONT::EditLineCount()
{
    if (_locked || !HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT")))
        return;
    dataset::Query* q = frSHOP->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return;
    // The value 2 switches off the stock check further down; a null reads as 0 and leaves it on.
    const bool checks = SqlExecValue(QStringLiteral("select IS_CENTRAL_DB from GLOBAL_OPTIONS_GET")).toInt() != 2;
    weighingOff();
    if (!allowed(CAN_EDIT_CNT_IN_CHECK, QStringLiteral("CAN_EDIT_CNT_IN_CHECK")))
        return;
    const std::int64_t lineId = q->value(QStringLiteral("ID")).toLongLong();
    const std::int64_t goodsId = q->value(QStringLiteral("GOODS_ID")).toLongLong();
    const QVariant priceGroup = q->value(QStringLiteral("PRICE_GROUP_ID"));
    double count = q->value(QStringLiteral("CNT")).toDouble();
    bool confirmed = true;
    if (isWeighed(goodsId)) {
        if (devices::scales::IsFrontScaleSet()) {
            // Up to six readings are tried and the first positive one is taken. If none is
            // positive, the line's present count stays as the proposal.
            for (int i = 0; i < 6; ++i) {
                const double w = devices::scales::ReadFrontScaleWeight();
                if (w > 0) {
                    count = w;
                    break;
                }
            }
        }
        // Without this right no pad opens and confirmed stays true, so the scale's reading is
        // stored as it is.
        if (HasFrontRight(QStringLiteral("CAN_MODIFY_WEIGHT_CNT")))
            confirmed = TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true);
    } else {
        confirmed = TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true);
        // The step is applied before the divisibility and stock checks, so both judge the count
        // that will be stored. Goods without ROUND_TO keep the typed count.
        const QVariant step = SqlExecValue(QStringLiteral("select ROUND_TO from DIC_GOODS where ID = :ID"), {id(goodsId)});
        if (confirmed && !step.isNull())
            count = RoundUpToStep(Money::fromDouble(count), Money::fromDouble(step.toDouble())).toDouble();
    }
    if (!confirmed)
        return;
    // The tolerance absorbs the noise of doubles: 3.0000000001 passes as whole, while 1.5 needs
    // IS_DIVISIBLE = 1. Weighed goods go through this check too.
    if (std::fabs(count - std::round(count)) > 1e-9 &&
        SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id(goodsId)}).toInt() != 1) {
        ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
        return;
    }
    if (checks &&
        SqlExecValue(QStringLiteral("select G.IS_SERVICE from DIC_GOODS G where G.ID = :GOODS_ID"), {id(goodsId)}).toInt() !=
            1) {
        TParams grp;
        SqlSelectRow(QStringLiteral("select SUBDIVISION_ID, FISCAL_SUBDIVISION_ID from DIC_PRICE_LIST_GRP where ID = :ID"),
                     {priceGroup}, grp, work());
        // True when the subdivision is set and has a row in CFG_SUBDIV_MINUS_ALLOW.
        auto minus = [&](const QVariant& s) {
            return !s.isNull() &&
                   !SqlExecValue(QStringLiteral("select first 1 1 from CFG_SUBDIV_MINUS_ALLOW where SUBDIVISION_ID = :ID"),
                                 {s}, work())
                        .isNull();
        };
        // One such subdivision of the price group is enough to lift the stock check, and so is a
        // nonzero SHOP_CHECK_GOODS_PAY. Otherwise, with 3 available, a count of 3 passes and 4 is
        // refused.
        if (!minus(grp.value(0)) && !minus(grp.value(1)) && WsOptionInt(QStringLiteral("SHOP_CHECK_GOODS_PAY")) == 0 &&
            GetAvailableGoodsCount(grp.value(0), grp.value(1), id(lineId), goodsId) < count) {
            ShowErrorMessage(QStringLiteral("goodsisnotacc"));
            return;
        }
    }
    setLineCount(lineId, count, work());
    if (m_work->isActive())
        m_work->commit();
    frSHOP->Refresh();
    frSHOP->qr()->locate(QStringLiteral("ID"), {id(lineId)});
    RefreshChequeInfo();
}

void TfSHOP_FRONT::acDelPosExecute()
{
    dataset::Query* q = frSHOP->qr();
    if (_locked || !q || !q->isActive() || q->isEmpty())
        return;
    weighingOff();
    try {
        // The right is settled before the question, so a cashier who may not delete is never asked
        // to confirm.
        if (allowed(CAN_DEL_POS_IN_CHECK, QStringLiteral("CAN_DEL_POS_IN_CHECK"))) {
            const std::int64_t lineId = q->value(QStringLiteral("ID")).toLongLong();
            TUDBDialogs* d = MainDialogs();
            if (d && d->Confirm(d->GetMessage(QStringLiteral("confirmdelrecord")))) {
                SqlExecProcedure(QStringLiteral("Z$DEL_SIMPLE"), {QStringLiteral("JOR_CHECKS_DT"), id(lineId)}, work());
                if (m_work->isActive())
                    m_work->commit();
                frSHOP->Refresh();
                // The frame reports the delete: a cash cheque is rounded whatever the default.
                if (payType() == ptCash)
                    roundCheque(true);
                ShowPositionCount();
            }
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
    // This also runs when the delete was refused, cancelled or failed, so the cheque's sums are
    // brought up to date in each case.
    if (payType() == ptCash && WsOptionInt(QStringLiteral("FRONT_DEFAULT_ROUND")) == 1)
        roundCheque(true);
    else
        RefreshChequeInfo();
}

void TfSHOP_FRONT::AutoWeightValue(double weight)
{
    dataset::Query* q = frSHOP->qr();
    if (!q || !q->isActive() || q->isEmpty() || weight <= 0 || lineBeingEdited())
        return;
    const std::int64_t lineId = q->value(QStringLiteral("ID")).toLongLong();
    const std::int64_t goodsId = q->value(QStringLiteral("GOODS_ID")).toLongLong();
    if (lineId <= 0 || goodsId <= 0 || !isWeighed(goodsId))
        return;
    try {
        // Weights are kept to three decimals: 0.12349 becomes 123.49, then 123, then 0.123.
        setLineCount(lineId, std::round(weight * 1000.0) / 1000.0, work());
        m_work->commit();
    } catch (const std::exception&) {
        // A failed write is undone without a message; the timer brings the next reading anyway.
        if (m_work->isActive())
            m_work->rollback();
    }
    frSHOP->Refresh();
    frSHOP->qr()->locate(QStringLiteral("ID"), {id(lineId)});
    RefreshChequeInfo();
}

// A code from the scale takes the same way as one typed into the field, and a disabled acFindGoods
// ignores it.
void TfSHOP_FRONT::AutoWeightBarcode(const QString& code)
{
    edBarcode->setText(code);
    acFindGoods->trigger();
}

void TfSHOP_FRONT::tAutoWeghtingTimer()
{
    dataset::Query* q = frSHOP->qr();
    // Leaving here happens before the stop below, so the timer keeps ticking until the line is
    // free.
    if (!q || !q->isActive() || q->isEmpty() || lineBeingEdited() || IsBusy || _locked)
        return;
    // Stopped during the reading and the write, so a slow scale cannot let a second tick in.
    tAutoWeghting->stop();
    double weight = 0;
    try {
        weight = readActiveScales ? readActiveScales() : 0;
    } catch (...) {
        // A failed reading counts as zero, which AutoWeightValue ignores.
        weight = 0;
    }
    AutoWeightValue(weight);
    tAutoWeghting->start();
}

} // namespace tarvik
