#include "tarvik/core/sounds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace tarvik {

bool PlayWaveResource(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    QFile resource(QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    // The player reads a file: each sound is written once into a folder of this process.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder)
        folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return false;
    const QString path = folder->filePath(name + QStringLiteral(".wav"));
    if (!QFile::exists(path)) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(resource.readAll()) < 0)
            return false;
    }
    QProcess player;
    player.setProgram(QStringLiteral("aplay"));
    player.setArguments({QStringLiteral("-q"), path});
    player.setStandardOutputFile(QProcess::nullDevice());
    player.setStandardErrorFile(QProcess::nullDevice());
    return player.startDetached();
}

} // namespace tarvik
