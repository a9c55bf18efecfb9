#include "tarvik/core/component_stream.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/stored_color.h"

#include <gtest/gtest.h>

using namespace tarvik;

TEST(FontWrapper, ReadsTheStreamOlderDataHolds)
{
    // TFontWrapper with WFont Charset RUSSIAN_CHARSET, Color clRed, Height -11, Name Tahoma,
    // Style [fsBold, fsItalic], byte by byte.
    QByteArray blob("TPF0");
    blob += "\x0cTFontWrapper";
    blob += '\0';
    blob += "\x0dWFont.Charset\x07\x0fRUSSIAN_CHARSET";
    blob += "\x0bWFont.Color\x07\x05"
            "clRed";
    blob += "\x0cWFont.Height\x02\xf5";
    blob += "\x0aWFont.Name\x06\x06Tahoma";
    blob += "\x0bWFont.Style\x0b\x06"
            "fsBold\x08"
            "fsItalic";
    blob += '\0';
    blob += '\0';
    blob += '\0';
    QFont font;
    QColor color;
    LoadFontFromBlob(font, blob, &color);
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(color, QColor(255, 0, 0));
}

TEST(FontWrapper, RoundTripAndRefusals)
{
    TFontWrapper w;
    w.WFont = QFont(QStringLiteral("DejaVu Sans"), 14);
    w.WFont.setUnderline(true);
    w.WFont.setStrikeOut(true);
    w.Color = QColor(0x12, 0x34, 0x56);
    const TFontWrapper back = TFontWrapper::fromBlob(w.toBlob());
    EXPECT_EQ(back.WFont.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(back.WFont.pointSize(), 14);
    EXPECT_EQ(FontStylesOf(back.WFont), (TFontStyles{false, false, true, true}));
    EXPECT_EQ(back.Color, w.Color);
    EXPECT_EQ(TStreamValue::Type::Int, ReadComponentStream(w.toBlob()).property("WFont.Height")->type);
    EXPECT_EQ(ReadComponentStream(w.toBlob()).property("wfont.height")->integer, -19);

    TStreamedComponent other;
    other.className = "TPanel";
    QFont f;
    EXPECT_THROW(LoadFontFromBlob(f, WriteComponentStream(other)), ComponentStreamError);
    EXPECT_THROW(LoadFontFromBlob(f, QByteArray("TPF0\x0c"
                                                "TFontWr")),
                 ComponentStreamError);
    EXPECT_THROW(LoadFontFromBlob(f, QByteArray("garbage")), ComponentStreamError);
    EXPECT_THROW(ReadComponentStream(QByteArray("TPF0\x01X\x00\x01P\x01", 10) + QByteArray(200, '\x01')),
                 ComponentStreamError);
}

TEST(FontWrapper, StyleBits)
{
    EXPECT_EQ(IntToFontStyles(0), (TFontStyles{}));
    EXPECT_EQ(IntToFontStyles(5), (TFontStyles{true, false, true, false}));
    EXPECT_EQ(IntToFontStyles(16), (TFontStyles{true, true, true, true}));
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(FontStylesToInt(IntToFontStyles(v)), v);
}

TEST(FontWrapper, MutatedStreamsRaiseOnlyTheirOwnError)
{
    TFontWrapper w;
    w.WFont = QFont(QStringLiteral("Tahoma"), 9);
    const QByteArray good = w.toBlob();
    std::uint32_t seed = 777;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 2000; ++round) {
        QByteArray m = good;
        for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
            m[static_cast<qsizetype>(next() % static_cast<std::uint32_t>(m.size()))] = static_cast<char>(next() >> 16);
        if (next() % 3 == 0)
            m.truncate(static_cast<qsizetype>(next() % static_cast<std::uint32_t>(m.size())));
        try {
            TFontWrapper::fromBlob(m);
        } catch (const ComponentStreamError&) {
        }
    }
}

// A stored colour keeps red in its low byte and blue in its third, both ways.
TEST(StoredColor, RedIsTheLowByteAndBlueTheThird)
{
    struct Case {
        qint64 stored;
        QColor shown;
    };
    for (const Case& c : {Case{0x0000FF, QColor(255, 0, 0)}, Case{0xFF0000, QColor(0, 0, 255)},
                          Case{0x00FF00, QColor(0, 255, 0)}, Case{0x123456, QColor(0x56, 0x34, 0x12)},
                          Case{0xFF123456, QColor(0x56, 0x34, 0x12)}}) {
        EXPECT_EQ(tarvik::ColorFromTColor(c.stored), c.shown) << std::hex << c.stored;
        EXPECT_EQ(tarvik::TColorFromColor(c.shown), c.stored & 0xFFFFFF) << std::hex << c.stored;
    }
}
