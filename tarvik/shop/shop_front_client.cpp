// The client of the open shop cheque from the outside loyalty services, and the client
// information window the workstation may show whenever the cheque's client changes.
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/shop/uSHOP_FRONT.h"

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace

void TfSHOP_FRONT::ShowClientInfoIfAsked(Money bonus)
{
    const std::int64_t client = Client_ID();
    if (client <= 0 || client == DEF_CLIENT_ID || WsOptionInt(QStringLiteral("FRONT_SHOW_CLIENT_INFO")) != 1 ||
        !frontWindows().showClientInfo)
        return;
    frontWindows().showClientInfo(true, bonus, client);
}

void TfSHOP_FRONT::acFindUployalClientExecute()
{
    const QString text = edBarcode->text();
    weighingOff();
    try {
        FrontWindows& services = frontWindows();
        Money bonus;
        std::int64_t found = Client_ID();
        if (FCurrentCheck_ID > 0 && services.loyalClientInfoAndCreate &&
            services.loyalClientInfoAndCreate(text, bonus, found)) {
            const std::int64_t previous = Client_ID();
            if (found > 0 && found != previous) {
                // The one-time code of the client the cheque leaves is spent.
                if (previous > 0 && previous != DEF_CLIENT_ID)
                    SqlExecValue(QStringLiteral("update DIC_CLIENT_UP_LOYAL set LAST_PASS = null where CLIENT_ID = "
                                                ":CLIENT_ID"),
                                 {id(previous)}, work());
                FClient_ID = found;
                SqlExecValue(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CID where ID = :ID"),
                             {id(found), id(FCurrentCheck_ID)}, work());
                work()->commit();
            }
            frSHOP->Refresh();
            ShowClientInfoIfAsked(bonus);
            RefreshChequeInfo();
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    edBarcode->clear();
    finishStep();
}

} // namespace tarvik
