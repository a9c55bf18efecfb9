#include "common/util/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

using namespace tarvik;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(FileHelpers, DeleteDirectoryRemovesTheTreeWithoutChangingTheCurrentFolder)
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/a/b")));
    touch(root + QStringLiteral("/f.txt"));
    touch(root + QStringLiteral("/a/.hidden"));
    touch(root + QStringLiteral("/a/b/g.txt"));
    const QString outside = tmp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    touch(outside + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/a/link")));

    const QString before = QDir::currentPath();
    QString error;
    EXPECT_TRUE(DeleteDirectory(root, &error)) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt"))); // links are not followed
}

TEST(FileHelpers, DeleteDirectoryReportsWhatItCouldNotEnter)
{
    QTemporaryDir tmp;
    QString error;
    EXPECT_FALSE(DeleteDirectory(tmp.filePath(QStringLiteral("missing")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не могу войти в каталог: ")));
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    const QString locked = tmp.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked + QStringLiteral("/inner")));
    touch(locked + QStringLiteral("/inner/x"));
    ::chmod(QFile::encodeName(locked + QStringLiteral("/inner")).constData(), 0500);
    EXPECT_FALSE(DeleteDirectory(locked, &error));
    EXPECT_EQ(error, QStringLiteral("Не могу удалить файл: x"));
    ::chmod(QFile::encodeName(locked + QStringLiteral("/inner")).constData(), 0700);
    EXPECT_TRUE(QFileInfo::exists(locked + QStringLiteral("/inner/x")));
}

TEST(FileHelpers, DeleteFolderFilesKeepsAFolderWithSubfolders)
{
    QTemporaryDir tmp;
    const QString flat = tmp.filePath(QStringLiteral("flat"));
    const QString nested = tmp.filePath(QStringLiteral("nested"));
    ASSERT_TRUE(QDir().mkpath(flat));
    ASSERT_TRUE(QDir().mkpath(nested + QStringLiteral("/sub")));
    touch(flat + QStringLiteral("/a"));
    touch(nested + QStringLiteral("/b"));
    DeleteFolderFiles(flat);
    DeleteFolderFiles(nested);
    EXPECT_FALSE(QFileInfo::exists(flat));
    EXPECT_TRUE(QFileInfo::exists(nested + QStringLiteral("/sub")));
    EXPECT_FALSE(QFileInfo::exists(nested + QStringLiteral("/b")));
    DeleteFileQuiet(tmp.filePath(QStringLiteral("never-there")));
}
