#include "tarvik/app/uMain.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/fitness/client_card.h"

#include "tarvik/app/stop_signals.h"

#include "tarvik/app/catalogue_pickers.h"
#include "tarvik/app/device_dialogs.h"
#include "tarvik/app/main_window_shared.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/core/window_services.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/catalogues/scales/scales_exim.h"
#include "tarvik/devices/serial/device_services.h"
#include "common/fbexception/fbexception.h"
#include <QScopeGuard>
#include <QMessageBox>

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/sql/sql_helpers.h"
#include "common/util/text.h"
#include "common/dataset/query.h"
#include "common/digest/digest.h"
#include "common/fbexception/fbexception.h"
#include "common/logging/event_viewer.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/integration_hooks.h"
#include "tarvik/app/image_list.h"
#include "tarvik/app/version.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/progress_steps.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/start_secrets.h"
#include "tarvik/front/pre_login_texts.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"
#include "tarvik/core/date_validation.h"
#include "tarvik/controls/camera_source.h"
#include "tarvik/core/video_devices.h"
#include "tarvik/devices/camera/v4l2_devices.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/app/early_attachment.h"
#include "tarvik/app/startup_steps.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/machine_id.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/qt_language.h"
#include "tarvik/core/report_language.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/devices/terminals/private_terminal_v2.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/tax_ppd/uPPD_EVENTS.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uTemplate.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front_manager/uCOOKS_FRONT.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/front_manager/uFRONT_CASH.h"
#include "tarvik/front_manager/uFRONT_ZIDIDU_CHANGES.h"
#include "tarvik/front_manager/uNEW_ORDER_STATUSES.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/front/fiscal/uFRONT_FP.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QVBoxLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QProgressBar>
#include <QStyle>

#include <cstdlib>
#include <utility>

