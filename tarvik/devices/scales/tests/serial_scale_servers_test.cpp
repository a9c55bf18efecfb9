/*
 * Exercises the serial implementations of the scale servers together with their two frame parsers.
 * The line tests install OwnScaleServers first, so the usual reading and price calls run over an
 * emulated port, where speed and sent bytes can be checked. The last test feeds the parsers
 * directly with whole and damaged frames, which reaches refusals the emulated scales do not
 * produce.
 */
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/scale_servers.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/devices/scales/serial_scale_servers.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scale_devices.h"

#include <gtest/gtest.h>

using namespace tarvik::devices::scales;
using namespace tarvik::test;


TEST(OwnScaleServers, WeighOverTheLineAtEachModelsSpeed)
{
    setScaleServers(OwnScaleServers());
    struct Case {
        ScaleProtocol protocol;
        int model;
        double weight;
        int status;
        speed_t speed;
        double expected;
    };
    // Weight -1 stands for a silent scale and status 1 for a reading that must be refused. A
    // weight of 0 is a valid reading and has to stay distinct from NoWeight.
    const Case cases[] = {
        {ScaleProtocol::CasLibrary, ModelCasLibrary, 1.25, 0, B9600, 1.25},
        {ScaleProtocol::CasLibrary, ModelCasLibrary, 12.345, 1, B9600, NoWeight}, // not stable
        {ScaleProtocol::CasLibrary, ModelCasLibrary, -1, 0, B9600, NoWeight},     // silent
        {ScaleProtocol::DigiLine, ModelDigiDs700e, 2.5, 0, B9600, 2.5},
        {ScaleProtocol::DigiLine, ModelDigiDs700e, 0, 0, B9600, 0},
        {ScaleProtocol::DigiLine, ModelDigiDs700e, 2.5, 1, B9600, NoWeight},
        {ScaleProtocol::DigiLine, ModelDigiDs700e, -1, 0, B9600, NoWeight},
        {ScaleProtocol::DigiLine, ModelDigiDs782, 123.456, 0, B4800, 123.456},
        {ScaleProtocol::DigiLine, ModelDigiDs782, 1, 1, B4800, NoWeight},
        {ScaleProtocol::DigiLine, ModelDigiDs782, -1, 0, B4800, NoWeight},
    };
    for (const Case& c : cases) {
        EmulatedScale scale(c.protocol, c.weight, c.status);
        PortMap map;
        map.map(5, scale.dev.devicePath());
        EXPECT_NEAR(ReadScaleWeight(c.model, 5, QString(), 0), c.expected, 1e-9) << c.model << " " << c.weight;
        // Read while the emulated device is still alive, after the reading has finished.
        const termios t = scale.dev.lineSettings();
        EXPECT_EQ(cfgetospeed(&t), c.speed) << c.model;
        // Every reading starts with the enquiry; the CAS scale is asked for its frame only
        // after it acknowledged.
        const std::string sent = scale.dev.received();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], '\x05');
        if (c.protocol == ScaleProtocol::CasLibrary) {
            // The unstable scale also gets both bytes: that it is unstable shows only in the frame
            // it sends, while a silent one is never asked for a frame.
            EXPECT_EQ(sent, c.weight < 0 ? std::string("\x05") : std::string("\x05\x11")) << c.weight;
        }
    }
    // A port that is not there reads no weight.
    PortMap map;
    map.map(9, "/nonexistent/tarvik-scale");
    for (const int model : {ModelCasLibrary, ModelDigiDs700e, ModelDigiDs782})
        EXPECT_EQ(ReadScaleWeight(model, 9, QString(), 0), NoWeight) << model;
}

TEST(OwnScaleServers, TheDs782TakesAPriceAsPaddedHundredths)
{
    setScaleServers(OwnScaleServers());
    EmulatedScale scale(ScaleProtocol::DigiLine, 1);
    PortMap map;
    map.map(3, scale.dev.devicePath());
    {
        // The object is reused after a refused price, and the weight read next must still succeed.
        TDigiDS782 ds(3);
        EXPECT_TRUE(ds.SetPrice(1234));
        scale.state->refusePrice = true;
        EXPECT_FALSE(ds.SetPrice(7));
        scale.state->refusePrice = false;
        EXPECT_NEAR(ds.GetWeight(), 1.0, 1e-9);
    }
    // 1234 goes out as 01234 and 7 as 00007, both between 0x02 and 0x03; the final 0x05 is the
    // enquiry of GetWeight. The refused price appears once, so it is not sent again.
    EXPECT_EQ(scale.dev.received(), std::string("\x02P01234\x03\x02P00007\x03\x05"));
    map.map(8, "/nonexistent/tarvik-scale");
    EXPECT_FALSE(TDigiDS782(8).SetPrice(100));
}

TEST(OwnScaleServers, FramesThatAreNotWholeOrDoNotCheckAreRefused)
{
    // Wraps a body as 0x01 0x02, body, check byte, 0x03 0x04; the 10-byte body of the good frame
    // makes 15 bytes.
    auto cas = [](const QByteArray& body, char bcc) { return QByteArray("\x01\x02", 2) + body + bcc + "\x03\x04"; };
    // The check byte is the XOR of the body alone, without the framing bytes.
    auto check = [](const QByteArray& body) {
        char x = 0;
        for (const char c : body)
            x = static_cast<char>(x ^ c);
        return x;
    };
    const QByteArray good = "S-01.250kg";
    // The acknowledgement byte and stray text before the frame must be skipped.
    const auto frame = ParseCasWeightFrame("\x06junk" + cas(good, check(good)));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->stable);
    EXPECT_DOUBLE_EQ(frame->kilograms, -1.25);
    // The first frame has one bit of its check byte flipped and the last lacks its final byte. The
    // others carry a correct check, so they must fail on unit, status letter or number. Exponents
    // and "inf" are listed because general number parsing would accept them, and "S -1.25kg" has
    // its sign among the digits and not in the sign place.
    for (const QByteArray& bad : {cas(good, static_cast<char>(check(good) ^ 1)), cas("S 01.250lb", check("S 01.250lb")),
                                  cas("X 01.250kg", check("X 01.250kg")), cas("S 0x.2y0kg", check("S 0x.2y0kg")),
                                  cas("S 1.0e99kg", check("S 1.0e99kg")), cas("S   infkg", check("S   infkg")),
                                  cas("S -1.25kg", check("S -1.25kg")), cas(good, check(good)).left(14)})
        EXPECT_FALSE(ParseCasWeightFrame(bad)) << bad.toHex(' ').toStdString();

    // Text before the status is skipped. The parser hands the status on without judging it and
    // keeps the weight as text, with sign and leading zeros.
    const auto line = ParseDigiWeightLine("noiseUS,GS,-012.500kg\r\n");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->status, "US");
    EXPECT_EQ(line->weight, QStringLiteral("-012.500"));
    // Each line departs from the format in one place, such as a missing line end, another unit, a
    // wrong separator, an unknown or absent status, or a number with a foreign character or second
    // sign.
    for (const char* bad : {"ST,NT,+001.250kg", "ST,NT,+001.250lb\r\n", "ST;NT,+001.250kg\r\n", "XX,NT,+001.250kg\r\n",
                            "ST,NT,*001.250kg\r\n", "ST,NT,+0a1.250kg\r\n", "NT,+001.250kg\r\n", "ST,NT,+1.0e300kg\r\n",
                            "ST,NT,+    infkg\r\n", "ST,NT,+-01.250kg\r\n"})
        EXPECT_FALSE(ParseDigiWeightLine(bad)) << bad;
}
