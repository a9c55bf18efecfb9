#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace tarvik::test {

// Runs the action on the next modal window once it is on the screen (tests drive
// dialogs with it under the offscreen platform).
inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}

}  // namespace tarvik::test
