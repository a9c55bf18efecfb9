// The PPD exchange as a new user finds it in the back office's menu on the demo database.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/tax_ppd/uPPD_EVENTS.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

class PPDMenu : public ProgramFixture {};

TEST_F(PPDMenu, TheFivePPDActionsAreOnAndTheImportDatesAndTheGreenListCheckOpenFromTheMenu)
{
    QStringList disabled;
    int logRows = -1;
    QString greenListMessage;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        for (const char* name : {"acPPD_Server_SendGreenList", "acPPR_SERVER_GetGreenList", "acPPR_SERVER_SendGoods",
                                 "acPPR_SERVER_GetChecks", "acSHOW_PPD_LOG_DATES"}) {
            QAction* a = m->action(QString::fromLatin1(name));
            // In the administrators' menu mode, shown and working.
            if (!a || !a->isVisible() || !a->isEnabled())
                disabled << QString::fromLatin1(name);
        }
        tarvik::test::onNextModal([&](QWidget* w) {
            if (auto* f = qobject_cast<ppd::TfPPD_LOG_DATES*>(w)) {
                logRows = f->frPPD_LOG_DATES->rowCount();
                if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/ppd_log_dates.png"));
            }
            static_cast<QDialog*>(w)->reject();
        });
        m->action(QStringLiteral("acSHOW_PPD_LOG_DATES"))->trigger();
        // No server is set up on the demo database: the check ends in its error message.
        tarvik::test::onNextModal([&](QWidget* w) {
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("Message")))
                greenListMessage = label->text();
            static_cast<QDialog*>(w)->reject();
        });
        m->action(QStringLiteral("acPPR_SERVER_GetGreenList"))->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(logRows, 0);
    EXPECT_EQ(greenListMessage, QStringLiteral("Не вдалося перевірити зелений список"));
}

} // namespace
