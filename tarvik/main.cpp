#include <csignal>

#include "tarvik/app/program.h"
#include "tarvik/app/stop_signals.h"
#include "tarvik/core/start_secrets.h"

namespace {
// A stop that comes while the program's own objects are made (before main) is noted and
// ends the start: the handlers are put in place before them.
[[gnu::constructor(101)]] void takeStopSignalsFirst()
{
    tarvik::StopSignals::installHandlers();
    // A peer that hangs up (a service, a device bridge, a printer) is an error of the write
    // that met it, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::StopSignals::installHandlers();
    // Before the application copies the arguments: the password leaves them here.
    tarvik::TakeStartSecrets(argc, argv);
    tarvik::TApplication app(argc, argv);
    return tarvik::RunTarvik(QCoreApplication::arguments());
}
