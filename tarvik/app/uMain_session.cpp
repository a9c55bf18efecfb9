// The main window after a successful authorisation: the options opened, the frames
// bound to the working connection, the menu translated, the device services and the
// demo windows.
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
#include "tarvik/devices/terminals/bank_terminal.h"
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

// The current record of an open data set by upper-case field name; empty without rows.
QVariantMap currentRow(dataset::Query& q)
{
    QVariantMap row;
    if (q.isEmpty())
        return row;
    // Keys are upper-cased so that a reader needs no knowledge of how the query spells its fields.
    // Two fields whose names differ only in case share one key, and the later one wins.
    for (int i = 0; i < q.fieldCount(); ++i)
        row.insert(q.fieldDef(i).name.toUpper(), q.value(q.fieldDef(i).name));
    return row;
}

}  // namespace

// Closes the data set first, because the parameter belongs to the next opening: a user change
// always means a fresh read.
void TfMain::openUserOptions(std::int64_t userId)
{
    qrUserOptions->close();
    // Until the open below succeeds the set belongs to nobody. If it throws, -1 stays, so
    // m_userOptionsOf never names a user whose row was not read.
    m_userOptionsOf = -1;
    qrUserOptions->setParam(QStringLiteral("in_user_id"), static_cast<qlonglong>(userId));
    qrUserOptions->open();
    m_userOptionsOf = userId;
}

// Rereads the row and hands its report language on. It also runs on demand from the globalOptions
// source in bindFrameSources, so a mere read of the options can set ReportLngID.
void TfMain::openGlobalOptions()
{
    qrGlobalOptions->close();
    qrGlobalOptions->open();
    // A report language changed in the global options window speaks from now on: in the
    // messages before the next login and in the reports.
    if (dlg && !qrGlobalOptions->isEmpty()) {
        ReportLngID = asId(qrGlobalOptions->value(QStringLiteral("REP_LANGUAGE")));
        dlg->ReportLngID = ReportLngID;
        // Before a login the messages speak the report language. Once a user is logged in,
        // dlg->LngID holds the user's own language, set in AfterSuccesfulAuthorise, and must not
        // be overwritten here.
        if (CurrentUserID() == 0)
            dlg->LngID = ReportLngID;
    }
}

// The order matters: the user's options give the languages, bindFrameSources then passes those
// values on, and the menus come last because translateMenu looks its texts up by UserLngID.
void TfMain::AfterSuccesfulAuthorise()
{
    // A login reads the workstation's fonts afresh.
    m_wsFonts.reset();
    // tLoginTimer sets Tag to 1 when it goes on to the back office. A login made in that state
    // leaves the timer alone, so no screen is chosen again over the open back office. A login that
    // tLoginTimer makes itself has this start undone as soon as Login returns.
    if (CurrentUserID() > 0 && Tag != 1) {
        Tag = 0;
        if (parity_flag)
            tLogin->start();
    }
    openUserOptions(CurrentUserID());
    // A user without an options row gets language 0. The query further down then finds no language
    // with that ID, unless one is stored under 0, and coalesce falls back to the CODE of the
    // lowest ID.
    UserLngID = qrUserOptions->isEmpty() ? 0 : asId(qrUserOptions->value(QStringLiteral("LNG_ID")));
    if (WsOptions) {
        // Without this workstation option FrontLngID keeps the value it had.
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
    // This method runs at each login, so the previous menu goes before a new one is built.
    DestroyMenuModesMenu();
    CreateMenuModesMenu();
    // The start translates them once its reads are done: the interface texts may still
    // be loading (FormCreate).
    if (!m_starting)
        translateMenu();
}

// The plain values, such as UserLngID and WsOptions, are assigned as they stand now, so a later
// change reaches the sources only through another call. The two functions read their data sets
// each time they are called, and they capture this, so they must not be called once the window is
// gone.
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
    // A closed database gives an empty map instead of a failed read. With an open one the row is
    // fetched on first use.
    src.globalOptions = [this] {
        if (!DB.isOpen())
            return QVariantMap();
        if (!qrGlobalOptions->isActive())
            openGlobalOptions();
        return currentRow(*qrGlobalOptions);
    };
    // Unlike the global options this never opens the set: without a known user there is nothing to
    // ask for. No value means that no row is there, which a caller can tell from a row.
    src.userOptions = [this]() -> std::optional<QVariantMap> {
        if (!qrUserOptions->isActive() || qrUserOptions->isEmpty())
            return std::nullopt;
        return currentRow(*qrUserOptions);
    };
}

void TfMain::translateMenu()
{
    // An unknown component, an invalid caption and a null one all come back as an empty string,
    // which the loops below take as "keep the present text".
    const auto caption = [](std::int64_t lng, const QString& form, const QString& control) {
        const TDataComponent* c = FireData().GetDataComponent(lng, form, control);
        return c && c->Caption.isValid() && !c->Caption.isNull() ? c->Caption.toString() : QString();
    };
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        if (const QString t = caption(UserLngID, objectName(), it.key()); !t.isEmpty())
            it.value()->setTitle(t);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        // For a key acDIC_DEMO without its own text, mid(2) leaves DIC_DEMO, and the caption of
        // control fDIC_DEMO on form fDIC_DEMO is used.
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
    // WsOptions is looked up at each call, not once at installation. No options, an unknown name
    // and a null value all give an invalid QVariant.
    d.option = [this](const QString& name) {
        const TopValue* v = WsOptions ? WsOptions->GetOption(name) : nullptr;
        return v && !v->IsNull() ? v->Value() : QVariant();
    };
    // This one takes a message key, while errorText takes a finished text and shows it unchanged.
    d.error = [this](const QString& key) { Services().Error(key, QString()); };
    d.errorText = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    // Only Yes confirms; closing the box counts as a refusal.
    d.confirm = [this](const QString& key) {
        return QMessageBox::question(this, windowTitle(), GetMessageText(key)) == QMessageBox::Yes;
    };
    // ScalesProgre and ScalesError of the label-scale exports.
    d.scalesProgress = [](int) { StepProgress(0, 1); };
    // The answer is mrAbort unless ScalesError puts another one into action.
    d.scalesError = [this](int plu, const QString& goodsName) {
        int action = mrAbort;
        Services().ScalesError(plu, goodsName, action);
        return action;
    };
    // Most of these functions capture this, so the main window has to outlive their use by the
    // devices.
    devices::setDeviceServices(d);
    // The options window's "Show merchants list" asks the bank terminal facade.
    setMerchantsListWindow(&terminals::TBankTerminal::ShowMerchantsList);
}

// Gives null when OpenTableForm returns no form or one of another class, so a caller must check
// the result. The same holds for the two methods below.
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

}  // namespace tarvik