namespace tarvik {

QString ProgramFolder;
QString ExeFolder;
QString DBCharset = QStringLiteral("UNICODE_FSS");
int CodeAppendix = 0;
bool DebugMode = false;
bool KelvoMode = false;
bool TestFiscalMode = false;
std::int64_t ReportLngID = 0;
std::int64_t UserLngID = 0;
std::int64_t FrontLngID = 0;
std::int64_t CashSubdivisionID = 0;
TOptionManager* WsOptions = nullptr;
TfMain* fMain = nullptr;

using namespace main_window;

namespace {

const QString lostConnectionText = QStringLiteral("Unable to complete network request to host");

}  // namespace

TfMain::TfMain()
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QString::fromLatin1(ProductName) + QLatin1Char(' ') + QString::fromLatin1(ProgramVersion));
    dlg = new TUDBDialogs(this);
    dlg->setObjectName(QStringLiteral("dlg"));
    dlg->setDataSource(&DB);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    dlg->SetNewFont(&tahoma);
    // Database errors are read for the user in the user's language from now on.
    setMessageTextProvider([d = dlg](const QString& key) { return d->GetMessage(key); });
    setMainDialogs(dlg);
    setMainWindowPresent(true);
    setMainConnection(&DB);
    m_services = std::make_unique<TMainServices>(this, [this] { return m_machineId; });

    trOptions = std::make_unique<fbsql::Transaction>(DB, fbsql::TransactionSet::Write);
    qrGlobalOptions = std::make_unique<dataset::Query>(DB);
    qrGlobalOptions->setTransaction(trOptions.get());
    qrGlobalOptions->setSql(QStringLiteral("select * from GLOBAL_OPTIONS_GET"));
    qrUserOptions = std::make_unique<dataset::Query>(DB);
    qrUserOptions->setTransaction(trOptions.get());
    qrUserOptions->setSql(QStringLiteral("select * from USER_OPTIONS_GET(:in_user_id)"));
    // The option editors post into trOptions and commit it themselves.
    m_globalOptionsUpd.setModifySql(QStringLiteral(
        "execute procedure GLOBAL_OPTIONS_SET(:REP_LANGUAGE, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID, :DEF_CLIENT, "
        ":HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID, :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, "
        ":ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID)"));
    m_userOptionsUpd.setModifySql(QStringLiteral(
        "execute procedure USER_OPTIONS_SET(:USER_ID, :LNG_ID, :SKIN_NAME, :SKIN_SATURATION, :SKIN_HUE, :SKIN_ACTIVE, "
        ":SEARCH_ANY_ENTRY, :FAST_FIND_TYPE, :SAVE_GRID_SORTING, :RESTORE_TREES)"));
    for (auto [q, u] : {std::pair{qrGlobalOptions.get(), &m_globalOptionsUpd}, std::pair{qrUserOptions.get(), &m_userOptionsUpd}}) {
        u->setTransaction(trOptions.get());
        u->setAutoCommit(false);
        q->setUpdateObject(u);
    }

    // The employee the user acts as, for the session.
    TSession::EmployeeServices employees;
    employees.currentEmployees = [this](std::int64_t userId) {
        QList<QPair<QVariant, QString>> rows;
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
        fbsql::Statement st(DB, tr,
                            QStringLiteral("select ID, CODE_NAME from DIC_EMPLOYEE where USER_ID = :USER_ID and "
                                           "((DATE_STOP is null) or (DATE_STOP > current_timestamp))"));
        st.bind(0, static_cast<qlonglong>(userId));
        st.execute();
        while (st.fetch())
            rows.append({st.value(0), st.value(1).toString()});
        return rows;
    };
    employees.noEmployee = [this] { m_services->Error(QStringLiteral("emplnotass"), QString()); };
    // A plain list stands in for the front's touch selection list until that exists.
    employees.choose = [this, list = employees.currentEmployees](std::int64_t userId) {
        return ChooseEmployee(list(userId));
    };
    CurrentSession().setEmployeeServices(std::move(employees));

    mdi = new QMdiArea(this);
    mdi->setObjectName(QStringLiteral("mdi"));
    setCentralWidget(mdi);

    static const int widths[] = {200, 100, 100, 100, 250, 50};
    for (int i = 0; i < 6; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
        if (i == 5) {
            m_panels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            statusBar()->addPermanentWidget(m_panels[i]);
        } else {
            statusBar()->addWidget(m_panels[i], i == 4 ? 1 : 0);
        }
    }
    statusBar()->setObjectName(QStringLiteral("sb"));
    sbProgress = new QProgressBar(this);
    sbProgress->setObjectName(QStringLiteral("sbProgress"));
    sbProgress->setRange(0, 0);  // a marquee while background jobs run
    sbProgress->setMaximumWidth(120);
    sbProgress->hide();
    statusBar()->addPermanentWidget(sbProgress);
    for (QLabel** img : {&imgSyncOk, &imgSyncFalse}) {
        *img = new QLabel(this);
        (*img)->setFixedSize(16, 16);
        (*img)->hide();
        statusBar()->addPermanentWidget(*img);
    }
    imgSyncOk->setObjectName(QStringLiteral("imgSyncOk"));
    imgSyncFalse->setObjectName(QStringLiteral("imgSyncFalse"));
    imgSyncOk->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    imgSyncFalse->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));

    acLogout = new QAction(QStringLiteral("Logout"), this);
    acLogout->setObjectName(QStringLiteral("acLogout"));
    connect(acLogout, &QAction::triggered, this, &TfMain::acLogoutExecute);
    addAction(acLogout);

    mm24x24 = BuildImageList24();
    buildMainMenu();
    acDIC_DEMO = action(QStringLiteral("acDIC_DEMO"));
    acJOR_DEMO = action(QStringLiteral("acJOR_DEMO"));
    acDIC_SCALES = action(QStringLiteral("acDIC_SCALES"));
    acScalesExport = action(QStringLiteral("acScalesExport"));
    connect(acScalesExport, &QAction::triggered, this, [this] { devices::scales::TfScalesExim::Run(this); });
    buildToolbar();
    // The PPD exchange actions of the menu, registered before the menu's availability.
    ppd::InstallPPDActions();
    bindActions();

    tLogin = new QTimer(this);
    tLogin->setInterval(1);
    tLogin->setSingleShot(true);
    connect(tLogin, &QTimer::timeout, this, &TfMain::tLoginTimer);
    tMessages = new QTimer(this);
    tMessages->setInterval(10000);
    connect(tMessages, &QTimer::timeout, this, &TfMain::tMessagesTimer);
    tSyncInfo = new QTimer(this);
    tSyncInfo->setInterval(30000);
    connect(tSyncInfo, &QTimer::timeout, this, &TfMain::tSyncInfoTimer);
}

