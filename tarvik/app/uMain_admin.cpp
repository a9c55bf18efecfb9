// The service, option and window actions of the main window: backup, closing the
// period, posting by period, the option windows, help and about.
#include "tarvik/app/uMain.h"

#include "common/dataset/query.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/util/text.h"
#include "common/report/page_output.h"
#include "tarvik/app/help_windows.h"
#include "tarvik/app/replica.h"
#include "tarvik/app/self_update.h"
#include "tarvik/core/report_language.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/app/version.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/uDATE_FROM_TO.h"
#include "tarvik/forms/uInputDate.h"
#include "common/sysproc/sysproc.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/controls/user_password.h"
#include "tarvik/core/db_helper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/hotel/lock_card_act.h"
#include "tarvik/reports/uImportEx.h"
#include "tarvik/reports/user_exchange/user_exchange.h"

#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace tarvik {

namespace {

// The first row of a select, in the given transaction or else a read-only one of its own.
QVariantList firstRow(fbsql::Connection& db, const QString& sql, const QVariantList& params = {},
                      fbsql::Transaction* within = nullptr)
{
    // Stays empty when the caller passes a transaction, whose end is then the caller's business.
    // Otherwise it holds the read transaction until the return, and being declared before the
    // statement it is destroyed after it.
    std::optional<fbsql::Transaction> own;
    if (!within)
        within = &own.emplace(db, fbsql::TransactionSet::Read);
    fbsql::Transaction& tr = *within;
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    QVariantList row;
    // Only the first row is fetched. No row gives an empty list, and callers read it with
    // value(i), which yields an invalid QVariant past the end, so a missing row and a null column
    // look alike to them.
    if (st.fetch())
        for (int i = 0; i < st.columnCount(); ++i)
            row << (st.isNull(i) ? QVariant() : st.value(i));
    return row;
}

// Runs one statement in a write transaction of its own and commits it at once, so a later failure
// in the calling action does not undo it. If the statement throws, the commit is not reached.
void exec(fbsql::Connection& db, const QString& sql, const QVariantList& params = {})
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    tr.commit();
}

// The PPD exchange actions, run by the exchange's own hook.
constexpr const char* kPPDActions[] = {"acPPD_Server_SendGreenList", "acPPR_SERVER_GetGreenList", "acPPR_SERVER_SendGoods",
                                       "acPPR_SERVER_GetChecks", "acSHOW_PPD_LOG_DATES"};
// The exchange with the accounting program, run by the warehouse's hook.
constexpr const char* kExchange1CActions[] = {"acImportGoodsFrom1C", "acImportPriceListFrom1C", "acImportCostCardFrom1C",
                                              "acImportContragentsFrom1C", "acExportChecksTo1C", "acExportSalesTo1C",
                                              "acExportSalesByFiscalGroupTo1C", "acExportHotelChecks",
                                              "acExportBillInTo1C"};

QString shortDate(const QDate& d) { return QLocale().toString(d, QLocale::ShortFormat); }

}  // namespace

