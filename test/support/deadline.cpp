/*
 * Puts time limits around each test of a run and makes sure that a stopped or hanging test program
 * says which test it was in. A test listener creates a deadline and a modal watch when a test
 * starts and removes them when it ends. Both work with Qt timers in the event loop, nested loops
 * of modal windows included; the deadline also has a thread for the case that no loop runs.
 * Several places take the stop signals back, because other code in the process may replace their
 * handlers.
 */
#include "test/support/deadline.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <unistd.h>

namespace tarvik::test {

namespace {

// The time the event loop gets after the deadline to close the windows before the
// process is stopped.
constexpr std::chrono::seconds kGrace{30};

// The test that runs, for the stop handler (which may only write what is already there).
char g_running[512] = "no test";
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only write(), strlen() and _exit() are used, since a handler may interrupt the program anywhere,
// even inside malloc or stdio. The exit code follows the shell's custom: SIGTERM, 15, gives 143.
void onStopSignal(int sig)
{
    static const char head[] = "stopped by a signal while running ";
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, head, sizeof head - 1);
    n = ::write(STDERR_FILENO, g_running, std::strlen(g_running));
    n = ::write(STDERR_FILENO, "\n", 1);
    ::_exit(128 + sig);
}

// The database engine puts handlers of its own for the stop signals in place at its
// first attachment, and they only end the attachments: a test program so stopped went on
// without its database (and could wait for ever). The program's own handler, which ends
// it, is put back whenever it was replaced.
void takeStopSignals()
{
    for (int sig : kStopSignals) {
        struct sigaction now {};
        ::sigaction(sig, nullptr, &now);
        // The call above only asks for the present handler. When it is already this one nothing is
        // changed, which keeps the frequent calls from the timer and the thread cheap.
        if (now.sa_handler == onStopSignal)
            continue;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        ::sigaction(sig, &sa, nullptr);
    }
}

class DeadlineListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        // The name is put into a fixed buffer beforehand, because the handler may not build
        // strings. snprintf cuts a name longer than 511 characters and still ends it with a zero.
        std::snprintf(g_running, sizeof g_running, "%s", name.c_str());
        takeStopSignals();
        m_deadline = std::make_unique<TestDeadline>(DefaultTestDeadline(), name);
        m_watch = std::make_unique<ModalWatch>(ModalAnswerLimit(), name);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The watch goes before the deadline, in the reverse order of their making. The name is
        // cleared last, so a signal during the clean-up still names this test.
        m_watch.reset();
        m_deadline.reset();
        takeStopSignals();
        std::snprintf(g_running, sizeof g_running, "%s", "no test");
    }

private:
    std::unique_ptr<TestDeadline> m_deadline;
    std::unique_ptr<ModalWatch> m_watch;
};

// Made at first use and kept for the whole run. The table has no lock, so it must be used from one
// thread, the one whose event loop runs the timers.
QHash<QObject*, std::function<QString()>>& modalWaits()
{
    static QHash<QObject*, std::function<QString()>> waits;
    return waits;
}

// The window's class, name, title and visible texts.
QString describe(QWidget* w)
{
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            texts << l->text();
    return QStringLiteral("%1 '%2' \"%3\" (%4)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle(),
             texts.join(QStringLiteral(" | ")));
}

// reject() makes a dialog's exec() return as if the user had cancelled, so the waiting code goes
// on; other windows are just closed.
void closeWindow(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

}  // namespace

// Two clocks start here. With a limit of 480 s the timer first fires at 480 s and the thread stops
// the process at 510 s, unless the destructor comes first.
TestDeadline::TestDeadline(std::chrono::seconds limit, std::string testName)
    : m_name(std::move(testName)), m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(int(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count()));
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (!m_passed) {
            m_passed = true;
            // After the first firing it repeats every 20 ms, since closing one window may uncover
            // another or let the test open the next.
            m_timer->setInterval(20);
        }
        closeModals();
    });
    m_timer->start();
    m_watch = std::thread([this, limit] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Each second the stop handlers are taken back too: an attachment made by a test
        // that then waits outside any event loop must not leave the engine's in place.
        const auto end = std::chrono::steady_clock::now() + limit + kGrace;
        while (std::chrono::steady_clock::now() < end) {
            // The wait releases the mutex, so the destructor can set m_stop; it then returns at
            // once and not after the rest of the second.
            if (m_cv.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; }))
                return;
            takeStopSignals();
        }
        std::fprintf(stderr, "%s: still running %lld s after its deadline; stopped\n", m_name.c_str(),
                     static_cast<long long>(kGrace.count()));
        std::fflush(stderr);
        // Ends the process without destructors or exit handlers, which could block on the very
        // thing the main thread hangs on. The nonzero code makes the run count as failed.
        std::_Exit(1);
    });
}

