/*
 * Builds a frameless start-up window of fixed size and paints one picture over its whole area,
 * with two white labels near the lower edge. The constructor loads the picture and places the
 * labels once; after that only the status text changes, through SetStatus.
 */
#include "tarvik/app/splash.h"

#include "tarvik/app/version.h"
#include "tarvik/core/picture_helpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace tarvik {

TSplash::TSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(605, 340);
    m_picture = LoadJPEGResource(QStringLiteral("splash"));
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(8);
    QPalette pal;
    pal.setColor(QPalette::WindowText, Qt::white);

    lVer = new QLabel(QStringLiteral("v. ") + QString::fromLatin1(ProgramVersion), this);
    lVer->setObjectName(QStringLiteral("lVer"));
    lVer->setFont(f);
    lVer->setPalette(pal);
    // With a height of 340 the version line starts at y 300 and the status line at 319, both 16
    // high, so they do not overlap.
    lVer->setGeometry(8, height() - 40, 200, 16);

    lStatus = new QLabel(this);
    lStatus->setObjectName(QStringLiteral("lStatus"));
    lStatus->setFont(f);
    lStatus->setPalette(pal);
    lStatus->setGeometry(8, height() - 5 - 16, 473, 16);

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TSplash::SetStatus(const QString& text)
{
    lStatus->setText(text);
    lStatus->repaint();
    // Handles the events that have queued up during the last step; their handlers run inside this
    // call.
    QApplication::processEvents();
}

void TSplash::paintEvent(QPaintEvent*)
{
    // The picture of the program's resource "splash", stretched to the window.
    QPainter p(this);
    DrawBitmapStretched(p, 0, 0, width(), height(), *m_picture);
}

}  // namespace tarvik
