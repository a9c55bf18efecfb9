/*
 * Controls the separate services by a numeric state and produces the settings texts for the
 * scheduler and the mobile backend. The install, uninstall, start and stop functions each act from
 * one state only and return the state read afresh, so the caller learns the outcome and not the
 * intention. StartScheduler chains the steps: settings file, installation if needed, start.
 * MobileBackendYaml and ReadMobileBackendYaml are a pair over the same keys, with
 * MobileBackendDefaults giving the starting values. Both kinds of settings text pass through
 * EightBitText.
 */
#include "tarvik/settings/service_control.h"

#include "common/sysproc/sysproc.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace tarvik {

namespace {

// An empty stored value counts as missing and gives the fallback, so a setting cannot be blanked
// on purpose.
QString setting(const char* key, const QString& fallback)
{
    const QSettings s(QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
    const QString v = s.value(QStringLiteral("Services/") + QLatin1String(key)).toString();
    return v.isEmpty() ? fallback : v;
}

constexpr auto kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit as well, or its owner could not open the files in it.
constexpr auto kPrivateDir = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

// The files are 8-bit text in the code page the installation works in (Cyrillic).
QByteArray EightBitText(const QString& text)
{
    // Latin-1 steps in when Qt has no converter for this code page. FromEightBit makes the same
    // choice, so writing and reading stay matched on one machine.
    QStringEncoder enc("windows-1251");
    QByteArray out = enc.isValid() ? QByteArray(enc(text)) : text.toLatin1();
    return out;
}

QString FromEightBit(const QByteArray& bytes)
{
    QStringDecoder dec("windows-1251");
    return dec.isValid() ? QString(dec(bytes)) : QString::fromLatin1(bytes);
}

QString ServiceName(SeparateService service)
{
    switch (service) {
    case SeparateService::Scheduler:
        return QStringLiteral("fSdlService");
    case SeparateService::Replication:
        return QStringLiteral("ReplicatorService");
    case SeparateService::AccessControl:
        break;
    }
    // Access control leaves the switch by break and gets its name here, which also gives the
    // function a return value on every path.
    return QStringLiteral("TourniquetService");
}

QString ServiceProgram(SeparateService service, const QString& startFolder)
{
    const char* name = service == SeparateService::Scheduler     ? "mirellon"
                       : service == SeparateService::Replication ? "saveno"
                                                                 : "quoril";
    return QDir(startFolder).filePath(QLatin1String(name));
}

int ServiceState(SeparateService service)
{
    return GetServiceState(ServiceName(service));
}

// Acts only in state 0, so a repeated call on an installed service launches nothing. The result is
// the state after the program has ended, which tells whether the installation took effect.
int InstallService(SeparateService service, const QString& startFolder)
{
    if (ServiceState(service) == 0)
        ShellExecuteAndWait(ServiceProgram(service, startFolder), {QStringLiteral("-install")}, true);
    return ServiceState(service);
}

// The scheduler is never removed here; for it the call only reports the state. The others are
// removed only in state 1, so one in state 2 has to go through StopService first.
int UninstallService(SeparateService service, const QString& startFolder)
{
    if (service != SeparateService::Scheduler && ServiceState(service) == 1)
        ShellExecuteAndWait(ServiceProgram(service, startFolder), {QStringLiteral("-uninstall")}, true);
    return ServiceState(service);
}

// Moves a service on from state 1 only; one in state 0 must be installed first, and one in state 2
// is left alone.
int StartService(SeparateService service)
{
    if (ServiceState(service) == 1)
        ControlService(ServiceName(service), true);
    return ServiceState(service);
}

int StopService(SeparateService service)
{
    if (ServiceState(service) == 2)
        ControlService(ServiceName(service), false);
    return ServiceState(service);
}

QString EngineAdminLogin()
{
    return setting("EngineAdminLogin", QStringLiteral("SYSDBA"));
}
QString EngineAdminPassword()
{
    return setting("EngineAdminPassword", QStringLiteral("plumtrees"));
}
QString MobileDefaultPassword()
{
    return setting("MobileDefaultPassword", QStringLiteral("6071"));
}

// The values are inserted as they are, without quoting, so a line break inside one of them would
// begin a new line of the file.
QByteArray SchedulerSettingsText(const QString& database, const QString& login, const QString& password)
{
    return EightBitText(QStringLiteral("[connection]\r\ndb=") + database + QStringLiteral("\r\nlogin=") + login +
                        QStringLiteral("\r\npassword=") + password + QStringLiteral("\r\n"));
}

// Either replaces service.ini as a whole or throws. QSaveFile writes to a temporary file and
// renames it on commit, so a failure on the way leaves the earlier file in place.
void WriteSchedulerSettings(const QString& startFolder, const QString& database)
{
    const QString bin = QDir(startFolder).filePath(QStringLiteral("bin"));
    if (!QDir(bin).exists()) {
        if (!QDir().mkpath(bin))
            throw std::runtime_error(("Cannot create the folder " + bin).toStdString());
        // Only a folder created here gets these permissions; one that already exists keeps its
        // own.
        QFile::setPermissions(bin, kPrivateDir);
    }
    // The password never stands in a file others can read, not even for a moment.
    const QByteArray text = SchedulerSettingsText(database, EngineAdminLogin(), EngineAdminPassword());
    QSaveFile f(QDir(bin).filePath(QStringLiteral("service.ini")));
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !f.setPermissions(kPrivateFile) ||
        f.write(text) != text.size() || !f.commit())
        throw std::runtime_error((f.fileName() + QStringLiteral(": ") + f.errorString()).toStdString());
}

// The settings are written first, so an exception there prevents both the installation and the
// start. The result is the final state, with 2 for a service that now runs.
int StartScheduler(const QString& startFolder, const QString& database)
{
    WriteSchedulerSettings(startFolder, database);
    if (ServiceState(SeparateService::Scheduler) == 0)
        InstallService(SeparateService::Scheduler, startFolder);
    return StartService(SeparateService::Scheduler);
}

QString JdbcAddress(const QString& path)
{
    QString host = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("3050");
    QString file = path;
    // A local path of this system begins with its "/": no host stands before it.
    if (path.startsWith(QLatin1Char('/')))
        return host + QLatin1Char(':') + port + QLatin1Char('/') + path;
    // "srv/3051:C:\db\a.fdb" splits at the slash into the host srv and the rest; the first colon
    // of the rest ends the port 3051, and the drive's colon stays in the file.
    if (const int slash = path.indexOf(QLatin1Char('/')); slash >= 0) {
        host = path.left(slash);
        const QString rest = path.mid(slash + 1);
        const int colon = rest.indexOf(QLatin1Char(':'));
        port = colon >= 0 ? rest.left(colon) : rest;
        file = colon >= 0 ? rest.mid(colon + 1) : QString();
    } else {
        // A drive letter's ":\" is part of the path, not the end of a host name.
        for (int i = 0; i < path.size(); ++i)
            if (path[i] == QLatin1Char(':') && path.mid(i + 1, 1) != QLatin1String("\\")) {
                // In "srv:C:\db\a.fdb" the colon at index 3 is followed by "C" and ends the host.
                // In "C:\db\a.fdb" the only colon is followed by a backslash, so the default host
                // stays.
                host = path.left(i);
                file = path.mid(i + 1);
                break;
            }
    }
    return host + QLatin1Char(':') + port + QLatin1Char('/') + file;
}

MobileBackendOptions MobileBackendDefaults(const QString& database)
{
    MobileBackendOptions o;
    o.database = database;
    o.replUser = QStringLiteral("U_REPL");
    o.replRole = QStringLiteral("R_MOBILE");
    o.workUser = QStringLiteral("U_WORK");
    o.workRole = QStringLiteral("R_WORK");
    o.replPassword = o.workPassword = MobileDefaultPassword();
    o.brastelUser = QStringLiteral("SYSDBA");
    o.brastelPassword = EngineAdminPassword();
    o.brastelCharset = QStringLiteral("UNICODE_FSS");
    o.port = 10102;
    return o;
}

// The leading space nests a key under "kelvo:" or "server:", as YAML shows structure by
// indentation. ${kelvo.dbPath} is written literally, so the path itself stands in one line only.
QByteArray MobileBackendYaml(const MobileBackendOptions& o)
{
    const QStringList lines{QStringLiteral("kelvo:"),
                            QStringLiteral(" dbPath: ") + o.database,
                            QStringLiteral(" replUrl: jdbc:firebirdsql:${kelvo.dbPath}"),
                            QStringLiteral(" replUsername: ") + o.replUser,
                            QStringLiteral(" replPassword: ") + o.replPassword,
                            QStringLiteral(" replRole: ") + o.replRole,
                            QStringLiteral(" workUrl: jdbc:firebirdsql:${kelvo.dbPath}"),
                            QStringLiteral(" workUsername: ") + o.workUser,
                            QStringLiteral(" workPassword: ") + o.workPassword,
                            QStringLiteral(" workRole: ") + o.workRole,
                            QStringLiteral(" brastelUrl: ${kelvo.dbPath}"),
                            QStringLiteral(" brastelUsername: ") + o.brastelUser,
                            QStringLiteral(" brastelPassword: ") + o.brastelPassword,
                            QStringLiteral(" brastelCharset: ") + o.brastelCharset,
                            QStringLiteral("server:"),
                            QStringLiteral(" port: ") + QString::number(o.port)};
    return EightBitText(lines.join(QStringLiteral("\r\n")));
}

// Looks for the known keys line by line and is no general YAML parser: nesting is ignored. A key
// that is absent leaves its field as MobileBackendOptions sets it up, and of repeated keys the
// last one wins.
MobileBackendOptions ReadMobileBackendYaml(const QByteArray& text)
{
    MobileBackendOptions o;
    const std::pair<const char*, QString*> keys[] = {{"dbPath:", &o.database},
                                                     {"replUsername:", &o.replUser},
                                                     {"replPassword:", &o.replPassword},
                                                     {"replRole:", &o.replRole},
                                                     {"workUsername:", &o.workUser},
                                                     {"workPassword:", &o.workPassword},
                                                     {"workRole:", &o.workRole},
                                                     {"brastelUsername:", &o.brastelUser},
                                                     {"brastelPassword:", &o.brastelPassword},
                                                     {"brastelCharset:", &o.brastelCharset}};
    for (const QString& raw : FromEightBit(text).split(QLatin1Char('\n'))) {
        // Accepts both line endings: the split takes the line feed, and this removes a carriage
        // return before it.
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // Only the first colon separates, so a value such as "srv:C:\db\a.fdb" keeps its own
        // colons.
        const QString value = line.mid(colon + 1).trimmed();
        for (const auto& [key, field] : keys)
            if (line.contains(QLatin1String(key)))
                *field = value;
        // Kept apart from the table because the port is a number; an empty or non-numeric value
        // gives 10102, the same port as in the defaults.
        if (line.contains(QLatin1String("port:"))) {
            bool ok = false;
            const int p = value.toInt(&ok);
            o.port = ok ? p : 10102;
        }
    }
    return o;
}

} // namespace tarvik
