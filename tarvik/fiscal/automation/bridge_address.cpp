#include "tarvik/fiscal/automation/bridge_address.h"

#include "tarvik/fiscal/fiscal_device.h"

namespace tarvik::fiscal {

BridgeAddress bridgeAddressOf(const TFiscalParams& device)
{
    BridgeAddress a;
    a.comNum = device.comNum;
    a.baud = device.br > 0 ? device.br : 115200;
    a.tcp = device.useTcp == 1;
    a.ip = device.ip;
    a.pass = device.pass;
    if (device.row && !device.row->isEmpty()) {
        const auto f = device.row->findField(QStringLiteral("PORT"));
        a.port = f && !f->isNull() ? f->asInt() : 0;
    }
    return a;
}

} // namespace tarvik::fiscal
