/*
 * Checks the parsers of the replies from weighing scales and from the scanner-scale, and the
 * builders of the price frames sent to them. Good replies must give the exact weight, while noise,
 * cut and over-long ones must give none. The stream parser is also fed in pieces, as a serial port
 * delivers data. At the end the seeds of the fuzz targets, with cuts and changed bytes, go through
 * every parser at once.
 */
#include "tarvik/devices/scales/scale_frames.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tarvik::devices::scales;

namespace {
Answer ans(const QByteArray& b) { return answerOf(b); }
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
} // namespace

TEST(ScaleFrames, WeightsOfEveryModel)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture. Each one hides how its
        // model is read: some parse a reply directly, others first collect a frame from the
        // stream.
        double (*parse)(const QByteArray&);
        QByteArray reply;
        double weight;
    };
    // Several models send the lowest digit first: VTA-60 bytes 3 4 5 6 7 read as 76.543, and the
    // sixth byte does not enter the weight. MK-TB21 holds a binary number, E8 03 being 1000 grams.
    // "No weight" is not one value for all: most give -100, Magellan and CAS ER without its S give
    // -1, and a CAS ER reply that is too short gives 0. Zero bytes are appended apart, because a
    // string literal converted to QByteArray ends at the first one.
    const Case cases[] = {
        {"VTA-60", [](const QByteArray& b) { return VtaWeight(answerOf(b)); }, hex("030405060708"), 76.543},
        {"VTA-60 short", [](const QByteArray& b) { return VtaWeight(answerOf(b)); }, hex("0304050607"), -100},
        {"ICS_NT", [](const QByteArray& b) { return IcsNtWeight(answerOf(b)); }, "123456", 54.321},
        {"ICS_NT garbage", [](const QByteArray& b) { return IcsNtWeight(answerOf(b)); }, "12x4y6", -100},
        {"MK-TB21", [](const QByteArray& b) { return MkTb21Weight(answerOf(b)); }, hex("8000E80300"), 1.0},
        {"MK-TB21 no bit 7", [](const QByteArray& b) { return MkTb21Weight(answerOf(b)); }, hex("0000E80300"), -100},
        {"Gercules 00", [](const QByteArray& b) { QByteArray f; GerculesCollect(f, b); return GerculesWeight(f); },
         QByteArray("<x001234") + '\x00' + ">", 12.34},
        {"Gercules 08", [](const QByteArray& b) { QByteArray f; GerculesCollect(f, b); return GerculesWeight(f); },
         QByteArray("<x001234\x08>"), -100},
        {"Gercules restart", [](const QByteArray& b) { QByteArray f; GerculesCollect(f, b); return GerculesWeight(f); },
         QByteArray("<zz<x001234") + '\x00' + ">tail", 12.34},
        {"BH-60", [](const QByteArray& b) { QByteArray f; Bh60Collect(f, b); return Bh60Weight(f); },
         QByteArray("junk<x012345\x06\r"), 123.45},
        {"BH-60 no bit 2", [](const QByteArray& b) { QByteArray f; Bh60Collect(f, b); return Bh60Weight(f); },
         QByteArray("<x012345\x02\r"), -100},
        {"BDU150C", [](const QByteArray& b) { QByteArray r; Bdu150cCollect(r, answerOf(b)); return Bdu150cWeight(r); },
         QByteArray("ST,") + QByteArray(1, '\0') + QByteArray("002.500kg  \r "), 2.5},
        {"CAS ER", [](const QByteArray& b) { return CasErWeight(answerOf(b), 0); }, "  S 012.345kg", 12.345},
        {"CAS ER no S", [](const QByteArray& b) { return CasErWeight(answerOf(b), 0); }, "XT GX 12.345kg", -1},
        {"CAS ER short", [](const QByteArray& b) { return CasErWeight(answerOf(b), 0); }, "S1.5", 0},
        {"JADEVER", [](const QByteArray& b) { return JadeverWeight(b); }, "05210000000000000", 1.25},
        {"Magellan", [](const QByteArray& b) { return MagellanWeight(b); }, "S144x125\r\r", -1},
        {"Magellan weight", [](const QByteArray& b) { return MagellanWeight(b); }, "S14401250\r", 1.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.parse(c.reply), c.weight, 1e-9) << c.name;
}

