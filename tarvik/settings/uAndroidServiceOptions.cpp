/*
 * Edits the database connection of the Android service and installs, removes, starts and stops
 * that service. The fields are filled from the service's own config file, from a chosen settings
 * file or from the program's current one, each time through show(). Saving builds four files in a
 * private temporary folder, then runs a copy script and a script named after the character set.
 * The state returned by GetServiceState decides which buttons are enabled, and it is asked again
 * after each service action.
 */
#include "tarvik/settings/uAndroidServiceOptions.h"

#include "tarvik/settings/service_form_widgets.h"

#include "common/sysproc/sysproc.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/connection_settings.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/service_control.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

namespace tarvik {

namespace {

using service_widgets::edit;
using service_widgets::caption;
using service_widgets::button;

const QString kService = QStringLiteral("AndroidService");

// A file that is missing or cannot be opened gives an empty array, the same as an empty file, so
// callers cannot tell these cases apart.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of the temporary folder, readable by its owner alone: it carries the password.
bool writePrivate(const QString& path, const QByteArray& bytes)
{
    // The rights are narrowed before the first byte is written. QSaveFile puts the file under its
    // final name only in commit(), so a failure in an earlier step leaves no partial file at the
    // path.
    QSaveFile f(path);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           f.write(bytes) == bytes.size() && f.commit();
}

void showError(const QString& text, const QString& detail = {})
{
    // Without a dialogs object the error is dropped silently.
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(text, detail);
}

// An existing file chosen in the program's own open dialog; empty when none was chosen.
QString chooseFile(QWidget* owner, const char* name)
{
    QFileDialog dlg(owner);
    dlg.setObjectName(QLatin1String(name));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

} // namespace

TfAndroidServiceOptions::TfAndroidServiceOptions(const QString& startFolder, QWidget* owner)
    : TfTemplateEx(owner), m_start(startFolder)
{
    setObjectName(QStringLiteral("fAndroidServiceOptions"));
    setWindowTitle(QStringLiteral("Android service options"));
    resize(520, 300);
    auto* body = new QWidget(this);
    auto* lay = new QFormLayout(body);
    auto* path = new QHBoxLayout;
    edPath = edit(body, "edPath");
    btPath = button(body, "btPath", QStringLiteral("..."));
    btPath->setFixedWidth(32);
    path->addWidget(edPath);
    path->addWidget(btPath);
    edUser = edit(body, "edUser");
    edPass = edit(body, "edPass", true);
    cbCharset = new QComboBox(body);
    cbCharset->setObjectName(QStringLiteral("cbCharset"));
    // A fixed list: the character set also names the script that is run.
    cbCharset->addItems({QStringLiteral("UNICODE_FSS"), QStringLiteral("WIN1251")});
    lay->addRow(caption(body, "lPath", QStringLiteral("Database")), path);
    lay->addRow(caption(body, "lUser", QStringLiteral("User")), edUser);
    lay->addRow(caption(body, "lPass", QStringLiteral("Password")), edPass);
    lay->addRow(caption(body, "lCharset", QStringLiteral("Character set")), cbCharset);
    auto* buttons = new QGridLayout;
    btIniFile = button(body, "btIniFile", QStringLiteral("From settings file"));
    btUseCurrent = button(body, "btUseCurrent", QStringLiteral("Use current connection"));
    btSave = button(body, "btSave", QStringLiteral("Save"));
    btInstallAndroidService = button(body, "btInstallAndroidService", QStringLiteral("Install"));
    btUninstallAndroidService = button(body, "btUninstallAndroidService", QStringLiteral("Uninstall"));
    btStartAndroidService = button(body, "btStartAndroidService", QStringLiteral("Start"));
    btStopAndroidService = button(body, "btStopAndroidService", QStringLiteral("Stop"));
    buttons->addWidget(btIniFile, 0, 0);
    buttons->addWidget(btUseCurrent, 0, 1);
    buttons->addWidget(btSave, 1, 0, 1, 2);
    buttons->addWidget(btInstallAndroidService, 2, 0);
    buttons->addWidget(btUninstallAndroidService, 2, 1);
    buttons->addWidget(btStartAndroidService, 3, 0);
    buttons->addWidget(btStopAndroidService, 3, 1);
    lay->addRow(buttons);
    CreateDlgPanel();
    SetAlign(body, TAlign::alClient);
    InstallAligner(this);

    connect(btPath, &QPushButton::clicked, this, [this] { edPathPropertiesButtonClick(); });
    connect(btIniFile, &QPushButton::clicked, this, [this] { btIniFileClick(); });
    connect(btUseCurrent, &QPushButton::clicked, this, [this] { btUseCurrentClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    // The state is asked again at the click, since the service may have changed after the buttons
    // were last refreshed. If it no longer matches, no script runs, but the buttons are still
    // brought up to date.
    const auto script = [this](const char* file, int state) {
        if (GetServiceState(kService) == state)
            ShellExecuteAndWait(QStringLiteral("/bin/sh"), {QDir(BackendDir()).filePath(QLatin1String(file))}, true);
        refreshButtons();
    };
    // The lambda is captured by value because the local one is gone when the constructor returns.
    connect(btInstallAndroidService, &QPushButton::clicked, this, [script] { script("apply_settings.sh", 0); });
    connect(btUninstallAndroidService, &QPushButton::clicked, this, [script] { script("uninstall_service.sh", 1); });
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
    // This show() is the overload that fills the fields; it does not make the window visible. The
    // widgets must exist by now, and a missing config file arrives here as empty bytes.
    show(ReadFirstBackendConfig(readAll(ConfigFile())));
    ensureCreated();
}

QString TfAndroidServiceOptions::BackendDir() const
{
    return QDir(m_start).filePath(QStringLiteral("AndroidService"));
}

QString TfAndroidServiceOptions::ConfigFile() const
{
    return QDir(BackendDir()).filePath(QStringLiteral("webapps/Android/WEB-INF/config.ini"));
}

void TfAndroidServiceOptions::show(const FirstBackendSettings& s)
{
    edPath->setText(s.db);
    edUser->setText(s.login);
    edPass->setText(s.password);
    // The match is exact, and a character set that is not in the list falls back to the first
    // entry. For example, UTF8 gives -1 and so selects UNICODE_FSS.
    const int cs = cbCharset->findText(s.charset);
    cbCharset->setCurrentIndex(cs >= 0 ? cs : 0);
}

FirstBackendSettings TfAndroidServiceOptions::fields() const
{
    // The values are matched to the members by position, so this order must follow the declaration
    // of FirstBackendSettings: database, login, password, character set.
    return {edPath->text(), edUser->text(), edPass->text(), cbCharset->currentText()};
}

void TfAndroidServiceOptions::readConnectionFile(const QString& file)
{
    // An empty name means the dialog was cancelled. In that case, or when the file does not exist,
    // the fields keep what the user has typed; otherwise all four are replaced together.
    if (file.isEmpty() || !QFile::exists(file))
        return;
    show(ReadConnectionFile(readAll(file)));
}

void TfAndroidServiceOptions::btIniFileClick()
{
    readConnectionFile(chooseFile(this, "odIniFile"));
}

void TfAndroidServiceOptions::btUseCurrentClick()
{
    readConnectionFile(QDir(m_start).filePath(QLatin1String(SettingsFileName)));
}

void TfAndroidServiceOptions::edPathPropertiesButtonClick()
{
    const QString file = chooseFile(this, "odPath");
    // A cancelled dialog leaves the path as it was.
    if (!file.isEmpty())
        edPath->setText(QDir::toNativeSeparators(file));
}

void TfAndroidServiceOptions::btSaveClick()
{
    const FirstBackendSettings s = fields();
    // All four values are required; with one of them empty nothing is built, written or run.
    if (s.db.isEmpty() || s.login.isEmpty() || s.password.isEmpty() || s.charset.isEmpty()) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Information(QStringLiteral("empty"));
        return;
    }
    const QString dir = BackendDir();
    const QString inf = QDir(dir).filePath(QStringLiteral("webapps/Android/WEB-INF"));
    QString error;
    // Both XML documents are built in memory before anything is written, so one that cannot be
    // loaded stops the save with no file made and no script run. The error text is shared by both
    // calls and has to be checked after each.
    const QByteArray web = FirstBackendWebXml(readAll(inf + QStringLiteral("/web.xml")), dir, error);
    if (!error.isEmpty()) {
        showError(QStringLiteral("XML Load error:") + error);
        return;
    }
    const QByteArray persistence =
        FirstBackendPersistenceXml(readAll(inf + QStringLiteral("/classes/META-INF/persistence.xml")), s, error);
    if (!error.isEmpty()) {
        showError(QStringLiteral("XML Load error:") + error);
        return;
    }
    // The files carry the password: a folder of this user's own, removed once the copy
    // script has taken them.
    QTemporaryDir temp(GetTempDir() + QStringLiteral("tarvik-android-XXXXXX"));
    // The folder and its files are removed when temp goes out of scope, on the early returns too.
    // The copy script therefore has to finish before this function does.
    if (!temp.isValid()) {
        showError(temp.errorString());
        return;
    }
    // The two ini files carry the same settings and differ in the name passed to FirstBackendIni.
    const std::pair<const char*, QByteArray> files[] = {{"web.xml", web},
                                                        {"persistence.xml", persistence},
                                                        {"print.ini", FirstBackendIni(QStringLiteral("connection"), s)},
                                                        {"config.ini", FirstBackendIni(QStringLiteral("settings"), s)}};
    // The first file that cannot be written ends the save before any script runs, and those
    // already written go with the folder.
    for (const auto& [name, bytes] : files)
        if (!writePrivate(temp.filePath(QLatin1String(name)), bytes)) {
            showError(QStringLiteral("Cannot write ") + temp.filePath(QLatin1String(name)));
            return;
        }
    // The script receives the temporary folder as its first argument and the service folder as its
    // second.
    ShellExecuteAndWait(QStringLiteral("/bin/sh"),
                        {QDir(dir).filePath(QStringLiteral("copy_settings.sh")), temp.path(), dir}, true);
    // Runs after the copy. With WIN1251 chosen this is WIN1251.sh in the service folder, so each
    // entry of the list needs a script of that name.
    ShellExecuteAndWait(QStringLiteral("/bin/sh"), {QDir(dir).filePath(s.charset + QStringLiteral(".sh"))}, false);
    refreshButtons();
}

void TfAndroidServiceOptions::refreshButtons()
{
    // State 0 allows only installing, 1 allows uninstalling, starting and saving, and 2 allows
    // only stopping. Any other value disables all five buttons. The two buttons that fill the
    // fields are not affected.
    const int state = GetServiceState(kService);
    btInstallAndroidService->setEnabled(state == 0);
    btUninstallAndroidService->setEnabled(state == 1);
    btStartAndroidService->setEnabled(state == 1);
    btStopAndroidService->setEnabled(state == 2);
    btSave->setEnabled(state == 1);
}

} // namespace tarvik
