#include "tarvik/app/startup_steps.h"

// Kept apart from the main window's unit: the record helpers and the terminal types of
// the devices each declare the terminal transaction.
#include "tarvik/core/record_helpers.h"

namespace tarvik {

void ApplyNewPricesAtStart(fbsql::Transaction* tr)
{
    TSysTasks::ApplyNewprices(tr);
}

}  // namespace tarvik
