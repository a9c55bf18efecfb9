/*
 * Checks the day logs, the plain file logger, the disk-space check and the event-viewer sender
 * against real temporary folders and a real local socket. The fixture points the process-wide log
 * settings at a fresh folder and a fixed clock, so file names and lines can be compared as exact
 * bytes. Tests that need a short or failing volume install their own free-space query. The
 * event-viewer tests work outside the fixture and change XDG_RUNTIME_DIR instead, which they unset
 * at their end because later tests share the environment.
 */
#include "common/logging/event_viewer.h"
#include "common/logging/logs.h"
#include "common/logging/tests/viewer_server.h"
#include "test/support/log_volume.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

// Reads raw bytes, so the CR LF ends stay visible. A file that cannot be opened reads as empty,
// which turns a missing log into a failed comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LogsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        setLogWorkingFolder(dir.path());
        // Gives the file prefix "20240131" and the stamp "09:05:07:042>". Month, hour, minute,
        // second and milliseconds all need a leading zero here, so lost padding would show.
        setLogClock([] { return QDateTime(QDate(2024, 1, 31), QTime(9, 5, 7, 42)); });
    }
    void TearDown() override
    {
        // The settings outlive the fixture, while its folder is deleted with it, so they go back
        // to their defaults first.
        setLogWorkingFolder({});
        setLogClock({});
        tarvik::test::GiveTheLogsRoom();
    }
    QString file(const QString& rel) const { return dir.filePath(rel); }
};

} // namespace

TEST_F(LogsTest, DayFileNamedByDateWithTheTimeStampedLine)
{
    WriteLogLine(QStringLiteral("x"), QStringLiteral("SendSMS"));
    // Without a name the blank in front of it stays, hence "20240131 .log".
    EXPECT_EQ(readAll(file(QStringLiteral("SendSMS/20240131 .log"))), QByteArray("09:05:07:042>x\r\n"));
    WriteLogLine(QStringLiteral("y"), QStringLiteral("SendSMS"), QStringLiteral("FP1"));
    WriteLogLine(QStringLiteral("z"), QStringLiteral("SendSMS"), QStringLiteral("FP1"));
    EXPECT_EQ(readAll(file(QStringLiteral("SendSMS/20240131 FP1.log"))),
              QByteArray("09:05:07:042>y\r\n09:05:07:042>z\r\n"));
}

