/*
 * Tests the scale functions that choose their device from database rows and program options. The
 * fixture opens a temporary database, makes it the main connection and supplies option and error
 * callbacks; tests then add scale rows, map their COM ports to emulated devices and call functions
 * that take no port. The loaded scale list, the current settings, the memory of a sent price and
 * the auto-weight scales are kept outside the fixture, so tests load or reset them before relying
 * on them. Auto-weight readings arrive through callbacks while a test pauses, which is why those
 * tests wait in loops with a limit.
 */
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/devices/serial/device_services.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scale_devices.h"
#include "test/emulators/serial_device/scanner_scale.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::devices;
using namespace tarvik::devices::scales;
using namespace tarvik::test;

namespace {

class ScaleDispatch : public ::testing::Test {
protected:
    TempDatabase db;
    // Built from the parameters of db, so it must be declared after it; it is also destroyed
    // first, while the database still exists.
    fbsql::Connection conn{db.embeddedParams()};
    QStringList errors;
    QVariantMap options;

    void SetUp() override
    {
        // SqlExecValue is given no connection and works on the main one, so opening and
        // registering come before the first insert.
        conn.open();
        setMainConnection(&conn);
        SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (700, 'scale desk')"));
        DeviceServices s;
        s.error = [this](const QString& k) { errors << k; };
        // Options are looked up at the time of the call, so a test can change them after SetUp. A
        // name that was not set gives an invalid QVariant.
        s.option = [this](const QString& n) { return options.value(n); };
        setDeviceServices(s);
    }
    void TearDown() override
    {
        // The callbacks capture the fixture and the main connection points at its member, so both
        // are withdrawn before the members are destroyed.
        setDeviceServices({});
        setMainConnection(nullptr);
    }
    // Adds a row for workstation 700. Leaving out the last argument stores a null, which is not
    // the same as passing 0.
    void addScale(qlonglong id, int model, int com, const QVariant& clear = QVariant())
    {
        SqlExecValue(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT, CLEAR_GOODS_BEFORE) "
                                    "values (:ID, 'scale', 700, :MODEL, :COM, :CLEAR)"),
                     {id, model, com, clear});
    }
};

} // namespace

TEST_F(ScaleDispatch, ActiveScalesOfTheWorkstation)
{
    auto s1 = std::make_shared<ScaleState>();
    auto s2 = std::make_shared<ScaleState>();
    // The responders share s1 and s2 with the test, so a weight set later is what the scale
    // answers next.
    SerialDevice d1(scaleResponder(ScaleProtocol::Vta60, s1));
    SerialDevice d2(scaleResponder(ScaleProtocol::MkTb21, s2));
    SerialDevice magellan;
    PortMap map;
    map.map(2, d1.devicePath());
    map.map(3, d2.devicePath());
    map.map(4, magellan.devicePath());

    // No scales: nothing is read.
    LoadWorkstationScales(700);
    EXPECT_EQ(ReadActiveScalesWeight(), 0);

    addScale(1, ModelVta60, 2);
    addScale(2, ModelMkTb21, 3);
    addScale(3, ModelMagellan, 4); // the scanner-scale never joins the list
    LoadWorkstationScales(700);
    ASSERT_EQ(WorkstationScales().size(), 2u);

    struct Case {
        double w1, w2, expected;
        bool tooMany;
    };
    // Exactly one non-zero weight is taken as the result. Two of them give -100 and the error key;
    // none gives -100 without that error, whereas an empty list gives 0.
    const Case cases[] = {{1.25, 0, 1.25, false}, {0, 2.5, 2.5, false}, {1.25, 2.5, -100, true}, {0, 0, -100, false}};
    for (const Case& c : cases) {
        // Errors add up over the cases, so a leftover key would make a later case look like one
        // with too many active scales.
        errors.clear();
        s1->weight = c.w1;
        s2->weight = c.w2;
        EXPECT_NEAR(ReadActiveScalesWeight(), c.expected, 1e-9) << c.w1 << " " << c.w2;
        EXPECT_EQ(errors.contains(QStringLiteral("toomanyactivescales")), c.tooMany);
    }
    EXPECT_TRUE(magellan.received().empty());

    // A workstation without scales again: no port is touched.
    d1.clearReceived();
    LoadWorkstationScales(701);
    EXPECT_EQ(ReadActiveScalesWeight(), 0);
    EXPECT_TRUE(d1.received().empty());
}

