/*
 * Writes log lines from two threads and checks which files they land in and how each line looks.
 * The recorded service thread gets the plain day file, an unrecorded thread a file with its ID
 * after the date, so the order of the record, write and forget calls decides the file names.
 */
#include "mirellon/service_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>

using namespace mirellon;

TEST(ServiceLog, ServiceThreadWritesThePlainDayFileOthersTheirOwn)
{
    QTemporaryDir dir;
    SetServiceLogFolder(dir.path());
    // The recorded thread is state of the whole process; if an earlier test had left it set, the
    // first line would go to the plain file.
    ForgetServiceThread();
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString mine = day + QLatin1Char('_') + QString::number(CurrentThreadId()) + QStringLiteral(".log");

    WriteServiceLog(QStringLiteral("before")); // not recorded yet: a file with the suffix
    RecordServiceThread();
    WriteServiceLog(QStringLiteral("Служба запущена"));
    long other = 0;
    std::thread([&] {
        other = CurrentThreadId();
        WriteServiceLog(QStringLiteral("from a task"));
    }).join();
    ForgetServiceThread();

    const QDir logs(dir.filePath(QStringLiteral("MirellonLog")));
    auto read = [&](const QString& name) {
        QFile f(logs.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Time with milliseconds, ">", the text, then CR LF. The dot does not match a line feed, so a
    // file with a second line fails too.
    const QRegularExpression line(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{3}>(.*)\r\n$"));
    struct Case {
        QString file;
        QString text;
    } cases[] = {
        {mine, QStringLiteral("before")},
        {day + QStringLiteral(".log"), QStringLiteral("Служба запущена")},
        {day + QLatin1Char('_') + QString::number(other) + QStringLiteral(".log"), QStringLiteral("from a task")},
    };
    for (const Case& c : cases) {
        const auto m = line.match(QString::fromUtf8(read(c.file)));
        ASSERT_TRUE(m.hasMatch()) << c.file.toStdString();
        EXPECT_EQ(m.captured(1), c.text);
    }
    // A fourth file would mean that a line went somewhere the cases do not name.
    EXPECT_EQ(logs.entryList(QDir::Files).size(), 3);
}