TEST(ScaleFrames, Ds788NeedsTenBytes)
{
    // Nine bytes: the last digit is still to come, so there is no result yet, rather than 12.34.
    EXPECT_FALSE(Ds788Weight(ans("ST,012.34")).has_value());
    // Must be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(Ds788Weight(ans("ST,012.345")).has_value());
    EXPECT_NEAR(*Ds788Weight(ans("ST,012.345")), 12.345, 1e-9);
}

// Each parser is reduced to one question, whether it took the reply as a weight, since they report
// a refusal differently: by NoWeight, an empty optional or a negative number.
TEST(ScaleFrames, GarbageNoiseLettersCutAndOverLongRepliesAreNoWeight)
{
    const auto vta = [](const QByteArray& b) { return VtaWeight(answerOf(b)) != NoWeight; };
    const auto ds788 = [](const QByteArray& b) { return Ds788Weight(answerOf(b)).has_value(); };
    const auto magellan = [](const QByteArray& b) { return MagellanWeight(b) >= 0; };
    const auto icsnt = [](const QByteArray& b) { return IcsNtWeight(answerOf(b)) != NoWeight; };
    const auto bdu150c = [](const QByteArray& b) {
        QByteArray r;
        Bdu150cCollect(r, answerOf(b));
        return Bdu150cWeight(r) != NoWeight;
    };
    struct Case {
        const char* name;
        bool (*accepted)(const QByteArray&);
        QByteArray reply;
    };
    // The exponent, sign and infinity cases are texts that a general number conversion would
    // accept. ICS_NT is read backwards, so "5e21" becomes 12e5 and "51-" becomes -15; plain digits
    // have to be demanded. The frame with noise gives its length of 12, because it starts with a
    // zero byte.
    const Case cases[] = {
        {"VTA-60 garbage", vta, hex("3f2a0506ff08")},
        {"VTA-60 characters instead of digit values", vta, "345678"},
        {"VTA-60 cut", vta, hex("0304")},
        {"VTA-60 over-long", vta, hex("030405060708030405060708")},
        {"DS-788 noise before the frame", ds788, QByteArray("\x00\x13ST,012.345", 12)},
        {"DS-788 letters", ds788, "ST,0A2.3B5"},
        {"DS-788 no decimal point", ds788, "ST,0123456"},
        {"DS-788 cut", ds788, "ST,012."},
        {"DS-788 over-long", ds788, "ST,012.345" + QByteArray(40, 'x')},
        {"Magellan letters", magellan, "S144JUNK5\r"},
        {"Magellan signed", magellan, "S144-1250\r"},
        {"Magellan cut", magellan, "S14401"},
        {"Magellan over-long", magellan, "S144012500\r"},
        {"ICS_NT exponent", icsnt, " 5e21x"},
        {"ICS_NT signed", icsnt, "  51-x"},
        {"ICS_NT letters", icsnt, "321nix"},
        {"BDU150C exponent", bdu150c, "ST,1e9    kg  \r "},
        {"BDU150C infinity", bdu150c, "ST,    infkg  \r "},
        {"BDU150C letters", bdu150c, "ST,0A2.500kg  \r "},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.accepted(c.reply)) << c.name;
    // The frames themselves still read.
    EXPECT_TRUE(vta(hex("030405060708")));
    // A blank in place of a leading zero is fine, and so is the unit with the line end after the
    // ten bytes.
    EXPECT_TRUE(ds788("ST, 12.345kg\r\n"));
    EXPECT_TRUE(magellan("S14401250\r"));
    EXPECT_TRUE(icsnt("123456"));
    // Read backwards, the blank stands before the highest digit, giving 1.123.
    EXPECT_TRUE(icsnt("3211 x"));
    EXPECT_TRUE(bdu150c(QByteArray("ST,") + QByteArray(1, '\0') + QByteArray("002.500kg  \r ")));

    // The scanner-scale's stream gives no barcode of garbage, cut or over-long frames.
    for (const QByteArray& frame :
         {QByteArray("S08AJUNKJUNKJUNK\r"), QByteArray("S08A48261097530\r"), QByteArray("S08A4826109753021\r")}) {
        // A new stream for each frame, so bytes left from one cannot join the next. Where a
        // barcode has twelve digits, these carry letters, eleven digits and thirteen.
        MagellanStream stream;
        // A refused frame comes back as an event with the barcode empty and the refused part
        // filled.
        for (const MagellanStream::Event& e : stream.feed(frame))
            EXPECT_TRUE(e.barcode.isEmpty() && !e.refused.isEmpty()) << frame.toStdString();
    }
}

