#pragma once
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "test/support/deadline.h"

#include <deque>
#include <functional>
#include <vector>

namespace tarvik::test {

// Answers a message dialog: keeps its text and presses the button of that name (Return
// when it has none).
inline std::function<void(QWidget*)> answerMessageWith(QStringList& texts, const char* button)
{
    return [&texts, button](QWidget* w) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
        texts << (label ? label->text() : QStringLiteral("?"));
        if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button)))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::keyClick(w, Qt::Key_Return);
    };
}

// Runs the action on the next modal window once it is on the screen (tests drive
// dialogs with it under the offscreen platform).
inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    NoteModalWait(timer, [] { return QStringLiteral("the next modal window"); });
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}

// Runs the action on the next modal window above the given one (none: any modal window),
// which is how a step answers a window opened from inside another window's step.
// The caller deletes the timer when the window never came.
inline QTimer* onModalAbove(QWidget* current, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, current, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != current) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
    return timer;
}

// Runs the action once on the first modal window of class T that comes up; each has a
// timer of its own, so a window that opens inside another one's action is answered too.
// The caller deletes the timer when the window never came.
template <class T>
QTimer* onModalOf(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    NoteModalWait(timer, [] { return QStringLiteral("a modal %1").arg(QLatin1String(T::staticMetaObject.className())); });
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
    return timer;
}

// Answers the modal windows of one action, in the order they come up.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    ModalScript()
    {
        m_timer.setInterval(5);
        NoteModalWait(&m_timer, [this] {
            return m_steps.empty() ? QString()
                                   : QStringLiteral("window %1 of a script of %2")
                                         .arg(m_taken + 1)
                                         .arg(m_taken + int(m_steps.size()));
        });
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~ModalScript() { m_timer.stop(); }
    void then(Step step) { m_steps.push_back(std::move(step)); }
    // A modal window that is up anyway (the dialog the script runs in) is never taken for a
    // step, also when it becomes the active modal window again between two questions.
    void ignore(QWidget* w) { m_ignored.push_back(w); }
    // The texts of the message dialogs that were answered with OK.
    QStringList messages;
    void okMessage()
    {
        then([this](QWidget* w) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            messages << (label ? label->text() : QStringLiteral("?"));
            QTest::keyClick(w, Qt::Key_Return);
        });
    }
    bool done() const { return m_steps.empty(); }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last || m_steps.empty())
            return;
        for (const QPointer<QWidget>& i : m_ignored)
            if (i == w)
                return;
        m_last = w;
        Step s = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_taken;
        s(w);
    }
    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    std::vector<QPointer<QWidget>> m_ignored;
    int m_taken = 0;
};

}  // namespace tarvik::test
