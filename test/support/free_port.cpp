#include "test/support/free_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

namespace tarvik::test {
namespace {

// Whether the port binds on both loopback families, as a server of the tests listens.
bool bindable(std::uint16_t port)
{
    const int v4 = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool ok4 = v4 >= 0 && ::bind(v4, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (v4 >= 0)
        ::close(v4);
    if (!ok4)
        return false;
    const int v6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (v6 < 0)
        return true;  // no IPv6 here
    int only = 1;
    ::setsockopt(v6, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    sockaddr_in6 b{};
    b.sin6_family = AF_INET6;
    b.sin6_port = htons(port);
    b.sin6_addr = in6addr_any;
    const bool ok6 = ::bind(v6, reinterpret_cast<sockaddr*>(&b), sizeof b) == 0;
    ::close(v6);
    return ok6;
}

}  // namespace

std::uint16_t UnusedListenPort()
{
    // Ports of the tests' own servers (the private database server's among them) are
    // above 33000; the kernel hands out outgoing ports from 32768.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(20000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = static_cast<std::uint16_t>(pick(random));
        if (bindable(port))
            return port;
    }
    throw std::runtime_error("no unused port between 20000 and 32000");
}

}  // namespace tarvik::test