TfMain::~TfMain()
{
    // The window's widgets (the MDI windows, their forms, the toolbar) are torn down after
    // this class's part of the window is gone: what they send on the way (a form's end
    // releasing its toolbar button, the area's change of active window) must not reach it.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The toolbar may go before the MDI windows whose closing releases its buttons.
    m_toolButtons.clear();
    FormDestroy();
    MainGridFrameSources() = GridFrameSources{};
    CurrentSession().setEmployeeServices({});
    qrGlobalOptions.reset();
    qrUserOptions.reset();
    trOptions.reset();
    setMainConnection(nullptr);
    setMainWindowPresent(false);
    setMainDialogs(nullptr);
    setMessageTextProvider({});
    setRecordPickWindow(nullptr);
    mainWindowActions().runWorkstationOptions = {};
    mainWindowActions().machineIdentifier = {};
    if (fMain == this)
        fMain = nullptr;
}

std::int64_t TfMain::CurrentUserID() const { return CurrentSession().UserID(); }
void TfMain::setCurrentUserID(std::int64_t id) { CurrentSession().setUserID(id); }
std::int64_t TfMain::CurrentWorkstationID() const { return CurrentSession().WSID(); }
void TfMain::setCurrentWorkstationID(std::int64_t id) { CurrentSession().setWSID(id); }
bool TfMain::IsAdmin() const { return CurrentSession().IsAdmin(); }
void TfMain::setIsAdmin(bool admin) { CurrentSession().setIsAdmin(admin); }

QString TfMain::sbText(int panel) const { return panel >= 0 && panel < 6 ? m_panels[panel]->text() : QString(); }

void TfMain::setPanel(int panel, const QString& text) { m_panels[panel]->setText(text); }

void TfMain::errorBox(const QString& text)
{
    // The start-up load's own error windows come first, as when it loaded before.
    FireData().Finish();
    dlg->Error(text);
}

void TfMain::fail(int code)
{
    if (m_exitCode == ExitNormal)
        m_exitCode = code;
}

