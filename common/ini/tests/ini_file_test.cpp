/*
 * Checks the settings reader on text held in memory, first on a well-filled sample and then on
 * fragments that are cut short or malformed. No file is opened, so load() is not exercised here.
 */
#include "common/ini/ini_file.h"

#include <gtest/gtest.h>

using tarvik::IniFile;

TEST(IniFile, ValuesAreTakenAsTheyStand)
{
    // One sample mixes a byte order mark, both line endings, spaces around "=" and separators
    // inside a value, so that the lookups below can test them together.
    const IniFile ini = IniFile::parse("\xEF\xBB\xBF; comment\r\n[Connection]\r\nDB = srv/3050:/d/x.fdb \r\n"
                                       "password=a;b,c\\d=e\r\nlogin=first\nlogin=second\n"
                                       "[hardware]\ncode_appendix=5\nbroken line\n=nokey\n");
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("db")), QStringLiteral("srv/3050:/d/x.fdb"));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("password")), QStringLiteral("a;b,c\\d=e"));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("login")), QStringLiteral("second"));
    EXPECT_EQ(ini.value(QStringLiteral("HARDWARE"), QStringLiteral("Code_Appendix")), QStringLiteral("5"));
    // A new header ends the previous section; the key belongs to [hardware] alone.
    EXPECT_FALSE(ini.contains(QStringLiteral("connection"), QStringLiteral("code_appendix")));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("role"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_FALSE(ini.contains(QString(), QString()));
}

TEST(IniFile, OddInputNeverFails)
{
    const QByteArray cases[] = {"", "[", "]", "=", "[a\nk=v", "\0\0=\0", "[s]\n==\n[]\n=x\nk=\xff\xfe", QByteArray(10000, '[')};
    for (const QByteArray& c : cases) {
        const IniFile ini = IniFile::parse(c);
        EXPECT_TRUE(ini.value(QStringLiteral("connection"), QStringLiteral("db")).isEmpty());
    }
    // The header lacks its bracket and the last line its newline, yet both count.
    EXPECT_EQ(IniFile::parse("[a\nk=v").value(QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("v"));
}
