#include "saveno/uLogger.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace saveno;

namespace {

QStringList lines(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
}

}  // namespace

TEST(Logger, DayLogLinesCarryTimeLevelThreadAndStep)
{
    QTemporaryDir dir;
    TLogger log(dir.path());
    log.AddToLog(QStringLiteral("Read changes"));
    log.AddToLog(QStringLiteral("ReplData: lost"), lError, true, {}, 4);
    log.AddToLog(QStringLiteral("\r\n"));
    const QStringList l = lines(dir.path() + QStringLiteral("/Log/") + today() + QStringLiteral(".log"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d> \\[INFO\\d+\\]Read changes$")).match(l[0]).hasMatch())
        << l[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d> \\[ERROR\\d+\\]ReplData: lost\\(step=4\\)$"))
                    .match(l[1]).hasMatch())
        << l[1].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d> \r$")).match(l[2]).hasMatch());
}

TEST(Logger, PeerPostfixPathAndSwitch)
{
    QTemporaryDir dir, other;
    TLogger log(dir.path());
    // A peer name cannot lead the file out of the log folder.
    EXPECT_EQ(LogPostfixFor(QStringLiteral("../Shop 3")), QStringLiteral("____Shop_3"));
    EXPECT_EQ(LogPostfixFor(QString()), QString());
    log.AddToLog(QStringLiteral("x"), lInfo, true, LogPostfixFor(QStringLiteral("Shop3")));
    EXPECT_EQ(lines(dir.path() + QStringLiteral("/Log/") + today() + QStringLiteral("_Shop3.log")).size(), 1);

    log.SetLogPath(other.path());
    log.AddToLog(QStringLiteral("moved"));
    EXPECT_TRUE(lines(dir.path() + QStringLiteral("/Log/") + today() + QStringLiteral(".log"))
                    .last()
                    .endsWith(QStringLiteral("]Change log path to ") + other.path()));
    EXPECT_EQ(lines(other.path() + QLatin1Char('/') + today() + QStringLiteral(".log")).size(), 1);

    // Logging off leaves out the information lines, never an error.
    log.SetNeedLog(false);
    log.AddToLog(QStringLiteral("silent"));
    log.AddToLog(QStringLiteral("broken"), lError);
    const QStringList off = lines(other.path() + QLatin1Char('/') + today() + QStringLiteral(".log"));
    ASSERT_EQ(off.size(), 2);
    EXPECT_TRUE(off[1].contains(QStringLiteral("[ERROR")) && off[1].endsWith(QStringLiteral("]broken")));
}

TEST(Logger, FoldersItMakesAndFilesItWritesAreTheOwnersAlone)
{
    QTemporaryDir dir;
    TLogger log(dir.path());
    log.SetLogPath(dir.path() + QStringLiteral("/logs/saveno"));
    log.AddToLog(QStringLiteral("line"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& folder : {QStringLiteral("/logs"), QStringLiteral("/logs/saveno")}) {
        const QFileInfo info(dir.path() + folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_EQ(info.permissions() & others, QFileDevice::Permissions()) << folder.toStdString();
        EXPECT_TRUE(info.permissions() & QFileDevice::ExeOwner);
    }
    const QFileInfo file(dir.path() + QStringLiteral("/logs/saveno/") + today() + QStringLiteral(".log"));
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.permissions() & (owner | others), owner);
}
