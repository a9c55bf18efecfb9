/*
 * Edits the replication settings, shows the last exchange result and drives the separate
 * replication service from one dialog. Showing the form loads the settings, fills the list of
 * sites and then reads the service state to set the four service buttons. Choosing a site queries
 * its result again. Closing with OK goes through done, which lets the window close only after
 * StoreOptions has committed. The service buttons act at once and do not wait for OK.
 */
#include "tarvik/settings/uReplicationServiceOptions.h"

#include "tarvik/settings/service_form_widgets.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/service_control.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using service_widgets::edit;
using service_widgets::caption;
using service_widgets::button;

// Without a dialogs object the key itself serves as the text, so the caller still has something to
// show.
QString message(const char* key)
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    return dlg ? dlg->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// The range also limits values set from code: QSpinBox pulls a value outside it to the nearest
// bound, so 70000 in the port box would become 65535.
QSpinBox* spin(QWidget* parent, const char* name, int min, int max)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, max);
    return s;
}

} // namespace

// Builds the settings and service buttons on the left and the last result on the right, then
// connects the signals. No settings are read here; that waits for FormShow. The widgets belong to
// their Qt parents, so the member pointers are not deleted by hand.
TfReplicationServiceOptions::TfReplicationServiceOptions(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fReplicationServiceOptions"));
    setWindowTitle(QStringLiteral("Replication service options"));
    resize(640, 520);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pBody"));
    auto* columns = new QHBoxLayout(body);
    auto* form = new QFormLayout;
    edSERVER_HOST = edit(body, "edSERVER_HOST");
    edServerPort = spin(body, "edServerPort", 0, 65535);
    edREAD_TIMEOUT = spin(body, "edREAD_TIMEOUT", 5, 3600);
    edSENDING_RECORDS_CNT = spin(body, "edSENDING_RECORDS_CNT", 0, 1000000);
    edTRY_SENDING_CNT = spin(body, "edTRY_SENDING_CNT", 0, 1000);
    edREPL_USER = edit(body, "edREPL_USER");
    edREPL_PASS = edit(body, "edREPL_PASS");
    // The typed password is masked on the screen.
    edREPL_PASS->setEchoMode(QLineEdit::Password);
    edREPL_ROLE = edit(body, "edREPL_ROLE");
    edLOG_PATH = edit(body, "edLOG_PATH");
    btChangeLogPath_NTR = button(body, "btChangeLogPath_NTR", QStringLiteral("..."));
    btChangeLogPath_NTR->setFixedWidth(30);
    auto* logPath = new QHBoxLayout;
    logPath->addWidget(edLOG_PATH);
    logPath->addWidget(btChangeLogPath_NTR);
    cbLOG_LEVEL = new QComboBox(body);
    cbLOG_LEVEL->setObjectName(QStringLiteral("cbLOG_LEVEL"));
    // The order matters, because the index is what gets stored: 0 for the short log and 1 for the
    // detailed one.
    cbLOG_LEVEL->addItems({QStringLiteral("Short log"), QStringLiteral("Detailed log")});
    form->addRow(caption(body, "lSERVER_HOST", QStringLiteral("Central service host")), edSERVER_HOST);
    form->addRow(caption(body, "lServerPort", QStringLiteral("Port")), edServerPort);
    form->addRow(caption(body, "lREAD_TIMEOUT", QStringLiteral("Read time-out, s")), edREAD_TIMEOUT);
    form->addRow(caption(body, "lSENDING_RECORDS_CNT", QStringLiteral("Records per sending")), edSENDING_RECORDS_CNT);
    form->addRow(caption(body, "lTRY_SENDING_CNT", QStringLiteral("Sending attempts")), edTRY_SENDING_CNT);
    form->addRow(caption(body, "lREPL_USER", QStringLiteral("Replication user")), edREPL_USER);
    form->addRow(caption(body, "lREPL_PASS", QStringLiteral("Password")), edREPL_PASS);
    form->addRow(caption(body, "lREPL_ROLE", QStringLiteral("Role")), edREPL_ROLE);
    form->addRow(caption(body, "lLogPath", QStringLiteral("Log folder")), logPath);
    form->addRow(caption(body, "lLOG_LEVEL", QStringLiteral("Logging")), cbLOG_LEVEL);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    auto* service = new QGridLayout;
    btInstallReplicationService = button(body, "btInstallReplicationService", QStringLiteral("Install"));
    btStartReplicationService = button(body, "btStartReplicationService", QStringLiteral("Start"));
    btStopReplicationService = button(body, "btStopReplicationService", QStringLiteral("Stop"));
    btUninstallReplicationService = button(body, "btUninstallReplicationService", QStringLiteral("Uninstall"));
    service->addWidget(btInstallReplicationService, 0, 0);
    service->addWidget(btUninstallReplicationService, 0, 1);
    service->addWidget(btStartReplicationService, 1, 0);
    service->addWidget(btStopReplicationService, 1, 1);
    left->addLayout(service);
    left->addStretch();
    auto* result = new QGroupBox(QStringLiteral("Last replication"), body);
    result->setObjectName(QStringLiteral("gbLastResult"));
    auto* res = new QVBoxLayout(result);
    cbFileLog_NTR = new QComboBox(result);
    cbFileLog_NTR->setObjectName(QStringLiteral("cbFileLog_NTR"));
    lLastDateTimeVal_NTR = new QLabel(result);
    lLastDateTimeVal_NTR->setObjectName(QStringLiteral("lLastDateTimeVal_NTR"));
    mLocalResult = new QPlainTextEdit(result);
    mLocalResult->setObjectName(QStringLiteral("mLocalResult"));
    mRemoteResult = new QPlainTextEdit(result);
    mRemoteResult->setObjectName(QStringLiteral("mRemoteResult"));
    // The two result boxes only display text from the database.
    for (QPlainTextEdit* m : {mLocalResult, mRemoteResult})
        m->setReadOnly(true);
    res->addWidget(cbFileLog_NTR);
    res->addWidget(lLastDateTimeVal_NTR);
    res->addWidget(caption(result, "lHere", QStringLiteral("Here")));
    res->addWidget(mLocalResult);
    res->addWidget(caption(result, "lOtherSide", QStringLiteral("At the other side")));
    res->addWidget(mRemoteResult);
    // Equal stretch factors share the width evenly between the settings and the results.
    columns->addLayout(left, 1);
    columns->addWidget(result, 1);
    CreateDlgPanel();
    SetAlign(body, TAlign::alClient);
    InstallAligner(this);

    connect(cbFileLog_NTR, &QComboBox::currentIndexChanged, this, [this] { cbFileLog_NTRChange(); });
    connect(btChangeLogPath_NTR, &QPushButton::clicked, this, [this] { btChangeLogPath_NTRClick(); });
    // Ties a button to a service command. The command is copied into the slot, since the local
    // lambda is gone by the time of a click, and the state it returns goes straight to
    // refreshButtons.
    const auto control = [this](QPushButton* b, auto&& command) {
        connect(b, &QPushButton::clicked, this, [this, command] { refreshButtons(command()); });
    };
    // The folder is taken once, while the form is built. A later change of the current directory
    // does not alter what install and uninstall receive.
    const QString start = QDir::currentPath();
    control(btInstallReplicationService, [start] { return InstallService(SeparateService::Replication, start); });
    control(btUninstallReplicationService, [start] { return UninstallService(SeparateService::Replication, start); });
    control(btStartReplicationService, [] { return StartService(SeparateService::Replication); });
    control(btStopReplicationService, [] { return StopService(SeparateService::Replication); });
    ensureCreated();
}

