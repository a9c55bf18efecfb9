/*
 * Draws picture panels and moves images between them, files, a dataset field and a camera. In the
 * field-bound panels a data change decodes the blob by its first bytes, while load and clear set
 * the picture first and then write the field. Resizes and mode changes redraw from the full-size
 * image kept in memory, so repeated scaling loses nothing. The unbound panel keeps its own copy,
 * reports its buttons through a callback, and crops camera frames from a replaceable factory to
 * the photo area.
 */
#include "tarvik/controls/images.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

namespace tarvik {

QByteArray PictureFormatOf(const QByteArray& blob)
{
    if (blob.startsWith("GIF8"))
        return "gif";
    if (blob.startsWith("BM"))
        return "bmp";
    // P is not a hex digit, so the escape ends after 89 and the prefix is four bytes long.
    if (blob.startsWith("\x89PNG"))
        return "png";
    if (blob.startsWith("\xFF\xD8"))
        return "jpg";
    return {};
}

namespace {

QToolButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(hint);
    // Without focus, a click on the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(28, 28);
    return b;
}

// Only the last extension counts and its case is dropped: "Photo.JPEG" gives jpg, and a name
// without a dot gives an empty array.
QByteArray formatOfFile(const QString& path)
{
    QByteArray ext = QFileInfo(path).suffix().toLower().toLatin1();
    if (ext == "jpeg")
        ext = "jpg";
    return ext;
}

QString pictureFilter()
{
    return QStringLiteral("Images (*.bmp *.jpg *.png *.gif);;Bitmaps (*.bmp);;Jpeg (*.jpg);;PNG (*.png);;GIF (*.gif)");
}

VideoFrameSourceFactory& sourceFactory()
{
    // Built on the first call, so a factory can be set even during static initialisation; until
    // one is set it is empty.
    static VideoFrameSourceFactory factory;
    return factory;
}

}  // namespace

// --- TUDBImage ----------------------------------------------------------------------

TUDBImage::TUDBImage(QWidget* parent) : QWidget(parent)
{
    m_img = new QLabel(this);
    m_img->setAlignment(Qt::AlignCenter);
    m_img->setFocusPolicy(Qt::NoFocus);
    m_btnLoad = makeButton(this, QStyle::SP_DialogOpenButton, tr("Load"));
    m_btnSave = makeButton(this, QStyle::SP_DialogSaveButton, tr("Save"));
    m_btnClear = makeButton(this, QStyle::SP_DialogDiscardButton, tr("Clear"));
    connect(m_btnLoad, &QToolButton::clicked, this, &TUDBImage::LoadImg);
    connect(m_btnSave, &QToolButton::clicked, this, &TUDBImage::SaveImg);
    connect(m_btnClear, &QToolButton::clicked, this, &TUDBImage::ClearImg);
    // The field has no update step: only load and clear write the blob.
    m_link.onDataChange = [this] { DataChange(); };
    resize(140, 180);
}

void TUDBImage::SetHideButton(bool on)
{
    m_hideButton = on;
    layoutControls();
}

void TUDBImage::SetStretch(bool on)
{
    m_stretch = on;
    showPicture();
}

void TUDBImage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutControls();
}

// At the initial 140 x 180 the buttons stand at x 10, 48 and 86 and y 142, and the picture gets
// 120 x 122 above them. With the buttons hidden it fills the whole widget. The label's size
// changes here, so the picture must be scaled again afterwards.
void TUDBImage::layoutControls()
{
    for (QToolButton* b : {m_btnLoad, m_btnSave, m_btnClear})
        b->setVisible(!m_hideButton);
    if (m_hideButton) {
        m_img->setGeometry(rect());
    } else {
        int left = 10;
        for (QToolButton* b : {m_btnLoad, m_btnSave, m_btnClear}) {
            b->setGeometry(left, height() - 38, 28, 28);
            left += 38;
        }
        m_img->setGeometry(10, 10, width() - 20, height() - 58);
    }
    showPicture();
}

