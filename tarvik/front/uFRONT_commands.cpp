// The order screen's commands on the current cheque. Each command is a member of TfFRONT
// with its handler here; connectChequeCommands wires the actions. A command whose window
// is not built yet is handed over (handOver): it stays hidden unless a service runs it.
#include "tarvik/front/uFRONT.h"

#include "tarvik/front/front_values.h"

#include <QAction>

namespace tarvik {

using front_values::asId;
using front_values::id;

void TfFRONT::connectChequeCommands()
{
    connect(btNew, &QAction::triggered, this, [this] { btNewExecute(); });
    connect(btTable, &QAction::triggered, this, [this] { btTableExecute(); });
    connect(btPreCheck, &QAction::triggered, this, [this] { bbtPreCheckClick(); });
    for (QAction* a : {btPay, btOrder, btDiv, btService, btDelCheck})
        handOver(a);
}

void TfFRONT::btNewExecute()
{
    if (CheckFormBusy())
        return;
    std::int64_t newId = 0;
    if (CreateCheque(newId))
        PaintChecks(newId);
}

void TfFRONT::btTableExecute()
{
    if (CheckFormBusy() || !CanChangeCheck() || !FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    const QVariant table = GetTable(id(FrontCheck()->TableID()), {});
    if (asId(table) > 0) {
        SetTable(asId(table));
        RefreshCheckButton(FrontCheck()->ID());
        SelectCheck(FrontCheck()->ID());
    }
}

void TfFRONT::bbtPreCheckClick()
{
    if (CheckFormBusy() || !FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    SetFormBusy(true);
    if (PrintPreCheck(workTransaction()))
        commitWork();
    SetFormBusy(false);
    RefreshCheckButton(FrontCheck()->ID());
}

}  // namespace tarvik
