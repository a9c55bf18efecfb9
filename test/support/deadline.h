#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class QTimer;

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

// The limit every test of the run gets unless it sets a tighter one of its own
// (TARVIK_TEST_DEADLINE_S, default 480 s: above the longest wait a test may need on a
// loaded machine, below the 600 s after which CTest stops the program).
std::chrono::seconds DefaultTestDeadline();

// Gives each test of the run a TestDeadline of the default limit.
void InstallTestDeadlines();

}  // namespace tarvik::test
