#pragma once
#include <QString>

namespace tarvik {

// Takes the start password out of the process: every "-pass=..." argument (names without
// case) leaves argc/argv, and TARVIK_PASS leaves the environment, their bytes overwritten
// in the argument and environment blocks that /proc/PID/cmdline and /proc/PID/environ
// show to every local account. Call first in main, before anything copies the arguments.
void TakeStartSecrets(int& argc, char** argv);

// The password so taken: the last "-pass=" argument, else TARVIK_PASS; empty when none.
QString StartPassword();

} // namespace tarvik
