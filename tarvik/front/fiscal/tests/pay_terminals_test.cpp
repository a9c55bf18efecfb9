// The fronts' bank-terminal window against the JSON terminal's loopback emulator: the
// merchant list of the workstation and the terminal's reports; offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/front/fiscal/uFRONT_PAY_TERMINALS.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"

#include <QPushButton>

using namespace tarvik;
using namespace tarvik::fiscal;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

// Each test runs against a real window, database rows and a JSON terminal emulator on a loopback
// port. The dialogs and the emulator are members, so they outlive the window, which TearDown
// destroys by hand.
class PayTerminals : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    JsonTerminalEmulator emu;
    std::unique_ptr<TfFRONT_PAY_TERMINALS> window;

    // The base SetUp goes first because the options, the connection and the terminal helpers come
    // from it. The window is built last, once the shared sources and both centres are in place.
    void SetUp() override
    {
        TerminalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        terminal(4, emu.port());
        centre(501, 1);
        centre(502, 2);
        window = std::make_unique<TfFRONT_PAY_TERMINALS>();
        window->ensureCreated();
        window->show();
    }
    // Runs in reverse order: the window goes while its sources still exist, then the global
    // pointers are cleared so that none is left pointing into a finished fixture.
    void TearDown() override
    {
        window.reset();
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        TerminalFixture::TearDown();
    }
    // A negative row leaves the list's selection alone, and a null rows skips the count. A failed
    // ASSERT leaves only this helper, not the calling test.
    static void answerList(QWidget* w, const char* button, int row, int* rows)
    {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr) << "the merchant list";
        if (rows)
            *rows = list->query()->rowCount();
        if (row >= 0)
            list->dbgSelect->selectRow(row);
        list->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

} // namespace

// Type 0 makes the report return before the merchant list. The script must therefore stay undone,
// with no request sent and no message shown.
TEST_F(PayTerminals, WithoutATerminalTheReportsDoNothing)
{
    option(QStringLiteral("PAY_TERMINAL_TYPE"), 0);
    ModalScript script;
    script.then([](QWidget*) { ADD_FAILURE() << "no window may come up"; });
    window->btXReport->click();
    window->btZReport->click();
    QTest::qWait(30);
    EXPECT_FALSE(script.done());
    EXPECT_TRUE(emu.requests().isEmpty());
    EXPECT_TRUE(top.shown.isEmpty()) << top.shown.join('\n').toStdString();
}

// Row 1 is the centre with merchant 2 and row 0 the one with merchant 1, so the ids in the
// requests prove which row was used.
TEST_F(PayTerminals, TheChosenMerchantsReportRunsAndACancelledChoiceRunsNone)
{
    int rows = 0;
    {
        ModalScript script;
        script.then([&rows](QWidget* w) { answerList(w, "btCancel", -1, &rows); });
        window->btXReport->click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(emu.requests().isEmpty());
    {
        ModalScript script;
        script.then([](QWidget* w) { answerList(w, "btOK", 1, nullptr); });
        window->btXReport->click();
        EXPECT_TRUE(script.done());
    }
    ASSERT_FALSE(emu.requests().isEmpty());
    // Only the last request is compared, so others may come before it.
    EXPECT_EQ(emu.requests().last(), R"({"method": "Audit","step": 0,"params": {"merchantId": "2"}})");
    ModalScript script;
    script.then([](QWidget* w) { answerList(w, "btOK", 0, nullptr); });
    window->btZReport->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(emu.requests().last(), R"({"method": "Verify","step": 0,"params": {"merchantId": "1"}})");
    EXPECT_TRUE(window->isVisible());
    window->resize(1024, 766);
    EXPECT_TRUE(window->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/pay_terminals.png")));
}
