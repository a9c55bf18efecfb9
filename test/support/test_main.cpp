// Test main: a QApplication on the offscreen platform, so database, widget and
// socket tests share one event loop; no test may wait forever.
#include "test/support/deadline.h"
#include "test/support/test_config.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("FIREBIRD", TARVIK_TEST_FB_ROOT, 0);
    ::setenv("TARVIK_TEST_DB_TEMPLATE", TARVIK_TEST_DB_TEMPLATE, 0);
    ::setenv("TARVIK_TEST_FB_SERVER", TARVIK_TEST_FB_SERVER, 0);
    ::setenv("TARVIK_TEST_SYSDBA_PASSWORD", TARVIK_TEST_SYSDBA_PASSWORD, 0);
    ::setenv("TARVIK_SOURCE_DIR", TARVIK_TEST_SOURCE_DIR, 0);
    ::setenv("TARVIK_BINARY_DIR", TARVIK_TEST_BINARY_DIR, 0);
    QApplication app(argc, argv);
    // Windows keep their placement in the user's settings: never in the real ones here.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    tarvik::test::InstallTestDeadlines();
    return RUN_ALL_TESTS();
}
