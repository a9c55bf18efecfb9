#pragma once
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "tarvik/forms/UfrData.h"

#include <QMainWindow>

#include <QHash>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TMainServices;
class TfDIC_DEMO;
class TLoyalCheckCloser;
class TTravelLineThread;
class TfJOR_DEMO;
class TOptionManager;
class TUDBDialogs;
namespace devices::scales {
class TfDIC_SCALES;
}

// Exit codes of the program: 0 for a normal close; every failed end is non-zero.
enum ExitCode : int {
    ExitNormal = 0,
    ExitNoConnection = 2,
    ExitConnectionLost = 3,  // the same as the error hook's
    ExitLoginRefused = 4,
    ExitStartFailed = 5,
};

// Globals of the main unit that other windows read.
extern QString ProgramFolder;
extern QString ExeFolder;
extern QString DBCharset;
extern int CodeAppendix;
extern bool DebugMode;
extern bool KelvoMode;
extern bool TestFiscalMode;
extern std::int64_t ReportLngID;
extern std::int64_t UserLngID;
extern std::int64_t FrontLngID;
extern std::int64_t CashSubdivisionID;
// The workstation's option set, made once the workstation is known.
extern TOptionManager* WsOptions;

class TfMain;
// The main window while it exists.
extern TfMain* fMain;

