/*
 * Gives a device emulator a pseudo-terminal pair, with both descriptors left to the caller to
 * close.
 */
#include "test/emulators/pty/raw_pty.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace tarvik::test {

void openRawPty(int& master, int& slaveKeep, std::string& slavePath)
{
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The slave cannot be opened until the master has been granted and unlocked.
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        throw std::runtime_error("pty");
    slavePath = ::ptsname(master);
    slaveKeep = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(slaveKeep, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slaveKeep, TCSANOW, &t);
}

} // namespace tarvik::test
