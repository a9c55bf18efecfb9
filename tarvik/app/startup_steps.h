#pragma once

namespace tarvik {

// Start-up step of the main window: the price lists whose start has come become the
// current prices (TSysTasks.ApplyNewprices), before the login.
void ApplyNewPricesAtStart();

}  // namespace tarvik