// The main window: it owns the main connection and the message dialogs, connects, logs
// the user in in two stages, records the session, and shows the back office; closing it
// ends the program.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    TfMain();
    ~TfMain() override;

    // The start-up work of the window. False when the program must end; exitCode()
    // then tells with which code.
    bool FormCreate();
    int exitCode() const { return m_exitCode; }
    // SIGTERM, SIGINT or SIGHUP: open dialogs are cancelled and the window closes as its
    // close action does, without asking; the program then ends with 0.
    void StopOnSignal();
    bool stopRequested() const { return m_stopRequested; }

    void InitVariables();
    void LoadConnectionSettings();
    // Opens the low-privilege attachment and writes its session row, in start when given
    // (made here, left active for the caller to go on with and commit).
    bool Connect(std::optional<fbsql::Transaction>* start = nullptr);
    // within: the start's transaction, which the login commits (with its own work when
    // it logs in from the command line, before any dialog otherwise).
    bool Login(QString log, QString pas, int typ, fbsql::Transaction* within = nullptr);
    void Logout();
    void AfterSuccesfulAuthorise();
    // Ends the program after the current message (from inside the window's own events).
    void CloseDelayed();
    // The boundary of every uncaught exception of the program.
    void AppException(const std::exception& e);
    bool UserIsAdmin(std::int64_t userId, fbsql::Transaction* tr = nullptr);
    // The employee the user acts as, among several current ones; Null when cancelled.
    QVariant ChooseEmployee(const QList<QPair<QVariant, QString>>& employees);
    // The services other windows reach through the main window (messages by key, codes,
    // goods by barcode, scanner settings, administrator test, scale export callbacks).
    TMainServices& Services() const { return *m_services; }
    // The workstation's back-office font becomes the dialogs' font.
    void LoadBackOfficeFont();
    // Without the switch "kelvo" the CRM windows' actions, items and buttons are removed.
    void RemoveCrmMenuItems();
    // The value "kbd": the keyboard layout of that name becomes the active one.
    static bool LoadKeyboardLayout(const QString& layout);
    void acLogoutExecute();
    // The screens of the workstation; each answers true when it asked for a logout.
    int StartFront();
    bool StartShop();
    bool StartCook();
    bool StartFitness();
    void acGoToRestExecute();
    void acGoToShopExecute();
    void acGoToFitnessExecute();

    // Opens the demo catalogue as an MDI child, or brings the open one to the front.
    TfDIC_DEMO* OpenDemoCatalogue();
    // The scales of this workstation (the catalogue with the scale editor).
    devices::scales::TfDIC_SCALES* OpenScalesCatalogue();
    // The same for the demo journal.
    TfJOR_DEMO* OpenDemoJournal();

    // Form registry and main-menu dispatch.
    // The action of a table ("ac" + table): opens its window and presses its button.
    void acDICExecute(QAction* sender);
    // The same for a menu item "mi" + table, without the toolbar.
    void mgReplicationClick(QAction* item);
    // Shows the open window of the table (a catalogue refreshes its list) or creates one
    // as an MDI child; raises ETableFormNotFound for a table without a window.
    QWidget* OpenTableForm(const QString& tableName, int imageIndex);
    // The open window of this exact name, other than the main window; none otherwise.
    QWidget* FormNotExists(const QString& form);
    // A new catalogue or journal window of the record services' list, or none after the
    // message "dicnotfound".
    QWidget* getForm(const QString& dataType);
    // The record (group) picked in the table's window; 0 (-1) when nothing was picked.
    QVariant GetRecord(const QString& dataType);
    std::int64_t GetNode(const QString& dataType);
    QString GetLookupResult(const QString& tableName, const QString& resultField, std::int64_t id);
    QString GetNumber(const QString& journalName);
    // Appends a record to ds and edits it in the editor until it is saved (true) or
    // cancelled (false); a failed save shows the error and the editor again. Edit works
    // on the current record (false at once without one; an error of the save passes
    // on). Both free the editor; the editor takes ds over through EditDataSource().
    bool Add(QDialog* editDlg, dataset::Query* ds);
    bool Edit(QDialog* editDlg, dataset::Query* ds);
    void ButtonDown(const QString& buttonName, QWidget* openForm);
    void ButtonUp(const QString& buttonName);
    QString GetMainMenuAction(const QString& menuItemName);
    // "mm" for an entry of the main menu, "pmMenuModes" for one of the mode popup.
    QString GetMIMainParent(QAction* menuItem);

    // Menu modes, dynamic menus and toolbar.
    void CreateMenuModesMenu();
    void DestroyMenuModesMenu();
    void SetMenuMode(std::int64_t mmId);
    void FillUserExchangeMenus(int kind);
    void MakeToolBarCool();
    void ArrangeToolButtons(int buttonWidth, int buttonHeight);
    // The toolbar's row is as high as its buttons, and the scroll bar's height more
    // while the buttons do not fit: the bar then stands below them, not over them.
    void fitToolBarHeight();
    // Closes every other window.
    void CloseAllWindows();

    // Administrative actions.
    void acBackUpExecute();
    void acClosePeriodExecute();
    // Kind 0 unposts, 1 posts, 2 reposts every document of a date range.
    void RunDocsByPeriod(int kind);
    void acHelpExecute();
    void acAboutExecute();
    bool RunGlobalOptions();
    bool RunUserOptions(std::int64_t userId);
    void RunWorkstationOptions(std::int64_t wsId);
    // The database's version against the program's; false (after telling) on a mismatch.
    // Read in tr when given (the start-up's read transaction).
    bool CheckDBVersion2(fbsql::Transaction* tr = nullptr);
    // Updates the program from the database's file store; true when the replacement
    // script was started (the program then ends).
    bool SelfUpdate();
    bool updateStarted() const { return m_updateStarted; }
    // After the database became the central one: its ids were renumbered, so the
    // workstation, user, menu mode and options are read again.
    void RefreshAfterCentralSwitch();
    // Today's birthdays of clients and organisations as notices (SHOW_CLIENT_BIRTHDAY).
    void ShowClientBirthday();
    void ShowOrganizationBirthday();
    // The printers of this computer, recorded for its machine identifier; within a
    // caller's transaction the caller commits.
    void MakeHardwareSnapshot(fbsql::Transaction* within = nullptr);
    // Run by the event loop after the login timer (the back office shown, or a screen or
    // the login dialog open instead): the attachments the start no longer needs go on
    // threads of their own (the start-up cache's, the login account's).
    void releaseStartAttachments();
    // The settings file the main window was started with.
    QString settingsPath() const { return m_settingsPath; }
    // The named action or group of the main window; none when it does not exist.
    QAction* action(const QString& name) const;
    QMenu* menuGroup(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;
    // Background jobs (mail senders) running: the progress bar shows while above 0.
    int sbThteadCount() const { return m_threadCount; }
    void SetsbThteadCount(int delta);
    // The background threads of outside services, from the end of FormCreate until
    // FormDestroy: the loyalty cheque sender and the channel-manager exchange.
    void InitLoyalty();
    void StartLoyalThread();
    void StopLoyalThread();
    void InitTravelLine();
    void StartTravelLineThread();
    void StopTravelLineThread();
    TLoyalCheckCloser* loyalThread() const { return FLoyalCheckCloser.get(); }
    TTravelLineThread* travelLineThread() const { return FTravelLineThread.get(); }

    // The text of a status-bar panel (0 hints, 1 user, 2 workstation, 3 menu mode,
    // 4 connection).
    QString sbText(int panel) const;
    QString machineId() const { return m_machineId; }

    // Shared components.
    fbsql::Connection DB;
    TUDBDialogs* dlg;
    QMdiArea* mdi;
    QAction* acLogout;
    QAction* acDIC_DEMO;
    QAction* acScalesExport = nullptr;
    QAction* acDIC_SCALES = nullptr;
    void InstallDeviceServices();
    QAction* acJOR_DEMO;
    QMenu* pmMenuModes = nullptr;
    QScrollArea* psMain = nullptr;
    QWidget* ToolBar = nullptr;
    QLabel* imgSyncOk = nullptr;
    QLabel* imgSyncFalse = nullptr;
    QProgressBar* sbProgress = nullptr;
    // The action images every frame and form takes its icons from.
    TImageList mm24x24;
    QTimer* tLogin;
    QTimer* tMessages;
    QTimer* tSyncInfo;
    // The transaction of the option data sets and their editors (rolled back by default).
    std::unique_ptr<fbsql::Transaction> trOptions;
    // The global options, read by column name everywhere; open from the end of FormCreate.
    std::unique_ptr<dataset::Query> qrGlobalOptions;
    // The logged-in user's options.
    std::unique_ptr<dataset::Query> qrUserOptions;

    // Fields; the user and workstation ids are kept by the session.
    int CurrentWStype = 0;
    bool SetMM = true;
    std::int64_t CurrentUserID() const;
    void setCurrentUserID(std::int64_t id);
    std::int64_t CurrentWorkstationID() const;
    void setCurrentWorkstationID(std::int64_t id);
    bool IsAdmin() const;
    void setIsAdmin(bool admin);
    std::int64_t CurrentMenuMode = 0;
    bool parity_flag = false;
    bool Reconnect = false;
    int Tag = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    // Removes the login attachment's session row (none is logged in on it).
    void dropLoginSessionRow();
    // The start ends after a stop signal: the row goes, the attachment closes; false.
    bool endStoppedStart();
    void FormShow();
    void tLoginTimer();
    void dbAfterConnect(fbsql::Transaction* within = nullptr);
    void dbBeforeDisconnect();
    // Drops the session rows of this account's attachments that have gone
    // (SYS_CLR_SESSIONS), once per opening of a connection without a token.
    void clearGoneSessions(fbsql::Transaction& tr);
    std::optional<std::int64_t> m_sessionsToClear;
    void openDB();
    void closeDB();
    // In within when given: committed either way (a refusal leaves it as it found it).
    bool Authorise(const QString& userName, const QString& password, int type, QString& role, QString& dbPassword,
                   QString& dbUser, fbsql::Transaction* within = nullptr);
    // AUTHORISE's row for a name and password, with the one retry in the legacy digest
    // form (a password in that form is converted in tr).
    QVariantMap CheckLogin(const QString& userName, const QString& password, int type, fbsql::Transaction& tr);
    // The command-line login is checked in the start's transaction before the start reads,
    // so that its working attachment is made while they run; the login itself goes on
    // (Authorise) after them. A passed check keeps its savepoint until endCommandLineCheck
    // keeps (release) or undoes (a database of another version) what it wrote.
    void checkCommandLineLogin(const QString& userName, const QString& password, fbsql::Transaction& tr);
    void endCommandLineCheck(fbsql::Transaction& tr, bool keep);
    // The working attachment of AUTHORISE's row, made on a thread of its own
    // (OpenWorkingConnection takes it) with its first statement prepared there.
    void startWorkingAttachment(const QVariantMap& row);
    struct CheckedLogin {
        QString user;
        QVariantMap row;
        std::exception_ptr error;  // raised where the login goes on
        bool working = false;      // its working attachment has been started
        bool savepoint = false;    // what the passed check wrote is behind its savepoint
    };
    std::optional<CheckedLogin> m_checkedLogin;
    bool CheckCredentials(const QString& userName, const QString& password);
    bool AskCredentials(QString& userName, QString& password, int& type);
    bool AskPassword(QString& userName, QString& password);
    bool AskIdentification(QString& userName, QString& password, int& type);
    int ReadLoginType();
    // The working account's attachment parameters (the database of the low-privilege one).
    fbsql::ConnectParams workingParams(const QString& charset, const QString& user, const QString& password,
                                       const QString& role) const;
    bool OpenWorkingConnection(const QString& charset, const QString& user, const QString& password,
                               const QString& role);
    void openUserOptions(std::int64_t userId);
    void openGlobalOptions();
    void setPanel(int panel, const QString& text);
    // Hands the shared components to the frames created from now on.
    void bindFrameSources();
    void translateMenu();
    void buildMainMenu();
    void buildToolbar();
    // Table actions are enabled while their window is registered.
    void updateActionAvailability();
    void bindActions();
    void bindAdminActions();
    void updateAdminAvailability();
    static QString GbakProgram();
    void forEachMenuEntry(const std::function<void(QAction* entry, QMenu* parent)>& fn) const;
    void onMenuMode(QAction* item);
    void goToScreen(const std::function<bool()>& screen);
    void showBirthdays(const QString& sql, const QString& key, const QStringList& pluralKeys);
    // The windows that need an employee in the session; false (nothing opens) without one.
    bool employeeFor(const QString& table);
    void tMessagesTimer();
    void tSyncInfoTimer();
    void StartSyncInfo();
    // The workstation's back-office fonts (SEC_WS_FONTS), read once per login and
    // workstation: the toolbar is laid out several times during a start.
    struct WsFonts {
        std::int64_t wsId = 0;
        QVariant interfaceFont;
        QVariant toolbarFont;
    };
    const WsFonts& wsFonts();
    std::optional<WsFonts> m_wsFonts;
    // Whether any workstation uses an outside loyalty service, as the start read it.
    std::optional<bool> m_loyaltyUsed;
    // The session row of this attachment is gone already (the login removed it).
    bool m_sessionLeft = false;
    // The main window's own short reads (menu modes and items, fonts, report texts) share
    // one read-only read-committed transaction per attachment: it sees every commit, holds
    // nothing back and is not ended after each read (starting one writes to the database).
    fbsql::Transaction& readTransaction();
    std::unique_ptr<fbsql::Transaction> m_reads;
    std::uint64_t m_readsOf = 0;
    // The start's transaction has not written this attachment's session row yet.
    bool m_sessionRowPending = false;
    void writePendingSessionRow(fbsql::Transaction& tr);
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_groups;
    std::vector<QToolButton*> m_toolButtons;
    int m_threadCount = 0;
    bool m_updateStarted = false;
    void errorBox(const QString& text);
    void fail(int code);

    QLabel* m_panels[6];
    QString m_machineId;
    QString m_databaseName;
    QString m_settingsPath;
    int m_exitCode = ExitNormal;
    bool m_destroyed = false;
    bool m_closing = false;
    bool m_stopRequested = false;
    // While FormCreate runs: the start-up cache read moments ago stands for the database.
    bool m_starting = false;
    // The user and global options FormCreate opened, not yet shown by a FormShow: the
    // first show of the start does not read them again.
    bool m_optionsFresh = false;
    // The back office the start's login timer shows: its user menus are the lists the
    // start-up cache has just read.
    bool m_menusFromStart = false;
    // Closes what lives on the attachment and tells the database the session ends;
    // the attachment itself stays.
    void leaveAttachment();
    // The start has left attachments it no longer needs (releaseStartAttachments).
    bool m_startAttachmentsLeft = false;
    std::int64_t m_userOptionsOf = -1;  // whose options qrUserOptions holds
    // The one-time token of the login whose working connection opens next.
    QString m_sessionToken;
    std::unique_ptr<TOptionManager> m_wsOptions;
    dataset::UpdateSql m_globalOptionsUpd;
    dataset::UpdateSql m_userOptionsUpd;
    std::unique_ptr<TMainServices> m_services;
    std::unique_ptr<TLoyalCheckCloser> FLoyalCheckCloser;
    std::unique_ptr<TTravelLineThread> FTravelLineThread;
    // A global option of the open global options; Null when missing.
    QVariant globalOption(const char* name);
    // Removes actions, menu items and toolbar buttons of these names.
    void removeMenuEntries(std::initializer_list<const char*> names);
};

}  // namespace tarvik
