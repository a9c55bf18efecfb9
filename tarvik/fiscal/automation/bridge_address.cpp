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
    // Read with the other values: the row itself may be gone (the cheque print frees it).
    a.port = device.port;
    return a;
}

} // namespace tarvik::fiscal