bool TfMain::FormCreate()
{
    // The application's exception boundary is AppException.
    Reconnect = false;
    m_starting = true;
    const auto started = qScopeGuard([this] { m_starting = false; });
    // A stop signal during the start ends it at the next of these checks.
    if (m_stopRequested)
        return false;
    ProgramFolder = QDir::currentPath();
    InstallReportLayer(ProgramFolder);
    InstallIntegrationHooks([this](int delta) { SetsbThteadCount(delta); });
    // Report windows and print dialogs open as MDI children of the back office.
    setReportWindowHost([this](QWidget* window) {
        if (!mdi || !isVisible())
            return false;
        QMdiSubWindow* sub = mdi->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(window->size());
        window->show();
        mdi->setActiveSubWindow(sub);
        return true;
    });
    // The photo panels take their camera frames from this machine's cameras.
    InstallDeviceVideoSource();
    // The workstation options list this machine's capture devices and their frame sizes.
    setVideoDeviceSource(std::make_shared<devices::V4L2DeviceSource>());
    // Touch workstations type through the on-screen keyboards and the number pad.
    InstallTouchInput();
    // Link lists and other windows pick catalogue rows by form name.
    InstallRegistryCataloguePickers();
    // A front workstation's login leads to the waiter's order screen.
    InstallOrderScreen();
    InstallReservationOrderEntry();
    InstallShopScreen();
    InstallFitnessScreen();
    InstallFitnessClientCard();
    fiscal::InstallFrontFiscalWindow();
    InstallCookScreen();
    InstallFrontAdminScreen();
    InstallNewOrderStatuses();
    InstallZididuChanges();
    InstallFrontCash();
    // The option windows of the Service menu.
    InstallSettingsWindows();
    // Report scripts pick a record or a group of a table through the main window.
    setRecordPickWindow([this](const QString& table, bool node) -> QVariant {
        return node ? QVariant::fromValue<qint64>(GetNode(table)) : GetRecord(table);
    });
    ExeFolder = QCoreApplication::applicationDirPath();
    DebugMode = CmdLineSwitchPresent(QStringLiteral("debug"), programArguments());
    KelvoMode = CmdLineSwitchPresent(QStringLiteral("kelvo"), programArguments());
    TestFiscalMode = CmdLineSwitchPresent(QStringLiteral("testfiscal"), programArguments());
    fiscal::setTestFiscalMode(TestFiscalMode);
    parity_flag = false;
    LoadFormPlacement(this);
    closeDB();
    InitVariables();

    LoadConnectionSettings();
    // The low-privilege attachment's first transaction writes its session row and reads
    // the report language, the version, the workstation with its options and whether any
    // workstation uses an outside loyalty service; the new prices are applied in it too.
    // The login from the command line goes on in it and commits it.
    std::optional<fbsql::Transaction> start;
    const bool connected = Connect(&start);
    // The start-up cache's attachment stays until the login timer has run
    // (releaseStartAttachments).
    m_startAttachmentsLeft = true;
    if (!connected) {
        fail(ExitNoConnection);
        return false;
    }
    if (m_stopRequested) {
        start.reset();
        return endStoppedStart();
    }
    const QString user = GetParameter(QStringLiteral("user"));
    // The program's start took "-pass=" and TARVIK_PASS out of its arguments and
    // environment (TakeStartSecrets); an argument list given by a caller may still name it.
    QString pass = GetParameter(QStringLiteral("pass"));
    if (pass.isEmpty())
        pass = StartPassword();
    if (pass.isEmpty())
        pass = qEnvironmentVariable("TARVIK_PASS");
    // Read once: no child process (sound player, systemctl, pkexec) inherits it.
    qunsetenv("TARVIK_PASS");
    // A working attachment of a checked login that never goes on is dropped.
    auto dropChecked = qScopeGuard([this] {
        if (m_checkedLogin && m_checkedLogin->working)
            DropEarlyAttachment();
        m_checkedLogin.reset();
    });
    {
        fbsql::Transaction& tr = *start;
        // The command-line login is checked first, so that its working attachment is made
        // while the start reads; what the check wrote here stays behind its savepoint
        // until the database is known to be of this program's version.
        if (!user.isEmpty() && !pass.isEmpty())
            checkCommandLineLogin(user, pass, tr);
        ReportLngID = asId(selectRow(DB, tr, QStringLiteral("select first 1 REP_LANGUAGE from GLOBAL_OPTIONS_GET"))
                               .value(QStringLiteral("REP_LANGUAGE")));
        dlg->ReportLngID = ReportLngID;
        dlg->LngID = ReportLngID;
        // Another database version: the program of that version is taken from the
        // database and started in place of this one.
        if (!CheckDBVersion2(&tr)) {
            endCommandLineCheck(tr, false);
            clearGoneSessions(tr);
            tr.commit();
            start.reset();
            try {
                SelfUpdate();
            } catch (const std::exception&) {
            }
            closeDB();
            fail(ExitStartFailed);
            return false;
        }
        endCommandLineCheck(tr, true);
        clearGoneSessions(tr);
        const QVariantMap ws =
            selectRow(DB, tr, QStringLiteral("select ID, WS_TYPE from GET_WS_TYPE(:HARD_ID)"), {m_machineId});
        CurrentWStype = static_cast<int>(asId(ws.value(QStringLiteral("WS_TYPE"))));
        SetWorkstationType(CurrentWStype);
        setCurrentWorkstationID(-1);
        if (ws.value(QStringLiteral("ID")).isValid())
            setCurrentWorkstationID(asId(ws.value(QStringLiteral("ID"))));
        // Prices whose start has come are current before anyone sells.
        ApplyNewPricesAtStart(&tr);
        m_wsOptions = std::make_unique<TOptionManager>(DB, CurrentWorkstationID(), CurrentUserID(), &tr);
        m_loyaltyUsed = selectRow(DB, tr, QString::fromLatin1(kLoyaltyUsedSql)).value(QStringLiteral("USED")).isValid();
        // The printer snapshot goes with the start's writes, while the working attachment
        // of a command-line login is made; any error is ignored.
        try {
            MakeHardwareSnapshot(&tr);
        } catch (const std::exception&) {
        }
    }

    WsOptions = m_wsOptions.get();
    fiscal::setFiscalOptions(WsOptions);
    fiscal::installFiscalDialogs();
    InstallDeviceServices();
    terminals::installTerminalDialogs();
    CashSubdivisionID = WsOptions->SUBDIVISION_ID();
    if (m_stopRequested) {
        start.reset();
        return endStoppedStart();
    }

    try {
        const bool loggedIn = Login(user, pass, 0, &*start);
        start.reset();
        if (m_stopRequested)
            return endStoppedStart();
        if (!loggedIn) {
            fail(ExitLoginRefused);
            // The login account's row goes with the program that ends here.
            dropLoginSessionRow();
            closeDB();
            return false;
        }
    } catch (const std::exception& e) {
        start.reset();
        errorBox(QString::fromUtf8(e.what()));
        dropLoginSessionRow();
        closeDB();
        // Nothing of the start can go on without the connection: the program ends as
        // after a refused login, with the start's failure.
        fail(ExitStartFailed);
        return false;
    }
    pass.fill(QLatin1Char(' '));

    if (CurrentWorkstationID() > -1) {
        CashSubdivisionID = GetCashSubdivisionID();
        FrontSubdivisionID() = CashSubdivisionID;
        CreateFrontWindows();
        if (const TopValue* v = WsOptions->GetOption(QStringLiteral("FRONT_LNG_ID")))
            LoadReportLanguage(v->AsTFBID(), &readTransaction());
        // A card charge that a stopped program left unrecorded is settled with the
        // terminal before anyone pays again.
        try {
            terminals::TBankTerminal::ReconcilePendingCharges();
        } catch (const std::exception& e) {
            AppException(e);
        }
    }
    // The login has just opened the user's options (AfterSuccesfulAuthorise).
    if ((CurrentWStype == 1 || CurrentWStype == 3) && CurrentWorkstationID() > -1 && DB.isOpen() &&
        !(qrUserOptions->isActive() && m_userOptionsOf == CurrentUserID()))
        openUserOptions(CurrentUserID());
    parity_flag = true;
    if (DB.isOpen()) {
        LoadBackOfficeFont();
        openGlobalOptions();
        m_optionsFresh = qrUserOptions->isActive() && m_userOptionsOf == CurrentUserID();
        InitLoyalty();
        InitTravelLine();
        // The online orders take their settings from the global options just opened.
        TZididuThread::StartZididuThread(*qrGlobalOptions, CurrentWorkstationID());
    }
    translateMenu();
    tLogin->start();
    if (!KelvoMode)
        RemoveCrmMenuItems();
    if (const QString kbd = GetParameter(QStringLiteral("kbd")); !kbd.isEmpty())
        LoadKeyboardLayout(kbd);
    TfErrorMessage::LoadTranslate();
    return true;
}

