#include "common/sysproc/daemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

#include <pthread.h>

namespace tarvik {

namespace {

QString unitFile(const QString& unitDir, const QString& name)
{
    return QDir(unitDir).filePath(name + QStringLiteral(".service"));
}

// A path as systemd reads it: in double quotes, with backslash escapes and "%" doubled.
QString systemdQuoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

bool InstallSystemdUnit(const QString& unitDir, const SystemdUnit& unit, QString* error)
{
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
                                           "KillSignal=SIGTERM\n"
                                           "TimeoutStopSec=%5\n"
                                           "Restart=on-failure\n"
                                           "\n"
                                           "[Install]\n"
                                           "WantedBy=multi-user.target\n")
                                .arg(unit.description, unit.after, systemdQuoted(unit.executable),
                                     systemdQuoted(QFileInfo(unit.executable).absolutePath()))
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

std::optional<int> RunUnitCommand(const QStringList& args, SystemdUnit unit)
{
    const QString first = args.value(1);
    const bool install = first == QStringLiteral("-install");
    if (!install && first != QStringLiteral("-uninstall"))
        return std::nullopt;
    QString unitDir = QStringLiteral("/etc/systemd/system");
    for (const QString& a : args.mid(2))
        if (a.startsWith(QStringLiteral("-unitdir=")))
            unitDir = a.mid(9);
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
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return set;
}

QString RunningProgramDir()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace tarvik
