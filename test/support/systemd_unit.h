#pragma once
#include <QString>

namespace tarvik::test {

// What "systemd-analyze verify" says against the unit file: empty when it accepts it,
// otherwise its output (or why it could not run).
QString SystemdVerifyFaults(const QString& unitPath);

// Runs "program -install -unitdir=unitDir" and checks the unit it writes: systemd accepts
// it, it runs the program from its own folder as the given account with the engine's
// folder in its environment. Empty when all holds, otherwise what does not.
QString InstalledUnitFaults(const QString& program, const QString& unitDir, const QString& unitName,
                            const QString& account);

// Empty when systemd manages this machine and the test may add a unit to it (root);
// otherwise the reason the start and stop under systemd cannot be shown here.
QString SystemdUnavailableReason();

// Installs the program's unit as a runtime unit running as the current account, starts,
// restarts and stops it through systemctl and removes it again. Empty when each step did
// what it should, otherwise what went wrong.
QString ExerciseUnitUnderSystemd(const QString& program, const QString& unitName);

} // namespace tarvik::test
