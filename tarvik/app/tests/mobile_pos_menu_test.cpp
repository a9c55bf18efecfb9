// The mobile POS exchange as an administrator finds it in the back office's menu on the
// demo database.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/integrations/umPOSexim.h"
#include "test/support/modal.h"

#include <QAction>
#include <QComboBox>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

// The menu action is checked for being usable and then triggered, while a handler set beforehand
// inspects the dialog and closes it; the results are kept in flags that are checked after the
// program exits.
class MobilePosMenu : public ProgramFixture {};

TEST_F(MobilePosMenu, TheExchangeDialogOpensModallyFromTheDataExchangeMenu)
{
    bool reachable = false;
    bool shown = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = m->action(QStringLiteral("acmPOSexim"));
        reachable = a && a->isVisible() && a->isEnabled();
        if (!reachable)
            return;
        // Set before the trigger, because a modal dialog holds the call until it is closed.
        tarvik::test::onNextModal([&](QWidget* w) {
            if (auto* d = qobject_cast<integrations::TfmPOSexim*>(w)) {
                // The demo hall's station is offered.
                shown = d->parentWidget() == m && d->btImportProtocols->isVisible() && d->cbMPOS->count() == 1;
                d->cbMPOS->setCurrentIndex(0);
                if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/menu_mpos_exim.png"));
            }
            // Outside the type check, so a window of another type is closed too and the test fails
            // on its flag instead of hanging.
            static_cast<QDialog*>(w)->reject();
        });
        a->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(reachable);
    EXPECT_TRUE(shown);
}

} // namespace
