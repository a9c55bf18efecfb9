/*
 * Turns stored picture bytes into a QImage and works out where a picture goes on a page. The first
 * bytes choose the decoder; bytes of no known kind are parsed as a component stream, and a picture
 * found inside goes back through LoadPictureFromStream. That second pass cannot loop, because only
 * bytes of a known kind are handed back.
 */
#include "tarvik/core/picture_helpers.h"

#include <QFile>

#include "tarvik/core/component_stream.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace tarvik {

// Data shorter than a signature, or empty, fails its startsWith test and ends as Unknown.
TPictureKind GetPictureKind(const QByteArray& data)
{
    if (data.startsWith("GIF8"))
        return TPictureKind::GIF;
    if (data.startsWith("\x42\x4D"))
        return TPictureKind::Bitmap;
    if (data.startsWith("\x89\x50\x4E\x47"))
        return TPictureKind::PNG;
    if (data.startsWith("\xFF\xD8"))
        return TPictureKind::JPEG;
    return TPictureKind::Unknown;
}

namespace {

QImage decode(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(std::string("cannot read the ") + format +
                           " picture: " + reader.errorString().toStdString());
    return image;
}

} // namespace

QImage LoadPictureFromStream(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    switch (GetPictureKind(data)) {
    case TPictureKind::GIF:
        return decode(data, "gif");
    case TPictureKind::Bitmap:
        return decode(data, "bmp");
    case TPictureKind::PNG:
        return decode(data, "png");
    case TPictureKind::JPEG:
        return decode(data, "jpeg");
    case TPictureKind::Unknown:
        break;
    }
    return PictureFromComponentStream(data);
}

QImage PictureFromComponentStream(const QByteArray& data)
{
    // Older data kept pictures inside a streamed image component: the picture is the
    // first binary property that holds a picture of a known kind.
    try {
        // Whatever is thrown from here on, by the parsing or by decoding a picture found inside,
        // ends in the catch below and gives an empty image, not a PictureError.
        const TStreamedComponent component = ReadComponentStream(data);
        for (const TStreamedProperty& p : component.properties) {
            if (p.value.type != TStreamValue::Type::Binary)
                continue;
            const QByteArray& bytes = p.value.binary;
            // A picture property carries the graphic's class name (a short string) before its data.
            const qsizetype nameLength = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
            // The bytes are tried as they stand first, then without the name. With a first byte of
            // 7 and "TBitmap" after it, the second candidate starts at offset 8. A length beyond
            // the data gives an empty candidate, which matches no kind.
            for (const QByteArray& candidate : {bytes, bytes.mid(1 + nameLength)}) {
                if (GetPictureKind(candidate) != TPictureKind::Unknown)
                    return LoadPictureFromStream(candidate);
            }
        }
    } catch (const std::exception&) {
    }
    return {};
}

void DrawBitmapStretched(QPainter& painter, int left, int top, int width, int height, const QImage& image)
{
    painter.drawImage(QRect(left, top, width, height), image, image.rect());
}

QRect FitPictureToPage(int w, int h, int pw, int ph, int percent)
{
    // Both divisions below rely on w and h being positive.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return {};
    long long outW;
    long long outH;
    // w / h <= pw / ph, compared without division
    if (static_cast<long long>(w) * ph <= static_cast<long long>(pw) * h) {
        outH = ph;
        outW = static_cast<long long>(w) * ph / h;
    } else {
        // The image is wider in proportion than the page, so the width decides. For 400 × 200 on
        // 1000 × 1000 the box is 1000 × 500, and 50 percent makes it 500 × 250.
        outW = pw;
        outH = static_cast<long long>(h) * pw / w;
    }
    const auto scaled = [percent](long long v) { return static_cast<int>(std::llround(v * percent / 100.0)); };
    return QRect(0, 0, scaled(outW), scaled(outH));
}

std::unique_ptr<QImage> LoadJPEGResource(const QString& resourceName)
{
    QFile resource(QStringLiteral(":/images/") + resourceName + QStringLiteral(".jpg"));
    // A name with a slash counts as not found, which keeps the lookup directly in the images
    // folder.
    if (resourceName.contains(QLatin1Char('/')) || !resource.open(QIODevice::ReadOnly))
        throw PictureError("resource " + resourceName.toStdString() + " not found");
    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(resource.readAll(), "JPG"))
        throw PictureError("resource " + resourceName.toStdString() + " is no JPEG picture");
    return image;
}

} // namespace tarvik
