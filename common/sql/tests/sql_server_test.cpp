/*
 * Checks that the character set probe returns its fallback and leaves the connection closed when
 * the server refuses the password, and finds UTF8 with the right one.
 */
#include "common/sql/sql_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

TEST(SqlHelpersServer, CharsetProbeWithRefusedCredentialsFallsBack)
{
    tarvik::test::TempDatabase db;
    auto p = db.serverParams();
    p.password = QStringLiteral("wrong");
    fbsql::Connection c(p);
    EXPECT_EQ(DBGetCharset(c), QStringLiteral("UNICODE_FSS"));
    EXPECT_FALSE(c.isOpen());
    fbsql::Connection good(db.serverParams());
    EXPECT_EQ(DBGetCharset(good), QStringLiteral("UTF8"));
}
