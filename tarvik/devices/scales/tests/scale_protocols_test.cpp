/*
 * Drives the scale readers and price senders against emulated serial devices. A PortMap ties a COM
 * number to an emulator's device path, so the map entry has to exist before the code under test is
 * called with that number. Each scenario then checks the returned weight or thrown error, and
 * where it matters also the line settings left on the device, the bytes it received and the trace.
 * The service callbacks, the trace hook and the shared port outlive a single call, so the tests
 * that use them reset them at the end.
 */
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/core/com_port.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/devices/serial/timed_serial.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scale_devices.h"

#include <gtest/gtest.h>

using namespace tarvik::devices;
using namespace tarvik::devices::scales;
using namespace tarvik::test;


TEST(ScaleDevices, WeightsOverTheLineWithEachModelsSettings)
{
    struct Case {
        ScaleProtocol protocol;
        int model;
        double weight;
        int status;
        speed_t speed;
        tcflag_t parity;
        double expected;
    };
    // Parity is written as termios flags: PARENB with PARODD is odd, PARENB alone is even, 0 is
    // none. Status bits are judged per protocol: 0x08 turns the Gercules reading of 12.34 into
    // -100, while 0x06 leaves the Bh60 reading of 123.45 valid.
    const Case cases[] = {
        {ScaleProtocol::Vta60, ModelVta60, 76.543, 0, B4800, PARENB | PARODD, 76.543},
        {ScaleProtocol::IcsNt, ModelIcsNt, 54.321, 0, B4800, PARENB | PARODD, 54.321},
        {ScaleProtocol::MkTb21, ModelMkTb21, 1.0, 0, B4800, PARENB, 1.0},
        {ScaleProtocol::Ds788, ModelDigiDs788, 12.345, 0, B9600, 0, 12.345},
        {ScaleProtocol::Gercules, ModelGerculesP, 12.34, 0, B19200, 0, 12.34},
        {ScaleProtocol::Gercules, ModelGerculesP, 12.34, 0x08, B19200, 0, -100},
        {ScaleProtocol::Bh60, ModelBh60, 123.45, 0x06, B4800, 0, 123.45},
    };
    for (const Case& c : cases) {
        EmulatedScale scale(c.protocol, c.weight, c.status);
        PortMap map;
        map.map(6, scale.dev.devicePath());
        EXPECT_NEAR(ReadScaleWeight(c.model, 6, QString(), 0), c.expected, 1e-9) << c.model;
        const termios t = scale.dev.lineSettings();
        EXPECT_EQ(cfgetospeed(&t), c.speed) << c.model;
        // PARODD is clear for both even and no parity, so this check only singles out odd. The
        // recorded settings compared below tell all three apart.
        EXPECT_EQ(t.c_cflag & PARODD, c.parity & PARODD) << c.model;
        // PARODD has to be tested first: odd parity carries PARENB too and would otherwise be
        // taken for even.
        const std::uint8_t code = (c.parity & PARODD) ? ParityOdd : (c.parity & PARENB) ? ParityEven : ParityNone;
        EXPECT_EQ(LastLineSettings(QStringLiteral("COM6")).parity, code) << c.model;
    }
}

TEST(ScaleDevices, Ds788SilentOrShortRaisesAndClearsItsBusyFlag)
{
    // The responder takes whatever was sent as consumed and always gives the same short answer.
    SerialDevice dev([](std::string& pending) {
        pending.clear();
        return std::string("ST,012.34"); // 9 bytes
    });
    PortMap map;
    map.map(2, dev.devicePath());
    // The second pass must end in the same exception, so nothing the first failure leaves behind
    // may change the outcome of the next call.
    for (int i = 0; i < 2; ++i) {
        try {
            ReadDs788Weight(2);
            FAIL() << "short answer accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Не удалось получить сигнал с весов!");
        }
    }
}

