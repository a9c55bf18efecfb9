// The main window's connection and login: the settings and the attachments, the login
// and the authorisation, the credentials asked, the working connection, and what follows
// a successful authorisation.
#include "tarvik/app/uMain.h"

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

using namespace main_window;

namespace {

// The working connection's first statement: prepared while it attaches (Authorise).
const char* const kSessionRegisterSql = "execute procedure SYS_SESSION_REGISTER(:TOKEN, :USER_ID, :WS_ID)";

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
        setPanel(2, selectRow(DB, tr, QStringLiteral("select NAME from WS_ROW_GET(:ID)"),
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
    if (connected) {
        AfterSuccesfulAuthorise();
        // Its text is the start-up cache's: at the start, set once the login has done what
        // it can do while the cache still loads.
        setPanel(4, dlg->GetMessage(QStringLiteral("connectedto")) + QLatin1Char(' ') + m_databaseName);
    }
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
    return true;
}

}  // namespace tarvik
