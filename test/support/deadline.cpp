#include "test/support/deadline.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tarvik::test {

namespace {

// The time the event loop gets after the deadline to close the windows before the
// process is stopped.
constexpr std::chrono::seconds kGrace{30};

class DeadlineListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        m_deadline = std::make_unique<TestDeadline>(DefaultTestDeadline(),
                                                    std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_deadline.reset(); }

private:
    std::unique_ptr<TestDeadline> m_deadline;
};

}  // namespace

TestDeadline::TestDeadline(std::chrono::seconds limit, std::string testName)
    : m_name(std::move(testName)), m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(int(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count()));
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (!m_passed) {
            m_passed = true;
            m_timer->setInterval(20);
        }
        closeModals();
    });
    m_timer->start();
    m_watch = std::thread([this, limit] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_cv.wait_for(lock, limit + kGrace, [this] { return m_stop; }))
            return;
        std::fprintf(stderr, "%s: still running %lld s after its deadline; stopped\n", m_name.c_str(),
                     static_cast<long long>(kGrace.count()));
        std::fflush(stderr);
        std::_Exit(1);
    });
}

TestDeadline::~TestDeadline()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    m_watch.join();
    m_timer->stop();
}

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
    ADD_FAILURE() << m_name << ": the deadline passed with " << w->metaObject()->className() << " '"
                  << w->objectName().toStdString() << "' open (" << texts.join(QStringLiteral(" | ")).toStdString()
                  << "); it is closed";
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

std::chrono::seconds DefaultTestDeadline()
{
    const int s = qEnvironmentVariableIntValue("TARVIK_TEST_DEADLINE_S");
    return std::chrono::seconds(s > 0 ? s : 480);
}

void InstallTestDeadlines()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeadlineListener);
}

}  // namespace tarvik::test
