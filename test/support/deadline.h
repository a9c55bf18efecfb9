#pragma once
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class QTimer;
class QWidget;

namespace tarvik::test {

// Keeps a test from waiting forever. When the deadline passes, the event loop closes
// every modal window still open (the waits inside them return and the test goes on to
// fail on what it did not get) and the test fails naming those windows; when the loop
// does not come back within the grace time either (a wait outside any event loop), the
// process stops with the test's name, so the run reports a failure instead of a hang.
class TestDeadline {
public:
    TestDeadline(std::chrono::seconds limit, std::string testName);
    ~TestDeadline();
    TestDeadline(const TestDeadline&) = delete;
    TestDeadline& operator=(const TestDeadline&) = delete;
    bool passed() const { return m_passed; }

private:
    void closeModals();
    std::string m_name;
    std::unique_ptr<QTimer> m_timer;
    bool m_passed = false;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
    std::thread m_watch;
};

// Keeps a test from waiting for a window nobody answers: a modal window that gets no key
// or mouse from the test for the limit (TARVIK_TEST_MODAL_S, default 20 s) while it is the
// one on top is closed and the test fails naming it, its texts and what the test's modal
// helpers were waiting for at that moment. A progress window is left alone: it waits for
// work, not for an answer.
class ModalWatch : public QObject {
public:
    ModalWatch(std::chrono::milliseconds limit, std::string testName);
    ~ModalWatch() override;
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    std::string m_name;
    std::chrono::milliseconds m_limit;
    std::unique_ptr<QTimer> m_timer;
    QPointer<QWidget> m_modal;
    QElapsedTimer m_since;
};

// A modal helper names what it waits for while its waiter (its timer) lives; the watch
// and the deadline say it when a window stays unanswered.
void NoteModalWait(QObject* waiter, std::function<QString()> what);
QString PendingModalWaits();

// The time a modal window may stay open without an answer (TARVIK_TEST_MODAL_S, 20 s).
std::chrono::seconds ModalAnswerLimit();

// The limit every test of the run gets unless it sets a tighter one of its own
// (TARVIK_TEST_DEADLINE_S, default 480 s: above the longest wait a test may need on a
// loaded machine, below the 600 s after which CTest stops the program).
std::chrono::seconds DefaultTestDeadline();

// Gives each test of the run a TestDeadline of the default limit and a ModalWatch.
void InstallTestDeadlines();

}  // namespace tarvik::test
