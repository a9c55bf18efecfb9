#pragma once
// Answers the next modal window of one type once it is on the screen: nested windows
// (a list or a pad opened from a modal window) are told apart by their type.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "test/support/deadline.h"

#include <functional>

namespace tarvik::test {

// Runs the action on the next modal window of type T (a message box: one with a message
// label) once it is visible.
template <class T>
void onModalOf(std::function<void(T*)> action, bool messageBox = false)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    NoteModalWait(timer, [messageBox] {
        return messageBox ? QStringLiteral("a message box")
                          : QStringLiteral("a modal %1").arg(QLatin1String(T::staticMetaObject.className()));
    });
    QObject::connect(timer, &QTimer::timeout, [timer, action, messageBox] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && messageBox && !w->template findChild<QLabel*>(QStringLiteral("Message")))
            w = nullptr;
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}

// Answers the next message box with OK, keeping its text.
inline void okNextMessage(QString& text)
{
    onModalOf<QDialog>(
        [&text](QDialog* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message")))
                text = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        },
        true);
}

}  // namespace tarvik::test