void TUDBImage::showPicture()
{
    if (m_picture.isNull()) {
        m_img->clear();
        return;
    }
    QPixmap pm = QPixmap::fromImage(m_picture);
    const QSize area = m_img->size();
    // A picture that fits is shown at its own size unless stretching is on; a larger one is always
    // reduced. A proportional 240 x 160 picture in a 120 x 122 label becomes 120 x 80.
    if (m_stretch || pm.width() > area.width() || pm.height() > area.height())
        pm = pm.scaled(area, m_proportional ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_img->setPixmap(pm);
}

void TUDBImage::setPicture(const QImage& img)
{
    m_picture = img;
    showPicture();
}

void TUDBImage::DataChange()
{
    auto f = m_link.field();
    if (!f)
        return;
    // Cleared before the checks below, so a Null field or an unknown blob cannot leave the
    // previous record's picture on screen. With no field at all the picture stays as it was.
    setPicture({});
    if (f->isNull())
        return;
    const QByteArray blob = f->asBytes();
    const QByteArray format = PictureFormatOf(blob);
    if (blob.isEmpty() || format.isEmpty())
        return;
    QImage img;
    img.loadFromData(blob, format.constData());
    setPicture(img);
}

void TUDBImage::LoadImg()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), pictureFilter());
    if (!path.isEmpty())
        LoadImgFromFile(path);
}

// Throws before the panel or the field is touched when the file cannot be decoded. QImageReader is
// used because it can tell the reason for the message.
void TUDBImage::LoadImgFromFile(const QString& path)
{
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull())
        throw std::runtime_error(("cannot read the picture " + path + ": " + reader.errorString()).toStdString());
    setPicture(img);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QByteArray format = formatOfFile(path);
    // The bytes are encoded anew, not copied from the file. An extension Qt cannot write, such as
    // gif without a GIF writer, is stored as PNG; DataChange still reads it, since it goes by the
    // content and not by a file name.
    if (!QImageWriter::supportedImageFormats().contains(format == "jpg" ? QByteArray("jpeg") : format))
        format = "png";
    img.save(&buffer, format.constData());
    if (auto f = m_link.field())
        f->setValue(bytes);
}

void TUDBImage::SaveImg()
{
    auto f = m_link.field();
    if (!f || f->isNull() || m_picture.isNull())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QString(), QString(), pictureFilter());
    if (!path.isEmpty())
        SaveImgToFile(path);
}

bool TUDBImage::SaveImgToFile(const QString& path)
{
    // The same conditions as in SaveImg are checked again because this method can be called
    // without the dialog.
    auto f = m_link.field();
    if (!f || f->isNull() || m_picture.isNull())
        return false;
    return m_picture.save(path);
}

void TUDBImage::ClearImg()
{
    setPicture({});
    if (auto f = m_link.field())
        f->setValue(QVariant());
}

// --- TUDBPhoto ----------------------------------------------------------------------

TUDBPhoto::TUDBPhoto(QWidget* parent) : TUDBImage(parent) {}

QImage TUDBPhoto::NoPhoto()
{
    QImage img(120, 160, QImage::Format_RGB32);
    img.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawEllipse(QRect(35, 30, 50, 56));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse:
    // shoulders under the head, both centred at x 60.
    p.drawChord(QRect(15, 95, 90, 110), 0, 180 * 16);
    return img;
}

void TUDBPhoto::DataChange()
{
    // The base class decodes first, because the test below needs its result. A missing field, a
    // Null and an undecodable blob all end in the placeholder.
    TUDBImage::DataChange();
    auto f = m_link.field();
    m_placeholder = !f || f->isNull() || picture().isNull();
    if (m_placeholder)
        setPicture(NoPhoto());
}

// The Clear button reaches this override because ClearImg is virtual. The placeholder goes in
// last, over the empty picture set by the base class; from then on picture() is not null, and only
// m_placeholder tells the two apart.
void TUDBPhoto::ClearImg()
{
    TUDBImage::ClearImg();
    m_placeholder = true;
    setPicture(NoPhoto());
}

// --- camera frames ------------------------------------------------------------------

void setVideoFrameSourceFactory(VideoFrameSourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

// Returns null while no factory is set; WebCaptureClick allows for that.
std::unique_ptr<TVideoFrameSource> CreateVideoFrameSource()
{
    return sourceFactory() ? sourceFactory()() : nullptr;
}

// --- TUImageEx ----------------------------------------------------------------------

TUImageEx::TUImageEx(QWidget* parent) : QWidget(parent)
{
    m_image = new QLabel(this);
    // The label stretches its pixmap to its own size without keeping proportions, so a resize
    // needs no new pixmap.
    m_image->setScaledContents(true);
    m_btLoad = makeButton(this, QStyle::SP_DialogOpenButton, QStringLiteral("Найти фото"));
    m_btSave = makeButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить фото"));
    m_btClear = makeButton(this, QStyle::SP_DialogDiscardButton, QStringLiteral("Очистить"));
    m_btWebCap = makeButton(this, QStyle::SP_ComputerIcon, QStringLiteral("Сфотографировать"));
    connect(m_btLoad, &QToolButton::clicked, this, &TUImageEx::LoadClick);
    connect(m_btSave, &QToolButton::clicked, this, &TUImageEx::SaveClick);
    connect(m_btClear, &QToolButton::clicked, this, &TUImageEx::ClearClick);
    connect(m_btWebCap, &QToolButton::clicked, this, &TUImageEx::WebCaptureClick);
    resize(185, 245);
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
    // done by hand.
    layoutControls();
}

TUImageEx::~TUImageEx()
{
    if (m_capState == TCapState::csCapturing)
        stopCapture();
}

void TUImageEx::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutControls();
}

