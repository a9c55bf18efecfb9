#pragma once
// The windows of goods leaving a stock that the main window opens by table name, the batch
// choice of their lines and the goods catalogue's group parameters.
namespace tarvik {

void RegisterGoodsOutForms();

} // namespace tarvik