TEST(ScaleDevices, SilentScalesGiveTheirFailureResults)
{
    struct Case {
        ScaleProtocol protocol;
        int model;
        double expected;
    };
    const Case cases[] = {{ScaleProtocol::Vta60, ModelVta60, -100},
                          {ScaleProtocol::MkTb21, ModelMkTb21, -100},
                          {ScaleProtocol::Bh60, ModelBh60, -100}};
    for (const Case& c : cases) {
        // A negative weight makes the emulator keep silent.
        EmulatedScale scale(c.protocol, -1);
        PortMap map;
        map.map(3, scale.dev.devicePath());
        EXPECT_EQ(ReadScaleWeight(c.model, 3, QString(), 0), c.expected) << c.model;
    }
    // Models without a weight reader here, and unknown models.
    for (int model : {1, 6, 7, 8, 14, 18, -1, 19, -5})
        EXPECT_EQ(ReadScaleWeight(model, 3, QString(), 0), -100) << model;
}

TEST(ScaleDevices, VtaPortMissingFiveTimesGivesZeroAndTheError)
{
    QStringList errors;
    DeviceServices s;
    s.errorText = [&errors](const QString& t) { errors << t; };
    setDeviceServices(s);
    PortMap map;
    map.map(9, "/nonexistent/vta");
    // A port that cannot be opened gives 0 and one error text, unlike an open port with a silent
    // scale, which gives -100.
    EXPECT_EQ(ReadVta60Weight(9), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Не удалось подключится к COM9.")));
    // The callback holds a reference to the local list, so it is withdrawn before the list goes
    // out of scope.
    setDeviceServices({});
}

TEST(ScaleDevices, VtaPriceGoesSixTimesAsDigitValues)
{
    EmulatedScale scale(ScaleProtocol::Vta60, 0);
    PortMap map;
    map.map(4, scale.dev.devicePath());
    QStringList trace;
    setScaleTraceHook([&trace](const QString& s) { trace << s; });
    Vta60SetPrice(4, 12.34);
    setScaleTraceHook({});
    // 12.34 becomes 001234 in hundredths and goes out last digit first, as values and not
    // characters: 4 3 2 1 0 0 after the bytes 0 0 2. The explicit length is needed because the
    // literal starts with a zero byte, which would otherwise end the string at once.
    const std::string one("\x00\x00\x02\x04\x03\x02\x01\x00\x00", 9);
    std::string six;
    for (int i = 0; i < 6; ++i)
        six += one;
    ASSERT_TRUE(scale.dev.waitReceived(six.size()));
    EXPECT_EQ(scale.dev.received(), six);
    EXPECT_TRUE(trace.contains(QStringLiteral("ScaleComWrite 0 0 2 001234")));
    EXPECT_EQ(trace.first(), QStringLiteral("ScaleOpenPort 4"));
}

TEST(ScaleDevices, JadeverWeighsAndShowsPricesOnTheSharedPort)
{
    // The shared port stays with the name it was first opened under, so one left open by earlier
    // code would take this test's traffic.
    FreeSharedSerialPort();
    EmulatedScale scale(ScaleProtocol::Jadever, 1.25);
    SerialDevice other;
    PortMap map;
    map.map(5, scale.dev.devicePath());
    map.map(6, other.devicePath());
    const TJadeverReading r = ScalesReadPrice(QStringLiteral("COM5"));
    EXPECT_EQ(r.grams, 1250);
    EXPECT_EQ(r.second, 42);
    EXPECT_EQ(r.third, 7);
    EXPECT_NEAR(ReadScaleWeight(ModelJadever, 5, QString(), 0), 1.25, 1e-9);
    // The price goes through the port opened first, whatever port it names.
    scale.dev.clearReceived();
    JadeverSetPrice(QStringLiteral("COM6"), 1234);
    ASSERT_TRUE(scale.dev.waitReceived(8));
    // The literal is split because "\x02" followed directly by 4 would be read as one longer hex
    // escape. The price 1234 is padded to 01234 and sent reversed, here as characters, unlike the
    // digit values of the Vta60.
    EXPECT_EQ(scale.dev.received(), std::string("\x00\x00\x02" "43210", 8));
    EXPECT_EQ(other.received(), "");
    // A scale that stays silent gives 0.
    scale.state->weight = -1;
    EXPECT_EQ(ReadScaleWeight(ModelJadever, 5, QString(), 0), 0);
    FreeSharedSerialPort();
}