// At 185 x 245 the image is 179 x 207 and the buttons stand at y 214: load at x 30, save at 62,
// clear at 94 and camera at 126, two on each side of the middle.
void TUImageEx::layoutControls()
{
    const int bh = 28;
    const int imageHeight = height() - 2 * kBorder - bh - 4;
    m_image->setGeometry(kBorder, kBorder, width() - 2 * kBorder, imageHeight);
    const int top = imageHeight + kBorder + 4;
    const int m = width() / 2;
    m_btClear->move(m + 2, top);
    m_btSave->move(m - m_btSave->width() - 2, top);
    m_btLoad->move(m_btSave->x() - 4 - m_btLoad->width(), top);
    m_btWebCap->move(m_btClear->x() + m_btClear->width() + 4, top);
}

void TUImageEx::SetPicture(const QImage& img)
{
    // A deep copy, so the panel does not depend on a buffer that the caller's image may only wrap.
    m_picture = img.copy();
    m_image->setPixmap(QPixmap::fromImage(m_picture));
}

// Hides QWidget::raise within this class. An empty callback is allowed.
void TUImageEx::raise(TImgActionType t)
{
    if (OnImageChange)
        OnImageChange(t);
}

void TUImageEx::LoadClick()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg)"));
    if (!path.isEmpty()) {
        SetPicture({});
        SetPicture(QImage(path));
    }
    // Reports the click and not its outcome: it also runs after a cancelled dialog.
    raise(TImgActionType::iatLoad);
}

void TUImageEx::SaveClick()
{
    QFileDialog dlg(this, QString(), QString(), QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // QImage::save picks the format from the extension, so a name typed without one gets bmp.
    dlg.setDefaultSuffix(QStringLiteral("bmp"));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        m_picture.save(dlg.selectedFiles().first());
    raise(TImgActionType::iatSave);
}

void TUImageEx::ClearClick()
{
    SetPicture({});
    m_image->clear();
    raise(TImgActionType::iatClear);
}

void TUImageEx::WebCaptureClick()
{
    if (!m_useWeb)
        return;
    if (m_capState == TCapState::csNoCap) {
        // Starting a capture therefore sends iatClear before iatWebCptr.
        ClearClick();
        m_capState = TCapState::csCapturing;
        m_wasCap = false;
        m_video = CreateVideoFrameSource();
        if (m_video) {
            connect(m_video.get(), &TVideoFrameSource::frame, this, &TUImageEx::newFrame);
            m_video->start(m_deviceName, m_resolutionIndex);
        }
    } else {
        // The last frame stays in the panel, since stopping does not touch the picture.
        stopCapture();
    }
    raise(TImgActionType::iatWebCptr);
}

void TUImageEx::stopCapture()
{
    // The state drops first, so newFrame ignores a frame that still arrives. The signal is
    // disconnected before stop() and the source is destroyed last.
    m_capState = TCapState::csNoCap;
    if (m_video) {
        disconnect(m_video.get(), nullptr, this, nullptr);
        m_video->stop();
        m_video.reset();
    }
}

void TUImageEx::newFrame(const QImage& frame)
{
    if (m_capState != TCapState::csCapturing || frame.isNull())
        return;
    const QSize area = m_image->size();
    if (!m_wasCap) {
        // The crop keeps the photo area's proportions: full height, centred horizontally.
        const int w = area.height() > 0 ? frame.height() * area.width() / area.height() : frame.width();
        // Set by the first frame and kept until the next start. A 640 x 480 frame for a 179 x 207
        // area gives w = 480 * 179 / 207 = 415 and a left edge of (640 - 415) / 2 = 112.
        m_propRect = QRect((frame.width() - w) / 2, 0, w, frame.height());
        m_wasCap = true;
    }
    const QImage crop = frame.copy(m_propRect);
    SetPicture(crop.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace tarvik