// The scale sends twelve digits and the thirteenth is computed. Digits in even places count three
// times, and the check digit fills the sum up to a multiple of ten: for 400638133393 the sum is 20
// + 3 * 23 = 89, so the digit is 1.
TEST(ScaleFrames, LabelBarcodesGetTheirEan13CheckDigit)
{
    const struct {
        const char* twelve;
        const char* full;
    } cases[] = {
        {"400638133393", "4006381333931"},
        {"590123412345", "5901234123457"},
        {"200000100502", "2000001005026"},
        {"482610975302", "4826109753021"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithEan13Check(c.twelve), QByteArray(c.full)) << c.twelve;
}

TEST(ScaleFrames, PriceFrames)
{
    // After the three leading bytes the price goes in hundredths, lowest digit first and filled
    // with zeros to six: 1234 gives 4 3 2 1 0 0. VTA takes digit values, ICS_NT the same digits as
    // characters.
    EXPECT_EQ(VtaPriceFrame(12.34), hex("000002040302010000"));
    EXPECT_EQ(IcsNtPriceFrame(12.34), QByteArray("\x00\x00\x02", 3) + "432100");
    // JADEVER is given the price already in hundredths and has five digits, not six.
    EXPECT_EQ(JadeverPriceFrame(1234), QByteArray("\x00\x00\x02", 3) + "43210");
    // Seven digits: only the first six characters go.
    EXPECT_EQ(VtaPriceFrame(12345.67), hex("000002060504030201"));
}

// One stream object is used throughout, because it keeps the unfinished part of a frame between
// calls.
TEST(ScaleFrames, MagellanStreamGivesBarcodesAndWeights)
{
    MagellanStream s;
    auto events = s.feed("S08A482610975302\r");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].isWeight);
    EXPECT_EQ(events[0].barcode, QByteArray("4826109753021"));
    // Half a weight frame gives no event; the rest in the next call completes 01250, that is
    // 1.250.
    events = s.feed("S144012");
    EXPECT_TRUE(events.empty());
    events = s.feed("50\r");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].isWeight);
    EXPECT_NEAR(events[0].weight, 1.25, 1e-9);
    // A complete frame of another kind is taken from the stream without an event.
    EXPECT_TRUE(s.feed("S2junk\r").empty());
}

// Apart from the count of accepted seeds nothing is compared: the test passes if no parser crashes
// on any of the input.
TEST(ScaleFrames, CorpusAndMutationsNeverCrash)
{
    // The seeds of the fuzz target of every parser and of the one of them all.
    const QDir fuzz(tarvik::test::sourcePath(QStringLiteral("tarvik/devices/scales/fuzz")));
    QStringList files;
    for (const QString& target : fuzz.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The shared folder "corpus" holds its seeds directly, while each fuzz target keeps them
        // in a corpus folder of its own.
        const QDir corpus(
            fuzz.filePath(target == QLatin1String("corpus") ? target : target + QStringLiteral("/corpus")));
        for (const QString& name : corpus.entryList(QDir::Files))
            files << corpus.filePath(name);
    }
    // Guards against a wrong path: with no files the loops below would do nothing and prove
    // nothing.
    ASSERT_GT(files.size(), 40);
    int accepted = 0;
    for (const QString& name : files) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray seed = f.readAll();
        // A seed counts once, however many of the parsers accept it.
        accepted += ParseEveryFrame(seed) > 0 ? 1 : 0;
        // Every shorter beginning of the seed, from no bytes at all to one byte short, as when a
        // reply breaks off.
        for (int cut = 0; cut < seed.size(); ++cut)
            ParseEveryFrame(seed.left(cut));
        for (int i = 0; i < seed.size(); ++i) {
            // A fresh copy each time, so exactly one byte differs from the seed. With all its bits
            // flipped, 'S' (hex 53) becomes hex AC, which is no longer ASCII.
            QByteArray m = seed;
            m[i] = static_cast<char>(m[i] ^ 0xFF);
            ParseEveryFrame(m);
        }
        ParseEveryFrame(seed.repeated(200)); // over-long
    }
    // Without this the test would also pass with parsers that refuse everything.
    EXPECT_GT(accepted, 15); // the seeds hold real readings
}