// Loads on every show, so edits dropped by a cancel are replaced with the stored values when the
// same form is shown again. The service state is asked for separately, as it does not come from
// the database.
void TfReplicationServiceOptions::FormShow()
{
    TfTemplateEx::FormShow();
    load();
    refreshButtons(ServiceState(SeparateService::Replication));
}

// Fills the form in two steps, the options row first and the list of sites second. The columns are
// read by position, so the order in the select and the numbers passed to value must change
// together. An error in either step is shown, and the result panel is refreshed afterwards in both
// cases.
void TfReplicationServiceOptions::load()
{
    try {
        TParams o;
        SqlSelectRow(
            QStringLiteral("select SERVICE_HOST, SERVICE_PORT, READ_TIMEOUT, SENDING_RECORDS_CNT, TRY_SENDING_CNT, "
                           "REPL_USER, REPL_ROLE, LOG_PATH, LOG_LEVEL from REPLICATION_OPTIONS_GET"),
            {}, o);
        edSERVER_HOST->setText(o.value(0).toString());
        edServerPort->setValue(o.value(1).toInt());
        // A null time-out shows as 10 seconds. A stored number below 5 is raised to 5 by the box's
        // range, and the next OK stores that 5.
        edREAD_TIMEOUT->setValue(o.value(2).isNull() ? 10 : o.value(2).toInt());
        edSENDING_RECORDS_CNT->setValue(o.value(3).toInt());
        edTRY_SENDING_CNT->setValue(o.value(4).toInt());
        edREPL_USER->setText(o.value(5).toString());
        edREPL_ROLE->setText(o.value(6).toString());
        edLOG_PATH->setText(o.value(7).toString());
        // Any positive level selects the detailed entry. A stored 3 would therefore show as index
        // 1 and be saved back as 1.
        cbLOG_LEVEL->setCurrentIndex(o.value(8).toInt() > 0 ? 1 : 0);
        IsCentral =
            SqlExecValue(QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS where ID = 1")).toInt() == 1;
        // Clearing and refilling the combo would fire currentIndexChanged and run a query for a
        // half-built list. The blocker lasts until the end of the try block, and one explicit call
        // follows it.
        const QSignalBlocker block(cbFileLog_NTR);
        cbFileLog_NTR->clear();
        // A central database lists its remote sites, with REMOTE_OFFSET as the item data. Any
        // other database gets a single fixed entry with -1, which stands for its own result, and
        // the combo is disabled as there is nothing to choose.
        if (IsCentral) {
            TResults sites;
            SqlSelectRows(
                QStringLiteral("select S.NAME, S.REMOTE_OFFSET from SEC_WORKSTATIONS_GRP S where S.IS_REMOTE > 0 "), {},
                sites);
            for (const QVariantList& s : sites)
                cbFileLog_NTR->addItem(s.value(0).toString(), s.value(1));
            cbFileLog_NTR->setEnabled(true);
        } else {
            cbFileLog_NTR->addItem(message("cenraldb"), -1);
            cbFileLog_NTR->setEnabled(false);
        }
        // With no sites the index is -1, and cbFileLog_NTRChange then leaves the result panel
        // blank.
        cbFileLog_NTR->setCurrentIndex(cbFileLog_NTR->count() > 0 ? 0 : -1);
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
    // Needed because the signals were blocked during the refill; without it the panel would not
    // follow the new selection.
    cbFileLog_NTRChange();
}

// Clears the panel before anything else, so the result of the previously chosen site cannot remain
// under the name of a new one.
void TfReplicationServiceOptions::cbFileLog_NTRChange()
{
    lLastDateTimeVal_NTR->clear();
    mLocalResult->clear();
    mRemoteResult->clear();
    if (cbFileLog_NTR->currentIndex() < 0)
        return;
    const int offset = cbFileLog_NTR->currentData().toInt();
    TParams r;
    // For -1 the row is taken without a filter; otherwise DB_OFFSET picks the site. A site with
    // offset 200, say, reads the row where DB_OFFSET is 200. Both queries return the same three
    // columns, so the code below serves either.
    if (offset == -1)
        SqlSelectRow(QStringLiteral("select first 1 R.DATE_TIME, R.ERROR_LOCAL, R.ERROR_REMOTE from RPL_LAST_ERROR R"),
                     {}, r);
    else
        SqlSelectRow(QStringLiteral("select first 1 R.DATE_TIME, R.ERROR_LOCAL, R.ERROR_REMOTE from RPL_LAST_ERROR R "
                                    "where DB_OFFSET = :DB_OFFSET"),
                     {offset}, r);
    // A missing or null date leaves the label empty. The two error texts are handled the same way.
    if (!r.value(0).isNull() && r.value(0).isValid())
        lLastDateTimeVal_NTR->setText(r.value(0).toDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")));
    if (!r.value(1).isNull())
        mLocalResult->setPlainText(r.value(1).toString());
    if (!r.value(2).isNull())
        mRemoteResult->setPlainText(r.value(2).toString());
}

// Changes only the edit. The folder reaches the database with the other settings on OK, and
// cancelling the chooser keeps the present text.
void TfReplicationServiceOptions::btChangeLogPath_NTRClick()
{
    const QString dir = QFileDialog::getExistingDirectory(this, message("choosedir"), QDir::currentPath());
    if (!dir.isEmpty())
        edLOG_PATH->setText(dir);
}

// State 0 allows only Install, 1 allows Uninstall and Start, and 2 allows only Stop. A running
// service must thus be stopped before it can be uninstalled. Any other number disables all four
// buttons.
void TfReplicationServiceOptions::refreshButtons(int state)
{
    btInstallReplicationService->setEnabled(state == 0);
    btUninstallReplicationService->setEnabled(state == 1);
    btStartReplicationService->setEnabled(state == 1);
    btStopReplicationService->setEnabled(state == 2);
}

// Passes the settings to one stored procedure inside a write transaction, and returns true only
// once the commit has gone through.
bool TfReplicationServiceOptions::StoreOptions()
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return false;
    try {
        auto tr = CreateWriteTransaction(*db);
        // The ten values follow the order of the ten placeholders, so a new setting has to be
        // added at the same place in both lists.
        DBExecValue(
            *db,
            QStringLiteral("execute procedure REPLICATION_OPTIONS_SET(:SERVICE_HOST, :SERVICE_PORT, :READ_TIMEOUT, "
                           ":SENDING_RECORDS_CNT, :TRY_SENDING_CNT, :REPL_USER, :REPL_PASS, :REPL_ROLE, :LOG_PATH, "
                           ":LOG_LEVEL)"),
            {edSERVER_HOST->text(), edServerPort->value(), edREAD_TIMEOUT->value(), edSENDING_RECORDS_CNT->value(),
             edTRY_SENDING_CNT->value(), edREPL_USER->text(),
             // An empty edit keeps the stored password: it is never read back.
             edREPL_PASS->text().isEmpty() ? QVariant() : QVariant(edREPL_PASS->text()), edREPL_ROLE->text(),
             edLOG_PATH->text(), cbLOG_LEVEL->currentIndex()},
            tr.get());
        // Reached only if the procedure did not throw; a refusal goes to the handler below and
        // nothing is committed.
        tr->commit();
        return true;
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
        return false;
    }
}

// QDialog's accept and reject both end here, which makes it the one place to hold the window open.
// Skipping the base call after a failed store leaves the typed values on the screen for another
// try. A cancel passes straight through without storing.
void TfReplicationServiceOptions::done(int r)
{
    if (r == QDialog::Accepted && !StoreOptions())
        return;
    TfTemplateEx::done(r);
}

} // namespace tarvik
