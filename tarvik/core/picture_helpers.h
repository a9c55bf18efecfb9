#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <stdexcept>

class QPainter;

namespace tarvik {

enum class TPictureKind { Unknown, GIF, Bitmap, PNG, JPEG };

// The kind of picture a blob holds, from its first bytes.
TPictureKind GetPictureKind(const QByteArray& data);

// The picture of a blob: empty for no bytes. Each of the four kinds is read by its own
// loader, and a blob that claims a kind but does not decode raises PictureError. A blob of
// unknown kind is tried as a streamed image component of older data (its picture taken
// from a binary property); failing that the picture stays empty.
QImage LoadPictureFromStream(const QByteArray& data);

// The picture kept inside a streamed image component; empty when there is none.
QImage PictureFromComponentStream(const QByteArray& data);

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new JPEG picture from the program's resource of that name (":/images/NAME.jpg"); the
// start-up splash uses "splash". A missing or unreadable resource raises PictureError.
std::unique_ptr<QImage> LoadJPEGResource(const QString& resourceName);

// Draws the whole image stretched into the box.
void DrawBitmapStretched(QPainter& painter, int left, int top, int width, int height, const QImage& image);

// The box an image of w × h takes on a page of pw × ph: fitted keeping proportions, then
// scaled by percent, at the page's top-left corner.
QRect FitPictureToPage(int w, int h, int pw, int ph, int percent);

} // namespace tarvik
