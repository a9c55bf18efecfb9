/*
 * Fills the shared tables of callbacks through which forms and the main menu reach this module, so
 * they need not link to its functions directly.
 */
#include "tarvik/reports/user_exchange/user_exchange.h"

#include "tarvik/core/form_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/reports/user_exchange/export_to_dbf.h"
#include "tarvik/reports/user_exchange/fast_cube.h"
#include "tarvik/reports/user_exchange/mail_report_params.h"
#include "tarvik/reports/user_exchange/user_exports.h"
#include "tarvik/reports/user_exchange/user_functions.h"
#include "tarvik/reports/user_exchange/user_imports.h"

namespace tarvik::reports {

void RegisterUserExchange()
{
    // This must stay a reference: the pointers stored in a copy would be lost on return.
    FormServices& f = formServices();
    f.openUserExportList = &OpenUserExportList;
    f.executeUserExport = &ExecuteUserExport;
    f.openFastCubeList = &OpenFastCubeList;
    f.executeFastCube = &ExecuteFastCube;
    f.openUserFunctionList = &OpenUserFunctionList;
    f.executeUserFunction = &ExecuteUserFunction;
    f.openUserImportList = &OpenUserImportList;
    f.executeUserImport = &ExecuteUserImport;
    MainMenuWindows& m = mainMenuWindows();
    // The lambdas fit the functions to the menu's callback signatures and drop any result.
    m.userExportToDbf = [](std::int64_t id) { ExecuteUserExportToDbf(id); };
    m.exportCustomize = [](QWidget* owner) { ExecuteExportCustomize(owner); };
    RegisterMailReportParams();
}

} // namespace tarvik::reports