// Connects the actions by name and hands this window's services to the shared hooks. The lambdas
// look up the mainMenuWindows() hooks when an action is triggered, not here, so a hook may be
// registered after this call; an empty one makes the action do nothing.
void TfMain::bindAdminActions()
{
    const auto on = [this](const char* name, auto&& fn) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, std::forward<decltype(fn)>(fn));
    };
    on("acBackUp", [this] { acBackUpExecute(); });
    on("acClosePeriod", [this] { acClosePeriodExecute(); });
    // The number is the index into the tables of RunDocsByPeriod: 0 takes documents down, 1 up, 2
    // is the "reup" run.
    on("acDocsDownAllByPeriod", [this] { RunDocsByPeriod(0); });
    on("acDocsUpAllByPeriod", [this] { RunDocsByPeriod(1); });
    on("acDocsReupAllByPeriod", [this] { RunDocsByPeriod(2); });
    on("acHelp", [this] { acHelpExecute(); });
    on("acAbout", [this] { acAboutExecute(); });
    on("acGlobalOptions", [this] {
        ButtonDown(QStringLiteral("tbGlobalOptions"), nullptr);
        RunGlobalOptions();
        ButtonUp(QStringLiteral("tbGlobalOptions"));
    });
    on("acUserOptions", [this] {
        ButtonDown(QStringLiteral("tbUserOptions"), nullptr);
        RunUserOptions(CurrentUserID());
        ButtonUp(QStringLiteral("tbUserOptions"));
    });
    on("acComputerOptions", [this] {
        ButtonDown(QStringLiteral("tbComputerOptions"), nullptr);
        // Both 0 and -1 stand for no workstation: InitVariables sets the first,
        // RefreshAfterCentralSwitch the second when the machine is not found.
        if (CurrentWorkstationID() > 0)
            RunWorkstationOptions(CurrentWorkstationID());
        // The option is read after the window has closed. With 1, 3 or 4 the menu is set again for
        // the current mode; another value, or no option at all, leaves the menu as it is.
        const TopValue* v = WsOptions ? WsOptions->GetOption(QStringLiteral("IS_RESTAURANT_FRONT")) : nullptr;
        if (v && (v->AsInteger() == 4 || v->AsInteger() == 1 || v->AsInteger() == 3))
            SetMenuMode(CurrentMenuMode);
        ButtonUp(QStringLiteral("tbComputerOptions"));
    });
    on("acCHANGE_PWD", [this] {
        if (mainMenuWindows().changePassword)
            mainMenuWindows().changePassword(nullptr);
    });
    on("acReplicationService", [this] {
        // A missing hook counts as a refusal, since && stops before the call.
        const bool ok = mainMenuWindows().replicationService && mainMenuWindows().replicationService(this);
        if (ok && trOptions->isActive())
            trOptions->commit();
        // After a commit there is nothing left to undo here; this ends the options transaction
        // when the window was cancelled or its hook is missing.
        if (trOptions->isActive())
            trOptions->rollback();
        // The option datasets are opened again whatever the outcome, because globalOption()
        // answers with an empty value while its dataset is closed.
        openUserOptions(CurrentUserID());
        openGlobalOptions();
    });
    // The door-lock cards, written by an employee: a session without one opens nothing.
    on("acOmnitecCardCreate", [this] { ShowLockCardAct(this); });
    on("acUployalLog", [this] {
        if (mainMenuWindows().uployalLog)
            mainMenuWindows().uployalLog(this);
    });
    on("acmPOSexim", [this] {
        if (mainMenuWindows().mposExim)
            mainMenuWindows().mposExim(this);
    });
    on("acTourniquetService", [this] {
        if (mainMenuWindows().tourniquetService)
            mainMenuWindows().tourniquetService(this);
    });
    on("acAndroidService", [this] {
        if (mainMenuWindows().androidService)
            mainMenuWindows().androidService(this);
    });
    on("acExportCustomize", [this] {
        if (mainMenuWindows().exportCustomize)
            mainMenuWindows().exportCustomize(this);
        // The data-export menu lists the exports as they are now.
        SetMenuMode(CurrentMenuMode);
    });
    on("acImportEx", [] { TfImportEx::ExecuteImport(); });
    on("acAndroidService2", [this] {
        if (mainMenuWindows().androidService2)
            mainMenuWindows().androidService2(this);
    });
    // The name is captured as a pointer, which stays valid because the table holds string
    // literals. The one hook tells the actions apart by this name.
    for (const char* name : kPPDActions)
        on(name, [this, name] {
            if (mainMenuWindows().ppdAction)
                mainMenuWindows().ppdAction(this, QString::fromLatin1(name));
        });
    for (const char* name : kExchange1CActions)
        on(name, [this, name] {
            if (mainMenuWindows().exchange1C)
                mainMenuWindows().exchange1C(this, QString::fromLatin1(name));
        });
    mainWindowActions().createReplicaDatabase = &CreateReplicaDatabase;
    // This hook and others set here capture the window itself, so they may be called only while it
    // exists.
    mainWindowActions().runWorkstationOptions = [this](std::int64_t wsId) { RunWorkstationOptions(wsId); };
    mainWindowActions().machineIdentifier = [this] { return machineId(); };
    // The help pages of every base form open in the shared help window.
    formServices().showHelp = [](const QString& file) { TfHELP::ShowPage(file); };
    reports::RegisterUserExchange();
    formServices().editRecord = [this](QDialog* editor, dataset::Query* ds, bool append) {
        return append ? Add(editor, ds) : Edit(editor, ds);
    };
}

