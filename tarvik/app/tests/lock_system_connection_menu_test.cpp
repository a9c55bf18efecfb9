// The administrator types the door-lock system's database and account on the hotel page of
// the workstation options (service menu) and tests them: a database that opens says so, one
// that cannot be opened shows the engine's reason, and nothing is stored by the test.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/settings/workstation_options.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class LockSystemConnectionMenu : public ProgramFixture {};

TEST_F(LockSystemConnectionMenu, TheTestOpensTheTypedDatabaseAndShowsWhyOneCannotBeOpened)
{
    TempDatabase lock;
    // The folder is the temporary database's own and exists, so opening fails for the file alone.
    // Its name is what the engine's reason is searched for at the end.
    const QString missing = QDir(lock.dir()).filePath(QStringLiteral("no-such-lock.fdb"));
    QString caption;
    QStringList texts;
    UiScript script;
    script.then([] { return trigger("acComputerOptions"); });
    // Both rounds are queued before the program starts. The handler runs later, inside runAs, so
    // it holds its own copy of path instead of a reference to the loop variable.
    for (const QString& path : {lock.path(), missing}) {
        script.onModal<TfWORKSTATION_OPTIONS>([&, path](TfWORKSTATION_OPTIONS* f) {
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsHotel")));
            auto* button = f->findChild<QPushButton*>(QStringLiteral("bTEST_HOTEL_CONTROL_CONNECT"));
            ASSERT_NE(button, nullptr);
            caption = button->text();
            const std::pair<const char*, QString> typed[] = {{"edWOP_HOTEL_CONTROL_DB_PATH", path},
                                                            {"edWOP_HOTEL_CONTROL_USER_NAME", QStringLiteral("SYSDBA")},
                                                            {"edWOP_HOTEL_CONTROL_USER_PASS", QStringLiteral("lock")}};
            for (const auto& [name, value] : typed) {
                auto* edit = f->findChild<QLineEdit*>(QString::fromLatin1(name));
                ASSERT_NE(edit, nullptr) << name;
                // Real key events are used, and selecting everything first makes the typed value
                // replace whatever the option already held.
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, value);
            }
            // The click is posted so that this handler returns first; the message it brings up is
            // then answered by the next queued step.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        });
        answerMessage(script, texts);
    }
    // The options window is triggered once, so this third step meets the same window after both
    // attempts and leaves it by Cancel.
    script.onModal<TfWORKSTATION_OPTIONS>([](TfWORKSTATION_OPTIONS* f) {
        auto* box = f->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QString connected;
    // The expected text is fetched while the program runs, and is compared below both with its
    // literal wording and with what the message showed.
    atBackOffice(script, [&](TfMain*) { connected = msg("ConnectingSuccessful"); });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(caption, QStringLiteral("Перевірити з'єднання"));
    EXPECT_EQ(connected, QStringLiteral("З'єднання встановлено"));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], connected);
    // The engine's wording is not pinned down: the reason must be there, differ from the success
    // text and name the missing file.
    EXPECT_FALSE(texts[1].isEmpty());
    EXPECT_NE(texts[1], connected);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("no-such-lock.fdb"))) << texts[1].toStdString();
    // Cancelled: the typed account is not stored.
    EXPECT_TRUE(sql(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and "
                                   "PARAM_NAME = 'HOTEL_CONTROL_DB_PATH'"))
                    .value(0)
                    .toString()
                    .isEmpty());
}

} // namespace
