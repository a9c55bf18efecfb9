/*
 * Opens the settings windows through the hooks of the main menu and checks in a temporary database
 * what closing them with OK or Cancel leaves behind. Each test empties a hook, lets
 * InstallSettingsWindows fill it again and hands the call to run(), which works in the window from
 * a queued timer while the call is blocked. The result of the hook is compared with the button
 * pressed, and the stored values are then read back with SQL. The tests share the main connection,
 * which SetUp registers and TearDown takes away.
 */
#include "tarvik/settings/option_rows.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/settings_windows.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

class OptionRows : public ::testing::Test {
protected:
    TempDatabase db;
    // Built from the parameters of db, so db has to stay declared above it.
    fbsql::Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        MainGridFrameSources().DB = &conn;
        SqlExecValue(QStringLiteral("update or insert into LNG_LANGUAGES (ID, NAME, CODE) values (2, 'Deutsch', 'de') matching (ID)"));
    }
    void TearDown() override
    {
        // The globals hold plain pointers to conn, so they are cleared while conn still exists.
        MainGridFrameSources().DB = nullptr;
        setMainConnection(nullptr);
    }
    // Opens the menu's window, lets the hand change it, answers with the button.
    template <class Form>
    bool run(const std::function<bool()>& open, const std::function<void(Form*)>& hand,
             QDialogButtonBox::StandardButton answer, const char* shot)
    {
        // Queued before open() blocks, so it fires inside the window's own event loop. The lambda
        // refers to the arguments by reference, so open() must not return before the timer has
        // run.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) {
                    hand(f);
                    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/%1.png").arg(QString::fromLatin1(shot)));
                    QTest::mouseClick(f->template findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"))->button(answer),
                                      Qt::LeftButton);
                }
        });
        return open();
    }
};

}  // namespace

TEST_F(OptionRows, TheGlobalOptionsAreStoredOnOkOnly)
{
    mainMenuWindows().globalOptions = {};
    InstallSettingsWindows();
    ASSERT_TRUE(mainMenuWindows().globalOptions);
    // Cancel goes first: after OK the table would already hold 2 and 3, and the check that Cancel
    // stores nothing could not pass.
    for (const auto answer : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        const bool ok = run<TfGLOBAL_OPTIONS>([] { return mainMenuWindows().globalOptions(nullptr); },
            [](TfGLOBAL_OPTIONS* f) {
                auto* lng = f->findChild<TUComboBoxEx*>(QStringLiteral("REP_LANGUAGE"));
                EXPECT_EQ(lng->itemText(lng->currentIndex()).isEmpty(), false);
                // The value is the language's ID, not its position in the list.
                lng->SetValue(2LL);
                f->findChild<QSpinBox*>(QStringLiteral("PRC_ROUND_TO"))->setValue(3);
                f->findChild<QCheckBox*>(QStringLiteral("HIDE_ZERO_AFTER_COMMA"))->setChecked(true);
            }, answer, "global_options");
        EXPECT_EQ(ok, answer == QDialogButtonBox::Ok);
        const QVariant lang = SqlExecValue(QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1"));
        const QVariant prc = SqlExecValue(QStringLiteral("select PRC_ROUND_TO from CFG_GLOBAL_OPTIONS where ID = 1"));
        EXPECT_EQ(lang.toInt() == 2, ok);
        EXPECT_EQ(prc.toInt() == 3, ok);
    }
    mainMenuWindows().globalOptions = {};
}

TEST_F(OptionRows, AUsersOptionsAreStoredForThatUser)
{
    mainMenuWindows().userOptions = {};
    InstallSettingsWindows();
    const bool ok = run<TfUSER_OPTIONS>([] { return mainMenuWindows().userOptions(nullptr, 1); },
        [](TfUSER_OPTIONS* f) {
            auto* lng = f->findChild<TUComboBoxEx*>(QStringLiteral("LNG_ID"));
            // The list joins name and code with two spaces; the entry comes from the row SetUp
            // wrote.
            EXPECT_NE(lng->findText(QStringLiteral("Deutsch  (de)")), -1);
            lng->SetValue(2LL);
            f->findChild<QComboBox*>(QStringLiteral("FAST_FIND_TYPE"))->setCurrentIndex(1);
            f->findChild<QCheckBox*>(QStringLiteral("RESTORE_TREES"))->setChecked(true);
        }, QDialogButtonBox::Ok, "user_options");
    EXPECT_TRUE(ok);
    TParams row;
    SqlSelectRow(QStringLiteral("select LNG_ID, FAST_FIND_TYPE, RESTORE_TREES from USER_OPTIONS_GET(1)"), {}, row);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].toInt(), 2);
    EXPECT_EQ(row[1].toInt(), 1);
    EXPECT_EQ(row[2].toInt(), 1);
    mainMenuWindows().userOptions = {};
}
