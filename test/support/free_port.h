#pragma once
#include <cstdint>

namespace tarvik::test {

// A TCP port that nothing listens on now, for a server a test starts later. It lies
// below the kernel's range of ports for outgoing connections: a port taken from that
// range and let go can be given to any connection of the run meanwhile (the database
// connections of parallel tests among them), and the server then cannot listen.
std::uint16_t UnusedListenPort();

}  // namespace tarvik::test
