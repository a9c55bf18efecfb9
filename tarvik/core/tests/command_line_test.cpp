#include "common/util/text.h"
#include "tarvik/core/command_line.h"

#include <gtest/gtest.h>

using namespace tarvik;

namespace {
QStringList line(QStringList args)
{
    args.prepend(QStringLiteral("tarvik"));
    return args;
}
}  // namespace

TEST(CommandLine, SwitchesAreWholeArgumentsInAnyCase)
{
    const QStringList args = line({QStringLiteral("-DEBUG"), QStringLiteral("-kelvo=1"), QStringLiteral("noskin")});
    EXPECT_TRUE(CmdLineSwitchPresent(QStringLiteral("debug"), args));
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("kelvo"), args));  // a value, not the switch
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("noskin"), args)); // no dash
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("debug"), line({QStringLiteral("-debug=1")})));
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
        EXPECT_EQ(GetParameter(QString::fromLatin1(c.name), line(c.args)), QString::fromLatin1(c.expected))
            << c.args.join(' ').toStdString();
    // The program's own name is never a value.
    EXPECT_EQ(GetParameter(QStringLiteral("user"), {QStringLiteral("-user=x")}), QString());
    setProgramArguments(line({QStringLiteral("-user=set")}));
    EXPECT_EQ(GetParameter(QStringLiteral("user")), QStringLiteral("set"));
}
