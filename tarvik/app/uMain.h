#pragma once
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "tarvik/forms/UfrData.h"

#include <QMainWindow>

#include <cstdint>
#include <exception>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TMainServices;
class TfDIC_DEMO;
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
    bool Connect();
    bool Login(QString log, QString pas, int typ);
    void Logout();
    void AfterSuccesfulAuthorise();
    // Ends the program after the current message (from inside the window's own events).
    void CloseDelayed();
    // The boundary of every uncaught exception of the program.
    void AppException(const std::exception& e);
    bool UserIsAdmin(std::int64_t userId);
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

    // Opens the demo catalogue as an MDI child, or brings the open one to the front.
    TfDIC_DEMO* OpenDemoCatalogue();
    // The scales of this workstation (the catalogue with the scale editor).
    devices::scales::TfDIC_SCALES* OpenScalesCatalogue();
    // The same for the demo journal.
    TfJOR_DEMO* OpenDemoJournal();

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
    QMenu* miCatalogues;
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
    void FormShow();
    void tLoginTimer();
    void dbAfterConnect();
    void dbBeforeDisconnect();
    void openDB();
    void closeDB();
    bool Authorise(const QString& userName, const QString& password, int type, QString& role, QString& dbPassword,
                   QString& dbUser);
    bool CheckCredentials(const QString& userName, const QString& password);
    bool AskCredentials(QString& userName, QString& password, int& type);
    bool AskPassword(QString& userName, QString& password);
    bool AskIdentification(QString& userName, QString& password, int& type);
    int ReadLoginType();
    bool OpenWorkingConnection(const QString& charset, const QString& user, const QString& password,
                               const QString& role);
    void openUserOptions(std::int64_t userId);
    void openGlobalOptions();
    void setPanel(int panel, const QString& text);
    // Hands the shared components to the frames created from now on.
    void bindFrameSources();
    void translateMenu();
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
    // The one-time token of the login whose working connection opens next.
    QString m_sessionToken;
    std::unique_ptr<TOptionManager> m_wsOptions;
    dataset::UpdateSql m_globalOptionsUpd;
    dataset::UpdateSql m_userOptionsUpd;
    std::unique_ptr<TMainServices> m_services;
};

}  // namespace tarvik
