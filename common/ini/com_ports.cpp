#include "common/ini/com_ports.h"

#include "common/ini/ini_file.h"

#include <QDir>

namespace tarvik {

QString ComPortDevicePath(const QString& portName)
{
    // The settings file of the working folder, beside [connection]: a USB device is set
    // up there as, for example, COM3=/dev/ttyACM0.
    const IniFile ini = IniFile::load(QDir::current().filePath(QStringLiteral("tarvik.ini")));
    const QString mapped = ini.value(QStringLiteral("ComPorts"), portName);
    if (!mapped.isEmpty())
        return mapped;
    bool ok = false;
    const int n = portName.mid(3).toInt(&ok);
    return QStringLiteral("/dev/ttyS%1").arg(ok && n > 0 ? n - 1 : 0);
}

} // namespace tarvik
