#include "common/ini/ini_file.h"

#include <gtest/gtest.h>

using tarvik::IniFile;

TEST(IniFile, ValuesAreTakenAsTheyStand)
{
    const IniFile ini = IniFile::parse("\xEF\xBB\xBF; comment\r\n[Connection]\r\nDB = srv/3050:/d/x.fdb \r\n"
                                       "password=a;b,c\\d=e\r\nlogin=first\nlogin=second\n"
                                       "[hardware]\ncode_appendix=5\nbroken line\n=nokey\n");
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("db")), QStringLiteral("srv/3050:/d/x.fdb"));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("password")), QStringLiteral("a;b,c\\d=e"));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("login")), QStringLiteral("second"));
    EXPECT_EQ(ini.value(QStringLiteral("HARDWARE"), QStringLiteral("Code_Appendix")), QStringLiteral("5"));
    EXPECT_FALSE(ini.contains(QStringLiteral("connection"), QStringLiteral("code_appendix")));
    EXPECT_EQ(ini.value(QStringLiteral("connection"), QStringLiteral("role"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_FALSE(ini.contains(QString(), QString()));
}