// Enables each listed action only when the hook behind it is registered, so it has to run after
// the hooks are set. A new hook-driven action needs an entry here as well as a connection in
// bindAdminActions.
void TfMain::updateAdminAvailability()
{
    const MainMenuWindows& w = mainMenuWindows();
    // Each action name stands beside the very hook its handler calls; a wrong pair would enable an
    // action that does nothing.
    const std::pair<const char*, bool> built[] = {
        {"acGlobalOptions", bool(w.globalOptions)}, {"acUserOptions", bool(w.userOptions)},
        {"acComputerOptions", bool(w.workstationOptions)}, {"acCHANGE_PWD", bool(w.changePassword)},
        {"acReplicationService", bool(w.replicationService)}, {"acTourniquetService", bool(w.tourniquetService)},
        {"acAndroidService", bool(w.androidService)}, {"acAndroidService2", bool(w.androidService2)},
        {"acUployalLog", bool(w.uployalLog)}, {"acExportCustomize", bool(w.exportCustomize)},
        {"acmPOSexim", bool(w.mposExim)}};
    for (auto [name, ok] : built)
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setEnabled(ok);
    // The whole group shares one hook, so these actions are enabled or disabled together.
    for (const char* name : kPPDActions)
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setEnabled(bool(w.ppdAction));
    for (const char* name : kExchange1CActions)
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setEnabled(bool(w.exchange1C));
}

