#include "tarvik/settings/settings_windows.h"

#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/workstation_options.h"

namespace tarvik {

void InstallSettingsWindows()
{
    MainMenuWindows& w = mainMenuWindows();
    if (!w.globalOptions) {
        w.globalOptions = [](QWidget* owner) {
            fbsql::Connection* db = MainGridFrameSources().DB;
            if (!db)
                return false;
            TfGLOBAL_OPTIONS form(*db, owner);
            return form.exec() == QDialog::Accepted;
        };
    }
    if (!w.userOptions) {
        w.userOptions = [](QWidget* owner, std::int64_t userId) {
            fbsql::Connection* db = MainGridFrameSources().DB;
            if (!db)
                return false;
            TfUSER_OPTIONS form(*db, userId, owner);
            return form.exec() == QDialog::Accepted;
        };
    }
    if (!w.workstationOptions) {
        w.workstationOptions = [](QWidget* owner, std::int64_t wsId) {
            const GridFrameSources& src = MainGridFrameSources();
            if (!src.wsOptions || !src.DB)
                return false;
            TfWORKSTATION_OPTIONS form(*src.wsOptions, *src.DB, CurrentSession().WSID(), owner);
            form.set_ws_id(wsId);
            return form.exec() == QDialog::Accepted;
        };
    }
}

}  // namespace tarvik
