#include "tarvik/app/splash.h"

#include "tarvik/app/version.h"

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
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(8);
    QPalette pal;
    pal.setColor(QPalette::WindowText, Qt::white);

    lVer = new QLabel(QStringLiteral("v. ") + QString::fromLatin1(ProgramVersion), this);
    lVer->setObjectName(QStringLiteral("lVer"));
    lVer->setFont(f);
    lVer->setPalette(pal);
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
    QApplication::processEvents();
}

void TSplash::paintEvent(QPaintEvent*)
{
    // The picture: a dark band with the product name, drawn to the window's size.
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x1d, 0x3b, 0x57));
    g.setColorAt(1, QColor(0x0b, 0x16, 0x22));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xe8, 0xb0, 0x4a));
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(72);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 60, width(), 120), Qt::AlignCenter, QStringLiteral("Tarvik"));
    p.setPen(Qt::white);
    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(16);
    p.setFont(sub);
    p.drawText(QRect(0, 170, width(), 30), Qt::AlignCenter, QStringLiteral("Point of sale and back office"));
}

}  // namespace tarvik
