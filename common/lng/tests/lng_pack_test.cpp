/*
 * Compares packs byte for byte, reads them back, and feeds the reader packs that are unsafe, cut
 * or altered. Bad packs are made either by hand or by changing bytes at known offsets of a good
 * one, so these tests depend on the exact layout of the container. Files live in a temporary
 * folder that goes away with each test.
 */
#include "common/lng/lng_pack.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// ASSERT_TRUE needs a function returning void and leaves only this helper; the test that called it
// runs on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A missing file and an empty one give the same result, so a test of an empty file must check its
// existence too.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 18 bytes in UTF-8: five Cyrillic letters of two bytes each, seven for the tags and one newline.
const QByteArray bContent = QByteArray("<b>текст</b>\n");

} // namespace

TEST(LngPack, PackOfTwoFilesHasTheExactBytesAndUnpacksToThem)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir().mkpath(tmp.filePath(QStringLiteral("src"))));
    const QString a = tmp.filePath(QStringLiteral("src/a.xml"));
    const QString b = tmp.filePath(QStringLiteral("src/b.xml"));
    writeFile(a, QByteArray());
    writeFile(b, bContent);
    const QString pack = tmp.filePath(QStringLiteral("uk.lng"));
    PackLngFiles({a, b}, pack);

    // The compressed parts are what zlib writes at level 9. Another deflate implementation may
    // produce different, equally valid bytes and would fail this comparison.
    const QByteArray expected = QByteArray::fromHex("02000000" // two entries
                                                    "05000000"
                                                    "612e786d6c"
                                                    "00000000"         // a.xml, 0 bytes
                                                    "78da030000000001" // zlib stream of nothing at maximum compression
                                                    "05000000"
                                                    "622e786d6c"
                                                    "12000000" // b.xml, 18 bytes
                                                    "78dab349b2bbd87461eb855d171b2f36d9e827d97101005cff08f9");
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(QString::fromLatin1(readFile(pack).toHex()), QString::fromLatin1(expected.toHex()));

    const QString out = tmp.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The old file is longer than the 18 new bytes, so a leftover tail would show up in the
    // comparison below.
    writeFile(out + QStringLiteral("/b.xml"), "old contents that are longer");
    UnpackLngFile(pack, out);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/a.xml")));
    EXPECT_EQ(readFile(out + QStringLiteral("/a.xml")), QByteArray());
    EXPECT_EQ(readFile(out + QStringLiteral("/b.xml")), bContent);
}

TEST(LngPack, EmptyListWritesNoFileAndNamesKeepTheirCodePage)
{
    QTemporaryDir tmp;
    PackLngFiles({}, tmp.filePath(QStringLiteral("none.lng")));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("none.lng"))));

    const QByteArray pack = BuildLngPack({{QStringLiteral("мова.xml"), QByteArray("x")}});
    // Skips the count, then takes four bytes of name length (8) and the eight bytes of the name.
    EXPECT_EQ(pack.mid(4, 12).toHex(), QByteArray("08000000eceee2e02e786d6c"));
    const auto entries = ReadLngPack(pack);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("мова.xml"));
    // This letter is neither ASCII nor in the code page.
    EXPECT_THROW(BuildLngPack({{QStringLiteral("名.xml"), QByteArray()}}), LngPackError);
}

TEST(LngPack, NamesAtTheTopOfTheCyrillicRangeKeepTheirBytes)
{
    struct Case {
        const char* name;
        char byte;  // the letter in the pack's code page
    };
    // The first two are computed: U+044F minus 0x0410 plus 0xC0 is 0xFF. The other six come from
    // the table.
    const Case cases[] = {{"я", '\xff'}, {"Я", '\xdf'}, {"ґ", '\xb4'}, {"Ґ", '\xa5'}, {"ў", '\xa2'}, {"ї", '\xbf'},
                          {"є", '\xba'}, {"ё", '\xb8'}};
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name) + QStringLiteral(".xml");
        const QByteArray pack = BuildLngPack({{name, QByteArray("x")}});
        // The name starts at offset 8, after the count and the name length.
        EXPECT_EQ(pack.at(8), c.byte) << c.name;
        const auto entries = ReadLngPack(pack);
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].name, name) << c.name;
    }
}

