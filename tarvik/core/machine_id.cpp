#include "tarvik/core/machine_id.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace tarvik {

QString machineIdentifierFrom(const QByteArray& machineId, int codeAppendix)
{
    // Hashed with a purpose prefix so the database never holds the system's own id.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayLiteral("tarvik-workstation:") + machineId, QCryptographicHash::Sha256)
            .toHex()
            .toUpper();
    const int appendix = (codeAppendix >= 0 && codeAppendix < 100) ? codeAppendix : 0;
    return QString::fromLatin1(digest.left(MachineIdLength - 2)) +
           QStringLiteral("%1").arg(appendix, 2, 10, QLatin1Char('0'));
}

QString machineIdentifier(int codeAppendix)
{
    QByteArray id = QSysInfo::machineUniqueId();  // /etc/machine-id on Linux
    if (id.isEmpty())
        id = QSysInfo::machineHostName().toUtf8();
    return machineIdentifierFrom(id, codeAppendix);
}

}  // namespace tarvik
