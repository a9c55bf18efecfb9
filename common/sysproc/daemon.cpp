/*
 * Writes and removes systemd unit files and gives a daemon its signal mask and its program folder.
 * RunUnitCommand takes the command line, completes the unit and passes it to InstallSystemdUnit or
 * UninstallSystemdUnit, whose result becomes the exit code. Installing checks the fields first and
 * then escapes values by the rules of the key they go into. Only the unit file is touched: systemd
 * is not told to reload, enable or start anything.
 */
#include "common/sysproc/daemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <iostream>

#include <pthread.h>

namespace tarvik {

namespace {

// Installing and uninstalling both take the path from here, so they agree on the file for a given
// name.
QString unitFile(const QString& unitDir, const QString& name)
{
    return QDir(unitDir).filePath(name + QStringLiteral(".service"));
}

// A value of ExecStart= or Environment= as systemd reads it: in double quotes, with
// backslash escapes and "%" doubled (specifiers are expanded in both).
QString systemdQuoted(QString s)
{
    // Backslashes go first. In the other order the backslash put before a quote would be doubled
    // as well, and the quote would end the value early: a"b has to become a\"b, not a\\"b.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A path of WorkingDirectory=: systemd takes it as it stands (quotes would make it
// relative) and expands only specifiers.
QString systemdPath(QString s)
{
    return s.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

// A unit file is read line by line, so a line break inside a value would end it and turn the rest
// into a setting of its own.
bool plainLine(const QString& s)
{
    return !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r'));
}

// Why systemd would refuse the unit or run it as root; empty when it is sound.
QString unitFault(const SystemdUnit& unit)
{
    // One lower-case letter or underscore and up to 30 more characters, 31 in all. An empty user,
    // which is what SystemdUnit starts with, fails here.
    static const QRegularExpression account(QStringLiteral("^[a-z_][a-z0-9_-]{0,30}$"));
    if (!account.match(unit.user).hasMatch())
        return QStringLiteral("the service needs an account of its own (-user=NAME), not \"%1\"").arg(unit.user);
    // "root" fits the pattern above, so it needs a check of its own.
    if (unit.user == QLatin1String("root"))
        return QStringLiteral("the service must not run as root");
    if (!QDir::isAbsolutePath(unit.executable) || !plainLine(unit.executable))
        return QStringLiteral("the program's path is not absolute: ") + unit.executable;
    for (const QString& e : unit.environment)
        if (!e.contains(QLatin1Char('=')) || !plainLine(e))
            return QStringLiteral("not an environment line: ") + e;
    if (!plainLine(unit.description) || !plainLine(unit.after))
        return QStringLiteral("a line break in the description");
    return {};
}

} // namespace

// The check comes before the file is opened, because opening truncates it: a refused unit leaves
// an installed one of the same name as it was. A sound unit replaces the old text completely.
bool InstallSystemdUnit(const QString& unitDir, const SystemdUnit& unit, QString* error)
{
    if (const QString fault = unitFault(unit); !fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    QString environment;
    // Each line brings its own line break because the %6 in the template has none after it;
    // without any environment the placeholder disappears and leaves no blank line. The quotes
    // enclose the whole NAME=value.
    for (const QString& e : unit.environment)
        environment += QStringLiteral("Environment=") + systemdQuoted(e) + QLatin1Char('\n');
    QFile f(unitFile(unitDir, unit.name));
    const QByteArray text = QStringLiteral("[Unit]\n"
                                           "Description=%1\n"
                                           "After=%2\n"
                                           "Wants=network-online.target\n"
                                           "\n"
                                           "[Service]\n"
                                           "Type=simple\n"
                                           "ExecStart=%3\n"
                                           "WorkingDirectory=%4\n"
                                           "User=%5\n"
                                           "%6"
                                           "KillSignal=SIGTERM\n"
                                           // The stop reaches the service alone, which
                                           // ends the tools it started itself.
                                           "KillMode=mixed\n"
                                           "TimeoutStopSec=%7\n"
                                           "Restart=on-failure\n"
                                           "\n"
                                           "[Install]\n"
                                           "WantedBy=multi-user.target\n")
                                .arg(QString(unit.description).replace(QLatin1Char('%'), QStringLiteral("%%")),
                                     unit.after, systemdQuoted(unit.executable),
                                     systemdPath(QFileInfo(unit.executable).absolutePath()), unit.user, environment)
                                .arg(unit.stopTimeoutSec)
                                .toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) {
        if (error)
            *error = f.fileName() + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

bool UninstallSystemdUnit(const QString& unitDir, const QString& name, QString* error)
{
    QFile f(unitFile(unitDir, name));
    if (f.exists() && !f.remove()) {
        if (error)
            *error = f.fileName() + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

// args[0] is the program, so the command is at index 1. With no arguments value(1) is an empty
// string and the result is nullopt, which tells the daemon to go on with its normal start. The
// unit comes by value, so the options change only this copy.
std::optional<int> RunUnitCommand(const QStringList& args, SystemdUnit unit)
{
    const QString first = args.value(1);
    const bool install = first == QStringLiteral("-install");
    if (!install && first != QStringLiteral("-uninstall"))
        return std::nullopt;
    QString unitDir = QStringLiteral("/etc/systemd/system");
    // Arguments that match neither option are ignored, and the last one wins when an option is
    // repeated. 9 and 6 are the lengths of the prefixes: "-user=shop" gives "shop".
    for (const QString& a : args.mid(2)) {
        if (a.startsWith(QStringLiteral("-unitdir=")))
            unitDir = a.mid(9);
        else if (a.startsWith(QStringLiteral("-user=")))
            unit.user = a.mid(6);
    }
    // The kernel keeps this link pointing at the running binary, so the path is absolute whatever
    // the current folder or the way the program was called. It replaces any path the caller had
    // set.
    unit.executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    QString error;
    const bool ok =
        install ? InstallSystemdUnit(unitDir, unit, &error) : UninstallSystemdUnit(unitDir, unit.name, &error);
    if (!ok)
        std::cerr << error.toStdString() << '\n';
    return ok ? 0 : 1;
}

sigset_t BlockControlSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&set, s);
    // A blocked signal stays pending until sigwait takes it, so one that arrives during start-up
    // is not lost. Threads started before this call would not have the mask.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Writing to a closed pipe or socket then fails with EPIPE and no longer ends the process.
    std::signal(SIGPIPE, SIG_IGN);
    return set;
}

// Follows the same link as RunUnitCommand, so the result is the folder written to the unit as
// WorkingDirectory, not the current one.
QString RunningProgramDir()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace tarvik
