#pragma once
#include <QString>

namespace tarvik {

// Length of the machine identifier, the appendix included.
inline constexpr int MachineIdLength = 32;

// The identifier this computer is known by to the database: 30 hexadecimal characters
// derived from the machine's own id (the same on every run) followed by the appendix
// written with two digits, so several workstations on one computer differ.
QString machineIdentifier(int codeAppendix);

// The same from a given machine id (the part above that reads the system).
QString machineIdentifierFrom(const QByteArray& machineId, int codeAppendix);

}  // namespace tarvik
