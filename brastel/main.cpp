// Brastel: prints one document or report of the shared database for a workstation, or
// runs one operation of its fiscal printer, and answers with one line.
#include "brastel/printDocument.h"
#include "common/report/script.h"

#include <QGuiApplication>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <unistd.h>

namespace {

std::atomic<bool> g_done{false};
std::atomic<int> g_stopSignal{0};

// A stop signal ends the run as its own end does: a report script stops at its next step,
// the error line is written and the connection closed in order. A run that does not come
// back in time (a database call that hangs) is ended all the same.
void watchStopSignals(sigset_t set)
{
    const timespec tick{0, 100'000'000};
    while (!g_done) {
        const int sig = sigtimedwait(&set, nullptr, &tick);
        if (sig <= 0)
            continue;
        g_stopSignal = sig;
        report::stopAllScripts();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (!g_done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!g_done) {
            std::fflush(stdout);
            ::_exit(128 + sig);
        }
        return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Taken by the watcher only; threads started later inherit the mask.
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread watcher(watchStopSignals, set);

    // Printing lays out pages with fonts; the console program needs no display for it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int code = 0;
    {
        QGuiApplication app(argc, argv);
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        QTextStream out(stdout);
        code = brastel::TBrastel::Run(args, out);
        out.flush();
    }
    g_done = true;
    watcher.join();
    // A run cut short by a stop signal did not do its job.
    if (const int sig = g_stopSignal.load())
        return 128 + sig;
    return code;
}
