/*
 * Checks three text helpers with tables of input and expected output: expanding a backup file
 * name, splitting an FTP address and filling a greeting template. They need neither a database nor
 * a network.
 */
#include "mirellon/backup_task.h"
#include "mirellon/birthday_task.h"
#include "mirellon/uServiceMain.h"

#include <gtest/gtest.h>

using namespace mirellon;

// In the patterns mm is the month unless it follows hours, where it means minutes; nn is always
// minutes. A doubled hash mark gives one literal mark, an unpaired one is dropped, and quoted text
// is copied unchanged.
TEST(BackupFileName, DatePatternsBetweenHashMarks)
{
    // Single-digit day, month and minute show whether a pattern pads: d.m gives 5.3 and dd.mm
    // gives 05.03.
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"db_#yyyymmdd#.fbk", "db_20240305.fbk"},
        {"db_#yyyymmdd_hhnn#.fbk", "db_20240305_1407.fbk"},
        {"#dd.mm.yyyy hh;mm;ss# DataBase", "05.03.2024 14;07;09 DataBase"},
        {"a##b.fbk", "a#b.fbk"},
        {"a#b.fbk", "ab.fbk"},
        {"#d.m.yy h:n:s.zzz#", "5.3.24 14:7:9.042"},
        {"#'yyyy'-yyyy#", "yyyy-2024"},
        {"plain.fbk", "plain.fbk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfSdlService::ExpandBackupFileName(QString::fromUtf8(c.in), now), QString::fromUtf8(c.out)) << c.in;
}

TEST(FtpAddress, HostPortAndFolder)
{
    struct Case {
        const char* url;
        const char* host;
        int port;
        const char* folder;
    } cases[] = {
        {"ftp://backup.example/backups/db", "backup.example", 21, "/backups/db"},
        {"backup.example:2121/x", "backup.example", 2121, "/x"},
        {"ftp://backup.example", "backup.example", 21, "/"},
        {"//10.0.0.5:21/", "10.0.0.5", 21, "/"},
    };
    for (const Case& c : cases) {
        const auto a = ParseFtpUrl(QString::fromUtf8(c.url));
        // The result is dereferenced below, so a failed parse has to end the test here.
        ASSERT_TRUE(a) << c.url;
        EXPECT_EQ(a->host, QString::fromUtf8(c.host)) << c.url;
        EXPECT_EQ(a->port, c.port) << c.url;
        EXPECT_EQ(a->folder, QString::fromUtf8(c.folder)) << c.url;
    }
    // A port that is not a number and an empty host are both refused.
    EXPECT_FALSE(ParseFtpUrl(QStringLiteral("ftp://host:port/x")));
    EXPECT_FALSE(ParseFtpUrl(QStringLiteral("ftp:///x")));
}

// Names and values pair up by position. A null value becomes empty text, while a marker with no
// matching column stays as typed.
TEST(GreetingTemplate, MarkersOfColumnsInAnyCase)
{
    const QStringList columns{QStringLiteral("NAME"), QStringLiteral("EMAIL"), QStringLiteral("BIRTHDAY"),
                              QStringLiteral("SEC_NAME")};
    const QVariantList values{QStringLiteral("Олена"), QStringLiteral("olena@example.test"), QDate(1990, 3, 10),
                              QVariant()};
    EXPECT_EQ(FillGreetingTemplate(QStringLiteral("[Name], [email] / [EMAIL]; [BIRTHDAY] [SEC_NAME]! [PHONE]"), columns,
                                   values),
              QStringLiteral("Олена, olena@example.test / olena@example.test; 10.03.1990 ! [PHONE]"));
}