TestDeadline::~TestDeadline()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Changed under the mutex, so the notification can't fall between the thread's check of
        // m_stop and its wait. The join must follow before the members the thread uses are
        // destroyed.
        m_stop = true;
    }
    m_cv.notify_all();
    m_watch.join();
    m_timer->stop();
}

// Each call handles one window: the active modal one or, without it, an open popup such as a menu.
// With neither open it does nothing and adds no failure, though passed() is already true.
void TestDeadline::closeModals()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activePopupWidget();
    if (!w)
        return;
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            texts << l->text();
    // The message is put together before the window is closed, as closing may delete it and its
    // labels.
    ADD_FAILURE() << m_name << ": the deadline passed with " << w->metaObject()->className() << " '"
                  << w->objectName().toStdString() << "' open (" << texts.join(QStringLiteral(" | ")).toStdString()
                  << "); it is closed; the test waited for " << PendingModalWaits().toStdString();
    closeWindow(w);
}

ModalWatch::ModalWatch(std::chrono::milliseconds limit, std::string testName)
    : m_name(std::move(testName)), m_limit(limit), m_timer(std::make_unique<QTimer>())
{
    m_since.start();
    // A filter on the application sees the events of all objects in its thread, so input counts
    // whichever widget of the window gets it. The QApplication must exist by now.
    qApp->installEventFilter(this);
    // A quarter of the limit, kept between 10 and 250 ms: 20 s gives 250, 100 ms gives 25 and 20
    // ms gives 10.
    m_timer->setInterval(int(std::min<long long>(250, std::max<long long>(10, limit.count() / 4))));
    QObject::connect(m_timer.get(), &QTimer::timeout, this, [this] { check(); });
    m_timer->start();
}

ModalWatch::~ModalWatch()
{
    // The application may already be gone when the watch is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Input counts only when it goes to the watched window or a widget inside it.
        // isWidgetType() must come before the cast, because events for objects that are not
        // widgets pass here too.
        if (m_modal && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_modal)
            m_since.restart();
        break;
    default:
        break;
    }
    // False lets every event go on to its receiver; the watch only looks.
    return false;
}

void ModalWatch::check()
{
    takeStopSignals();
    QWidget* w = QApplication::activeModalWidget();
    // The time starts when a window is first seen on top, so one that comes back from under
    // another gets the full limit again. m_modal turns null when its window is deleted, so a new
    // window at the same address is not mistaken for the old one.
    if (w != m_modal) {
        m_modal = w;
        m_since.restart();
        return;
    }
    if (!w || qobject_cast<QProgressDialog*>(w) || m_since.elapsed() < m_limit.count())
        return;
    // Restarted before closing, so a window that refuses to close is reported again only after
    // another full limit, not at each tick.
    m_since.restart();
    ADD_FAILURE() << m_name << ": " << describe(w).toStdString() << " stayed open unanswered for "
                  << QString::number(m_limit.count() / 1000.0, 'g', 3).toStdString() << " s; the test waited for " << PendingModalWaits().toStdString()
                  << "; it is closed";
    closeWindow(w);
}

void NoteModalWait(QObject* waiter, std::function<QString()> what)
{
    // A second call with the same waiter replaces its text. The function is called later, at the
    // moment of a failure, so whatever it refers to must live as long as the waiter.
    modalWaits().insert(waiter, std::move(what));
    QObject::connect(waiter, &QObject::destroyed, [waiter] { modalWaits().remove(waiter); });
}

QString PendingModalWaits()
{
    QStringList pending;
    for (auto it = modalWaits().cbegin(); it != modalWaits().cend(); ++it) {
        // Each helper is asked now, so the text shows the present state; an empty answer means
        // that it waits for nothing and is left out.
        const QString what = it.value()();
        if (!what.isEmpty())
            pending << what;
    }
    return pending.isEmpty() ? QStringLiteral("no modal window") : pending.join(QStringLiteral("; "));
}

std::chrono::seconds ModalAnswerLimit()
{
    // The value is 0 when the variable is unset or not a number, so these cases, zero and negative
    // values all give 20 s.
    const int s = qEnvironmentVariableIntValue("TARVIK_TEST_MODAL_S");
    return std::chrono::seconds(s > 0 ? s : 20);
}

std::chrono::seconds DefaultTestDeadline()
{
    const int s = qEnvironmentVariableIntValue("TARVIK_TEST_DEADLINE_S");
    return std::chrono::seconds(s > 0 ? s : 480);
}

void InstallTestDeadlines()
{
    // Done here as well, so that a signal before the first test already gets the handler and
    // reports "no test". Call this before the tests are run; the listener list takes ownership of
    // the new listener.
    takeStopSignals();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeadlineListener);
}

}  // namespace tarvik::test
