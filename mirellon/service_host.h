#pragma once
#include "common/sysproc/daemon.h"

#include <QString>
#include <QStringList>

namespace mirellon {

// The name systemd knows the service by, and its description.
inline constexpr const char* kServiceName = "fSdlService";
inline constexpr const char* kServiceDisplayName = "Mirellon Service";
// The account the unit runs the service as (see the README).
inline constexpr const char* kServiceAccount = "mirellon";

// The systemd unit "-install" writes.
tarvik::SystemdUnit ServiceUnit();

// The program: "-install" / "-uninstall" [-unitdir=DIR], or the service in the
// foreground. SIGTERM, SIGINT and SIGHUP stop it, SIGUSR1 pauses and SIGUSR2 continues
// the scheduler. Returns the exit code: 0 after a stop, 1 when the service could not run.
int RunService(const QStringList& args);

} // namespace mirellon
