// The front's fiscal services window on a workstation with emulated devices, driven
// through its buttons, the numeric pad, the device list and the confirmations; offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/front/fiscal/uFRONT_FP.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"

#include <QDateEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::fiscal;
using namespace tarvik::test;

namespace {

// Database ids of the devices; 71 appears again in the expected document text "(FP 71)".
constexpr std::int64_t kFp = 71, kOther = 72;

// Adds the window and the global hooks it depends on to the fiscal fixture. Tests put devices and
// links in the database before calling open(), and queue the answers to modal windows in a
// ModalScript before the click that raises them.
class FrontFP : public FiscalFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT_FP> window;

    void SetUp() override
    {
        // The base comes first because the options and the connection published below belong to
        // it.
        FiscalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
    }
    void TearDown() override
    {
        // The window goes first, while the dialogs, options and database it may use are still set.
        // The globals are cleared next so that none points into a finished test.
        window.reset();
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        FiscalFixture::TearDown();
    }
    void open()
    {
        window = std::make_unique<TfFRONT_FP>();
        window->ensureCreated();
        window->show();
    }
    // Returns void because ASSERT_NE needs it; a failed assertion leaves only this helper, not the
    // test. The text may hold digits only, as each character is turned into a button index: '7'
    // gives 7.
    static void typeOnPad(QWidget* w, const char* digits)
    {
        auto* pad = qobject_cast<TfNUM_PAD*>(w);
        ASSERT_NE(pad, nullptr) << "the numeric pad";
        for (const char* c = digits; *c; ++c)
            pad->btDigits[*c - '0']->click();
        pad->btOk->click();
    }
    // Rows count from 0, so row 1 is the second device listed.
    static void pickInList(QWidget* w, int row)
    {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr) << "the device list";
        list->dbgSelect->selectRow(row);
        list->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    }
    // Today's posted cash of the workstation: the front cash balance.
    void cashBalance(Money sum)
    {
        // DOC_TYPE_ID 0 marks cash coming in, so this row stays out of the count of cash-out
        // documents, which have 1.
        exec("insert into JOR_CASH (ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, CENTER_RESPONSIBLE_ID, "
             "DOC_SUM, WS_ID) values (next value for GEN_JOR_CASH_ID, 'b', current_timestamp, 1, 0, 0, 101, :S, :WS)",
             {moneyParam(sum), id(kWs)});
    }
    static bool commandSent(const Fp81Emulator& e)
    {
        // The transcript covers the emulator's whole life, so this tells whether anything was sent
        // so far, not what the last click sent.
        return !e.transcript().empty();
    }
};

} // namespace

// Each case swaps the workstation's devices and opens a new window. The last one mixes types 8 and
// 3 to show that one device of a kind is enough for its buttons, whatever else is linked.
TEST_F(FrontFP, TheFamilyButtonsFollowTheWorkstationsDevices)
{
    struct Case {
        std::vector<int> types;
        bool family, nullZ;
    } cases[] = {
        {{8}, true, false}, {{9, 13}, true, false}, {{3}, false, true}, {{1, 7}, false, false}, {{8, 3}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.front());
        exec("delete from CFG_WS_CENTER_RESP_MERCHANTS");
        exec("delete from CFG_FISCALS");
        std::int64_t d = 100;
        // The first device gets id 101 and centre 201, the next 102 and 202.
        for (int t : c.types) {
            addDevice(++d, t, 3);
            linkCentre(100 + d, d);
        }
        open();
        // isHidden reports the button's own flag, so the check does not depend on whether its
        // parents are visible.
        EXPECT_EQ(!window->sBitBtn3->isHidden(), c.family);
        EXPECT_EQ(!window->btBlockingTime->isHidden(), c.family);
        EXPECT_EQ(window->acControlStrip->isEnabled(), c.family);
        EXPECT_EQ(!window->sBitBtn2->isHidden(), c.nullZ);
        EXPECT_TRUE(window->pPeriodicReport->isHidden());
        EXPECT_EQ(window->dfPeriodicReport->date(), QDate::currentDate());
        window->close();
    }
}

TEST_F(FrontFP, ACashOutAboveTheFrontCashBalanceIsRefusedBeforeAnyDevice)
{
    auto& dev = emulatorOnCom(3);
    // The drawer holds 10,000.00, counted in hundredths, far more than either amount typed. The
    // refusal can thus come only from the front balance of 100.
    dev.setCashInDrawer(1000000);
    addDevice(kFp, ftMiniFP81, 3);
    linkCentre(101, kFp);
    option(QStringLiteral("USE_FRONT_CASH"), 1);
    option(QStringLiteral("DIC_SUBDIVISION_ID"), 5);
    cashBalance(units(100));
    open();
    {
        ModalScript script;
        // One unit above the balance, the smallest whole amount that must be refused.
        script.then([](QWidget* w) { typeOnPad(w, "101"); });
        script.okMessage();
        window->btIncass->click();
        EXPECT_TRUE(script.done());
        // Asserted, not just expected, because the next line reads the first message.
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages[0], dlg.GetMessage(QStringLiteral("notenoughmoney")));
    }
    EXPECT_FALSE(commandSent(dev));
    // The balance itself may go; the single device is taken without a list.
    ModalScript script;
    script.then([](QWidget* w) { typeOnPad(w, "100"); });
    window->btIncass->click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(commandSent(dev));
    // 100.00 is 10000 hundredths, leaving 990000.
    EXPECT_EQ(dev.cashInDrawer(), 1000000 - 10000);
    EXPECT_EQ(value("select count(*) from JOR_CASH where DOC_TYPE_ID = 1 and CAN_DELETE_HID = 1").toInt(), 1);
}

