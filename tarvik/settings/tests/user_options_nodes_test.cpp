// The user options window's default tree nodes, opened from the menu: a node can only be
// forgotten, and that is kept only when the window is confirmed.
#include "tarvik/settings/option_rows.h"

#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/settings_windows.h"
#include "test/support/modal.h"

#include <QAction>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Opens the user options window for user 1 through the main menu's interface and works it as a
// user would, then compares its widgets with what the database holds. Each test queues a handler
// in a ModalScript before calling userOptions, because that call blocks until the handler closes
// the window. The handler therefore always has to end in accept or reject. SetUp installs the
// settings windows and empties user 1's default nodes, so a test starts from no nodes and adds its
// own.
class UserOptionsNodes : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        MainGridFrameSources().UserLngID = 2;
        m_dlg.LngID = 2;
        InstallSettingsWindows();
        // Nodes already stored for user 1 would upset the exact counts of 1 and 0 that the test
        // expects.
        run(QStringLiteral("delete from CFG_DEFAULT_NODES where USER_ID = 1"));
    }
    // Reads through m_other, so a test sees what has been stored and not what the open window
    // holds.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
};

TEST_F(UserOptionsNodes, AForgottenDefaultNodeIsGoneOnlyWhenTheWindowIsConfirmed)
{
    run(QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME) values (8650, 'Drinks of the day')"));
    run(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'DIC_GOODS', 8650)"));
    // Cancel has to come first: it must leave the row in place for the second pass to find and
    // delete again. With OK first, the next opening would list 0 nodes instead of 1.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TfUSER_OPTIONS*>(w);
            // An unexpected window is still closed, otherwise userOptions would not return.
            if (!f) {
                ADD_FAILURE() << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            f->pages()->setCurrentWidget(f->findChild<QWidget*>(QStringLiteral("tsDefNodes")));
            ASSERT_NE(f->frDefNodes, nullptr);
            ASSERT_EQ(f->frDefNodes->RecordCount(), 1);
            EXPECT_EQ(f->frDefNodes->qr()->value(QStringLiteral("NODE_NAME")).toString(),
                      QStringLiteral("Drinks of the day"));
            // Nodes are remembered by the catalogues, never typed here.
            EXPECT_FALSE(f->frDefNodes->acAdd->isEnabled());
            EXPECT_FALSE(f->frDefNodes->acEdit->isEnabled());
            EXPECT_EQ(f->frDefNodes->qr()->value(QStringLiteral("CATALOGUE")).toString(), QStringLiteral("DIC_GOODS"));
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                f->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/user_options_default_nodes.png"));
            // Without the question the deletion runs straight through; the script has no step to
            // answer another dialog.
            f->frDefNodes->askDelete = false;
            f->frDefNodes->acDel->trigger();
            EXPECT_EQ(f->frDefNodes->RecordCount(), 0);
            if (ok)
                f->accept();
            else
                f->reject();
        });
        mainMenuWindows().userOptions(nullptr, 1);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_DEFAULT_NODES where USER_ID = 1")).toInt(),
                  ok ? 0 : 1);
    }
}

// In a Ukrainian session every page of the window is in Ukrainian.
TEST_F(UserOptionsNodes, EveryPageSpeaksTheUsersLanguage)
{
    // Both language settings are switched from the 2 of SetUp to 1 before the window is opened,
    // since it is built in the language set at that time.
    MainGridFrameSources().UserLngID = 1;
    m_dlg.LngID = 1;
    QStringList foreign;
    ModalScript script;
    script.then([&](QWidget* w) {
        // The languages are listed by their own names.
        for (const QString& t : tarvik::test::ForeignTextsOfEveryPage(w))
            if (!t.startsWith(QLatin1String("item cbLNG_ID:")) && !t.startsWith(QLatin1String("item LNG_ID:")))
                foreign << t;
        static_cast<QDialog*>(w)->reject();
    });
    mainMenuWindows().userOptions(nullptr, 1);
    EXPECT_TRUE(script.done());
    // On failure the message lists the leftover texts, one to a line.
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}

} // namespace