TEST_F(ScaleDispatch, SettingsOfTheScaleRow)
{
    addScale(5, ModelDigiSm300, 0);
    // An explicit 0 switches clearing off, in contrast to the null of row 5.
    addScale(6, ModelTiger, 0, 0);
    LoadScaleSettings(5);
    EXPECT_EQ(CurrentScaleSettings().model, ModelDigiSm300);
    EXPECT_TRUE(CurrentScaleSettings().clearBefore); // empty counts as set
    // The row is written without a password, so this is the value that applies when none was
    // given.
    EXPECT_EQ(CurrentScaleSettings().password, QStringLiteral("3928"));
    LoadScaleSettings(6);
    EXPECT_FALSE(CurrentScaleSettings().clearBefore);
    LoadScaleSettings(999);
    // A missing row must replace the settings of the row loaded before, not leave them in force.
    EXPECT_EQ(CurrentScaleSettings().model, ModelNotFound);
    EXPECT_FALSE(IsFrontScaleSet());
    // FRONT_SCALES_ID is not set in this test, so there is no front scale to read.
    EXPECT_EQ(ReadFrontScaleWeight(), -100);
}

TEST_F(ScaleDispatch, PriceOnceAProgramRunWhenAsked)
{
    auto st = std::make_shared<ScaleState>();
    SerialDevice dev(scaleResponder(ScaleProtocol::Vta60, st));
    PortMap map;
    map.map(2, dev.devicePath());
    addScale(1, ModelVta60, 2);
    options[QStringLiteral("FRONT_SCALES_ID")] = 1;
    ResetSentPrice();
    for (const int oneTurn : {0, 1}) {
        options[QStringLiteral("SEND_PRICE_ONE_TURN")] = oneTurn;
        // Without this, a price remembered from the first round could keep the second round from
        // sending one at all.
        ResetSentPrice();
        dev.clearReceived();
        // The frames come as the scale takes them: waited for up to some seconds on a busy
        // machine, then a moment more in which no further frame may come. A real line has
        // sent a price before its port closes; the terminal that stands in for it keeps
        // them only until the next opening purges the port, so the scale takes the first
        // price before the second is sent.
        const auto waitFrames = [&](std::size_t count) {
            // Frames are 9 bytes long and the division drops an unfinished one: 53 bytes count as
            // 5 frames, so the wait for 6 goes on.
            for (int waited = 0; dev.received().size() / 9 < count && waited < 15000; waited += 20)
                PauseMs(20);
        };
        ScaleSetPrice(12.34);
        waitFrames(6);
        ScaleSetPrice(5.0);
        // One price takes six frames. With the option on, the second price is held back and 6
        // remain; with it off, both are sent, making 12.
        const std::size_t expected = oneTurn == 1 ? 6u : 12u;
        waitFrames(expected);
        PauseMs(100);
        const std::size_t frames = dev.received().size() / 9;
        EXPECT_EQ(frames, expected) << oneTurn;
    }
}

