#include "tarvik/core/command_line.h"

#include <gtest/gtest.h>

using namespace tarvik;

TEST(CommandLine, SwitchesAreWholeArgumentsInAnyCase)
{
    const QStringList args{QStringLiteral("-DEBUG"), QStringLiteral("-kelvo=1"), QStringLiteral("noskin")};
    EXPECT_TRUE(HasCommandLineSwitch(QStringLiteral("debug"), args));
    EXPECT_FALSE(HasCommandLineSwitch(QStringLiteral("kelvo"), args));  // a value, not the switch
    EXPECT_FALSE(HasCommandLineSwitch(QStringLiteral("noskin"), args)); // no dash
    EXPECT_FALSE(HasCommandLineSwitch(QStringLiteral("debug"), {QStringLiteral("-debug=1")}));
}

TEST(CommandLine, ValuesTakeTheLastMatchAndKeepTheirText)
{
    struct Case {
        QStringList args;
        const char* name;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("-user=a"), QStringLiteral("-user=b")}, "user", "b"},
        {{QStringLiteral("-USER=Admin")}, "user", "Admin"},
        {{QStringLiteral("-pass=a=b c")}, "pass", "a=b c"},
        {{QStringLiteral("-pass=")}, "pass", ""},
        {{QStringLiteral("-user")}, "user", ""},
        {{QStringLiteral("-username=x")}, "user", ""},
        {{}, "kbd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetParameter(QString::fromLatin1(c.name), c.args), QString::fromLatin1(c.expected)) << c.args.join(' ').toStdString();
}
