// A goods press that asks nothing: the guards of the cheque, the look at the goods and the
// new line in one call of the database (FRONT_PRESS_GOODS), then the line shown as any
// added line is.
#include "tarvik/front/uFRONT.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/connection.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/order_screen_shared.h"

namespace tarvik {

using namespace order_screen;

namespace {

using front_values::given;
using front_values::id;
using front_values::userId;
using front_values::wsId;

// RESULT of FRONT_PRESS_GOODS.
enum PressResult { prStored = 0, prRefused = 1, prBusy = 2, prUsualPath = 3 };

} // namespace

// Returns true once the press is dealt with, even when it was refused or failed, so the caller
// must not add the goods again. False means the caller has to take the usual path.
bool TfFRONT::pressPlainGoods(const TGoodsBtn& b, fbsql::Transaction* pressTr)
{
    fbsql::Connection* c = mainConnection();
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    // Whatever asks the user something, or reads what the call does not, takes the usual path.
    if (!pressTr || !c || fbusy || cheque <= 0 || b.TopStop == 1 || force_get_price || b.IsModelGood ||
        b.IsCertificate || given(b.BTableID) || WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0 ||
        FrontCheck()->ClientID() > 0)
        return false;
    // price keeps the list price for the customer display, while unit is what gets stored. With
    // IsSalesControl 1 and a price of 50, the line is written at 0 and the display still gets 50.
    const Money price = b.origin_price;
    const Money unit = b.IsSalesControl == 1 ? Money() : price;
    // A rounding step of 0.5 gives a count of 0.5; a missing, zero or negative step gives 1.
    const double cnt = given(b.GoodRoundTo) && b.GoodRoundTo.toDouble() > 0 ? b.GoodRoundTo.toDouble() : 1.0;
    TParams row;
    try {
        // The columns are read by index further down and the values are bound in the order of the
        // names, so a change to either list has to be made on both sides.
        SqlSelectRow(QStringLiteral("select RESULT, ERROR_STR, LINE_ID, IS_WEIGHT, MODIFIER_MUST, HAS_TABLE_LINE, "
                                    "FP_DEVICE_ID, FISCAL_GROUP, FISCAL_TYPE from FRONT_PRESS_GOODS(:USER_ID, :WS_ID, "
                                    ":CHECK_ID, :CODE, :GOODS_ID, :PRICE_GROUP_ID, :CNT, :ORIGIN_PRICE, :PRICE, "
                                    ":SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :ADD_EMP_ID, :B_ROUND_TO)"),
                     {userId(), wsId(), id(cheque), id(b.ID), id(b.Goods_ID), id(b.ParentID), cnt,
                      fiscal::moneyParam(unit), fiscal::moneyParam(unit), b.subdivision_id, b.print_subdivision_id,
                      employeeId(), b.BRoundTo},
                     row, pressTr);
    } catch (const std::exception& e) {
        // A failed write has already been shown and undone here, hence true: false would send the
        // same press through the usual path as well.
        abandonLineWrite(e);
        return true;
    }
    switch (row.value(0).toInt()) {
    case prStored:
        break;
    case prRefused:
    case prBusy:
        ShowErrorMessage(row.value(1).toString());
        // Nothing is left to add, but the commit still ends the work the call was made in.
        commitWork();
        return true;
    default:
        // prUsualPath and any unlisted number land here without a commit, with no message shown.
        return false;
    }
    RestartAutoClose();
    TAddedLine added;
    added.cheque = cheque;
    added.lineId = row.value(2).toLongLong();
    added.weighed = row.value(3).toInt() == 1;
    added.modifierMust = row.value(4).toInt() == 1;
    added.tables = row.value(5).toInt() == 1;
    added.device = row.value(6);
    added.fiscalGroup = row.value(7).toInt();
    added.fiscalType = row.value(8).toInt();
    // finishAddedLine hands origin to the scales, so goods under sales control reach them with
    // price 0.
    added.origin = unit;
    added.goodsName = b.Goods_Name;
    // This count is only for the customer display; the stored one is cnt, sent with the call
    // above.
    added.count = 1.0;
    added.price = price;
    added.priceGroup = b.ParentID;
    finishAddedLine(added, pressTr);
    return true;
}

} // namespace tarvik
