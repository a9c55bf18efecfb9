/*
 * Checks how fbsql turns SQL with named parameters into positional text: each ":name" becomes "?",
 * and the names come back in the order of those marks. The same texts then go through
 * parameterNames and parsedParameters more than once, so a remembered answer has to equal a
 * freshly parsed one.
 */
#include "common/fbsql/sql_params.h"

#include <gtest/gtest.h>

using fbsql::parseParameters;

TEST(SqlParams, ParametersAreFoundInOrderOfAppearanceWithRepeats)
{
    // names holds one entry for each "?" in expectedSql, so a repeated parameter is listed again:
    // ":A", ":b", ":A" give A, b, A with their case kept.
    struct Case {
        const char* sql;
        const char* expectedSql;
        QStringList names;
    };
    const Case cases[] = {
        {"select * from T where A = :A and B = :b and C = :A", "select * from T where A = ? and B = ? and C = ?",
         {"A", "b", "A"}},
        {"select ':X' from T where N = :N", "select ':X' from T where N = ?", {"N"}},
        {"select 'it''s :X' from T where N = :N", "select 'it''s :X' from T where N = ?", {"N"}},
        {"select \"A:B\" from T -- :C\nwhere D = :D", "select \"A:B\" from T -- :C\nwhere D = ?", {"D"}},
        {"select /* :E */ 1 from T where F=:F_1$x", "select /* :E */ 1 from T where F=?", {"F_1$x"}},
        {"select 1 from T where a = 1", "select 1 from T where a = 1", {}},
        {"select '12:30' from T", "select '12:30' from T", {}},
        // A lone minus is no comment, also right before a parameter.
        {"select 5 -:A, 2- :B, 3 - -:C from T", "select 5 -?, 2- ?, 3 - -? from T", {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql, QString::fromUtf8(c.expectedSql)) << c.sql;
        EXPECT_EQ(parsed.names, c.names) << c.sql;
        // Asked twice: once parsed, once remembered.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(fbsql::parameterNames(QString::fromUtf8(c.sql)), c.names) << c.sql << " round " << round;
    }
}

TEST(SqlParams, RememberedNamesStayRightPastTheStoresSizeAndForLongTexts)
{
    // The second round asks for the same 600 texts in the same order, so each answer must be right
    // whether its text is still remembered or has to be parsed again.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i) {
            const QString name = QStringLiteral("P%1").arg(i);
            const QString text = QStringLiteral("select 1 from T where A = :") + name;
            // All 600 texts rewrite to the same SQL, so only the name, P0 to P599, shows whether
            // an answer belongs to another text.
            EXPECT_EQ(fbsql::parameterNames(text), QStringList{name});
            // A text asked for again at once comes from the store, rewritten as when parsed.
            EXPECT_EQ(fbsql::parsedParameters(text).sql, QStringLiteral("select 1 from T where A = ?"));
        }
    }
    const QString longText = QStringLiteral("select 1 from T where A = :A") + QString(5000, QLatin1Char(' ')) +
                             QStringLiteral("and B = :B");
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(fbsql::parameterNames(longText), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(SqlParams, UnterminatedQuoteOrCommentIsKeptAsItIs)
{
    // The open quote or comment runs to the end of the text, so ":X" lies inside it and yields no
    // name.
    EXPECT_EQ(parseParameters(QStringLiteral("select 'abc :X")).names, QStringList{});
    EXPECT_EQ(parseParameters(QStringLiteral("select 1 /* :X")).names, QStringList{});
}
