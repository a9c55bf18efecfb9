// What the order screen shows on the customer display of the fiscal device that serves a
// goods' price group: FP81 family devices on pseudo-terminals, windows offscreen.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/emulators/serial_device/scale_devices.h"
#include "test/emulators/serial_device/serial_device.h"
#include "test/support/deadline.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives the order screen against emulated devices and compares the commands they received with
// the lines stored in JOR_CHECKS_DT. SetUp lends the fixture's options, connection and dialogs to
// the program's shared sources. A test then registers its devices and options and calls
// openScreen, which writes the price list, builds the window and makes cheque 700 current. A press
// on a goods button stores the line and sends the display text, so the tests read the database and
// the device transcript after it.
class OrderScreenDisplay : public FiscalFixture {
protected:
    TUDBDialogs dlg;
    // Empty until openScreen, so that a test can prepare its devices before the window is built.
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FiscalFixture::SetUp();
        // The shared sources keep plain pointers to objects the fixture owns, so TearDown must
        // clear them before the base fixture goes down.
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        exec("insert into JOR_CHECKS (ID, NUM) values (700, '700')");
        option(QStringLiteral("PRICE_LIST_ID"), QStringLiteral("60"));
    }
    void TearDown() override
    {
        // The window goes first, while the options, connection and dialogs it was built with are
        // still in place.
        screen.reset();
        // The current cheque is reachable after the screen is gone, so its id is put back to 0
        // here and does not carry over to the next test.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        FiscalFixture::TearDown();
    }
    // A price group of the centre with goods "Cola" at 12.50, a cheque current on the screen.
    void openScreen()
    {
        // Group 60 belongs to centre 100, which the display tests link to device 81; that chain
        // decides where the text of a pressed goods goes.
        addPriceGroup(60, 100, 1);
        addGoods(61, QStringLiteral("Cola"));
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (62, 60, 61)");
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (63, 62, '2026-01-01', "
             "12.5, 1)");
        screen = std::make_unique<TfFRONT>();
        // Room for three cheque buttons of 185 pixels. A strip narrower than one button raises a
        // message box, which would need an answer here.
        screen->pChecks->setFixedWidth(3 * 185);
        screen->show();
        QApplication::processEvents();
        screen->SelectCheck(700);
        screen->ShowCategory(60);
    }
    static std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
    // Compares whole transcript lines, so a text that is one space off counts as not shown; allOf
    // supplies the transcript for the failure message.
    static bool shown(Fp81Emulator& e, const std::string& command)
    {
        const auto t = e.transcript();
        return std::find(t.begin(), t.end(), command) != t.end();
    }
    static std::string allOf(Fp81Emulator& e)
    {
        std::string all;
        for (const std::string& l : e.transcript())
            all += l + "\n";
        return all;
    }
};

TEST_F(OrderScreenDisplay, AnAddedGoodsIsShownInTheDevicesLayout)
{
    Fp81Emulator& bar = emulatorOnCom(3);
    addDevice(81, 8, 3);
    linkCentre(100, 81);
    openScreen();
    // QList::first needs a non-empty list, so the size is asserted before the button is used.
    ASSERT_EQ(screen->goodsButtons().size(), 1);
    screen->goodsButtons().first()->click();
    ASSERT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 700").toInt(), 1);
    // Two lines of 20: the goods and its sum, then the cheque's total (its caption in the
    // device's code page, so only its sum is compared).
    const std::string first = "indicate;Cola" + sp(11) + "12.50;";
    // The fixed part is the first line of 20: 4 characters of name, 11 spaces, 5 of sum. rfind
    // with position 0 is a test for the beginning of the line.
    const auto t = bar.transcript();
    const auto line = std::find_if(t.begin(), t.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    ASSERT_NE(line, t.end()) << first << "\n" << allOf(bar);
    // With one Cola the total is 12.50 as well. The leading space is compared too, so 112.50 would
    // not pass.
    EXPECT_EQ(line->substr(line->size() - 7), " 12.50;");
}

TEST_F(OrderScreenDisplay, OtherTypesShowTwoLinesOfSixteenWithTheUnitPrice)
{
    // A Viking P-10 speaks the FP81 protocol but takes the 16-character layout.
    Fp81Emulator& bar = emulatorOnCom(3);
    addDevice(81, 12, 3);
    linkCentre(100, 81);
    openScreen();
    screen->goodsButtons().first()->click();
    // "Cola" padded to 16, a bar, the unit price right-aligned in 16; sent as 20 + the rest.
    const std::string text = "Cola" + sp(12) + "|" + sp(11) + "12.50";
    // The text has 16 + 1 + 16 = 33 characters. The first field takes 20 of them (the name, the
    // bar and 3 spaces), the second the other 13 (8 spaces and the price).
    const std::string expected = "indicate;" + text.substr(0, 20) + ";" + text.substr(20) + ";";
    EXPECT_TRUE(shown(bar, expected)) << expected << "\n" << allOf(bar);
}

TEST_F(OrderScreenDisplay, AGroupWithoutATaxGroupShowsNothing)
{
    Fp81Emulator& bar = emulatorOnCom(3);
    addDevice(81, 8, 3);
    linkCentre(100, 81);
    openScreen();
    // Changed after the goods buttons exist, so the press has to see the group as it is now.
    exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 0 where ID = 60");
    // Remembers the transcript's length, so that commands sent while the screen opened are not
    // counted against the press.
    const auto before = bar.transcript().size();
    screen->goodsButtons().first()->click();
    // The line is stored although the display stays silent: a group without a tax group can still
    // be sold.
    ASSERT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 700").toInt(), 1);
    const auto t = bar.transcript();
    EXPECT_TRUE(std::none_of(t.begin() + static_cast<std::ptrdiff_t>(before), t.end(),
                             [](const std::string& l) { return l.rfind("indicate;", 0) == 0; }))
        << allOf(bar);
}

}  // namespace

