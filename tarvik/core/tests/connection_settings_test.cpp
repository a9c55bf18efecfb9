#include "tarvik/core/connection_settings.h"
#include "tarvik/core/machine_id.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {
QString writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("tarvik.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}
}  // namespace

TEST(ConnectionSettings, ReadsConnectionAndHardware)
{
    QTemporaryDir dir;
    const auto s = readConnectionSettings(writeIni(dir, "[connection]\ndb=host/3050:/data/x.fdb\nlogin=LOGINER\n"
                                                        "password=p;w\nrole=R1\ncharset=WIN1251\n[hardware]\ncode_appendix=7\n"));
    EXPECT_EQ(s.db, QStringLiteral("host/3050:/data/x.fdb"));
    EXPECT_EQ(s.login, QStringLiteral("LOGINER"));
    EXPECT_EQ(s.password, QStringLiteral("p;w"));
    EXPECT_EQ(s.role, QStringLiteral("R1"));
    EXPECT_EQ(s.charset, QStringLiteral("WIN1251"));
    EXPECT_EQ(s.codeAppendix, 7);
    EXPECT_FALSE(s.codeAppendixInvalid);
    const auto p = loginParams(s);
    EXPECT_EQ(p.user, QStringLiteral("LOGINER"));
    EXPECT_EQ(p.role, QStringLiteral("R1"));
}

TEST(ConnectionSettings, CodeAppendixOutsideTheRangeGivesZeroAndTheMessage)
{
    struct Case {
        QByteArray text;
        int appendix;
        bool invalid;
    } cases[] = {
        {"[connection]\ndb=x\n", 0, false},
        {"[hardware]\ncode_appendix=99\n", 99, false},
        {"[hardware]\ncode_appendix=100\n", 0, true},
        {"[hardware]\ncode_appendix=-1\n", 0, true},
        {"[hardware]\ncode_appendix=abc\n", 0, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const auto s = readConnectionSettings(writeIni(dir, c.text));
        EXPECT_EQ(s.codeAppendix, c.appendix) << c.text.toStdString();
        EXPECT_EQ(s.codeAppendixInvalid, c.invalid) << c.text.toStdString();
    }
    EXPECT_EQ(codeAppendixMessage(), QStringLiteral("Parameter \"code_appendix\" must be between 0 and 99.\r\n\"0\" loaded"));
}

TEST(ConnectionSettings, MissingFileGivesDefaults)
{
    const auto s = readConnectionSettings(QStringLiteral("/nonexistent/tarvik.ini"));
    EXPECT_TRUE(s.db.isEmpty());
    EXPECT_EQ(s.charset, QStringLiteral("UNICODE_FSS"));
    EXPECT_EQ(s.codeAppendix, 0);
}

TEST(MachineIdentifier, StableFixedLengthWithTheAppendix)
{
    const QString a = machineIdentifier(0);
    EXPECT_EQ(a, machineIdentifier(0));
    EXPECT_EQ(a.size(), MachineIdLength);
    EXPECT_TRUE(a.endsWith(QStringLiteral("00")));
    const QString b = machineIdentifier(7);
    EXPECT_TRUE(b.endsWith(QStringLiteral("07")));
    EXPECT_EQ(a.left(MachineIdLength - 2), b.left(MachineIdLength - 2));
    EXPECT_NE(machineIdentifierFrom("one", 5).left(30), machineIdentifierFrom("two", 5).left(30));
    EXPECT_TRUE(machineIdentifierFrom("one", 100).endsWith(QStringLiteral("00")));
}

TEST(ConnectionSettings, StatementIdleSecondsTakesAPositiveWholeNumberElseThirty)
{
    const std::pair<QByteArray, int> cases[] = {
        {"[connection]\ndb=x\n", 30},
        {"[connection]\nstatement_idle_seconds=5\n", 5},
        {"[connection]\nstatement_idle_seconds=0\n", 30},
        {"[connection]\nstatement_idle_seconds=-4\n", 30},
        {"[connection]\nstatement_idle_seconds=soon\n", 30},
    };
    for (const auto& [text, seconds] : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(readConnectionSettings(writeIni(dir, text)).statementIdleSeconds, seconds) << text.toStdString();
    }
}
