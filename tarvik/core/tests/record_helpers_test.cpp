#include "common/fbsql/statement.h"
#include "common/sql/tests/sql_fixture.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

class RecordHelpers : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    void SetUp() override
    {
        conn.open();
        tarvik::test::ensureHelperProcedures(conn);
        setMainConnection(&conn);
    }
    void TearDown() override { setMainConnection(nullptr); }
};

} // namespace

TEST_F(RecordHelpers, SumInWordsUsesTheStoredRules)
{
    EXPECT_EQ(SumInWords(Money::fromRaw(12345678), 1, 1),
              QStringLiteral("Одна тисяча двісті тридцять чотири гривні 57 копійок"));
    EXPECT_EQ(SumInWords(Money::fromRaw(10000010020000), 2, 1),
              QStringLiteral("One billion one thousand two hryvnias 00 kopiykas"));
    EXPECT_EQ(SumInWords(Money::fromRaw(210000), 1, 1), QStringLiteral("Двадцять одна гривня 00 копійок"));
    // No rules for the pair: no words, nothing raised.
    EXPECT_EQ(SumInWords(Money::fromRaw(10000), 1, 999), QString());
}

TEST_F(RecordHelpers, ClientsTerminalDataAndSearchLists)
{
    auto tr = CreateMainWriteTransaction();
    const std::int64_t id = CreateDefaultClient(
        *tr, QStringLiteral("Шевченко"), QStringLiteral("Тарас"), QStringLiteral("Григорович"), QStringLiteral("15"),
        QStringLiteral("passport"), QStringLiteral("KB"), QStringLiteral("123456"), 1, nullptr);
    tr->commit();
    TParams row;
    ASSERT_EQ(SqlSelectRow(QStringLiteral("select CODE_NAME, SURNAME, ADDRESS_ID, SERIA, SEX from DIC_CLIENT "
                                          "where ID = :ID"),
                           {QVariant::fromValue<qlonglong>(id)}, row),
              1);
    EXPECT_EQ(row[0].toString(), QStringLiteral("Шевченко Т. Г."));
    EXPECT_EQ(row[2].toLongLong(), 15);
    EXPECT_EQ(row[4].toInt(), 1);
    auto tr2 = CreateMainWriteTransaction();
    EXPECT_THROW(CreateDefaultClient(*tr2, QStringLiteral("X"), {}, {}, QStringLiteral("1a"), {}, {}, {}, {}, nullptr),
                 std::exception);
    tr2->rollback();

    SqlExecValue(QStringLiteral("insert into JOR_CHECKS_BANK_TERMINAL (ID, CHECK_ID, CENTER_RESPONSIBLE_ID, RRN, "
                                "ISSUERNAME, PAN, ACODE, COMMISSION) values (1, 10, 3, 'RRN1', 'Bank', '4***1', "
                                "'A7', 1.25)"));
    SqlExecValue(QStringLiteral("insert into JOR_CHECKS_BANK_TERMINAL (ID, FT_CHECK_ID, CENTER_RESPONSIBLE_ID, RRN) "
                                "values (2, 10, 3, '')"));
    const auto t = GetBankTerminalTransaction(false, 10, 3);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RRN, QStringLiteral("RRN1"));
    EXPECT_EQ(t->IssuerName, QStringLiteral("Bank"));
    EXPECT_EQ(t->ApprovalCode, QStringLiteral("A7"));
    EXPECT_EQ(t->Commission, QStringLiteral("1.25"));
    EXPECT_FALSE(GetBankTerminalTransaction(true, 10, 3));  // its RRN is empty
    EXPECT_FALSE(GetBankTerminalTransaction(false, 10, 4)); // no row

    const auto list =
        LoadSearchEntityList(QStringLiteral("select NAME, ID from DIC_CLIENT where ID >= :ID and ID < :TOP order by ID"),
                             {QVariant::fromValue<qlonglong>(id), QVariant::fromValue<qlonglong>(id + 10)});
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ(list->at(0)->ID, id);
    EXPECT_EQ(list->at(0)->Name, QStringLiteral("Тарас"));
}

TEST_F(RecordHelpers, DefaultsComeFromTheGlobalOptions)
{
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2, CURR_ID = 1 where ID = 1"));
    EXPECT_EQ(SumInWords(Money::fromRaw(9950)), QStringLiteral("Zero hryvnias 100 kopiykas"));
    EXPECT_EQ(SumInWords(Money::fromRaw(10000), 1), QStringLiteral("Одна гривня 00 копійок"));
    EXPECT_EQ(SumInWords(Money::fromRaw(10'000'000'000'000'000)), QString(18, QLatin1Char('*')));

    SqlExecValue(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME) values (500, 'Guest')"));
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 500 where ID = 1"));
    QStringList asked;
    auto tr = CreateMainWriteTransaction();
    const std::int64_t id = CreateDefaultClient(*tr, {}, {}, {}, {}, {}, {}, {}, {}, [&](const QString& journal) {
        asked << journal;
        return QStringLiteral("17");
    });
    tr->commit();
    EXPECT_EQ(asked, QStringList{QStringLiteral("DIC_CLIENT")});
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, CODE_NAME, ADDRESS_ID from DIC_CLIENT where ID = :ID"),
                 {QVariant::fromValue<qlonglong>(id)}, row);
    EXPECT_EQ(row[0].toString(), QStringLiteral("Guest_17"));
    EXPECT_EQ(row[1].toString(), QStringLiteral("Guest_17"));
    EXPECT_TRUE(row[2].isNull());
}

TEST_F(RecordHelpers, ReportParametersAreRememberedPerUserAndKey)
{
    EXPECT_EQ(GetRepParamHistory(1, QStringLiteral("never")), QString());
    SetRepParamHistory(1, QStringLiteral("date_from"), QStringLiteral("01.02.2024"));
    SetRepParamHistory(1, QStringLiteral("date_from"), QStringLiteral("03.04.2024"));
    SetRepParamHistory(2, QStringLiteral("date_from"), QStringLiteral("other user"));
    EXPECT_EQ(GetRepParamHistory(1, QStringLiteral("date_from")), QStringLiteral("03.04.2024"));
    EXPECT_EQ(GetRepParamHistory(2, QStringLiteral("date_from")), QStringLiteral("other user"));
    EXPECT_EQ(SqlExecValue(QStringLiteral("select count(*) from REP_PARAM_HISTORY")).toInt(), 2);
}

TEST_F(RecordHelpers, ReportTextsAndTheSessionsParameters)
{
    EXPECT_EQ(GetReportMessage(QStringLiteral("KelvoAdv")), QStringLiteral("TarvikAdv"));
    EXPECT_EQ(GetReportMessage(QStringLiteral("no_such_text")), QStringLiteral("no_such_text"));
    CurrentSession().setUserID(3);
    SetRepParamHistory(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(GetRepParamHistory(3, QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(GetRepParamHistory(QStringLiteral("k")), QStringLiteral("v"));
    CurrentSession().setUserID(0);
    const QString abbr = GetKeyboardLangAbbr();
    EXPECT_TRUE(abbr.isEmpty() || (abbr.size() == 3 && abbr == abbr.toUpper())) << abbr.toStdString();
}
