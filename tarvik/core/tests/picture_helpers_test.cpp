#include "tarvik/core/component_stream.h"
#include "tarvik/core/picture_helpers.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

QByteArray encoded(const char* format, QSize size = {7, 5})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 60));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return buffer.data();
}

// A GIF of w × h pixels in one colour (Qt writes no GIF, so the bytes are put together here).
QByteArray gif(const char* version, quint16 w, quint16 h)
{
    QByteArray g(version);
    g += char(w & 0xFF);
    g += char(w >> 8);
    g += char(h & 0xFF);
    g += char(h >> 8);
    g += QByteArray::fromHex("800000"
                             "ff0000"
                             "000000");     // global table of two colours
    g += QByteArray::fromHex("2c00000000"); // image at 0,0
    g += char(w & 0xFF);
    g += char(w >> 8);
    g += char(h & 0xFF);
    g += char(h >> 8);
    // One pixel per code: clear, then index 0 repeated, then end; 3-bit codes.
    g += QByteArray::fromHex("00");
    g += char(2); // LZW minimum code size
    QByteArray codes;
    unsigned bits = 0;
    int nbits = 0;
    auto put = [&](unsigned code) {
        bits |= code << nbits;
        nbits += 3;
        while (nbits >= 8) {
            codes += char(bits & 0xFF);
            bits >>= 8;
            nbits -= 8;
        }
    };
    for (int i = 0; i < w * h; ++i) {
        put(4); // clear before each pixel keeps the code size at 3 bits
        put(0);
    }
    put(5);
    if (nbits > 0)
        codes += char(bits & 0xFF);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        g += char(block.size());
        g += block;
    }
    g += char(0);
    g += ';';
    return g;
}

} // namespace

TEST(Pictures, KindComesFromTheFirstBytes)
{
    struct Case {
        QByteArray bytes;
        TPictureKind kind;
    };
    const Case cases[] = {
        {QByteArray("GIF87a..."), TPictureKind::GIF},
        {QByteArray("GIF89a"), TPictureKind::GIF},
        {QByteArray("GIF8"), TPictureKind::GIF},
        {QByteArray("GIF7"), TPictureKind::Unknown},
        {QByteArray::fromHex("424d00"), TPictureKind::Bitmap},
        {QByteArray::fromHex("89504e470d0a"), TPictureKind::PNG},
        {QByteArray::fromHex("ffd8ffe0"), TPictureKind::JPEG},
        {QByteArray::fromHex("ffd9"), TPictureKind::Unknown},
        {QByteArray(), TPictureKind::Unknown},
        {QByteArray("TPF0"), TPictureKind::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPictureKind(c.bytes), c.kind) << c.bytes.toHex().constData();
}

TEST(Pictures, EachKindLoadsAndEmptyGivesNothing)
{
    for (const char* format : {"png", "jpeg", "bmp"}) {
        const QImage image = LoadPictureFromStream(encoded(format));
        EXPECT_EQ(image.size(), QSize(7, 5)) << format;
    }
    EXPECT_EQ(LoadPictureFromStream(gif("GIF89a", 3, 2)).size(), QSize(3, 2));
    EXPECT_EQ(LoadPictureFromStream(gif("GIF87a", 11, 4)).size(), QSize(11, 4));
    EXPECT_TRUE(LoadPictureFromStream(QByteArray()).isNull());
    EXPECT_TRUE(LoadPictureFromStream(QByteArray("not a picture")).isNull());
    // A damaged picture of a known kind is an error, not an empty picture.
    EXPECT_THROW(LoadPictureFromStream(encoded("png").left(40)), PictureError);
}

TEST(Pictures, OlderDataKeepsThePictureInAStreamedComponent)
{
    TStreamedComponent editor;
    editor.className = "TcxImage";
    editor.name = "Image1";
    const QByteArray png = encoded("png", {4, 9});
    // The graphic's class name as a short string, then its data.
    editor.properties = {{"Properties.Stretch", TStreamValue::ofIdent(QStringLiteral("True"))},
                         {"Picture.Data", TStreamValue::ofBinary(QByteArray("\x0aTPngImage", 11) + png)}};
    EXPECT_EQ(LoadPictureFromStream(WriteComponentStream(editor)).size(), QSize(4, 9));
    editor.properties.pop_back();
    EXPECT_TRUE(LoadPictureFromStream(WriteComponentStream(editor)).isNull());
}

TEST(Pictures, PrintedSizeKeepsProportionsAndScales)
{
    EXPECT_EQ(FitPictureToPage(100, 50, 1000, 1000, 100), QRect(0, 0, 1000, 500));
    EXPECT_EQ(FitPictureToPage(50, 100, 1000, 1000, 100), QRect(0, 0, 500, 1000));
    EXPECT_EQ(FitPictureToPage(50, 100, 1000, 1000, 50), QRect(0, 0, 250, 500));
    EXPECT_EQ(FitPictureToPage(3, 7, 100, 100, 100), QRect(0, 0, 42, 100));
    EXPECT_TRUE(FitPictureToPage(0, 7, 100, 100, 100).isNull());

    QImage page(20, 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    {
        QPainter painter(&page);
        DrawBitmapStretched(painter, 5, 2, 10, 6, dot);
    }
    EXPECT_EQ(page.pixelColor(5, 2), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(14, 7), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(15, 8), QColor(Qt::white));
}