TEST(LngPack, UnsafeEntryNamesAreRefusedAndNothingIsWritten)
{
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // A good first entry followed by a bad one: the good one must not be written either.
    auto rawPack = [](const QByteArray& badName) {
        // The second entry is put together by hand because BuildLngPack would refuse its name. The
        // count says 2, and mid(4) drops the count of the one-entry pack that supplies the good
        // entry.
        QByteArray p = QByteArray::fromHex("02000000");
        p += BuildLngPack({{QStringLiteral("good.xml"), QByteArray("g")}}).mid(4);
        // One length byte and three zeros form the 32-bit length, which holds for names under 256
        // bytes. A size of 0 follows.
        p += char(badName.size()) + QByteArray(3, '\0') + badName + QByteArray::fromHex("00000000");
        p += QByteArray::fromHex("78da030000000001");
        return p;
    };
    for (const char* bad : {"../x", "/tmp/x", "sub/x", "..", "a\\b", ""}) {
        const QString pack = tmp.filePath(QStringLiteral("bad.lng"));
        writeFile(pack, rawPack(QByteArray(bad)));
        try {
            UnpackLngFile(pack, out);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const LngPackError& e) {
            // The text is checked as well, since a badly assembled pack would raise the same type
            // for another reason.
            EXPECT_NE(std::string(e.what()).find("refused entry name"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << bad;
        // Where "../x" would land when joined to the out folder.
        EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("x"))));
    }
    EXPECT_THROW(BuildLngPack({{QStringLiteral("../x"), QByteArray()}}), LngPackError);
}

TEST(LngPack, DamagedPacksRaise)
{
    const QByteArray good = BuildLngPack({{QStringLiteral("a.xml"), bContent}});
    EXPECT_EQ(ReadLngPack(good).at(0).data, bContent);
    // The name takes offsets 8 to 12, the size 13 to 16, and the stream starts at 17. The cuts
    // thus fall in the count, before the name, in the size, in the stream and just before its last
    // byte.
    for (qsizetype cut : {2, 8, 14, 20, static_cast<int>(good.size()) - 1})
        EXPECT_THROW(ReadLngPack(good.left(cut)), LngPackError) << cut;
    QByteArray wrongSize = good;
    // 0x11 is 17, so the 18th byte lands in the reader's spare byte and the entry is refused.
    wrongSize[4 + 4 + 5] = 0x11; // one byte less than the stream holds
    EXPECT_THROW(ReadLngPack(wrongSize), LngPackError);
    QByteArray longer = good;
    // 0x13 is 19, but the stream ends after 18 bytes.
    longer[4 + 4 + 5] = 0x13;
    EXPECT_THROW(ReadLngPack(longer), LngPackError);
    QByteArray corrupt = good;
    // The fourth byte of the stream, past its two-byte header and so within the compressed data.
    corrupt[20] = static_cast<char>(corrupt[20] ^ 0x5A);
    EXPECT_THROW(ReadLngPack(corrupt), LngPackError);
    // Reads as a count of -1.
    EXPECT_THROW(ReadLngPack(QByteArray::fromHex("ffffffff")), LngPackError);
}

TEST(LngPack, MutatedPacksNeverGetPastTheChecks)
{
    const QByteArray good = BuildLngPack({{QStringLiteral("a.xml"), bContent}, {QStringLiteral("b.xml"), "x"}});
    // A fixed seed makes each run use the same 2000 packs, so a failure can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 2000; ++round) {
        QByteArray m = good;
        for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
            m[static_cast<qsizetype>(next() % static_cast<std::uint32_t>(m.size()))] = static_cast<char>(next() >> 16);
        // Both outcomes are accepted, a pack that still reads and an LngPackError. Any other
        // exception fails the test.
        try {
            for (const LngEntry& e : ReadLngPack(m))
                EXPECT_FALSE(e.name.contains(QLatin1Char('/')) || e.name == QLatin1String(".."));
        } catch (const LngPackError&) {
        }
    }
}
