/*
 * Edits the application.yaml of the AndroidService2 back end in a dialog and controls the service
 * of that name. The constructor builds the fields and loads the file into them through show();
 * after that the fields alone hold the options, until fields() gathers them for saving. The
 * service state decides which buttons work: 0 allows installing, 1 allows removing, starting and
 * saving, 2 allows stopping. Each service action and each save ends by reading that state again.
 * Saving has its own button and does not close the window.
 */
#include "tarvik/settings/uAndroidServiceOptions2.h"

#include "tarvik/settings/service_form_widgets.h"

#include "common/sysproc/sysproc.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>

namespace tarvik {

namespace {

using service_widgets::edit;
using service_widgets::caption;
using service_widgets::button;

// Used both for the state queries and as the last argument of service.sh, so the script has to
// register the service under exactly this name.
const QString kService = QStringLiteral("AndroidService2");

} // namespace

// The widgets come first, then the connections, then the contents: refreshButtons() and show() use
// the buttons and fields without null checks, so neither may move above the code that creates
// them. All fields are children of body and are freed with the window.
TfAndroidServiceOptions2::TfAndroidServiceOptions2(const QString& startFolder, const QString& database, QWidget* owner)
    : TfTemplateEx(owner), m_start(startFolder), m_database(database)
{
    setObjectName(QStringLiteral("fAndroidServiceOptions2"));
    setWindowTitle(QStringLiteral("Android service options"));
    resize(520, 460);
    auto* body = new QWidget(this);
    auto* lay = new QFormLayout(body);
    edDB = edit(body, "edDB");
    edUserRepl = edit(body, "edUserRepl");
    edPassRepl = edit(body, "edPassRepl", true);
    edRoleRepl = edit(body, "edRoleRepl");
    edUserWork = edit(body, "edUserWork");
    edPassWork = edit(body, "edPassWork", true);
    edRoleWork = edit(body, "edRoleWork");
    edSysdba = edit(body, "edSysdba");
    edSysdbaPass = edit(body, "edSysdbaPass", true);
    cbCharset = new QComboBox(body);
    cbCharset->setObjectName(QStringLiteral("cbCharset"));
    cbCharset->addItems({QStringLiteral("UNICODE_FSS"), QStringLiteral("WIN1251")});
    edPort = new QSpinBox(body);
    edPort->setObjectName(QStringLiteral("edPort"));
    // The spin box pulls a value outside the range to the nearest bound, so a port of 0 read from
    // the file is shown, and later saved, as 1.
    edPort->setRange(1, 65535);
    lay->addRow(caption(body, "lDB", QStringLiteral("Database")), edDB);
    lay->addRow(caption(body, "lUserRepl", QStringLiteral("Replication user")), edUserRepl);
    lay->addRow(caption(body, "lPassRepl", QStringLiteral("Password")), edPassRepl);
    lay->addRow(caption(body, "lRoleRepl", QStringLiteral("Role")), edRoleRepl);
    lay->addRow(caption(body, "lUserWork", QStringLiteral("Work user")), edUserWork);
    lay->addRow(caption(body, "lPassWork", QStringLiteral("Password")), edPassWork);
    lay->addRow(caption(body, "lRoleWork", QStringLiteral("Role")), edRoleWork);
    lay->addRow(caption(body, "lSysdba", QStringLiteral("Print utility user")), edSysdba);
    lay->addRow(caption(body, "lSysdbaPass", QStringLiteral("Password")), edSysdbaPass);
    lay->addRow(caption(body, "lCharset", QStringLiteral("Character set")), cbCharset);
    lay->addRow(caption(body, "lPort", QStringLiteral("Port")), edPort);
    auto* buttons = new QGridLayout;
    btSetDefValues = button(body, "btSetDefValues", QStringLiteral("Set default values"));
    btSave = button(body, "btSave", QStringLiteral("Save"));
    btInstallAndroidService = button(body, "btInstallAndroidService", QStringLiteral("Install"));
    btUninstallAndroidService = button(body, "btUninstallAndroidService", QStringLiteral("Uninstall"));
    btStartAndroidService = button(body, "btStartAndroidService", QStringLiteral("Start"));
    btStopAndroidService = button(body, "btStopAndroidService", QStringLiteral("Stop"));
    buttons->addWidget(btSetDefValues, 0, 0);
    buttons->addWidget(btSave, 0, 1);
    buttons->addWidget(btInstallAndroidService, 1, 0);
    buttons->addWidget(btUninstallAndroidService, 1, 1);
    buttons->addWidget(btStartAndroidService, 2, 0);
    buttons->addWidget(btStopAndroidService, 2, 1);
    lay->addRow(buttons);
    CreateDlgPanel();
    SetAlign(body, TAlign::alClient);
    InstallAligner(this);

    connect(btSetDefValues, &QPushButton::clicked, this, [this] { btSetDefValuesClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    const auto script = [this](const char* word) {
        // Installing needs state 0 and removing needs state 1. The state is asked again at the
        // click, since it may have changed after the buttons were last enabled; on a mismatch the
        // script is skipped and only the buttons are brought up to date.
        if (GetServiceState(kService) == (QLatin1String(word) == QLatin1String("install") ? 0 : 1))
            ShellExecuteAndWait(QStringLiteral("/bin/sh"), {InstallScript(), QLatin1String(word), kService}, true);
        refreshButtons();
    };
    // The connection keeps its own copy of the lambda, because the local one ends with the
    // constructor.
    connect(btInstallAndroidService, &QPushButton::clicked, this, [script] { script("install"); });
    connect(btUninstallAndroidService, &QPushButton::clicked, this, [script] { script("remove"); });
    // Starting and stopping follow the same pattern: a fresh state check at the click, then a
    // refresh whether or not anything was done.
    connect(btStartAndroidService, &QPushButton::clicked, this, [this] {
        if (GetServiceState(kService) == 1)
            ControlService(kService, true);
        refreshButtons();
    });
    connect(btStopAndroidService, &QPushButton::clicked, this, [this] {
        if (GetServiceState(kService) == 2)
            ControlService(kService, false);
        refreshButtons();
    });

    refreshButtons();
    // If the file cannot be opened, the fields show what a default-constructed options object
    // holds. That is not the set offered by btSetDefValues, which is built from the database name.
    MobileBackendOptions o;
    QFile f(OptionsFile());
    if (f.open(QIODevice::ReadOnly))
        o = ReadMobileBackendYaml(f.readAll());
    show(o);
    ensureCreated();
}

// The form lives on the stack and exec() blocks until it is closed. The dialog result is dropped,
// as whatever was saved has already been written by btSave.
void TfAndroidServiceOptions2::EditParams(QWidget* owner, const QString& startFolder, const QString& database)
{
    TfAndroidServiceOptions2 form(startFolder, database, owner);
    form.exec();
}

// Only joins the path and does not test that the file exists; the constructor and btSaveClick()
// each deal with a failed open.
QString TfAndroidServiceOptions2::OptionsFile() const
{
    return QDir(m_start).filePath(QStringLiteral("AndroidService2/webapps/ROOT/WEB-INF/classes/application.yaml"));
}

QString TfAndroidServiceOptions2::InstallScript() const
{
    return QDir(m_start).filePath(QStringLiteral("AndroidService2/service.sh"));
}

// Counterpart of fields(): an option added to one has to be added to the other, or a load followed
// by a save loses it.
void TfAndroidServiceOptions2::show(const MobileBackendOptions& o)
{
    edDB->setText(o.database);
    edUserRepl->setText(o.replUser);
    edPassRepl->setText(o.replPassword);
    edRoleRepl->setText(o.replRole);
    edUserWork->setText(o.workUser);
    edPassWork->setText(o.workPassword);
    edRoleWork->setText(o.workRole);
    edSysdba->setText(o.brastelUser);
    edSysdbaPass->setText(o.brastelPassword);
    // findText() compares exactly and with case, so "win1251" is not found and the first entry,
    // UNICODE_FSS, is selected instead.
    const int cs = cbCharset->findText(o.brastelCharset);
    cbCharset->setCurrentIndex(cs >= 0 ? cs : 0);
    edPort->setValue(o.port);
}

MobileBackendOptions TfAndroidServiceOptions2::fields() const
{
    MobileBackendOptions o;
    o.database = edDB->text();
    o.replUser = edUserRepl->text();
    o.replPassword = edPassRepl->text();
    o.replRole = edRoleRepl->text();
    o.workUser = edUserWork->text();
    o.workPassword = edPassWork->text();
    o.workRole = edRoleWork->text();
    o.brastelUser = edSysdba->text();
    o.brastelPassword = edSysdbaPass->text();
    o.brastelCharset = cbCharset->currentText();
    o.port = edPort->value();
    return o;
}

// Replaces every field on screen but leaves the file alone until btSave is pressed.
void TfAndroidServiceOptions2::btSetDefValuesClick()
{
    show(MobileBackendDefaults(m_database));
}

void TfAndroidServiceOptions2::btSaveClick()
{
    // The file holds the back end's passwords: its owner alone reads it.
    const QByteArray yaml = MobileBackendYaml(fields());
    // QSaveFile writes to a temporary file and replaces the real one only in commit(). The chain
    // stops at the first step that fails, and the earlier options file then stays as it was.
    // Permissions are narrowed before the write, so the passwords never lie in a file with wider
    // access.
    QSaveFile f(OptionsFile());
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(yaml) != yaml.size() || !f.commit()) {
        // Without a dialogs object the failure goes unreported, and the window stays open with the
        // fields intact.
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("noandr2")), OptionsFile());
    }
    refreshButtons();
}

void TfAndroidServiceOptions2::refreshButtons()
{
    // One reading serves all five buttons, so they cannot disagree with each other. A state other
    // than 0, 1 or 2 disables them all.
    const int state = GetServiceState(kService);
    btInstallAndroidService->setEnabled(state == 0);
    btUninstallAndroidService->setEnabled(state == 1);
    btStartAndroidService->setEnabled(state == 1);
    btStopAndroidService->setEnabled(state == 2);
    btSave->setEnabled(state == 1);
}

} // namespace tarvik
