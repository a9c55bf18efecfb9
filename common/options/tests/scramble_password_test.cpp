// The scrambling of the passwords kept among the workstation options.
#include "common/options/scramble_password.h"

#include <gtest/gtest.h>

using namespace tarvik;

TEST(ScramblePassword, EveryPasswordComesBackAndIsNotKeptAsTyped)
{
    for (const QString& p : {QStringLiteral("secret"), QStringLiteral("пароль1"), QStringLiteral("a b;c=d&e"),
                             QString(40, QLatin1Char('x')), QString()}) {
        const QString stored = ScramblePassword(p);
        EXPECT_EQ(UnscramblePassword(stored), p) << p.toStdString();
        if (!p.isEmpty()) {
            EXPECT_FALSE(stored.contains(p));
            for (const QChar c : stored)
                EXPECT_TRUE(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))) << stored.toStdString();
        }
    }
    // A value typed in before it was scrambled reads as it stands.
    EXPECT_EQ(UnscramblePassword(QStringLiteral("plain-pass")), QStringLiteral("plain-pass"));
}
