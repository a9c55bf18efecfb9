#pragma once

namespace fbsql {
class Transaction;
}

namespace tarvik {

// Start-up step of the main window: the price lists whose start has come become the
// current prices (TSysTasks.ApplyNewprices), before the login.
// In tr when given (the start's first transaction).
void ApplyNewPricesAtStart(fbsql::Transaction* tr = nullptr);

}  // namespace tarvik
