#pragma once
// Drives the modal windows of a program run from inside the test: each step waits
// until its condition holds on the active window, then acts once.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

namespace tarvik::test {

class UiScript {
public:
    using Step = std::function<bool()>;  // true when the step has acted
    UiScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A step that opens a modal window runs a nested loop: no step starts inside it.
            if (m_running || m_steps.empty())
                return;
            m_running = true;
            const bool acted = m_steps.front()();
            m_running = false;
            if (acted)
                m_steps.pop_front();
        });
        m_timer.start();
        // A run that never reaches its steps fails instead of hanging the suite.
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(qEnvironmentVariableIntValue("TARVIK_UI_TIMEOUT_MS") > 0 ? qEnvironmentVariableIntValue("TARVIK_UI_TIMEOUT_MS") : 90000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (!m_steps.empty()) {
                std::fprintf(stderr, "UI script stuck with %zu steps left\n", m_steps.size());
                if (QWidget* w = QApplication::activeModalWidget()) {
                    std::fprintf(stderr, "modal window %s\n", w->metaObject()->className());
                    for (const QLabel* l : w->findChildren<QLabel*>())
                        std::fprintf(stderr, "  %s\n", qPrintable(l->text()));
                }
                std::_Exit(1);
            }
        });
        m_watchdog.start();
    }
    void then(Step s) { m_steps.push_back(std::move(s)); }
    // The next modal window of this class gets the action.
    template <class W>
    void onModal(std::function<void(W*)> action)
    {
        then([action] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return false;
            action(w);
            return true;
        });
    }
    bool done() const { return m_steps.empty(); }

private:
    QTimer m_timer;
    bool m_running = false;
    QTimer m_watchdog;
    std::deque<Step> m_steps;
};

}  // namespace tarvik::test
