#pragma once
#include "common/report/dialog_page.h"

class QWidget;

namespace tarvik {

// Shows a report's dialog page modally over the active window: captions are the report
// texts of the controls, edits start with the user's remembered values, and the chosen
// values go to the controls' report variables and are remembered for the user (also when
// the page is cancelled). False when the user cancelled.
bool ShowReportDialogPage(report::Report& rep, const report::DialogPage& page);

} // namespace tarvik
