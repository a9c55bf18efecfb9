#pragma once
#include "tarvik/forms/UfrGrid.h"

#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarvik {

class TOptionManager;

// What every grid frame binds to at creation: the main window's shared components. The
// main window sits above the forms, so it fills these when it connects and logs in;
// until then a frame gets no connection and no dialogs.
struct GridFrameSources {
    TUDBDialogs* dlg = nullptr;
    fbsql::Connection* DB = nullptr;
    const TImageList* mm24x24 = nullptr;
    std::int64_t UserLngID = 0;
    bool DebugMode = false;
    // The current row of the global options (opened when closed) and of the user
    // options (none while that query is closed).
    std::function<QVariantMap()> globalOptions;
    std::function<std::optional<QVariantMap>()> userOptions;
    // The workstation's options (none: every option reads as 0 or empty), the front
    // language loaded at login and the folder current at program start (help pages).
    TOptionManager* wsOptions = nullptr;
    std::int64_t FrontLngID = 0;
    QString workFolder;
};
GridFrameSources& MainGridFrameSources();

// A workstation option of the frame sources; Null when it is not there.
QVariant WsOption(const QString& name);
int WsOptionInt(const QString& name);
// The workstation's toolbar options for every data frame of a form: button height (with
// captions from 60 pixels), width, icons, and the toolbar font stored for the workstation.
void ApplyWsToolbarSettings(QObject* form);
// The text of a message key in the user's language (the key itself without dialogs).
QString FormMessage(const QString& key);
// The user's interface language: LNG_ID of the user options, else REP_LNG_ID of the
// global options, else the language loaded at login.
std::int64_t InterfaceLanguage();
// The front language: the workstation option FRONT_LNG_ID, else REP_LANGUAGE of the
// global options.
std::int64_t FrontLanguage();

namespace uGeoGrid {

// The grid frame as every window gets it: bound at creation to the session, the main
// connection, the dialog component, the images and the global and user options.
class TfrGrid : public UfrGrid::TfrGrid {
    Q_OBJECT
public:
    explicit TfrGrid(QWidget* owner);

    // Raised on every row change before the actions are updated.
    std::function<void(QObject* sender)> OnSetActionsEnable;
    bool CanFilter() const { return m_canFilter; }
    void setCanFilter(bool v);

protected:
    void UpdateGridActions(dataset::Query& dataSet) override;

private:
    bool m_canFilter = false;
};

// Translation of forms and frames from the interface texts, and the front grid layouts.

// Adds the component's name and, depth first, the names of the frames it owns.
void CollectFrameNames(QObject* component, QStringList& list);
// Hides the data-set fields of the system columns.
void HideGridServiceFields(TUDBGrid* grid);
// Money (fixed-point) fields show with two to three decimals and grouped thousands.
void SetMoneyDisplayFormat(TUDBGrid* grid);
// Translates a form or frame and its components in the user's language; registers the
// present texts of those without an entry.
void LocalizeForm(QWidget* control);
// Records a component's present texts so that a translator can translate them.
void RegisterControlTexts(QObject* component, QObject* owner = nullptr);
// Translates one component (made at run time) for the current user.
void LocalizeComponentForUser(QObject* component, QObject* owner = nullptr);
// Translates a front window in the front language (registering missing texts).
void LocalizeFrontForm(QWidget* form);
// Applies and registers the control layout of a front window.
void LoadFrontControlsLayout(QWidget* form);
// Column titles of the front language; then service fields hidden, money formats.
void LocalizeGridColumns(TUDBGrid* grid);
void SaveGridColumnTitles(TUDBGrid* grid, std::int64_t languageId);
void RegisterGridColumnTitles(TUDBGrid* grid);
// Stores the front grid's layout for the workstation (an administrator's, or forced).
void SaveFrontGridLayout(TUDBGrid* grid, bool force);
// The front look of a grid: no editing, no indicator, Tahoma 16 px, flat, row height 30
// or FRONT_GRID_ROW_HEIGHT, multi-line titles, the front grid font options (never struck
// out); without keepPopupMenu the grid loses its popup menu.
void ApplyFrontGridLook(TUDBGrid* grid, bool keepPopupMenu);
// Loads the front grid's layout, making and storing the default one at first use, and
// gives the grid the front look.
void LoadFrontGridLayout(TUDBGrid* grid);

} // namespace uGeoGrid
} // namespace tarvik
