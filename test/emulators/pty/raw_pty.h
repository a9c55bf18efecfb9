#pragma once
// A pseudo-terminal for a device emulator: the master is the device's end, the slave's
// path is the port the program opens.
#include <string>

namespace tarvik::test {

// Opens the master and keeps the slave open and raw: held open so that the master never
// sees a hang-up between the program's opens, raw so that nothing is echoed or
// translated. Throws std::runtime_error("pty") when no pseudo-terminal can be had.
void openRawPty(int& master, int& slaveKeep, std::string& slavePath);

} // namespace tarvik::test
