#pragma once
#include <QString>

namespace tarvik {

// The device path of a port "COMn": the line COMn of the section [ComPorts] of
// "tarvik.ini" in the working folder, else /dev/ttyS(n-1).
QString ComPortDevicePath(const QString& portName);

} // namespace tarvik