void TfMain::RemoveCrmMenuItems()
{
    removeMenuEntries({"acDIC_SLA", "miDIC_SLA", "acJOR_SLA", "miJOR_SLA", "acJOR_REQUESTS", "miJOR_REQUESTS",
                       "acJOR_JOB_SCHEDULER", "miJOR_JOB_SCHEDULER", "acJOR_JOB", "miJOR_JOB", "acJOR_ORG_CHRONICS_SCHEDULER",
                       "miJOR_ORG_CHRONICS_SCHEDULER", "tbJOR_ORG_CHRONICS_SCHEDULER", "acJOR_ORG_CHRONICS",
                       "miJOR_ORG_CHRONICS", "acJOR_CONTRACTS", "miJOR_CONTRACTS", "tbJOR_CONTRACTS", "acDIC_DOCUMENTS",
                       "miDIC_DOCUMENTS", "tbDIC_DOCUMENTS"});
}

void TfMain::removeMenuEntries(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString n = QString::fromLatin1(name);
        m_actions.remove(n);
        std::erase_if(m_toolButtons, [&n](QToolButton* b) { return b->objectName() == n; });
        for (QObject* o : findChildren<QObject*>(n))
            delete o;
    }
}

void TfMain::Logout()
{
    if (CurrentUserID() == 0)
        return;
    mdi->closeAllSubWindows();
    hide();
    {
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Write);
        execute(DB, tr, QStringLiteral("execute procedure SP_LOGOUT(:USER_ID, :MENU_MODE)"),
                {static_cast<qlonglong>(CurrentUserID()), static_cast<qlonglong>(CurrentMenuMode)});
        tr.commit();
    }
    setCurrentUserID(0);
    CurrentSession().setEmployeeID(0);
    dlg->LngID = ReportLngID;
    DestroyMenuModesMenu();
    m_wsFonts.reset();
}

