/*
 * Fills the registries through which other code opens settings windows: factories by table name
 * for the form registry, and callbacks for the main menu and the form services. The menu callbacks
 * run their dialogs modally, and those with a result return whether the dialog was accepted. Where
 * a callback needs the main connection it fetches it when called, so installation does not depend
 * on a connection being open.
 */
#include "tarvik/settings/settings_windows.h"

#include "common/fbsql/connection.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/uAndroidServiceOptions.h"
#include "tarvik/settings/uAndroidServiceOptions2.h"
#include "tarvik/settings/uCHANGE_PASSWORD.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"
#include "tarvik/settings/uLNG_LANGUAGES.h"
#include "tarvik/settings/uReplicationServiceOptions.h"
#include "tarvik/settings/uSDL_SQL_REQUEST.h"
#include "tarvik/settings/uSEC_GROUPS.h"
#include "tarvik/settings/uSEC_MENU_MODES.h"
#include "tarvik/settings/uSEC_USERS.h"
#include "tarvik/settings/uSEC_WORKSTATIONS.h"
#include "tarvik/settings/uTOURNIQUET_SERVICE_OPTIONS.h"
#include "tarvik/settings/uTRANSLATOR.h"
#include "tarvik/settings/uTranslatorEx.h"
#include "tarvik/settings/workstation_options.h"
#include <QDir>

namespace tarvik {

// Each factory runs when its window is requested, so the right is checked at every opening and not
// once at registration. A refusal gives null in place of a window. The last three tables are
// registered without that check.
void RegisterSecurityForms()
{
    // A user without the "see" right on the table gets the refusal and no window.
    RegisterTableForm(QStringLiteral("SEC_USERS"), [](QWidget* o) -> QWidget* {
        return SecurityWindowAllowed(QStringLiteral("SEC_USERS")) ? new TfSEC_USERS(o) : nullptr;
    });
    RegisterTableForm(QStringLiteral("SEC_GROUPS"), [](QWidget* o) -> QWidget* {
        return SecurityWindowAllowed(QStringLiteral("SEC_GROUPS")) ? new TfSEC_GROUPS(o) : nullptr;
    });
    RegisterTableForm(QStringLiteral("SEC_MENU_MODES"), [](QWidget* o) -> QWidget* {
        return SecurityWindowAllowed(QStringLiteral("SEC_MENU_MODES")) ? new TfSEC_MENU_MODES(o) : nullptr;
    });
    RegisterTableForm(QStringLiteral("SEC_WORKSTATIONS"), [](QWidget* o) -> QWidget* {
        return SecurityWindowAllowed(QStringLiteral("SEC_WORKSTATIONS")) ? new TfSEC_WORKSTATIONS(o) : nullptr;
    });
    RegisterTableForm(QStringLiteral("LNG_LANGUAGES"), [](QWidget* o) { return new TfLNG_LANGUAGES(o); });
    RegisterTableForm(QStringLiteral("JOR_SERVICE_SCHEDULER"),
                      [](QWidget* o) { return new TfJOR_SERVICE_SCHEDULER(o); });
    // The SQL texts of the scheduled tasks, picked from the task editor.
    RegisterTableForm(QStringLiteral("SDL_SQL_REQUEST"), [](QWidget* o) { return new TfSDL_SQL_REQUEST(o); });
}

// A slot is filled only while it is empty, so calling this again changes nothing, and a
// replacement has to be set either before this call or by overwriting the slot later.
void InstallSettingsWindows()
{
    MainMenuWindows& w = mainMenuWindows();
    if (!w.replicationService) {
        w.replicationService = [](QWidget* owner) {
            TfReplicationServiceOptions form(owner);
            return form.exec() == QDialog::Accepted;
        };
    }
    if (!w.tourniquetService)
        w.tourniquetService = [](QWidget* owner) { TfTOURNIQUET_SERVICE_OPTIONS::Execute(owner); };
    if (!formServices().translateInterface) {
        // The list in the last argument is ignored: the translator gets the single form name.
        formServices().translateInterface = [](QWidget* owner, std::int64_t lngId, const QString& formName,
                                               const QStringList&) {
            return RunInterfaceTranslator(owner, lngId, formName);
        };
    }
    if (!formServices().translateFront)
        formServices().translateFront = [](QWidget* owner, std::int64_t lngId, const QStringList& formNames) {
            return RunFrontTranslator(owner, lngId, formNames);
        };
    if (!w.androidService) {
        // Shown without owner, like the window it stands for.
        w.androidService = [](QWidget*) {
            TfAndroidServiceOptions form(QDir::currentPath());
            form.exec();
        };
    }
    if (!w.androidService2) {
        w.androidService2 = [](QWidget* owner) {
            fbsql::Connection* db = MainGridFrameSources().DB;
            // A missing connection does not stop this window: it opens with an empty database
            // path. The current folder is likewise read at opening, not at installation.
            TfAndroidServiceOptions2::EditParams(owner, QDir::currentPath(), db ? db->params().database : QString());
        };
    }
    if (!w.changePassword) {
        w.changePassword = [](QWidget* owner) {
            TfCHANGE_PASSWORD form(owner);
            form.exec();
        };
    }
    if (!w.globalOptions) {
        w.globalOptions = [](QWidget* owner) {
            fbsql::Connection* db = MainGridFrameSources().DB;
            // The dialog takes the connection by reference, so null must be turned away before it
            // is built. The caller sees the same false as after Cancel.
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
            // Both pointers are dereferenced for the dialog's constructor, so either one missing
            // means no window and a false result.
            if (!src.wsOptions || !src.DB)
                return false;
            TfWORKSTATION_OPTIONS form(*src.wsOptions, *src.DB, CurrentSession().WSID(), owner);
            // The dialog is built with the session's own workstation and then pointed at the
            // requested one. This must come before exec(), which returns only once the window is
            // closed.
            form.set_ws_id(wsId);
            return form.exec() == QDialog::Accepted;
        };
    }
}

} // namespace tarvik
