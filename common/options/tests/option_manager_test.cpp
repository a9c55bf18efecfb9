/*
 * Runs TOptionManager against a temporary database. The first test commits its rows, then follows
 * values through loading, changing, storing and reloading; the second adds and clears entries in
 * memory only. Workstation 1 must already have a row in SEC_WORKSTATIONS, because the first test
 * updates that row and does not insert it.
 */
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {
// Commits before returning, so that the managers, which read in transactions of their own, find
// the rows.
void exec(fbsql::Connection& c, const QString& sql)
{
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    fbsql::Statement st(c, tr, sql);
    st.execute();
    tr.commit();
}
}  // namespace

TEST(OptionManager, WorkstationValuesOverDefaultsAndSavedValuesReadBack)
{
    TempDatabase db;
    fbsql::Connection c(db.embeddedParams());
    c.open();
    // The trailing blanks check that names are trimmed while loading.
    exec(c, QStringLiteral("insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE) values ('T_COUNT  ', '5')"));
    exec(c, QStringLiteral("insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE) values ('T_NULLED', '7')"));
    // A Null row over a default of 7 tells "set to Null" apart from "not set".
    exec(c, QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'T_NULLED', null)"));
    // This name has no row among the defaults, so the loaded set must not contain it.
    exec(c, QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'T_UNKNOWN', '1')"));
    exec(c, QStringLiteral("update SEC_WORKSTATIONS set SUBDIVISION_ID = 4 where ID = 1"));

    TOptionManager other(c, 999);  // a workstation without a row of its own: every default
    ASSERT_NE(other.GetOption(QStringLiteral("T_NULLED")), nullptr);
    EXPECT_EQ(other.GetOption(QStringLiteral("T_NULLED"))->AsInteger(), 7);
    EXPECT_EQ(other.SUBDIVISION_ID(), -1);

    TOptionManager ws(c, 1, 9);
    EXPECT_EQ(ws.SUBDIVISION_ID(), 4);
    EXPECT_EQ(ws.USER_ID(), 9);
    TopValue* count = ws.GetOption(QStringLiteral("t_count"));  // trimmed, any case
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->OptionName(), QStringLiteral("T_COUNT"));
    EXPECT_EQ(count->AsInteger(), 5);
    TopValue* nulled = ws.GetOption(QStringLiteral("T_NULLED"));
    EXPECT_TRUE(nulled->IsNull());  // the workstation's Null wins over the default
    EXPECT_EQ(nulled->AsInteger(), 0);
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_UNKNOWN")), nullptr);
    EXPECT_EQ(ws.OptionByIndex(-1), nullptr);
    EXPECT_EQ(ws.OptionByIndex(ws.OptionCount()), nullptr);
    EXPECT_NE(ws.OptionByIndex(ws.OptionCount() - 1), nullptr);

    // Both pointers lead into the set and die with ReloadOptions below, which is why the later
    // checks look the options up again.
    count->setAsInteger(12);
    nulled->setAsBoolean(true);
    ws.UpdateOptions();
    // Reloading drops the values in memory, so the checks see what the database returned.
    ws.ReloadOptions();
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_COUNT"))->AsString(), QStringLiteral("12"));
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_COUNT"))->AsInteger(), 12);
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_NULLED"))->AsString(), QStringLiteral("1"));
    // A double goes to the database and back without losing a digit.
    const double third = 0.1 + 0.2;
    ws.GetOption(QStringLiteral("T_COUNT"))->setAsFloat(third);
    ws.UpdateOptions();
    ws.ReloadOptions();
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_COUNT"))->AsFloat(), third);
    // The sum is 0.30000000000000004 as a double; text cut to 15 digits would come back as 0.3.
    EXPECT_NE(ws.GetOption(QStringLiteral("T_COUNT"))->AsFloat(), 0.3);
    // The default 5 returns in memory although the workstation's stored value is still the sum.
    ws.LoadDefaultOptions();
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_COUNT"))->AsInteger(), 5);
    ws.ClearOptionsValues();
    EXPECT_TRUE(ws.GetOption(QStringLiteral("T_COUNT"))->IsNull());
}

TEST(OptionManager, ANameInAnotherCaseIsTheSameOptionAndAClearedListFindsNothing)
{
    TempDatabase db;
    fbsql::Connection c(db.embeddedParams());
    c.open();
    TOptionManager ws(c, 999);
    // The number of options in the catalogue is not fixed here, so the count is checked relative
    // to it.
    const int loaded = ws.OptionCount();
    ws.AddOption(QStringLiteral("T_Added"), 1);
    // Replaces the value 1 instead of adding a second entry, so the count grows by one in all.
    ws.AddOption(QStringLiteral("t_added"), 2);
    EXPECT_EQ(ws.OptionCount(), loaded + 1);
    ASSERT_NE(ws.GetOption(QStringLiteral("T_ADDED")), nullptr);
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_ADDED"))->AsInteger(), 2);
    // Every option loaded is found by its own name, the first of the list included.
    for (int i = 0; i < ws.OptionCount(); ++i)
        EXPECT_EQ(ws.GetOption(ws.OptionByIndex(i)->OptionName().toLower()), ws.OptionByIndex(i));
    ws.ClearOptionsList();
    EXPECT_EQ(ws.GetOption(QStringLiteral("T_ADDED")), nullptr);
    // The new entry takes position 0 of the emptied list; a key left from before the clearing
    // would point elsewhere.
    ws.AddOption(QStringLiteral("T_ADDED"), 3);
    ASSERT_NE(ws.GetOption(QStringLiteral("t_added")), nullptr);
    EXPECT_EQ(ws.GetOption(QStringLiteral("t_added"))->AsInteger(), 3);
}