TEST_F(LogsTest, DefaultLoggerCreatesItsFolderAndSkipsAnEmptyName)
{
    TDefaultLogger logger;
    // No file name is set yet, so this text has nowhere to go; the last check makes sure it left
    // no stray file in the working folder either.
    logger.Log(QStringLiteral("lost"));
    // The test never makes PrivateLog itself, so the logger has to create it.
    logger.setLogFileName(file(QStringLiteral("PrivateLog/op.log")));
    logger.Log(QStringLiteral("text"));
    EXPECT_EQ(readAll(logger.LogFileName()), QByteArray("09.05.07=>text\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(LogsTest, ShortVolumeDeletesTheOldestLogsOfTheFolderFirst)
{
    const QString folder = file(QStringLiteral("FP81"));
    QDir().mkdir(folder);
    // Created in this order; names sort the other way, so only the time can pick "c" first.
    const QStringList names{QStringLiteral("c.log"), QStringLiteral("b.log"), QStringLiteral("a.log")};
    QDateTime stamp(QDate(2023, 1, 1), QTime(0, 0));
    for (const QString& n : names) {
        QFile f(folder + QLatin1Char('/') + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Modification times rise from 1 to 3 January 2023 and the pause below keeps the creation
        // times apart, so both kinds of time name c.log as the oldest.
        f.setFileTime(stamp, QFileDevice::FileModificationTime);
        stamp = stamp.addDays(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    QFile other(folder + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    // Exactly 3 % free counts as short; more is free once two logs are gone.
    setFreeSpaceQuery([folder](const QString&) -> std::optional<VolumeSpace> {
        // The faked volume reacts to the deletions: with three or two logs it reports 3 of 100,
        // with one log 4 of 100. So c.log and b.log go, a.log stays, and the new day file is
        // written. keep.txt does not match "*.log" and must survive.
        const auto logs = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files).size();
        return VolumeSpace{logs >= 2 ? 3 : 4, 100};
    });
    WriteLogLine(QStringLiteral("x"), QStringLiteral("FP81"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("20240131 .log"), QStringLiteral("a.log"), QStringLiteral("keep.txt")}));
}

TEST_F(LogsTest, LineDroppedWhenNothingCanBeFreedOrTheQueryFails)
{
    // 3 of 100 stays short whatever is deleted, so the line must be given up; the second query
    // reports a failure, which has to count as short too.
    setFreeSpaceQuery([](const QString&) { return std::optional<VolumeSpace>(VolumeSpace{3, 100}); });
    WriteLogLine(QStringLiteral("x"), QStringLiteral("Full"));
    EXPECT_TRUE(QDir(file(QStringLiteral("Full"))).isEmpty());
    setFreeSpaceQuery([](const QString&) { return std::optional<VolumeSpace>(); });
    WriteLogLine(QStringLiteral("x"), QStringLiteral("Full"));
    EXPECT_TRUE(QDir(file(QStringLiteral("Full"))).isEmpty());
    EXPECT_FALSE(CheckLogDiskSpace(file(QStringLiteral("Full"))));
}

TEST_F(LogsTest, WithoutAQuerySetTheFoldersOwnVolumeDecides)
{
    setFreeSpaceQuery({});
    const QStorageInfo volume(dir.path());
    ASSERT_TRUE(volume.isValid());
    // The same sum as in the check, made on the volume's own figures: the share must be above 3 %,
    // not equal to it.
    EXPECT_EQ(CheckLogDiskSpace(dir.path()),
              static_cast<double>(volume.bytesAvailable()) > static_cast<double>(volume.bytesTotal()) * 0.03);
    // A folder that does not exist gives no usable volume, and that reads as no space.
    EXPECT_FALSE(CheckLogDiskSpace(file(QStringLiteral("missing"))));
}

TEST(DateTimeFileList, OldestWinsAndTheFirstListedAmongEquals)
{
    const QDateTime t(QDate(2024, 1, 1), QTime(0, 0));
    TDateTimeFileList list;
    list.append({QStringLiteral("late"), t.addSecs(5)});
    list.append({QStringLiteral("first"), t});
    list.append({QStringLiteral("second"), t});
    // With false the entry stays listed, so the next call finds "first" again. The three removing
    // calls then empty the list, and the last call meets an empty one.
    EXPECT_EQ(list.GetOldestFileName(false), QStringLiteral("first"));
    EXPECT_EQ(list.GetOldestFileName(true), QStringLiteral("first"));
    EXPECT_EQ(list.GetOldestFileName(true), QStringLiteral("second"));
    EXPECT_EQ(list.GetOldestFileName(true), QStringLiteral("late"));
    EXPECT_EQ(list.GetOldestFileName(true), QString());
}

TEST_F(LogsTest, EightThreadsWritingAtOnceLoseNoLine)
{
    constexpr int kThreads = 8, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                WriteLogLine(QStringLiteral("thread %1 line %2 ").arg(t).arg(i) + QString(200, QLatin1Char('.')),
                             QStringLiteral("Threads"));
        });
    }
    for (auto& th : threads)
        th.join();
    // The file ends with a line feed, so the split gives one empty piece after the last line: 8 *
    // 500 + 1 = 4001. The loop below leaves that piece out.
    const QList<QByteArray> lines = readAll(file(QStringLiteral("Threads/20240131 .log"))).split('\n');
    ASSERT_EQ(lines.size(), kThreads * kLines + 1);
    QSet<QByteArray> seen;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // A line mixed with another would lose its stamp at the front or its dots at the end.
        ASSERT_TRUE(lines[i].startsWith("09:05:07:042>thread ") && lines[i].endsWith(".\r")) << lines[i].constData();
        seen.insert(lines[i]);
    }
    // Thread and line number make each text unique, so 4000 different lines mean that none was
    // lost or written twice.
    EXPECT_EQ(seen.size(), kThreads * kLines);
}

TEST(EventViewer, SendsUtf16WithOneZeroUnitToThePrivateSocket)
{
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString path = eventViewerSocketPath();
    ASSERT_EQ(path, runtime.path() + QStringLiteral("/TfKelvoEventsShower"));
    // "Ab" shows that the low byte goes first, and the empty text that the closing zero unit is
    // sent even alone.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Ab"), QByteArray("A\0b\0\0\0", 6)},
        {QString(), QByteArray("\0\0", 2)},
        {QStringLiteral("Є"), QByteArray("\x04\x04\0\0", 4)},
    };
    for (const auto& c : cases) {
        // A new server for each text, since one takes a single connection.
        tarvik::test::ViewerServer server(path);
        SendToEventViewer(c.text);
        // The bytes may be read only after the server's thread has ended.
        server.wait();
        EXPECT_EQ(server.received, c.bytes);
        EXPECT_EQ(server.received.size(), (c.text.size() + 1) * 2);
    }
    // No viewer behind the name: the call returns without waiting for one.
    QElapsedTimer timer;
    timer.start();
    // The last server closed its listening socket but left the socket's name on disk, so this call
    // finds a name with nobody behind it.
    SendToEventViewer(QStringLiteral("nobody"));
    EXPECT_LT(timer.elapsed(), 1000);
    qunsetenv("XDG_RUNTIME_DIR");
}

// Mode 0755 lets other users into the folder, unlike the 0700 of the test above, so the socket
// path has to lie elsewhere.
TEST(EventViewer, AFolderOthersCanOpenIsNotUsed)
{
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0755);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_FALSE(eventViewerSocketPath().startsWith(runtime.path()));
    qunsetenv("XDG_RUNTIME_DIR");
}