TEST_F(ScaleDispatch, AutoWeightScannerScalesReportBarcodesAndWeights)
{
    // Answers one request at a time. An incomplete request stays in pending until the rest
    // arrives, and a complete one is erased together with what came before it, so it is not
    // answered twice.
    SerialDevice scanner([](std::string& pending) {
        const auto at = pending.find("S14\r");
        if (at == std::string::npos)
            return std::string();
        pending.erase(0, at + 4);
        return std::string("S14401250\r");
    });
    SerialDevice second;
    SerialDevice third;
    PortMap map;
    map.map(5, scanner.devicePath());
    map.map(6, second.devicePath());
    map.map(7, third.devicePath());
    for (int i = 0; i < 3; ++i)
        addScale(10 + i, ModelMagellan, 5 + i);
    // CreateAutoWeightScales is handed only the callbacks, so the workstation has to be in the
    // session beforehand.
    CurrentSession().setWSID(700);

    QStringList barcodes;
    QList<double> weights;
    auto onBarcode = [&barcodes](const QString& b) { barcodes << b; };
    auto onWeight = [&weights](double w) { weights << w; };
    CreateAutoWeightScales(onBarcode, onWeight); // IS_AUTO_WEIGHT not set: nothing
    EXPECT_EQ(AutoWeightScales(), nullptr);

    options[QStringLiteral("IS_AUTO_WEIGHT")] = 1;
    CreateAutoWeightScales(onBarcode, onWeight);
    ASSERT_NE(AutoWeightScales(), nullptr);
    ASSERT_EQ(AutoWeightScales()->size(), 3u);
    scanner.send("S08A482610975302\r");
    for (int i = 0; i < 50 && barcodes.isEmpty(); ++i)
        PauseMs(100);
    // The scanner sends 12 digits and the barcode is reported with its EAN-13 check digit: the
    // digits in odd places add up to 21, those in even places to 26, and 21 + 3 * 26 = 99 needs 1
    // to reach 100.
    EXPECT_EQ(barcodes, QStringList{QStringLiteral("4826109753021")});
    for (int i = 0; i < 50 && weights.isEmpty(); ++i) // the timer's poll, once a second
        PauseMs(100);
    ASSERT_FALSE(weights.isEmpty());
    EXPECT_NEAR(weights.first(), 1.25, 1e-9);
    EXPECT_NE(scanner.received().find("S01\r"), std::string::npos);
    // The scales hold callbacks that refer to the local lists, so they are freed before the lists
    // go out of scope.
    FreeAutoWeightScales();
    EXPECT_EQ(AutoWeightScales(), nullptr);
}

// A scanner-scale that falls silent is still polled and reports nothing; one whose line is
// disturbed reports the failed weight -1 and no barcode; sound frames count again after.
TEST_F(ScaleDispatch, AScannerScaleThatFallsSilentOrSendsGarbageReportsNoReading)
{
    EmulatedScannerScale scale(2.5);
    // Set before the scales are created, so that even the first poll stays unanswered.
    scale.setFault(ScannerScaleFault::Silent);
    PortMap map;
    map.map(5, scale.dev.devicePath());
    addScale(10, ModelMagellan, 5);
    CurrentSession().setWSID(700);
    options[QStringLiteral("IS_AUTO_WEIGHT")] = 1;
    QStringList barcodes;
    QList<double> weights;
    CreateAutoWeightScales([&barcodes](const QString& b) { barcodes << b; }, [&weights](double w) { weights << w; });
    ASSERT_NE(AutoWeightScales(), nullptr);
    ASSERT_EQ(AutoWeightScales()->size(), 1u);

    scale.scan("482610975302");
    // Waiting for a second request shows that polling goes on after one without an answer.
    for (int i = 0; i < 50 && scale.weightRequests() < 2; ++i)
        PauseMs(100);
    EXPECT_GE(scale.weightRequests(), 2);
    EXPECT_TRUE(barcodes.isEmpty());
    EXPECT_TRUE(weights.isEmpty());

    scale.setFault(ScannerScaleFault::Garbage);
    scale.scan("482610975302");
    for (int i = 0; i < 50 && weights.isEmpty(); ++i)
        PauseMs(100);
    ASSERT_FALSE(weights.isEmpty());
    // A disturbed line reports -1, so a caller can tell it from silence, which reports nothing.
    EXPECT_EQ(weights.first(), -1);
    EXPECT_TRUE(barcodes.isEmpty()) << barcodes.join(QLatin1Char(' ')).toStdString();

    scale.setFault(ScannerScaleFault::None);
    scale.scan("482610975302");
    // The weights list already holds the -1, so last() has an element to return. Earlier failed
    // readings stay in the list, hence the look at the last one and not the first.
    for (int i = 0; i < 50 && (barcodes.isEmpty() || weights.last() != 2.5); ++i)
        PauseMs(100);
    // Exactly one barcode: the two scans made during the faults must not turn up late.
    EXPECT_EQ(barcodes, QStringList{QStringLiteral("4826109753021")});
    EXPECT_EQ(weights.last(), 2.5);
    FreeAutoWeightScales();
}
