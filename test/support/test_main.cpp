// Test main: a QApplication on the offscreen platform, so database, widget and
// socket tests share one event loop; no test may wait forever.
#include "test/support/deadline.h"
#include "test/support/test_config.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The leak checker's suppressions, for the test itself and (through the environment) for
// the programs it starts: the client library's own leaks are not ours to mend.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TARVIK_TEST_LSAN_SUPPRESSIONS;
}

namespace {

void passSuppressionsOn()
{
    const char* had = std::getenv("LSAN_OPTIONS");
    if (had && std::strstr(had, "suppressions="))
        return;
    std::string options = had && *had ? std::string(had) + ":" : std::string();
    options += "suppressions=" TARVIK_TEST_LSAN_SUPPRESSIONS;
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
    passSuppressionsOn();
    QApplication app(argc, argv);
    // Windows keep their placement in the user's settings: never in the real ones here.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    tarvik::test::InstallTestDeadlines();
    return RUN_ALL_TESTS();
}
