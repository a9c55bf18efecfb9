#pragma once
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvik {

// The workstation screens the login timer runs modally instead of the back office.
enum class TScreen {
    Front,       // the restaurant order screen (TfFRONT)
    FrontAdmin,  // the front administrator panel (TfFRONT_ADMIN)
    Shop,        // the shop cashier screen (TfSHOP_FRONT)
    Cook,        // the kitchen screen (TfCOOKS_FRONT)
    Fitness,     // the fitness desk (TfFT_FRONT)
};

// Shows the screen modally (owner: the main window, hidden meanwhile) and returns its
// modal result: QDialog::Accepted for OK, which leads back to the back office.
using ScreenWindow = std::function<int(QWidget* owner)>;

// Each front subsystem registers its screen here at start. A screen nobody registered
// (a program without that front) is not run: the timer goes on to the back office.
void setScreenWindow(TScreen screen, ScreenWindow window);
const ScreenWindow& screenWindow(TScreen screen);

// Windows of the settings subsystem the main menu opens, each modal; true when it ended
// with OK. Each registers itself at start; one not registered leaves its action disabled.
struct MainMenuWindows {
    // The global, user and workstation option windows (the main window gives its own
    // option data sets and transaction through their arguments).
    std::function<bool(QWidget* owner)> globalOptions;
    std::function<bool(QWidget* owner, std::int64_t userId)> userOptions;
    std::function<bool(QWidget* owner, std::int64_t wsId)> workstationOptions;
    // The password change window.
    std::function<void(QWidget* owner)> changePassword;
    // Settings of the services: replication, access control, mobile back end (two).
    std::function<bool(QWidget* owner)> replicationService;
    std::function<void(QWidget* owner)> tourniquetService;
    std::function<void(QWidget* owner)> androidService;
    std::function<void(QWidget* owner)> androidService2;
    // The data export of a USER_EXPORT row into its DBF file.
    std::function<void(std::int64_t exportId)> userExportToDbf;
    // The loyalty service A exchange window (TfUployalLog), modal.
    std::function<void(QWidget* owner)> uployalLog;
    // The customise window of the data exports (Data export → Customise exports).
    std::function<void(QWidget* owner)> exportCustomize;
    // The mobile POS exchange dialog (TfmPOSexim), modal.
    std::function<void(QWidget* owner)> mposExim;
    // The PPD exchange actions, by the menu action's name (acPPR_SERVER_GetChecks, ...).
    std::function<void(QWidget* owner, const QString& action)> ppdAction;
    // The exchange with the accounting program, by the menu action's name
    // (acExportBillInTo1C, acImportGoodsFrom1C, ...).
    std::function<void(QWidget* owner, const QString& action)> exchange1C;
};
MainMenuWindows& mainMenuWindows();

// What the main window offers the settings subsystem's windows.
struct MainWindowActions {
    // The replica database of a workstation group (the workstations window's action).
    std::function<void(QWidget* owner, std::int64_t groupId, const QString& groupName)> createReplicaDatabase;
    // The workstation options of any workstation, as the main window runs them.
    std::function<void(std::int64_t wsId)> runWorkstationOptions;
    // The machine identifier of this computer.
    std::function<QString()> machineIdentifier;
};
MainWindowActions& mainWindowActions();

}  // namespace tarvik
