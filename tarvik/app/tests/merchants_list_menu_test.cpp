// The administrator opens the workstation options from the service menu, sets the bank
// terminal that is reached directly over the network and asks it for its merchants: the
// list the terminal answers is shown, and an unreachable terminal shows why.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/settings/workstation_options.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

using namespace tarvik;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

// Each pass of the loop queues the same two steps on one options window: fill in the bank terminal
// page and press the button, then answer the message that comes up. The window is opened once and
// stays open between passes, so the second pass retypes over the first one's values. Nothing
// queued runs until the program is started near the end, and the checks follow after it has
// exited.
class MerchantsListMenu : public ProgramFixture {};

TEST_F(MerchantsListMenu, TheDirectBankTerminalIsAskedForItsMerchantsAtTheTypedAddressAndPort)
{
    JsonTerminalEmulator emu;
    emu.setMerchants({R"("1":"Kitchen LLC")", R"("2":"Bar FOP")"});
    // Nothing listens there.
    const int unreachable = 33124;
    bool hiddenForOtherTypes = false;
    QStringList texts;
    UiScript script;
    script.then([] { return trigger("acComputerOptions"); });
    // The emulator's port comes first and the dead one second, which fixes the order of the
    // collected texts: index 0 is the merchants list, index 1 the failure.
    for (const int port : {int(emu.port()), unreachable}) {
        // The port is captured by value because the handler runs after this loop has ended.
        script.onModal<TfWORKSTATION_OPTIONS>([&, port](TfWORKSTATION_OPTIONS* f) {
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsBankTerminal")));
            auto* type = f->findChild<QComboBox*>(QStringLiteral("cbWOP_PAY_TERMINAL_TYPE"));
            auto* button = f->findChild<QPushButton*>(QStringLiteral("btShowMerchantsList"));
            ASSERT_TRUE(type && button);
            type->setFocus();
            // Home goes to entry 0 whatever was chosen before, so one Down gives entry 1 and three
            // more give entry 4, in both passes.
            QTest::keyClick(type, Qt::Key_Home);
            QTest::keyClick(type, Qt::Key_Down); // the network terminal of type 1
            hiddenForOtherTypes = !button->isVisible();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(type, Qt::Key_Down); // type 4: reached directly
            ASSERT_TRUE(button->isVisible());
            auto* address = f->findChild<QLineEdit*>(QStringLiteral("edWOP_PAY_TERMINAL_IP"));
            address->setFocus();
            address->selectAll();
            QTest::keyClicks(address, QStringLiteral("127.0.0.1"));
            auto* portEdit = f->findChild<QSpinBox*>(QStringLiteral("sWOP_PAY_TERMINAL_PORT"));
            portEdit->setFocus();
            // Without the selection the second port's digits would be typed into the first one's.
            portEdit->selectAll();
            QTest::keyClicks(portEdit, QString::number(port));
            // The list comes up over the window.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        });
        answerMessage(script, texts);
    }
    script.onModal<TfWORKSTATION_OPTIONS>([](TfWORKSTATION_OPTIONS* f) {
        auto* box = f->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    atBackOffice(script, [](TfMain*) {});
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(hiddenForOtherTypes);
    // Stops here if a message is missing, since both entries are indexed below.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("\"1\":\"Kitchen LLC\"\r\n\"2\":\"Bar FOP\""));
    EXPECT_EQ(emu.requests().last(),
              R"({"method": "ServiceMessage", "step": 0, "params":{"msgType": "getMerchantList"}})");
    EXPECT_FALSE(texts[1].isEmpty());
    EXPECT_FALSE(texts[1].contains(QStringLiteral("Kitchen")));
}

} // namespace
