/*
 * Ties the outgoing-goods windows to table names and window hooks, so that other code can open
 * them without including their headers.
 */
#include "tarvik/warehouse/goods_out_forms.h"

#include "tarvik/core/form_registry.h"
#include "tarvik/core/window_services.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/goods_batches.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/group_goods_params.h"
#include "tarvik/warehouse/write_offs.h"

namespace tarvik {

// Has to run before the first lookup of these tables. Each factory returns a new window with the
// given parent.
void RegisterGoodsOutForms()
{
    RegisterTableForm(QStringLiteral("JOR_BILL_OUT"), [](QWidget* o) { return new TfJOR_BILL_OUT(o); });
    RegisterTableForm(QStringLiteral("JOR_GOODS_MOVE"), [](QWidget* o) { return new TfJOR_GOODS_MOVE(o); });
    RegisterTableForm(QStringLiteral("JOR_WRITE_OFF"), [](QWidget* o) { return new TfJOR_WRITE_OFF(o); });
    setGoodsBatchesWindow(ShowGoodsBatches);
    setGroupGoodsParamsWindow([](qint64 group) { TfGroupGoodAdditionalParamsEditor::GetParams(group); });
}

} // namespace tarvik
