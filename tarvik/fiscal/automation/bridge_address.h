#pragma once
#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

struct TFiscalParams;

// The bridge of a device row: COM_NUM at BR (115200 without one), or with USE_TCP 1 its
// IP, PORT and PASS.
BridgeAddress bridgeAddressOf(const TFiscalParams& device);

} // namespace tarvik::fiscal
