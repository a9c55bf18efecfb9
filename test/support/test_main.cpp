// Test main: a QApplication on the offscreen platform, so database, widget and
// socket tests share one event loop; no test may wait forever.
#include <csignal>
#include "test/support/deadline.h"
#include "test/support/log_volume.h"
#include "test/support/test_config.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The leak checker's options, for the test itself and (through the environment) for the
// programs it starts.
//
// The suppressions: the client library's own leaks are not ours to mend.
//
// intercept_tls_get_addr=0: the thread-local blocks of the libraries loaded later (the
// embedded engine's libEngine12.so) are not taken from __tls_get_addr. The checker of gcc 12
// takes a block that starts 16 bytes into a page for one of glibc 2.19, reads its bounds
// from the 16 bytes before it - here the allocator's own chunk header - and at exit scans
// from an address near 0: "Tracer caught signal 11" in ScanRangeForPointers. Whether a
// block so starts depends on the heap's layout, that is on the size of the environment,
// so a test could fail under ctest and pass from a shell. The blocks are heap chunks that
// the checker still reaches from the thread's descriptor, which it scans with the static
// thread-local storage: what they point to is not taken for a leak.
#define TARVIK_LSAN_SUPPRESSIONS "suppressions=" TARVIK_TEST_LSAN_SUPPRESSIONS
#define TARVIK_LSAN_NO_TLS_GET_ADDR "intercept_tls_get_addr=0"

extern "C" const char* __lsan_default_options()
{
    return TARVIK_LSAN_SUPPRESSIONS ":" TARVIK_LSAN_NO_TLS_GET_ADDR;
}

namespace {

// An option already in LSAN_OPTIONS stays as given; the missing ones are added after them.
void passLeakOptionsOn()
{
    const char* had = std::getenv("LSAN_OPTIONS");
    std::string options = had ? had : "";
    for (const char* option : {TARVIK_LSAN_SUPPRESSIONS, TARVIK_LSAN_NO_TLS_GET_ADDR}) {
        const std::string name(option, std::strchr(option, '=') + 1);
        if (options.find(name) != std::string::npos)
            continue;
        if (!options.empty())
            options += ':';
        options += option;
    }
    ::setenv("LSAN_OPTIONS", options.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("FIREBIRD", TARVIK_TEST_FB_ROOT, 0);
    ::setenv("TARVIK_TEST_DB_TEMPLATE", TARVIK_TEST_DB_TEMPLATE, 0);
    ::setenv("TARVIK_TEST_FB_SERVER", TARVIK_TEST_FB_SERVER, 0);
    ::setenv("TARVIK_TEST_SYSDBA_PASSWORD", TARVIK_TEST_SYSDBA_PASSWORD, 0);
    ::setenv("TARVIK_SOURCE_DIR", TARVIK_TEST_SOURCE_DIR, 0);
    ::setenv("TARVIK_BINARY_DIR", TARVIK_TEST_BINARY_DIR, 0);
    passLeakOptionsOn();
    // As in the program: a peer that hangs up fails the write that met it, not the test run.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    // Windows keep their placement in the user's settings: never in the real ones here.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    tarvik::test::InstallTestDeadlines();
    tarvik::test::GiveTheLogsRoom();
    return RUN_ALL_TESTS();
}