// Each option is given its own value where possible, so the document's fields can be traced back:
// 5 is the subdivision, 44 the income item and 101 the organisation.
TEST_F(FrontFP, ACashInWritesTheFrontCashDocumentNamingTheDevice)
{
    auto& dev = emulatorOnCom(3);
    addDevice(kFp, ftMiniFP81, 3);
    linkCentre(101, kFp);
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (5, 'hall')");
    option(QStringLiteral("USE_FRONT_CASH"), 1);
    option(QStringLiteral("DIC_ORG_ID"), 101);
    option(QStringLiteral("DIC_SUBDIVISION_ID"), 5);
    option(QStringLiteral("DIC_IO_ITEMS_ID"), 44);
    open();
    ModalScript script;
    script.then([](QWidget* w) { typeOnPad(w, "50"); });
    window->btAvans->click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(dev.cashInDrawer(), 5000);
    TParams row;
    // Exactly one row must come back before its columns are read by position.
    ASSERT_EQ(SqlSelectRow(QStringLiteral("select DOC_TYPE_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, "
                                          "DOC_SUM, IO_ITEM_ID, DESCR, CAN_DELETE_HID, DOC_STATE from JOR_CASH where CAN_DELETE_HID = 1"),
                           {}, row),
              1);
    EXPECT_EQ(row.value(0).toInt(), 0);
    EXPECT_EQ(row.value(1).toLongLong(), 101);
    EXPECT_EQ(row.value(2).toInt(), 3);
    EXPECT_EQ(row.value(3).toLongLong(), 5);
    EXPECT_EQ(moneyValue(row.value(4)), units(50));
    EXPECT_EQ(row.value(5).toLongLong(), 44);
    EXPECT_EQ(row.value(6).toString(), fiscalMessage(QStringLiteral("deskrfrontcashin")) + QStringLiteral(" (FP 71)"));
    EXPECT_EQ(row.value(7).toInt(), 1);
    // Without the front cash only the device takes it.
    option(QStringLiteral("USE_FRONT_CASH"), 0);
    ModalScript again;
    again.then([](QWidget* w) { typeOnPad(w, "5"); });
    // The window was not reopened, so the changed option has to take effect at the click itself.
    window->btAvans->click();
    // The earlier 50.00 plus 5.00, in hundredths.
    EXPECT_EQ(dev.cashInDrawer(), 5500);
    // Still the single document from the first cash-in.
    EXPECT_EQ(value("select count(*) from JOR_CASH where CAN_DELETE_HID = 1").toInt(), 1);
}

TEST_F(FrontFP, DecliningTheZConfirmationAsksForNoDevice)
{
    auto& first = emulatorOnCom(3);
    auto& second = emulatorOnCom(4);
    addDevice(kFp, ftMiniFP81, 3);
    addDevice(kOther, ftMiniFP81, 4);
    linkCentre(101, kFp);
    linkCentre(102, kOther);
    open();
    {
        ModalScript script;
        // Only the confirmation is scripted: the device list must not appear after a No.
        script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("No"))->click(); });
        window->btDayClrReport->click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_FALSE(commandSent(first));
    EXPECT_FALSE(commandSent(second));
    // Confirmed, the report runs on the device picked from the list.
    ModalScript script;
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
    script.then([](QWidget* w) { pickInList(w, 1); });
    window->btDayClrReport->click();
    EXPECT_TRUE(script.done());
    // Together with the next check this proves that the first device printed nothing.
    EXPECT_EQ(first.zReports() + second.zReports(), 1);
    EXPECT_EQ(second.zReports(), 1);
}

TEST_F(FrontFP, TheWindowRendersItsButtons)
{
    auto& dev = emulatorOnCom(3);
    (void)dev;
    addDevice(kFp, ftMiniFP81, 3);
    linkCentre(101, kFp);
    open();
    // Opens the periodic report panel so that the picture includes it; the second click below must
    // close it again.
    window->btPeriodicReport->click();
    window->resize(1024, 766);
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(TARVIK_SHOT_DIR "/front_fp.png")));
    EXPECT_FALSE(window->pPeriodicReport->isHidden());
    window->btPeriodicReport->click();
    EXPECT_TRUE(window->pPeriodicReport->isHidden());
}