void TfMain::acLogoutExecute()
{
    Logout();
    hide();
    if (Login(QString(), QString(), 1)) {
        if (parity_flag)
            tLogin->start();
        showMaximized();
    } else {
        close();
    }
}

void TfMain::CloseDelayed()
{
    QTimer::singleShot(1, this, [this] { close(); });
}

void TfMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfMain::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    tSyncInfo->stop();
}

void TfMain::FormShow()
{
    // The first show of the start finds the options FormCreate opened moments ago.
    if (!std::exchange(m_optionsFresh, false) || !qrGlobalOptions->isActive() || !qrUserOptions->isActive() ||
        m_userOptionsOf != CurrentUserID()) {
        openUserOptions(CurrentUserID());
        openGlobalOptions();
    }
    LoadReportLanguage(UserLngID, &readTransaction());
    if (WsOptions) {
        const TopValue* timeout = WsOptions->GetOption(QStringLiteral("CHECK_JOR_MESS_TIMEOUT"));
        const TopValue* check = WsOptions->GetOption(QStringLiteral("CHECK_JOR_MESSAGES"));
        // Without its own timeout the poll keeps the ten seconds it is made with.
        if (timeout && !timeout->IsNull() && timeout->AsInteger() > 0)
            tMessages->setInterval(timeout->AsInteger() * 1000);
        if (check && check->AsInteger() == 1)
            tMessages->start();
        else
            tMessages->stop();
    }
    FillUserExchangeMenus(-1);
    StartSyncInfo();
    ShowClientBirthday();
    ShowOrganizationBirthday();
}

const TfMain::WsFonts& TfMain::wsFonts()
{
    const std::int64_t ws = CurrentWorkstationID();
    if (!m_wsFonts || m_wsFonts->wsId != ws) {
        const QVariantMap row = selectRow(
            DB, readTransaction(),
            QStringLiteral("select FONT_BACK_INTERFACE, FONT_BACK_TOOLBAR from SEC_WS_FONTS where WS_ID = :ID"),
            {static_cast<qlonglong>(ws)});
        m_wsFonts = WsFonts{ws, row.value(QStringLiteral("FONT_BACK_INTERFACE")),
                            row.value(QStringLiteral("FONT_BACK_TOOLBAR"))};
    }
    return *m_wsFonts;
}

