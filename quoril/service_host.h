#pragma once
#include "common/sysproc/daemon.h"

#include <QStringList>

namespace quoril {

// One name on both sides: the main program starts and stops the unit by it.
inline constexpr const char* kServiceName = "TourniquetService";
inline constexpr const char* kServiceDisplayName = "Kelvo Security Service";
// The account the unit runs the service as (see the README).
inline constexpr const char* kServiceAccount = "quoril";

tarvik::SystemdUnit ServiceUnit();

// "-install" / "-uninstall" [-unitdir=DIR], or the service in the foreground until SIGTERM,
// SIGINT or SIGHUP. The service stays up (idle) when its core cannot be made.
int RunService(int& argc, char** argv);

} // namespace quoril
