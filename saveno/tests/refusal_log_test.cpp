/*
 * Checks that refusals are logged at a bounded rate without losing count, and that a listener
 * answers only on the address it is given. The log tests collect the lines through a callback and
 * pass made-up times to note and flush, so no test sleeps and the times must be advanced by hand.
 * The listener tests open real sockets on ports the system chooses.
 */
#include "saveno/frame_socket.h"
#include "saveno/refusal_log.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using saveno::RefusalLog;

namespace {

// Every refusal is either a line of its own or counted in a summary.
long long accounted(const QStringList& lines)
{
    long long n = 0;
    // A summary starts with its number, so "3 more connections refused" adds 3, while a line
    // starting with "Refused" adds 1.
    for (const QString& l : lines)
        n += l.startsWith(QStringLiteral("Refused")) ? 1 : l.section(u' ', 0, 0).toLongLong();
    return n;
}

// True only if the connection is made. Every failure gives false, also that of a host without
// IPv6.
bool connects(int family, const char* address, std::uint16_t port)
{
    const int fd = ::socket(family, SOCK_STREAM, 0);
    int rc = -1;
    if (family == AF_INET) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &a.sin_addr);
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(port);
        ::inet_pton(AF_INET6, address, &a.sin6_addr);
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    ::close(fd);
    return rc == 0;
}

} // namespace

TEST(RefusalLog, AFloodWritesABoundedNumberOfLinesAndCountsTheRest)
{
    struct Case {
        const char* what;
        int refusals;
        std::chrono::microseconds apart;
        std::size_t mostLines;
    };
    const Case cases[] = {
        {"50,000 in 10 s", 50000, 200us, 60},
        {"one a second for a minute", 60, 1000000us, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines;
        RefusalLog log([&](const QString& l) { lines << l; });
        auto t = RefusalLog::Clock::time_point{} + 1h;
        // The refusals rotate through 200 addresses, so the bound of 60 lines must hold for all of
        // them together, not for each.
        for (int i = 0; i < c.refusals; ++i, t += c.apart)
            log.note(QStringLiteral("Refused connect from 192.0.2.%1: no remote group admits the address").arg(i % 200),
                     QStringLiteral("192.0.2.%1").arg(i % 200), t);
        // Writes out what is still only counted; otherwise the tally below could fall short of the
        // refusals made.
        log.flush(t + 11s);
        EXPECT_LE(static_cast<std::size_t>(lines.size()), c.mostLines);
        EXPECT_EQ(accounted(lines), c.refusals);
    }
}

TEST(RefusalLog, TheSummaryNamesTheCountAndTheLastAddress)
{
    QStringList lines;
    // Two lines of their own are allowed per window of 10 s. Of the five refusals, 0 and 1 are
    // written, while 2, 3 and 4 are counted, which gives the "3 more" and the last address ending
    // in 4.
    RefusalLog log([&](const QString& l) { lines << l; }, 2, 10s);
    const auto t = RefusalLog::Clock::time_point{} + 1h;
    for (int i = 0; i < 5; ++i)
        log.note(QStringLiteral("Refused connect %1").arg(i), QStringLiteral("203.0.113.%1").arg(i), t + i * 1s);
    log.flush(t + 9s);
    EXPECT_EQ(lines.size(), 2); // the window has not ended
    // The end is inclusive: exactly 10 s after the first refusal the summary is due.
    log.flush(t + 10s);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("3 more connections refused or closed in 10 s, the last from 203.0.113.4"));
}

TEST(ListenSocket, TheListenAddressIsTheOnlyOneThatAnswers)
{
    {
        saveno::ListenSocket loopback(0, QStringLiteral("127.0.0.1"));
        EXPECT_TRUE(connects(AF_INET, "127.0.0.1", loopback.port()));
        EXPECT_FALSE(connects(AF_INET6, "::1", loopback.port()));
    }
    {
        saveno::ListenSocket any(0);
        EXPECT_TRUE(connects(AF_INET, "127.0.0.1", any.port()));
    }
    // Only a numeric address is accepted: a host name is not looked up, and 256 is too large for
    // an octet. The constructor itself throws.
    for (const char* bad : {"localhost", "127.0.0.256", "not an address"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(saveno::ListenSocket(0, QString::fromLatin1(bad)), saveno::TransportError);
    }
}
