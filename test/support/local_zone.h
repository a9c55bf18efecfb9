/*
 * Swaps the TZ variable for an object's lifetime and calls tzset after each change, so the C
 * library's local time functions follow it.
 */
#pragma once
#include <QByteArray>

#include <cstdlib>
#include <ctime>

namespace tarvik::test {

// The process's local time zone for one scope, restored afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        // Copied, as setenv may invalidate the string getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone()
    {
        if (m_old.isEmpty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", m_old.constData(), 1);
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    QByteArray m_old;
};

}  // namespace tarvik::test