TEST_F(OrderScreenDisplay, ASerialScannerWaitsForTheWholeCodeAndAddsItsGoods)
{
    // A scanner of the workstation on COM5 (a pseudo-terminal) with codes of 12 characters.
    SerialDevice scanner;
    mapCom(5, scanner.devicePath());
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, COM_PORT_SPEED, "
         "SCAN_CODE_LENGTH) values (1, :WS, 1, 0, 5, 5, 8, 12)",
         {QVariant::fromValue<qlonglong>(kWs)});
    openScreen();
    exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (1, 61, '482000000017')");
    scanner.send("48200000");
    // Gives the 8 characters time to arrive and be handled; without the wait a count of 0 would
    // prove nothing.
    QTest::qWait(300);
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = 700").toInt(), 0) << "8 of 12: the screen waits";
    // 0017 alone is no known barcode, so the goods is found only if these 4 characters are joined
    // to the 8 held back.
    scanner.send("0017");
    EXPECT_TRUE(QTest::qWaitFor([this] { return value("select count(*) from JOR_CHECKS_DT where HD_ID = 700").toInt() == 1; },
                                5000))
        << "the other 4 complete the code";
    EXPECT_EQ(value("select GOODS_ID from JOR_CHECKS_DT where HD_ID = 700").toLongLong(), 61);
}

TEST_F(OrderScreenDisplay, AWeightGoodsSendsItsPriceAndTakesTheWeightOfTheScales)
{
    // A price-computing scale of the workstation on COM6 (a pseudo-terminal), also its front
    // scale, and weight goods polled by themselves.
    auto weight = std::make_shared<ScaleState>();
    SerialDevice scale(scaleResponder(ScaleProtocol::Vta60, weight));
    mapCom(6, scale.devicePath());
    exec("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (1, 'counter', :WS, :M, 6)",
         {QVariant::fromValue<qlonglong>(kWs), static_cast<int>(devices::scales::ModelVta60)});
    option(QStringLiteral("FRONT_SCALES_ID"), 1);
    option(QStringLiteral("IS_AUTO_WEIGHT"), 1);
    devices::DeviceServices services;
    services.option = [](const QString& name) { return WsOption(name); };
    devices::setDeviceServices(services);
    // Clears the services in a destructor, so it also happens when a failed ASSERT leaves the test
    // early.
    struct Reset {
        ~Reset() { devices::setDeviceServices({}); }
    } reset;
    // Makes the price frame expected below independent of what an earlier test in the same process
    // has sent.
    devices::scales::ResetSentPrice();
    openScreen();
    exec("update DIC_GOODS set IS_WEIGHT = 1 where ID = 61");
    ASSERT_TRUE(screen->FAutoWeight);
    EXPECT_TRUE(screen->tAutoWeight->isActive()) << "the scales are polled while the screen shows";

    weight->weight = 0;
    screen->goodsButtons().first()->click();
    // Price frames (third byte 2) come first, before any weight request (third byte 3).
    EXPECT_TRUE(QTest::qWaitFor([&] { return scale.received().size() >= 9; }, 20000));
    // The length is given because the literal starts with zero bytes; without it the string would
    // end at the first one and be empty.
    EXPECT_EQ(scale.received().substr(0, 3), std::string("\x00\x00\x02", 3)) << "the unit price went to the scale";
    const auto cnt = [this] { return value("select CNT from JOR_CHECKS_DT where HD_ID = 700").toDouble(); };
    EXPECT_DOUBLE_EQ(cnt(), 1) << "no weight on the scale: the count stays";

    weight->weight = 0.755;
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(cnt() - 0.755) < 1e-9; }, 20000)) << cnt();
    EXPECT_NEAR(screen->lines()->value(QStringLiteral("CNT")).toDouble(), 0.755, 1e-9) << "the grid shows it";

    // A scanner-scale's weight reaches the line the same way; other goods take none.
    screen->tAutoWeight->stop();
    // The timer is stopped first, otherwise the next poll could put the 0.755 still lying on the
    // scale back into the line.
    screen->OnAutoWeight(1.2);
    EXPECT_DOUBLE_EQ(cnt(), 1.2);
    screen->OnAutoWeight(0);
    EXPECT_DOUBLE_EQ(cnt(), 1.2) << "no weight";
    exec("update DIC_GOODS set IS_WEIGHT = 0 where ID = 61");
    screen->OnAutoWeight(2);
    EXPECT_DOUBLE_EQ(cnt(), 1.2) << "not a weight goods";
}

