#pragma once
// Waiting for a condition in a test: the event loop runs (timers, sockets, queued calls)
// until the condition holds or the time is up.
#include <QTest>

#include <functional>

namespace tarvik::test {

// True once done() holds; false when it still does not after ms milliseconds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 30000)
{
    return QTest::qWaitFor(done, ms);
}

} // namespace tarvik::test
