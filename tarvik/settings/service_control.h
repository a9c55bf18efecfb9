#pragma once
// The settings files of the separate services and their control: install, uninstall,
// start and stop by their programs and systemctl, each only in the state it needs.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvik {

// The services' files are 8-bit text in the installation's code page.
QByteArray EightBitText(const QString& text);
QString FromEightBit(const QByteArray& bytes);

// The three services of the suite.
enum class SeparateService { Scheduler, Replication, AccessControl };

// The unit name ("fSdlService", "ReplicatorService", "TourniquetService").
QString ServiceName(SeparateService service);
// The service's program, found in the folder the program started in.
QString ServiceProgram(SeparateService service, const QString& startFolder);

// 0 not installed, 1 installed and stopped, 2 running.
int ServiceState(SeparateService service);
// Each runs only in its state (install 0, uninstall and start 1, stop 2) and returns the
// state afterwards. The scheduler offers no uninstall.
int InstallService(SeparateService service, const QString& startFolder);
int UninstallService(SeparateService service, const QString& startFolder);
int StartService(SeparateService service);
int StopService(SeparateService service);

// The engine administrator's name and password the services' settings files carry: settings
// of this computer, "SYSDBA" and "plumtrees" until they are set.
QString EngineAdminLogin();
QString EngineAdminPassword();
// The mobile back ends' default database-user password: a setting, "6071" until set.
QString MobileDefaultPassword();

// "bin/service.ini" of the scheduler: [connection] with db, login and password, lines ended
// by CR LF, 8-bit text.
QByteArray SchedulerSettingsText(const QString& database, const QString& login, const QString& password);
// Writes it under the folder (the "bin" folder made when missing, both readable by their
// owner only); raises std::runtime_error when it cannot be written.
void WriteSchedulerSettings(const QString& startFolder, const QString& database);
// The scheduler's start command: the settings file, then install when not installed, then
// start when installed and stopped. Returns the state afterwards.
int StartScheduler(const QString& startFolder, const QString& database);

// The JDBC address of a database path ("host/port:path", "host:path" or a bare path).
QString JdbcAddress(const QString& databasePath);

// The second mobile back end's options.
struct MobileBackendOptions {
    QString database;
    QString replUser, replPassword, replRole;
    QString workUser, workPassword, workRole;
    QString brastelUser, brastelPassword, brastelCharset;
    int port = 10102;
};
// The defaults of "Set default values" for the main connection's database.
MobileBackendOptions MobileBackendDefaults(const QString& database);
// application.yaml: 16 lines separated by CR LF, none after the last.
QByteArray MobileBackendYaml(const MobileBackendOptions& o);
// Reads the options back from the file's text (the port 10102 when it is no whole number).
MobileBackendOptions ReadMobileBackendYaml(const QByteArray& text);

} // namespace tarvik
