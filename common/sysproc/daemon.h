#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include <csignal>

namespace tarvik {

// What the daemons share: their systemd unit (they run in the foreground), their control
// signals and their folder.

// The systemd unit of one of the daemons.
struct SystemdUnit {
    QString name; // "<name>.service"
    QString description;
    QString executable; // absolute path of the program; its folder is the working folder
    QString after = QStringLiteral("network-online.target");
    int stopTimeoutSec = 15;
    // The account the service runs as: one of its own, never root.
    QString user;
    // "NAME=value" lines of the service's environment (the database engine's folder).
    QStringList environment;
};

// Writes "<unitDir>/<name>.service"; false with the reason in error. A unit that systemd
// would refuse (no account, root, a path that is not absolute or holds a line break) is
// not written.
bool InstallSystemdUnit(const QString& unitDir, const SystemdUnit& unit, QString* error);
// Removes it (nothing to do when it is not there); false with the reason in error.
bool UninstallSystemdUnit(const QString& unitDir, const QString& name, QString* error);

// A daemon's command line "-install" or "-uninstall" [-unitdir=DIR] [-user=ACCOUNT]
// (defaults /etc/systemd/system and the unit's own account): does it, says why on
// standard error when it fails, and returns the exit code. Nothing for any other command
// line. The unit's executable is this program.
std::optional<int> RunUnitCommand(const QStringList& args, SystemdUnit unit);

// The stop signals (SIGTERM, SIGINT, SIGHUP) and the pause and continue signals (SIGUSR1,
// SIGUSR2), blocked in the calling thread, so that only it takes them (with sigwait) and
// every thread it starts inherits the mask; SIGPIPE is ignored. Returns the set.
sigset_t BlockControlSignals();

// The folder of the running program.
QString RunningProgramDir();

} // namespace tarvik
