/*
 * Keeps a message window that callers reuse: ShowMessage takes the window passed in, or makes one
 * when there is none, then changes its text and brings it to the front. Clicks on the window or
 * its label, and hiding it, all end in CloseWindow, which leaves the Accepted result. HasShopRight
 * stands apart and only forwards its key.
 */
#include "tarvik/shop/uShopNotModalInfo.h"

#include "tarvik/core/fire_data.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace tarvik {

bool HasShopRight(const QString& key)
{
    return FireData().GetShopPrivileges(key);
}

TfShopNotModalInfo::TfShopNotModalInfo(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fShopNotModalInfo"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(480, 160);
    auto* layout = new QVBoxLayout(this);
    lMessage = new QLabel(this);
    lMessage->setObjectName(QStringLiteral("lMessage"));
    lMessage->setAlignment(Qt::AlignCenter);
    lMessage->setWordWrap(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(22);
    lMessage->setFont(f);
    lMessage->installEventFilter(this);
    layout->addWidget(lMessage);
    acClose->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

TfShopNotModalInfo* TfShopNotModalInfo::ShowMessage(const QString& MessageStr, TfShopNotModalInfo* info)
{
    if (!info) {
        info = new TfShopNotModalInfo(nullptr);
        info->ensureCreated();
    }
    info->lMessage->setText(MessageStr);
    // Both centres are in whole pixels: on a 1920 by 1080 screen at the origin, a 480 by 160
    // window moves to (959 - 239, 539 - 79) = (720, 460).
    if (const QScreen* s = QGuiApplication::primaryScreen())
        info->move(s->geometry().center() - info->rect().center());
    info->show();
    info->raise();
    return info;
}

void TfShopNotModalInfo::CloseWindow()
{
    // A window already hidden only gets its result set, so arriving here again while it hides does
    // not start done a second time.
    if (isVisible())
        done(QDialog::Accepted);
    else
        setResult(QDialog::Accepted);
}

void TfShopNotModalInfo::FormHide()
{
    // The hook of the last show goes with the window all the same.
    TfTemplFrontEx::FormHide();
    CloseWindow();
}

void TfShopNotModalInfo::mousePressEvent(QMouseEvent* e)
{
    TfTemplFrontEx::mousePressEvent(e);
    CloseWindow();
}

bool TfShopNotModalInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lMessage && event->type() == QEvent::MouseButtonPress)
        CloseWindow();
    return TfTemplFrontEx::eventFilter(watched, event);
}

} // namespace tarvik
