#include "tarvik/app/uMain.h"

#include "tarvik/app/stop_signals.h"

#include "tarvik/app/catalogue_pickers.h"
#include "tarvik/app/device_dialogs.h"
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

namespace {

// The working connection's first statement: prepared while it attaches (Authorise).
const char* const kSessionRegisterSql = "execute procedure SYS_SESSION_REGISTER(:TOKEN, :USER_ID, :WS_ID)";

const char* const kLoyaltyUsedSql =
    "select first 1 1 as USED from SEC_WS_OPTIONS where PARAM_NAME = 'KK_USE' and PARAM_VALUE in ('2', '3')";

// The first row of a select (or the outputs of a procedure), by upper-case column
// name; empty when there is no row.
QVariantMap selectRow(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(db, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
    QVariantMap row;
    if (st.fetch()) {
        for (int i = 0; i < st.columnCount(); ++i)
            row.insert(st.column(i).alias.toUpper(), st.isNull(i) ? QVariant() : st.value(i));
    }
    return row;
}

void execute(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(db, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
}

// The current record of an open data set by upper-case field name; empty without rows.
QVariantMap currentRow(dataset::Query& q)
{
    QVariantMap row;
    if (q.isEmpty())
        return row;
    for (int i = 0; i < q.fieldCount(); ++i)
        row.insert(q.fieldDef(i).name.toUpper(), q.value(q.fieldDef(i).name));
    return row;
}

std::int64_t asId(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toLongLong() : 0; }

const QString lostConnectionText = QStringLiteral("Unable to complete network request to host");

// Where the failed connection was looked for, in the words of the computer's language
// (no database text can be read yet).
QString connectionPlaceText(const QString& settingsPath, const QString& database)
{
    const bool uk = QLocale::system().language() == QLocale::Ukrainian;
    QString text;
    if (!QFileInfo::exists(settingsPath))
        text = (uk ? QStringLiteral("Файл налаштувань %1 не знайдено.") : QStringLiteral("The settings file %1 was not found."))
                   .arg(settingsPath);
    else
        text = (uk ? QStringLiteral("Файл налаштувань: %1") : QStringLiteral("Settings file: %1")).arg(settingsPath);
    text += QStringLiteral("\r\n");
    if (database.isEmpty())
        text += uk ? QStringLiteral("База даних не вказана ([connection] db).")
                   : QStringLiteral("No database is named ([connection] db).");
    else
        text += (uk ? QStringLiteral("База даних: %1") : QStringLiteral("Database: %1")).arg(database);
    return text;
}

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
    // Touch workstations type through the on-screen keyboards and the number pad.
    InstallTouchInput();
    // Link lists and other windows pick catalogue rows by form name.
    InstallRegistryCataloguePickers();
    // A front workstation's login leads to the waiter's order screen.
    InstallOrderScreen();
    InstallShopScreen();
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
        ReportLngID = asId(selectRow(DB, tr, QStringLiteral("select first 1 REP_LANGUAGE from CFG_GLOBAL_OPTIONS"))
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

QVariant TfMain::globalOption(const char* name)
{
    const QString field = QString::fromLatin1(name);
    if (!qrGlobalOptions || !qrGlobalOptions->isActive() || qrGlobalOptions->isEmpty() || !qrGlobalOptions->hasField(field))
        return {};
    return qrGlobalOptions->value(field);
}

void TfMain::InitLoyalty()
{
    if (!qrGlobalOptions->isActive())
        openGlobalOptions();
    // The loyalty log belongs to workstations that use an outside loyalty service; the
    // start has just asked.
    bool used = false;
    if (m_loyaltyUsed) {
        used = *m_loyaltyUsed;
        m_loyaltyUsed.reset();
    } else {
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
        used = selectRow(DB, tr, QString::fromLatin1(kLoyaltyUsedSql)).value(QStringLiteral("USED")).isValid();
        tr.commit();
    }
    if (!used) {
        removeMenuEntries({"acUployalLog", "miUployalLog"});
        return;
    }
    StartLoyalThread();
}

void TfMain::StartLoyalThread()
{
    const QVariant ws = globalOption("UPLOYAL_WS_ID");
    if (ws.isNull() || !ws.isValid() || ws.toLongLong() != CurrentWorkstationID())
        return;
    StopLoyalThread();
    auto sender = std::make_unique<TLoyalCheckCloser>();
    const TopValue* log = WsOptions ? WsOptions->GetOption(QStringLiteral("UPLOYAL_LOG_THREAD")) : nullptr;
    sender->FLog = log && !log->IsNull() && log->AsString().trimmed() == QLatin1String("1");
    sender->start();
    FLoyalCheckCloser = std::move(sender);
}

void TfMain::StopLoyalThread()
{
    if (FLoyalCheckCloser)
        FLoyalCheckCloser->Stop();
    FLoyalCheckCloser.reset();
}

void TfMain::InitTravelLine()
{
    if (!qrGlobalOptions->isActive())
        openGlobalOptions();
    StartTravelLineThread();
}

void TfMain::StartTravelLineThread()
{
    const QVariant use = globalOption("USE_TRAVEL_LINE");
    const QVariant ws = globalOption("TRAVEL_LINE_WS_ID");
    if (use.isNull() || !use.isValid() || use.toInt() == 0 || ws.isNull() || !ws.isValid() ||
        ws.toLongLong() != CurrentWorkstationID())
        return;
    StopTravelLineThread();
    FTravelLineThread = TTravelLineThread::StartTravelLineThread();
}

void TfMain::StopTravelLineThread()
{
    if (FTravelLineThread)
        FTravelLineThread->Stop();
    FTravelLineThread.reset();
}

bool TfMain::LoadKeyboardLayout(const QString& layout)
{
    // The layout name reaches the X keyboard tool as one argument; anything but a layout
    // name ("us", "ua", "de(nodeadkeys)") is refused.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_(),+-]{1,64}$"));
    if (!valid.match(layout).hasMatch())
        return false;
    return QProcess::startDetached(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout});
}

void TfMain::InitVariables()
{
    SetMM = true;
    setCurrentUserID(0);
    setIsAdmin(false);
    CurrentSession().setEmployeeID(0);
    CurrentMenuMode = 0;
    setCurrentWorkstationID(0);
}

void TfMain::LoadConnectionSettings()
{
    m_settingsPath = QDir(ProgramFolder).filePath(QString::fromLatin1(SettingsFileName));
    const ConnectionSettings s = readConnectionSettings(m_settingsPath);
    CodeAppendix = s.codeAppendix;
    if (s.codeAppendixInvalid)
        errorBox(codeAppendixMessage());
    m_machineId = machineIdentifier(CodeAppendix);
    SetWorkstationHardId(m_machineId);
    m_databaseName = s.db;
    // The character set is read on the low-privilege attachment itself when it opens.
    DB.setParams(loginParams(s));
}

bool TfMain::Connect(std::optional<fbsql::Transaction>* start)
{
    try {
        // The attachment made while the start-up caches loaded, when it is this one.
        TakeEarlyAttachment(DB, DB.params());
        if (start) {
            // The character set is read in the start's transaction too.
            fbsql::Transaction& tr = start->emplace(DB, fbsql::TransactionSet::Write);
            DBCharset = DBOpenWithCharset(DB, &tr);
            dbAfterConnect(&tr);
        } else {
            DBCharset = DBOpenWithCharset(DB);
            dbAfterConnect();
        }
        return true;
    } catch (const std::exception& e) {
        if (start)
            start->reset();
        if (DB.isOpen())
            DB.close();
        QString driver = QString::fromUtf8(e.what());
        if (const auto* fb = dynamic_cast<const fbsql::Error*>(&e))
            driver = fb->text();
        errorBox(QStringLiteral("Не удалось подключиться к базе данных.\r\nПроверьте ваши параметры подключения к базе "
                                "данных\r\n\r\n") +
                 driver + QStringLiteral("\r\n\r\n") + connectionPlaceText(m_settingsPath, m_databaseName));
        return false;
    }
}

void TfMain::openDB()
{
    DB.open();
    dbAfterConnect();
}

void TfMain::closeDB()
{
    if (!DB.isOpen())
        return;
    leaveAttachment();
    DB.close();
}

fbsql::Transaction& TfMain::readTransaction()
{
    if (!m_reads || m_readsOf != DB.generation()) {
        m_reads = std::make_unique<fbsql::Transaction>(DB, fbsql::TransactionSet::Read);
        m_readsOf = DB.generation();
    }
    return *m_reads;
}

void TfMain::leaveAttachment()
{
    m_sessionRowPending = false;
    m_sessionsToClear.reset();
    m_reads.reset();
    // Nothing may stay open on the attachment that goes.
    for (dataset::Query* q : {qrGlobalOptions.get(), qrUserOptions.get()})
        q->close();
    if (trOptions->isActive())
        trOptions->rollback();
    try {
        dbBeforeDisconnect();
    } catch (const std::exception&) {
    }
}

void TfMain::dbAfterConnect(fbsql::Transaction* within)
{
    Reconnect = true;
    m_sessionLeft = false;
    m_sessionRowPending = false;
    // The session row is written by the database only: with the token of the login that
    // opened this working connection, or without user and workstation. The token is
    // spent either way. Within a caller's transaction the caller commits.
    const QString token = std::exchange(m_sessionToken, QString());
    std::optional<fbsql::Transaction> own;
    fbsql::Transaction& tr = within ? *within : own.emplace(DB, fbsql::TransactionSet::Write);
    if (!token.isEmpty()) {
        // It clears the rows of the attachments that have gone (SYS_CLR_SESSIONS) itself.
        execute(DB, tr, QString::fromLatin1(kSessionRegisterSql),
                {token, static_cast<qlonglong>(CurrentUserID()), static_cast<qlonglong>(CurrentWorkstationID())});
    } else {
        // Within the start's transaction the clean-up comes after the command-line login's
        // check (clearGoneSessions), so that the working attachment is made meanwhile.
        m_sessionsToClear = CurrentWorkstationID();
        if (!within)
            clearGoneSessions(tr);
        // The start's transaction writes the row only when the attachment outlives it (a
        // refused or missing command-line login, see writePendingSessionRow): a login that
        // passes leaves this attachment in that same commit, so nobody could ever see it.
        m_sessionRowPending = within != nullptr;
        if (!within)
            execute(DB, tr, QStringLiteral("execute procedure SYS_SESSION_OPEN"));
    }
    if (own)
        own->commit();
    // current_connection, as the attachment itself tells it.
    CurrentSession().setID(DB.connectionId());
    // The texts the windows before login found missing: the login account stores none.
    if (!token.isEmpty())
        StorePreLoginTexts();
}

void TfMain::clearGoneSessions(fbsql::Transaction& tr)
{
    if (const std::optional<std::int64_t> ws = std::exchange(m_sessionsToClear, std::nullopt))
        execute(DB, tr, QStringLiteral("execute procedure SYS_CLR_SESSIONS(:WS_ID)"), {static_cast<qlonglong>(*ws)});
}

void TfMain::writePendingSessionRow(fbsql::Transaction& tr)
{
    if (std::exchange(m_sessionRowPending, false))
        execute(DB, tr, QStringLiteral("execute procedure SYS_SESSION_OPEN"));
}

void TfMain::dbBeforeDisconnect()
{
    if (std::exchange(m_sessionLeft, false) || CurrentUserID() == 0)
        return;
    fbsql::Transaction tr(DB, fbsql::TransactionSet::Write);
    execute(DB, tr, QStringLiteral("execute procedure SYS_DISCONNECT"));
    tr.commit();
}

bool TfMain::Login(QString log, QString pas, int typ, fbsql::Transaction* within)
{
    QString role, dbPassword, dbUser;
    // A name without a password ("-user=admin") is no failed attempt: the dialog asks for
    // the password with the name filled in.
    if (!pas.isEmpty() && Authorise(log, pas, typ, role, dbPassword, dbUser, within))
        return true;
    // No dialog waits with the start's transaction open; this attachment stays, with its
    // session row.
    if (within) {
        writePendingSessionRow(*within);
        within->commit();
    }
    FireData().Finish();
    if (!AskCredentials(log, pas, typ)) {
        fail(ExitLoginRefused);
        CloseDelayed();
        return false;
    }
    Authorise(log, pas, typ, role, dbPassword, dbUser);
    return true;
}

bool TfMain::Authorise(const QString& userName, const QString& password, int type, QString& role,
                       QString& dbPassword, QString& dbUser, fbsql::Transaction* within)
{
    if (userName.isEmpty())
        return false;
    // The command-line login checked already during the start (checkCommandLineLogin).
    std::optional<CheckedLogin> checked = std::exchange(m_checkedLogin, std::nullopt);
    QVariantMap row;
    bool earlyWorking = checked && checked->working;
    auto dropEarly = qScopeGuard([&earlyWorking] {
        if (earlyWorking)
            DropEarlyAttachment();
    });
    if (checked && (!within || checked->user != userName || type != 0)) {
        if (std::exchange(earlyWorking, false))
            DropEarlyAttachment();
        checked.reset();
    }
    {
        std::optional<fbsql::Transaction> own;
        fbsql::Transaction& tr = within ? *within : own.emplace(DB, fbsql::TransactionSet::Write);
        // What a refused login did in the caller's transaction is undone, as in a
        // transaction of its own; the caller's work is kept. A login checked during the
        // start has undone it there already.
        const auto refused = [&] {
            if (!within)
                return;
            if (!checked)
                execute(DB, tr, QStringLiteral("rollback to savepoint BEFORE_AUTHORISE"));
            writePendingSessionRow(tr);
            tr.commit();
        };
        if (checked) {
            if (checked->error)
                std::rethrow_exception(checked->error);
            row = std::move(checked->row);
        } else {
            if (within)
                execute(DB, tr, QStringLiteral("savepoint BEFORE_AUTHORISE"));
            row = CheckLogin(userName, password, type, tr);
        }
        dbUser = row.value(QStringLiteral("DB_USER")).toString();
        setCurrentWorkstationID(asId(row.value(QStringLiteral("WORKSTATION_ID"))));
        if (CurrentWorkstationID() == 0) {
            refused();
            errorBox(dlg->GetMessage(dbUser.isEmpty() ? QStringLiteral("wronglogpass") : QStringLiteral("wsaccden")));
            return false;
        }
        dbPassword = row.value(QStringLiteral("DB_PASSWORD")).toString();
        role = row.value(QStringLiteral("DB_ROLE")).toString();
        // The working attachment is made on a thread of its own while the login finishes
        // here (OpenWorkingConnection takes it); dropped if the login stops on an error.
        if (!earlyWorking) {
            startWorkingAttachment(row);
            earlyWorking = true;
        }
        m_sessionToken = row.value(QStringLiteral("SESSION_TOKEN")).toString();
        CurrentSession().setEmployeeID(static_cast<qlonglong>(asId(row.value(QStringLiteral("EMPLOYEE_ID")))));
        setCurrentUserID(asId(row.value(QStringLiteral("USER_ID"))));
        setIsAdmin(UserIsAdmin(CurrentUserID(), &tr));
        CurrentMenuMode = asId(row.value(QStringLiteral("LAST_MENU_MODE_ID")));

        QString userText = userName;
        if (type > 0 && CurrentUserID() > 0)
            userText = selectRow(DB, tr, QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                 {CurrentSession().cachedEmployeeID()})
                           .value(QStringLiteral("CODE_NAME"))
                           .toString();
        setPanel(1, userText);
        setPanel(2, selectRow(DB, tr, QStringLiteral("select NAME from SEC_WORKSTATIONS where ID = :ID"),
                              {static_cast<qlonglong>(CurrentWorkstationID())})
                        .value(QStringLiteral("NAME"))
                        .toString());
        // This attachment is left next (OpenWorkingConnection): its session row goes
        // with this commit rather than in a transaction of its own.
        if (CurrentUserID() != 0) {
            if (!std::exchange(m_sessionRowPending, false))
                execute(DB, tr, QStringLiteral("execute procedure SYS_DISCONNECT"));
            m_sessionLeft = true;
        }
        tr.commit();
    }
    dropEarly.dismiss();
    const bool connected = OpenWorkingConnection(DBCharset, dbUser, dbPassword, role);
    if (connected)
        AfterSuccesfulAuthorise();
    return connected;
}

QVariantMap TfMain::CheckLogin(const QString& userName, const QString& password, int type, fbsql::Transaction& tr)
{
    QString form;
    switch (type) {
    case 0: form = MD5HexUTF8(password); break;
    case 1: {
        const int loginType = ReadLoginType();
        form = loginType == 0 ? MD5HexUTF8(password) : loginType == 1 ? password : QString();
        break;
    }
    default: form = password; break;
    }
    const QString sql = QStringLiteral("select * from AUTHORISE(:USER_NAME, :USER_PASS, :TYPE_, :WORKSTATION_HARD_ID)");
    QVariantMap row = selectRow(DB, tr, sql, {userName, form, type, m_machineId});
    if (row.value(QStringLiteral("DB_USER")).toString().isEmpty()) {
        const QString legacy = LegacyPasswordDigest(password);
        row = selectRow(DB, tr, sql, {userName, legacy, type, m_machineId});
        if (!row.value(QStringLiteral("DB_USER")).toString().isEmpty())
            execute(DB, tr, QStringLiteral("execute procedure CHANGE_PASSWORD(:USER_ID, 0, :OLD_PASS, :NEW_PASS)"),
                    {row.value(QStringLiteral("USER_ID")), legacy, MD5HexUTF8(password)});
    }
    return row;
}

void TfMain::checkCommandLineLogin(const QString& userName, const QString& password, fbsql::Transaction& tr)
{
    CheckedLogin checked;
    checked.user = userName;
    try {
        execute(DB, tr, QStringLiteral("savepoint BEFORE_AUTHORISE"));
        checked.row = CheckLogin(userName, password, 0, tr);
        if (asId(checked.row.value(QStringLiteral("WORKSTATION_ID"))) == 0) {
            // Refused: what the check did is undone now, before the start reads go on.
            execute(DB, tr, QStringLiteral("rollback to savepoint BEFORE_AUTHORISE"));
        } else {
            checked.savepoint = true;
            startWorkingAttachment(checked.row);
            checked.working = true;
        }
    } catch (const std::exception&) {
        checked.error = std::current_exception();
    }
    m_checkedLogin = std::move(checked);
}

void TfMain::endCommandLineCheck(fbsql::Transaction& tr, bool keep)
{
    if (!m_checkedLogin || !std::exchange(m_checkedLogin->savepoint, false))
        return;
    execute(DB, tr, keep ? QStringLiteral("release savepoint BEFORE_AUTHORISE only")
                         : QStringLiteral("rollback to savepoint BEFORE_AUTHORISE"));
}

void TfMain::startWorkingAttachment(const QVariantMap& row)
{
    StartEarlyAttachment(workingParams(DBCharset, row.value(QStringLiteral("DB_USER")).toString(),
                                       row.value(QStringLiteral("DB_PASSWORD")).toString(),
                                       row.value(QStringLiteral("DB_ROLE")).toString()),
                         {QString::fromLatin1(kSessionRegisterSql)});
}

bool TfMain::UserIsAdmin(std::int64_t userId, fbsql::Transaction* tr) { return m_services->UserIsAdmin(userId, tr); }

QVariant TfMain::ChooseEmployee(const QList<QPair<QVariant, QString>>& employees)
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("fChooseEmployee"));
    d.setWindowTitle(dlg->GetMessage(QStringLiteral("chooseemployee")));
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("lbEmployees"));
    for (const auto& [id, name] : employees) {
        auto* item = new QListWidgetItem(name, list);
        item->setData(Qt::UserRole, id);
    }
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(&d);
    QPushButton* ok = buttons->addButton(dlg->GetMsg(QStringLiteral("SMsgDlgOK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    buttons->addButton(dlg->GetMsg(QStringLiteral("SMsgDlgCancel")), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(list);
    layout->addWidget(buttons);
    d.resize(320, 240);
    if (d.exec() != QDialog::Accepted || !list->currentItem())
        return {};
    return list->currentItem()->data(Qt::UserRole);
}

bool TfMain::CheckCredentials(const QString& userName, const QString& password)
{
    fbsql::Transaction tr(DB, fbsql::TransactionSet::Write);
    const QVariantMap row = CheckLogin(userName, password, 0, tr);
    tr.commit();
    setCurrentWorkstationID(asId(row.value(QStringLiteral("WORKSTATION_ID"))));
    if (CurrentWorkstationID() != 0)
        return true;
    if (!userName.isEmpty())
        errorBox(dlg->GetMessage(row.value(QStringLiteral("DB_USER")).toString().isEmpty() ? QStringLiteral("wronglogpass")
                                                                                          : QStringLiteral("wsaccden")));
    return false;
}

bool TfMain::AskCredentials(QString& userName, QString& password, int& type)
{
    type = ReadLoginType();
    if (type == 0)
        return AskPassword(userName, password);
    if (type == 1)
        return AskIdentification(userName, password, type);
    return false;
}

int TfMain::ReadLoginType()
{
    // The identifier travels as a parameter, never inside the statement text.
    fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
    return static_cast<int>(
        asId(selectRow(DB, tr, QStringLiteral("select * from GET_WS_BASIC_OPTIONS(:HARD_ID)"), {m_machineId})
                 .value(QStringLiteral("LOGIN_TYPE"))));
}

bool TfMain::AskPassword(QString& userName, QString& password)
{
    TPasswordDlg d(this);
    d.setUserName(userName);
    // The splash steps aside while the user types.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("tarvik::TSplash"))
            w->hide();
    bool ok = false;
    for (;;) {
        ok = d.exec() == QDialog::Accepted;
        if (!ok || CheckCredentials(d.edLogin->text(), d.edPassword->text()))
            break;
    }
    if (ok) {
        userName = d.edLogin->text();
        password = d.edPassword->text();
    }
    d.edPassword->clear();
    return ok;
}

bool TfMain::AskIdentification(QString& userName, QString& password, int& type)
{
    TfIDENTIFY_FORM f(this);
    f.loginType = type;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("tarvik::TSplash"))
            w->hide();
    if (f.exec() == QDialog::Accepted) {
        userName = f.Result;
        password = f.Result;
        type = f.loginType;
        return true;
    }
    userName.clear();
    password.clear();
    return false;
}

fbsql::ConnectParams TfMain::workingParams(const QString& charset, const QString& user, const QString& password,
                                          const QString& role) const
{
    fbsql::ConnectParams p;
    p.database = DB.params().database;
    p.charset = charset;
    p.user = user;
    p.password = password;
    p.role = role;
    return p;
}

bool TfMain::OpenWorkingConnection(const QString& charset, const QString& user, const QString& password,
                                   const QString& role)
{
    const fbsql::ConnectParams lowPrivilege = DB.params();
    const fbsql::ConnectParams p = workingParams(charset, user, password, role);
    if (DB.isOpen())
        leaveAttachment();
    try {
        // The working attachment comes before the low-privilege one goes: the one the
        // login started (Authorise) when it fits, else made now.
        if (TakeEarlyAttachment(DB, p)) {
            // The start lets the low-privilege attachment go after the login timer.
            if (!m_starting)
                LetLeftAttachmentGo();
        } else {
            DB.reattach(p);
        }
        dbAfterConnect();
    } catch (const std::exception& e) {
        setCurrentWorkstationID(0);
        errorBox(QStringLiteral("Не удалось установить постоянное подключение к базе данных\r\n\r\n") +
                 QString::fromUtf8(e.what()));
        // Back to the low-privilege account, so the password dialog can still ask.
        DB.setParams(lowPrivilege);
        setCurrentUserID(0);
        try {
            if (DB.isOpen())
                DB.close();
            openDB();
        } catch (const std::exception&) {
        }
        return false;
    }
    setPanel(4, dlg->GetMessage(QStringLiteral("connectedto")) + QLatin1Char(' ') + m_databaseName);
    return true;
}

void TfMain::openUserOptions(std::int64_t userId)
{
    qrUserOptions->close();
    m_userOptionsOf = -1;
    qrUserOptions->setParam(QStringLiteral("in_user_id"), static_cast<qlonglong>(userId));
    qrUserOptions->open();
    m_userOptionsOf = userId;
}

void TfMain::openGlobalOptions()
{
    qrGlobalOptions->close();
    qrGlobalOptions->open();
}

void TfMain::AfterSuccesfulAuthorise()
{
    // A login reads the workstation's fonts afresh.
    m_wsFonts.reset();
    if (CurrentUserID() > 0 && Tag != 1) {
        Tag = 0;
        if (parity_flag)
            tLogin->start();
    }
    openUserOptions(CurrentUserID());
    UserLngID = qrUserOptions->isEmpty() ? 0 : asId(qrUserOptions->value(QStringLiteral("LNG_ID")));
    if (WsOptions) {
        if (const TopValue* v = WsOptions->GetOption(QStringLiteral("FRONT_LNG_ID")))
            FrontLngID = v->AsTFBID();
    }
    dlg->LngID = UserLngID;
    setCurrentInterfaceLanguage(UserLngID);
    // Qt's own texts and the formats of dates and numbers in the user's language (the
    // first language when the user has none).
    InstallQtLanguage(SqlExecValue(QStringLiteral("select coalesce((select CODE from LNG_LANGUAGES where ID = :ID), "
                                                  "(select first 1 CODE from LNG_LANGUAGES order by ID)) "
                                                  "from RDB$DATABASE"),
                                   {QVariant::fromValue<qlonglong>(UserLngID)})
                          .toString());
    bindFrameSources();
    DestroyMenuModesMenu();
    CreateMenuModesMenu();
    FillUserExchangeMenus(-1);
    translateMenu();
}

void TfMain::bindFrameSources()
{
    GridFrameSources& src = MainGridFrameSources();
    src.dlg = dlg;
    src.DB = &DB;
    src.mm24x24 = &mm24x24;
    src.UserLngID = UserLngID;
    src.DebugMode = DebugMode;
    src.wsOptions = WsOptions;
    src.FrontLngID = FrontLngID;
    src.workFolder = ProgramFolder;
    src.globalOptions = [this] {
        if (!DB.isOpen())
            return QVariantMap();
        if (!qrGlobalOptions->isActive())
            openGlobalOptions();
        return currentRow(*qrGlobalOptions);
    };
    src.userOptions = [this]() -> std::optional<QVariantMap> {
        if (!qrUserOptions->isActive() || qrUserOptions->isEmpty())
            return std::nullopt;
        return currentRow(*qrUserOptions);
    };
}

void TfMain::translateMenu()
{
    const auto caption = [](std::int64_t lng, const QString& form, const QString& control) {
        const TDataComponent* c = FireData().GetDataComponent(lng, form, control);
        return c && c->Caption.isValid() && !c->Caption.isNull() ? c->Caption.toString() : QString();
    };
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        if (const QString t = caption(UserLngID, objectName(), it.key()); !t.isEmpty())
            it.value()->setTitle(t);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        QString t = caption(UserLngID, objectName(), it.key());
        // A window's action without a text of its own takes its window's title.
        if (t.isEmpty() && it.key().startsWith(QLatin1String("ac")))
            t = caption(UserLngID, QStringLiteral("f") + it.key().mid(2), QStringLiteral("f") + it.key().mid(2));
        if (!t.isEmpty())
            it.value()->setText(t);
    }
    MakeToolBarCool();
}

void TfMain::InstallDeviceServices()
{
    // The scales, relays and card readers read the workstation's options and show the
    // main window's messages.
    devices::DeviceServices d;
    d.option = [this](const QString& name) {
        const TopValue* v = WsOptions ? WsOptions->GetOption(name) : nullptr;
        return v && !v->IsNull() ? v->Value() : QVariant();
    };
    d.error = [this](const QString& key) { Services().Error(key, QString()); };
    d.errorText = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    d.confirm = [this](const QString& key) {
        return QMessageBox::question(this, windowTitle(), GetMessageText(key)) == QMessageBox::Yes;
    };
    // ScalesProgre and ScalesError of the label-scale exports.
    d.scalesProgress = [](int) { StepProgress(0, 1); };
    d.scalesError = [this](int plu, const QString& goodsName) {
        int action = mrAbort;
        Services().ScalesError(plu, goodsName, action);
        return action;
    };
    devices::setDeviceServices(d);
}

TfDIC_DEMO* TfMain::OpenDemoCatalogue()
{
    return qobject_cast<TfDIC_DEMO*>(OpenTableForm(QStringLiteral("DIC_DEMO"), 2));
}

TfJOR_DEMO* TfMain::OpenDemoJournal()
{
    return qobject_cast<TfJOR_DEMO*>(OpenTableForm(QStringLiteral("JOR_DEMO"), 1));
}

devices::scales::TfDIC_SCALES* TfMain::OpenScalesCatalogue()
{
    return qobject_cast<devices::scales::TfDIC_SCALES*>(OpenTableForm(QStringLiteral("DIC_SCALES"), 2));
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
    TPrivateTerminalExV2Thread::CloseTerminal();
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
    if (m_starting)
        FireData().Abandon();
    else
        QTimer::singleShot(0, this, [this] { close(); });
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