// Settles the account first, then the target file, then runs gbak and waits for it. Cancelling
// either question ends the backup before the tool starts, but what was already stored by exec()
// stays stored.
void TfMain::acBackUpExecute()
{
    // The administrator account of the backups is readable by administrators only.
    QVariantList row = firstRow(DB, QStringLiteral("select SDL_USER, SDL_PASS, BU_PATH from SDL_BACKUP_ACCOUNT_GET"));
    QString user = row.value(0).toString();
    QString password = row.value(1).toString();
    QString file = row.value(2).toString();
    // An empty row has left all three strings empty, so the first backup arrives here with no
    // user, no password and no path. The default name is still tried with works() before anything
    // is asked.
    if (row.isEmpty() || user.isEmpty())
        user = QStringLiteral("SYSDBA");

    // Tries an account by opening a separate connection from the settings file and closing it at
    // once; the main window's own DB is not touched.
    const auto works = [this](const QString& u, const QString& p) {
        auto db = TuDBHelper::GetDBFromIni(m_settingsPath, u, p, QString(), false);
        if (!db)
            return false;
        db->close();
        return true;
    };
    if (!works(user, password)) {
        // Asks until an account connects or the user cancels. Each round starts again from SYSDBA
        // and an empty password, and nothing is stored until works() has accepted the pair.
        for (;;) {
            QString u = QStringLiteral("SYSDBA");
            QString p;
            if (!TfUserPassword::GetUserAndPassword(dlg->GetMessage(QStringLiteral("getsysdbapass")), u, p, true, QString(),
                                                    QString(), this))
                return;
            if (works(u, p)) {
                exec(DB, QStringLiteral("execute procedure SDL_BACKUP_ACCOUNT_SET(:USER_, :PASS)"), {u, p});
                user = u;
                password = p;
                break;
            }
            dlg->Information(dlg->GetMessage(QStringLiteral("wronglogpass")));
        }
    }
    if (file.isEmpty()) {
        QFileDialog sdBU(this);
        sdBU.setObjectName(QStringLiteral("sdBU"));
        sdBU.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one: "monday" becomes "monday.fbk".
        sdBU.setDefaultSuffix(QStringLiteral("fbk"));
        sdBU.setNameFilter(QStringLiteral("*.fbk"));
        sdBU.setOption(QFileDialog::DontUseNativeDialog);
        if (sdBU.exec() != QDialog::Accepted || sdBU.selectedFiles().isEmpty())
            return;
        file = sdBU.selectedFiles().first();
        // Committed before the tool runs, so the chosen path is kept even if this backup fails.
        exec(DB, QStringLiteral("execute procedure SDL_BACKUP_PATH_SET(:BU_PATH)"), {file});
    }
    ShowTrayMessage(this, dlg->GetMessage(QStringLiteral("bu")), dlg->GetMessage(QStringLiteral("bucontinue")), -1,
                    QStringLiteral("bu"), 5, 5000);

    // The password reaches the tool through a file only the user can read, never its
    // arguments (which every user of the computer can list). An embedded database takes
    // the account without one, and the tool refuses an empty password file.
    QStringList args{QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-user"), user};
    // Deletes itself and the password file when the method ends, by return or by exception. It is
    // declared outside the if because gbak reads the file later; inside, the directory would be
    // gone before the tool started.
    QTemporaryDir secret;
    if (!password.isEmpty()) {
        const QString passFile = secret.filePath(QStringLiteral("p"));
        QFile f(passFile);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the password file of the backup");
        // The mode is narrowed while the file is still empty, so the password is at no moment in a
        // file with wider permissions. QFile flushes and closes at the end of this block, before
        // gbak is started.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(password.toUtf8());
        args << QStringLiteral("-fetch_password") << passFile;
    }
    // gbak takes its source first and its target second, so the order of these two matters.
    args << DB.params().database << file;
    QProcess gbak;
    // Errors go to the same stream as normal output, so the single readAll() below catches both
    // for the error message.
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    // The backup holds the whole database: the tool makes its file readable by this
    // user only.
    gbak.setChildProcessModifier([] { ::umask(077); });
    gbak.start(GbakProgram(), args);
    // The start may take ten seconds; the run itself has no limit, because a large database can
    // take long. Both waits block this thread, which is why the tray message is shown beforehand.
    const bool started = gbak.waitForStarted(10000);
    if (started)
        gbak.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(gbak.readAll());
    // The exit code means something only after a normal exit, so a crash is tested before it. If
    // the tool never started there is no output, and errorString() gives the reason instead.
    if (!started || gbak.exitStatus() != QProcess::NormalExit || gbak.exitCode() != 0) {
        // A failed backup is no success: the tool's own words tell why.
        dlg->Error(dlg->GetMessage(QStringLiteral("bufailed")), started ? output : gbak.errorString());
        return;
    }
    // A file the tool wrote over keeps the mode it had.
    if (QFileInfo::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    dlg->Information(dlg->GetMessage(QStringLiteral("bufinish")));
}

// Prefers the gbak in the bin folder under ExeFolder; otherwise the bare name is returned and the
// system finds it through PATH.
QString TfMain::GbakProgram()
{
    const QString local = QDir(ExeFolder).filePath(QStringLiteral("bin/gbak"));
    return QFileInfo::exists(local) ? local : QStringLiteral("gbak");
}

// Returns false both when the version cannot be read and when it does not match, with a message in
// either case. A null transaction is allowed: firstRow then opens its own.
bool TfMain::CheckDBVersion2(fbsql::Transaction* tr)
{
    QString version;
    try {
        version = firstRow(DB, QStringLiteral("select RESULT from SP_GET_VERSION"), {}, tr).value(0).toString();
    } catch (const std::exception& e) {
        dlg->Error(QStringLiteral("Could not receive database version."), QString::fromUtf8(e.what()));
        return false;
    }
    // SameProgramVersion decides what counts as a match. A select without a row gives an empty
    // version, which goes through the same comparison.
    if (!SameProgramVersion(version, QString::fromLatin1(ProgramVersion))) {
        dlg->Error(QStringLiteral("DB version is ") + version + QStringLiteral("\r\nProgram version is ") +
                   QString::fromLatin1(ProgramVersion));
        return false;
    }
    return true;
}

// The callbacks must be in place before update.SelfUpdate() runs, as it can report and stop
// services only through them. The result is also kept in m_updateStarted.
bool TfMain::SelfUpdate()
{
    TSelfUpdate update(DB, ReleasePublicKey(), QCoreApplication::applicationFilePath(), ProgramFolder);
    update.report = [this](const QString& key, const QString& argument) {
        dlg->Error(dlg->GetMessage(key).replace(QStringLiteral("%s"), argument));
    };
    // A service in any state other than 2 is left alone.
    update.stopService = [](const QString& service) {
        if (GetServiceState(service) == 2)
            ControlService(service, false);
    };
    m_updateStarted = update.SelfUpdate();
    if (m_updateStarted) {
        // The message language is switched before the text is looked up on the next line.
        dlg->LngID = ReportLngID;
        dlg->Information(dlg->GetMessage(QStringLiteral("updatewas")));
    }
    return m_updateStarted;
}

// Proposes a date, lets the administrator change it and stores it through GLOBAL_CLOSE_DATE_SET.
// Others are turned away before the options are read.
void TfMain::acClosePeriodExecute()
{
    if (!IsAdmin()) {
        dlg->Warning(dlg->GetMessage(QStringLiteral("usercloseperioderror")));
        return;
    }
    const QVariantList row = firstRow(DB, QStringLiteral("select first 1 CLOSE_DATE from GLOBAL_OPTIONS_GET"));
    QDate date;
    QString prompt;
    if (row.isEmpty() || row.value(0).isNull()) {
        // With no closing date yet, the day before the server's date is proposed: on 1 March 2023
        // that is 28 February 2023. The server's clock is used so that every workstation proposes
        // the same day.
        date = DBServerDate(DB).addDays(-1);
        prompt = dlg->GetMessage(QStringLiteral("askcloseperiod"));
    } else {
        // An earlier closing date is shown in the prompt and is also the starting value, so
        // accepting it unchanged stores the same date again.
        date = row.value(0).toDate();
        prompt = dlg->GetMessage(QStringLiteral("periodclosed")) + QLatin1Char(' ') + shortDate(date) + QStringLiteral("\r\n") +
                 dlg->GetMessage(QStringLiteral("askcloseperiod"));
    }
    // The input window edits a QDateTime in place, so the date is widened to the start of its day
    // here and cut back to a plain date afterwards.
    QDateTime chosen = date.startOfDay();
    if (!TfInputDateTime::InputDateTime(prompt, chosen, false) || !chosen.isValid())
        return;
    date = chosen.date();
    exec(DB, QStringLiteral("execute procedure GLOBAL_CLOSE_DATE_SET(:CLOSE_DATE)"), {date});
    dlg->Information(dlg->GetMessage(QStringLiteral("periodclosedsuccess")) + QLatin1Char(' ') + shortDate(date));
}

void TfMain::RunDocsByPeriod(int kind)
{
    // These three tables run in parallel and kind indexes them all. For 1 they give
    // acDocsUpAllByPeriod, "upallbyperiod" and DOCS_UP_ALL_BY_PERIOD; a new kind needs an entry in
    // each and a wider range check below.
    static const char* const actions[] = {"acDocsDownAllByPeriod", "acDocsUpAllByPeriod", "acDocsReupAllByPeriod"};
    static const char* const confirms[] = {"downallbyperiod", "upallbyperiod", "reupallbyperiod"};
    static const char* const procedures[] = {"DOCS_DOWN_ALL_BY_PERIOD", "DOCS_UP_ALL_BY_PERIOD", "DOCS_REUP_ALL_BY_PERIOD"};
    if (kind < 0 || kind > 2)
        return;
    // Both dates today on the database server.
    TfDATE_FROM_TO period(this);
    period.ensureCreated();
    period.setWindowTitle(action(QString::fromLatin1(actions[kind]))->text());
    const QDate today = DBServerDate(DB);
    period.edDATETIME_FROM->SetValue(today.startOfDay());
    period.edDATETIME_TO->SetValue(today.startOfDay());
    if (period.exec() != QDialog::Accepted)
        return;
    // Only the dates are passed on; any time of day is dropped. Accepting the proposed values
    // gives a period whose first and last day are both today.
    const QDate from = period.edDATETIME_FROM->Value().toDate();
    const QDate to = period.edDATETIME_TO->Value().toDate();
    if (!from.isValid() || !to.isValid())
        return;
    if (!dlg->Confirm(dlg->GetMessage(QString::fromLatin1(confirms[kind]))))
        return;
    // A procedure name cannot be bound as a parameter, so it is put into the text, and it comes
    // from the fixed table above. The dates are bound as parameters.
    exec(DB, QStringLiteral("execute procedure %1(:DATE_FROM, :DATE_TO)").arg(QString::fromLatin1(procedures[kind])), {from, to});
    // The text key is built from the confirmation key: "upallbyperiod" becomes
    // "upallbyperiodsuccess", so each confirmation text needs such a partner.
    dlg->Information(dlg->GetMessage(QString::fromLatin1(confirms[kind]) + QStringLiteral("success")));
}

void TfMain::acHelpExecute()
{
    TfHELP::ShowPage(QDir(ProgramFolder).filePath(QStringLiteral("HELP/fMain.html")));
}

void TfMain::acAboutExecute()
{
    TAboutBox box(this);
    box.exec();
}

// Returns true when the window was accepted. The window's result decides whether trOptions is
// committed or rolled back, and the option datasets are then opened again. Without a hook it
// returns before touching either.
bool TfMain::RunGlobalOptions()
{
    const auto& window = mainMenuWindows().globalOptions;
    if (!window)
        return false;
    bool ok = false;
    try {
        ok = window(this);
        if (ok && trOptions->isActive())
            trOptions->commit();
        else if (trOptions->isActive())
            trOptions->rollback();
    } catch (...) {
        // Reached when the window or the commit itself throws. The transaction is closed and the
        // datasets are brought back first, then the error goes on to the caller, so the main
        // window is not left without options.
        if (trOptions->isActive())
            trOptions->rollback();
        openUserOptions(CurrentUserID());
        openGlobalOptions();
        throw;
    }
    openUserOptions(CurrentUserID());
    openGlobalOptions();
    return ok;
}

// Edits the options of userId, who need not be the logged-in user; the datasets opened again at
// the end are those of the current user in either case.
bool TfMain::RunUserOptions(std::int64_t userId)
{
    const auto& window = mainMenuWindows().userOptions;
    if (!window)
        return false;
    const bool ok = window(this, userId);
    if (trOptions->isActive())
        ok ? trOptions->commit() : trOptions->rollback();
    // The steps that follow a login are repeated only when the logged-in user's own options were
    // accepted. Editing user 7 while user 3 is logged in skips them.
    if (ok && userId == CurrentUserID())
        AfterSuccesfulAuthorise();
    openUserOptions(CurrentUserID());
    openGlobalOptions();
    return ok;
}

// Unlike its two neighbours it gets no result from the window and leaves trOptions alone; it only
// refreshes what this window holds.
void TfMain::RunWorkstationOptions(std::int64_t wsId)
{
    if (mainMenuWindows().workstationOptions)
        mainMenuWindows().workstationOptions(nullptr, wsId);
    // The window may have changed the workstation's fonts.
    m_wsFonts.reset();
    openUserOptions(CurrentUserID());
    openGlobalOptions();
}

// Brings every id held in memory into line with the renumbered database. The workstation, user and
// menu ids must be right before the option manager and datasets are built from them.
void TfMain::RefreshAfterCentralSwitch()
{
    // The database renumbered every id when it became the central one.
    qrGlobalOptions->close();
    qrUserOptions->close();
    const auto id = [](const QVariant& v) { return v.isValid() && !v.isNull() ? v.toLongLong() : 0; };
    ReportLngID = id(firstRow(DB, QStringLiteral("select REP_LANGUAGE from GLOBAL_OPTIONS_GET")).value(0));
    dlg->ReportLngID = ReportLngID;
    dlg->LngID = ReportLngID;
    // The workstation is found again by its machine identifier, which comes from the computer and
    // not from the database numbering. No row, or a null id, gives -1.
    const QVariantList ws = firstRow(DB, QStringLiteral("select ID, WS_TYPE from GET_WS_TYPE(:HARD_ID)"), {m_machineId});
    setCurrentWorkstationID(ws.value(0).isNull() ? -1 : id(ws.value(0)));
    CurrentWStype = ws.value(1).isNull() ? -1 : static_cast<int>(id(ws.value(1)));
    // The user and menu mode ids are converted by arithmetic: user 7 becomes 7000. A second call
    // after the same switch would multiply them again.
    setCurrentUserID(CurrentUserID() * 1000);
    CurrentMenuMode *= 1000;
    // The assignment destroys the old manager. WsOptions and the fiscal code are given plain
    // pointers to it, so both must be set to the new one before anything reads an option.
    m_wsOptions = std::make_unique<TOptionManager>(DB, CurrentWorkstationID(), CurrentUserID());
    WsOptions = m_wsOptions.get();
    fiscal::setFiscalOptions(WsOptions);
    AfterSuccesfulAuthorise();
    openUserOptions(CurrentUserID());
    MakeToolBarCool();
    openGlobalOptions();
    if (const TopValue* v = WsOptions->GetOption(QStringLiteral("FRONT_LNG_ID")))
        LoadReportLanguage(v->AsTFBID());
}

// Matches month and day against the server's current date and ignores the year. A client without a
// birthday does not match, since a comparison with null is not true.
void TfMain::ShowClientBirthday()
{
    showBirthdays(QStringLiteral("select SURNAME, NAME, SEC_NAME from DIC_CLIENT where extract(month from BIRTHDAY) = "
                                 "extract(month from current_date) and extract(day from BIRTHDAY) = extract(day from current_date)"),
                  QStringLiteral("clientbirthday"), {QStringLiteral("clients1"), QStringLiteral("clients234"), QStringLiteral("clients")});
}

// The three text keys are passed in the order showBirthdays expects: for one, for two to four, and
// for many.
void TfMain::ShowOrganizationBirthday()
{
    showBirthdays(QStringLiteral("select FULL_NAME from DIC_ORG where extract(month from BIRTHDAY) = extract(month from "
                                 "current_date) and extract(day from BIRTHDAY) = extract(day from current_date)"),
                  QStringLiteral("orgbirthday"), {QStringLiteral("orgs1"), QStringLiteral("orgs234"), QStringLiteral("orgs")});
}

void TfMain::showBirthdays(const QString& sql, const QString& key, const QStringList& pluralKeys)
{
    // This one option governs both lists, clients and organizations; a missing option counts as
    // switched off.
    const TopValue* v = WsOptions ? WsOptions->GetOption(QStringLiteral("SHOW_CLIENT_BIRTHDAY")) : nullptr;
    if (!v || v->AsInteger() == 0)
        return;
    QStringList lines;
    {
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
        fbsql::Statement st(DB, tr, sql);
        st.execute();
        while (st.fetch()) {
            QStringList parts;
            // A null column becomes an empty string but keeps its place, so the separator around
            // it remains.
            for (int i = 0; i < st.columnCount(); ++i)
                parts << (st.isNull(i) ? QString() : st.value(i).toString());
            lines << parts.join(QLatin1Char(' '));
        }
    }
    if (lines.isEmpty())
        return;
    QString text;
    // Up to five names are listed in full. From six on only the number is shown, followed by the
    // word form that PluralMessage picks for it.
    if (lines.size() > 5) {
        PluralMessage(lines.size(), pluralKeys[0], pluralKeys[1], text, pluralKeys[2],
                      [this](const QString& k) { return dlg->GetMessage(k); });
        text = QString::number(lines.size()) + QLatin1Char(' ') + text;
    } else {
        text = lines.join(QStringLiteral("\n\r"));
    }
    ShowTrayMessage(this, dlg->GetMessage(QStringLiteral("clientbirthday")), text, -1, key, 0, 30000);
}

// Replaces the printer list stored for this machine: the old entries are cleared, then one is
// added per printer. All of it happens in one transaction, so other attachments do not see a
// half-filled list.
void TfMain::MakeHardwareSnapshot(fbsql::Transaction* within)
{
    std::optional<fbsql::Transaction> own;
    fbsql::Transaction& tr = within ? *within : own.emplace(DB, fbsql::TransactionSet::Write);
    {
        fbsql::Statement st(DB, tr, QStringLiteral("execute procedure HARDWARE_SNAPSHOT_CLEAR(:HARD_ID)"));
        st.bind(0, m_machineId);
        st.execute();
    }
    // With no printers the loop does nothing and the list stays cleared.
    for (const QString& printer : report::printerNames()) {
        fbsql::Statement st(DB, tr, QStringLiteral("execute procedure HARDWARE_SNAPSHOT_SET(:HARD_ID, :PRINTER)"));
        st.bindAll({m_machineId, printer});
        st.execute();
    }
    // A caller's transaction is left open for the caller to commit. If a statement above throws,
    // this commit is not reached and the old list remains.
    if (own)
        own->commit();
}

}  // namespace tarvik