void TfMain::LoadBackOfficeFont()
{
    const QVariant blob = wsFonts().interfaceFont;
    if (!blob.isValid() || blob.isNull())
        return;
    QFont font = dlg->NewFont();
    LoadFontFromBlob(font, blob.toByteArray());
    dlg->SetNewFont(&font);
}

bool TfMain::FormCloseQuery()
{
    if (DebugMode || CurrentUserID() == 0 || m_stopRequested)
        return true;
    try {
        return dlg->Confirm(dlg->GetMessage(QStringLiteral("exitconfirm")));
    } catch (const std::exception&) {
        return true;
    }
}

void TfMain::FormClose()
{
    terminals::TPrivateTerminalExV2Thread::CloseTerminal({});
    mdi->closeAllSubWindows();
    SaveFormPlacement(this);
    Logout();
}

void TfMain::closeEvent(QCloseEvent* e)
{
    if (m_closing) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    m_closing = true;
    try {
        FormClose();
    } catch (const std::exception& ex) {
        AppException(ex);
    }
    e->accept();
    FormDestroy();
    QCoreApplication::exit(m_stopRequested ? int(ExitNormal) : m_exitCode);
}

void TfMain::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    StopLoyalThread();
    StopTravelLineThread();
    TZididuThread::StopZididuThread();
    terminals::TPrivateTerminalExV2Thread::CloseTerminal({});
    fiscal::setFiscalOptions(nullptr);
    WsOptions = nullptr;
    MainGridFrameSources().wsOptions = nullptr;
    m_wsOptions.reset();
    // The program ends: its session row goes with it, logged in or not.
    dropLoginSessionRow();
    // The order screen keeps its transactions on this attachment: it goes first.
    FreeOrderScreen();
    try {
        closeDB();
    } catch (const std::exception&) {
    }
}

void TfMain::dropLoginSessionRow()
{
    // A row the start has not written yet needs no removal.
    if (!DB.isOpen() || CurrentUserID() != 0 || std::exchange(m_sessionRowPending, false))
        return;
    try {
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Write);
        execute(DB, tr, QStringLiteral("execute procedure SYS_DISCONNECT"));
        tr.commit();
    } catch (const std::exception&) {
    }
}

bool TfMain::endStoppedStart()
{
    dropLoginSessionRow();
    closeDB();
    return false;
}

void TfMain::StopOnSignal()
{
    if (m_stopRequested)
        return;
    m_stopRequested = true;
    // Every open dialog ends as if cancelled, and so does any that opens from now on;
    // their loops unwind before the close.
    CancelDialogsFromNowOn();
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    }
    // During the start the start itself ends (FormCreate), and the program after it;
    // the caches it loads are not waited for.
    if (m_starting) {
        FireData().Abandon();
        return;
    }
    // Every event loop of the program ends: the dialogs', a screen's (run from the login
    // timer) and the main one. The window closes once they have all unwound (RunTarvik),
    // never from inside a screen that is still on the stack: its close lets the order
    // screen go, stops the workers and detaches the database under the screen's feet.
    QCoreApplication::exit(ExitNormal);
}

void TfMain::AppException(const std::exception& e)
{
    const QString text = QString::fromUtf8(e.what());
    SendToEventViewer(text);
    if (dynamic_cast<const EDateValidationError*>(&e)) {
        dlg->Warning(dlg->GetMessage(QStringLiteral("dateoutofbounds")));
        return;
    }
    if (const auto* fb = dynamic_cast<const UFBException*>(&e)) {
        TfErrorMessage::ShowError(fb->message(), fb->NativMessage);
        return;
    }
    if (!text.contains(lostConnectionText)) {
        TfErrorMessage::ShowError(text, QString());
        return;
    }
    TfErrorMessage::ShowError(QStringLiteral("Host is not avalible!\r\n\r\n") + text, QString());
    std::quick_exit(ExitConnectionLost);
}

}  // namespace tarvik