TEST_F(OrderScreenDisplay, AFailedScaleReadIsShownAndTheNextPressOnTheLinesWorks)
{
    // Two presses each wait for a silent scale and a modal window, so the deadline bounds a test
    // that could otherwise hang.
    TestDeadline deadline(std::chrono::seconds(60), "the two presses");
    // A DIGI DS-788 front scale on COM6 that never answers.
    SerialDevice scale;
    mapCom(6, scale.devicePath());
    exec("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (1, 'counter', :WS, :M, 6)",
         {QVariant::fromValue<qlonglong>(kWs), static_cast<int>(devices::scales::ModelDigiDs788)});
    option(QStringLiteral("FRONT_SCALES_ID"), 1);
    devices::DeviceServices services;
    services.option = [](const QString& name) { return WsOption(name); };
    devices::setDeviceServices(services);
    struct Reset {
        ~Reset() { devices::setDeviceServices({}); }
    } reset;
    openScreen();
    screen->goodsButtons().first()->click();
    // Set after the line was added, so that the four windows expected below come from the presses
    // on the count cell.
    exec("update DIC_GOODS set IS_WEIGHT = 1 where ID = 61");
    TUDBGrid* grid = screen->dbgCheck;
    int column = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->fieldNameOfColumn(c).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
            column = c;
    ASSERT_GE(column, 0);
    // A real click in the middle of the cell, sent to the viewport because visualRect is in
    // viewport coordinates; it passes through the grid's own mouse handling.
    const auto pressCount = [&] {
        const QModelIndex cell = grid->model()->index(0, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    };
    // Each press: the scale's error, then the count pad, which is cancelled.
    QStringList shown;
    ModalScript script;
    // Two presses with two windows each make four steps. A window that is no pad is taken for the
    // error box and closed with Enter.
    for (int step = 0; step < 4; ++step)
        script.then([&shown](QWidget* w) {
            if (auto* pad = qobject_cast<TfNUM_PAD*>(w)) {
                shown << QStringLiteral("pad");
                pad->btCancel->click();
                return;
            }
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            shown << (label ? label->text() : QStringLiteral("?"));
            QTest::keyClick(w, Qt::Key_Return);
        });
    pressCount();
    pressCount();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 5000)) << shown.join('|').toStdString();
    // Asserted before shown is indexed; a second press that did not reach the scale would leave
    // fewer than four entries.
    ASSERT_EQ(shown.size(), 4) << "the second press reads the scale again";
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Не удалось получить сигнал с весов!"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("pad"));
    EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where HD_ID = 700").toDouble(), 1);
}

TEST_F(OrderScreenDisplay, ADisplayThatAcceptsNoConnectionDoesNotHoldUpEveryGoodsPress)
{
    // The device's address takes no connection: its listener's queue is full.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is 0, so the system picks a free one; getsockname reads it back for
    // addDevice.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, so that filling the queue does not stall the test itself when a connection
        // is left waiting.
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    QThread::msleep(200);
    addDevice(81, 8, 0, 1, QStringLiteral("127.0.0.1"), ntohs(a.sin_port), QStringLiteral("pw"));
    linkCentre(100, 81);
    op.answer = false;
    openScreen();
    QElapsedTimer t;
    t.start();
    for (int press = 0; press < 4; ++press)
        screen->goodsButtons().first()->click();
    EXPECT_LT(t.elapsed(), 10000);
    // Sums CNT instead of counting lines, so the check holds whether repeated presses share a line
    // or make new ones.
    EXPECT_EQ(value("select sum(CNT) from JOR_CHECKS_DT where HD_ID = 700").toInt(), 4);
    EXPECT_EQ(op.shown.count(QStringLiteral("confirm:isfp54connected")), 1)
        << "one attempt at the display, not one a press: " << op.shown.join('|').toStdString();
    for (int f : fillers)
        ::close(f);
    ::close(listener);
}
