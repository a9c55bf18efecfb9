#include "common/util/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvik {

namespace {

bool deleteTree(const QString& path, QString* error)
{
    QDir dir(path);
    const QFileInfo self(path);
    if (!self.isDir() || self.isSymLink() || !self.isExecutable() || !self.isReadable()) {
        if (error)
            *error = QStringLiteral("Не могу войти в каталог: ") + path;
        return false;
    }
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (!deleteTree(entry.absoluteFilePath(), error))
                return false;
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            if (error)
                *error = QStringLiteral("Не могу удалить файл: ") + entry.fileName();
            return false;
        }
    }
    return QDir().rmdir(path);
}

} // namespace

bool DeleteDirectory(const QString& folder, QString* error)
{
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("Не могу войти в каталог: ");
        return false;
    }
    return deleteTree(QFileInfo(folder).absoluteFilePath(), error);
}

void DeleteFileQuiet(const QString& fileName)
{
    QFile::remove(fileName);
}

void DeleteFolderFiles(const QString& folder)
{
    QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files)
        QFile::remove(f.absoluteFilePath());
    QDir().rmdir(QFileInfo(folder).absoluteFilePath());
}

} // namespace tarvik
