#include "common/sysproc/sysproc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <set>
#include <string>

using namespace tarvik;

namespace {

void writeFile(const QString& path, const QByteArray& data, bool executable = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    if (executable)
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::set<std::string> archiveEntries(const QString& archive)
{
    std::set<std::string> names;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names.insert(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return names;
}

// Puts a stand-in systemctl first on PATH for the lifetime of the object.
class FakeSystemctl {
public:
    explicit FakeSystemctl(const QByteArray& script)
    {
        writeFile(m_dir.filePath(QStringLiteral("systemctl")), "#!/bin/sh\n" + script, true);
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ":" + m_oldPath);
    }
    ~FakeSystemctl() { qputenv("PATH", m_oldPath); }
    QString log() const { return m_dir.filePath(QStringLiteral("log")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace

TEST(ServiceHelpers, StateComesFromTheUnitsLoadAndActiveState)
{
    FakeSystemctl fake(R"(echo "$@" >> "$(dirname "$0")/log"
case "$4" in
  running.service) printf 'LoadState=loaded\nActiveState=active\n' ;;
  stopped.service) printf 'LoadState=loaded\nActiveState=inactive\n' ;;
  broken.service) exit 1 ;;
  *) printf 'LoadState=not-found\nActiveState=inactive\n' ;;
esac
)");
    EXPECT_EQ(GetServiceState(QStringLiteral("running")), 2);
    EXPECT_EQ(GetServiceState(QStringLiteral("stopped")), 1);
    EXPECT_EQ(GetServiceState(QStringLiteral("missing")), 0);
    EXPECT_EQ(GetServiceState(QStringLiteral("broken")), 0);
    EXPECT_EQ(GetServiceState(QStringLiteral("--all")), 0);
    EXPECT_EQ(GetServiceState(QStringLiteral("a;b")), 0);
    ControlService(QStringLiteral("ReplicatorService"), true);
    ControlService(QStringLiteral("-x"), false);
    QFile log(fake.log());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray calls = log.readAll();
    EXPECT_TRUE(calls.contains("show --property=LoadState,ActiveState -- running.service\n"));
    EXPECT_FALSE(calls.contains("--all"));
    EXPECT_FALSE(calls.contains("-x"));
    if (!IsElevationNeeded()) { // elevated starts go through pkexec, which a test cannot answer
        EXPECT_TRUE(calls.contains("start -- ReplicatorService.service\n"));
    }
}

TEST(ServiceHelpers, ProgramsGetTheirArgumentsWithoutAShell)
{
    QTemporaryDir tmp;
    const QString odd = tmp.filePath(QStringLiteral("a b;$(touch x)"));
    ShellExecuteAndWait(QStringLiteral("touch"), {odd}, false);
    EXPECT_TRUE(QFile::exists(odd));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
    ShellExecuteAndWait(QStringLiteral("/nonexistent/program"), {}, false); // returns quietly
    EXPECT_TRUE(GetTempDir().endsWith(QLatin1Char('/')));
}

TEST(ZipHelpers, ArchiveHoldsFilesAndFoldersAndSourcesGoOnlyAfterIt)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("backup.fbk"));
    const QString folder = tmp.filePath(QStringLiteral("logs"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/old")));
    writeFile(file, "database");
    writeFile(folder + QStringLiteral("/a.log"), "a");
    writeFile(folder + QStringLiteral("/old/b.log"), "b");

    // An archive that cannot be written deletes nothing.
    EXPECT_NE(ZipFilesAndFolders({file, folder}, tmp.filePath(QStringLiteral("nowhere/x.zip")), true), 0);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/a.log")));

    const QString archive = tmp.filePath(QStringLiteral("out.zip"));
    EXPECT_EQ(ZipFilesAndFolders({file, tmp.filePath(QStringLiteral("absent")), folder}, archive, true), 0);
    EXPECT_EQ(archiveEntries(archive),
              (std::set<std::string>{"backup.fbk", "logs/", "logs/a.log", "logs/old/", "logs/old/b.log"}));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/a.log")));
    // Only the files directly inside a folder go; a folder with subfolders stays.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/old/b.log")));
}

TEST(ZipHelpers, ACancelledArchiveIsNotWrittenAndKeepsItsSources)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("backup.fbk"));
    writeFile(file, QByteArray(4 << 20, 'x'));
    const QString archive = tmp.filePath(QStringLiteral("backup.zip"));
    int asked = 0;
    EXPECT_EQ(ZipFilesAndFolders({file}, archive, true, [&asked] { return ++asked > 0; }), ZIP_ER_CANCELLED);
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_TRUE(QFile::exists(file));
    // Not cancelled: written as usual.
    EXPECT_EQ(ZipFilesAndFolders({file}, archive, true, [] { return false; }), 0);
    EXPECT_EQ(archiveEntries(archive), (std::set<std::string>{"backup.fbk"}));
}
