#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvik {

// The systemd unit of one of the daemons, which run in the foreground.
struct SystemdUnit {
    QString name;         // "<name>.service"
    QString description;
    QString executable;   // absolute path of the program
    QString after = QStringLiteral("network-online.target");
    int stopTimeoutSec = 15;
};

// Writes "<unitDir>/<name>.service"; false with the reason in error.
bool InstallSystemdUnit(const QString& unitDir, const SystemdUnit& unit, QString* error);
// Removes it (nothing to do when it is not there); false with the reason in error.
bool UninstallSystemdUnit(const QString& unitDir, const QString& name, QString* error);

// A daemon's command line "-install" or "-uninstall" [-unitdir=DIR] (default
// /etc/systemd/system): does it, says why on standard error when it fails, and returns the
// exit code. Nothing for any other command line. The unit's executable is this program.
std::optional<int> RunUnitCommand(const QStringList& args, SystemdUnit unit);

}  // namespace tarvik
