/*
 * Shows a picture held as raw file bytes and lets the user replace or clear it. m_picture is the
 * single source: LoadFromFile() and Clear() change it and then call showPicture(), which decodes
 * it afresh for the label. The dialog stores nothing itself; the caller reads picture() after it
 * closes and has to look at the dialog result, because Cancel does not restore the earlier bytes.
 */
#include "tarvik/settings/uGLOBAL_OPTIONS_LOGO_EDITOR.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// The largest picture kept: the logo is printed on cheques, not a photograph album.
constexpr qint64 kMaxPictureBytes = 4 * 1024 * 1024;

} // namespace

// Keeps its own QByteArray, so edits here do not reach the caller's. The last call needs both the
// label and btClear to exist.
TfGLOBAL_OPTIONS_LOGO_EDITOR::TfGLOBAL_OPTIONS_LOGO_EDITOR(const QByteArray& picture, QWidget* parent)
    : QDialog(parent), m_picture(picture)
{
    setObjectName(QStringLiteral("fGLOBAL_OPTIONS_LOGO_EDITOR"));
    setWindowTitle(MainDialogsOrOwn().GetMessage(QStringLiteral("deflogo")));
    auto* v = new QVBoxLayout(this);
    imgDeffLogo = new QLabel(this);
    imgDeffLogo->setObjectName(QStringLiteral("imgDeffLogo"));
    imgDeffLogo->setAlignment(Qt::AlignCenter);
    imgDeffLogo->setMinimumSize(320, 200);
    imgDeffLogo->setFrameShape(QFrame::StyledPanel);
    v->addWidget(imgDeffLogo, 1);
    auto* h = new QHBoxLayout;
    btLoad = new QPushButton(MainDialogsOrOwn().GetMessage(QStringLiteral("loadpicture")), this);
    btLoad->setObjectName(QStringLiteral("btLoad"));
    btClear = new QPushButton(MainDialogsOrOwn().GetMessage(QStringLiteral("clearpicture")), this);
    btClear->setObjectName(QStringLiteral("btClear"));
    h->addWidget(btLoad);
    h->addWidget(btClear);
    h->addStretch(1);
    v->addLayout(h);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("pnlOkCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    connect(btLoad, &QPushButton::clicked, this, &TfGLOBAL_OPTIONS_LOGO_EDITOR::chooseFile);
    connect(btClear, &QPushButton::clicked, this, &TfGLOBAL_OPTIONS_LOGO_EDITOR::Clear);
    showPicture();
}

void TfGLOBAL_OPTIONS_LOGO_EDITOR::showPicture()
{
    QImage image;
    if (!m_picture.isEmpty() && image.loadFromData(m_picture)) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        // Only the view is scaled, never the stored bytes. A 1200 by 400 picture is shown as 600
        // by 200, keeping its proportions, and one that fits within 600 by 400 is not enlarged.
        imgDeffLogo->setPixmap(pixmap.width() > 600 || pixmap.height() > 400
                                   ? pixmap.scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : pixmap);
    } else {
        // Reached for an empty array and also for bytes that cannot be decoded.
        imgDeffLogo->setPixmap(QPixmap());
        imgDeffLogo->setText(MainDialogsOrOwn().GetMessage(QStringLiteral("nopicture")));
    }
    // Depends on the bytes, not on whether they could be drawn, so a stored picture that does not
    // decode can still be cleared.
    btClear->setEnabled(!m_picture.isEmpty());
}

// All checks come before m_picture is assigned, so a refused file leaves the current picture in
// place and on screen.
bool TfGLOBAL_OPTIONS_LOGO_EDITOR::LoadFromFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QStringLiteral("cantreadfile")), file);
        return false;
    }
    // Tested before reading, to avoid pulling a huge file into memory. The limit itself, 4194304
    // bytes, is still accepted.
    if (f.size() > kMaxPictureBytes) {
        MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QStringLiteral("picturetoolarge")), file);
        return false;
    }
    const QByteArray bytes = f.readAll();
    QImage image;
    // Decoding serves only as a test here; the file's own bytes are kept, not a re-encoded image.
    // The empty case also covers a read that returned nothing.
    if (bytes.isEmpty() || !image.loadFromData(bytes)) {
        MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QStringLiteral("notapicture")), file);
        return false;
    }
    m_picture = bytes;
    showPicture();
    return true;
}

void TfGLOBAL_OPTIONS_LOGO_EDITOR::Clear()
{
    m_picture.clear();
    showPicture();
}

// Goes through LoadFromFile(), so a file picked by hand passes the same checks. The "all files"
// filter lets any name through, which makes the decoding test there necessary.
void TfGLOBAL_OPTIONS_LOGO_EDITOR::chooseFile()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("odDeffLogo"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilters(
        {MainDialogsOrOwn().GetMessage(QStringLiteral("picturefiles")) + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif)"),
         MainDialogsOrOwn().GetMessage(QStringLiteral("allfiles")) + QStringLiteral(" (*)")});
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        LoadFromFile(d.selectedFiles().first());
}

} // namespace tarvik
