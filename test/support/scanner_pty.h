#pragma once
// A pseudo-terminal for a scanner's port: the program opens the slave, the test writes
// what the scanner sends to the master.
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tarvik::test {

class Pty {
public:
    Pty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            slave = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~Pty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    void write(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), bytes.size()), bytes.size());
    }
    QString slave;

private:
    int m_master = -1;
};

}  // namespace tarvik::test
