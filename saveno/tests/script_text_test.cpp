#include "saveno/script_text.h"

#include "common/fbsql/sql_time.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

using namespace saveno;

namespace {

QVariant v(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

TEST(ScriptText, InsertQuotesValuesAndDoublesInnerQuotes)
{
    const TScript s = GetInsertScript(QStringLiteral("T"), {{"ID", v("5")}, {"NAME", v("O'Neil")}}, {}, {});
    EXPECT_EQ(s.Script, QStringLiteral("insert into T(ID,NAME) values ('5','O''Neil')"));
    EXPECT_TRUE(s.BlobsList.empty());
    EXPECT_EQ(s.ScriptID, -1);
}

TEST(ScriptText, UpdateWithKeys)
{
    const TScript s = GetUpdateScript(QStringLiteral("T"), {{"QTY", v("3")}}, {{"ID", v("5")}, {"SHOP", v("1")}}, {}, {});
    EXPECT_EQ(s.Script, QStringLiteral("update T set QTY = '3' where ID = '5' and SHOP = '1'"));
}

TEST(ScriptText, AccumulateAddsToTheReceiversValue)
{
    const TScript s = GetAccummScript(QStringLiteral("T"), {{"QTY+", v("3")}}, {{"ID", v("5")}}, {});
    EXPECT_EQ(s.Script, QStringLiteral("update or insert into T(ID,QTY) values ('5',3+(select coalesce(sum(S1.QTY),0) "
                                       "from T S1 where ID='5')) matching (ID)"));
}

TEST(ScriptText, AccumulateNumbersEveryAddedFieldAndKeepsPlainOnesQuoted)
{
    const TScript s = GetAccummScript(QStringLiteral("T"), {{"QTY+", v("3")}, {"LABEL", v("x")}, {"SUM+", v("-1.5")}},
                                      {{"ID", v("5")}, {"SHOP", v("2")}}, {});
    EXPECT_EQ(s.Script,
              QStringLiteral("update or insert into T(ID,SHOP,QTY,LABEL,SUM) values ('5','2',"
                             "3+(select coalesce(sum(S1.QTY),0) from T S1 where ID='5' and SHOP='2'),'x',"
                             "-1.5+(select coalesce(sum(S2.SUM),0) from T S2 where ID='5' and SHOP='2')) "
                             "matching (ID,SHOP)"));
}

TEST(ScriptText, DeleteWithAndWithoutKeys)
{
    EXPECT_EQ(GetDeleteScript(QStringLiteral("T"), {{"ID", v("5")}}).Script,
              QStringLiteral("delete from T where ID = '5'"));
    // Without keys the statement stays incomplete, so that the receiver rejects it
    // instead of deleting every row.
    EXPECT_EQ(GetDeleteScript(QStringLiteral("T"), {}).Script, QStringLiteral("delete from T where "));
    EXPECT_EQ(GetUpdateScript(QStringLiteral("T"), {{"A", v("1")}}, {}, {}, {}).Script,
              QStringLiteral("update T set A = '1' where "));
}

TEST(ScriptText, NullsDatesAndBlobs)
{
    const std::vector<TTimeValue> times{
        {QStringLiteral("AT"), {}, {}, QDateTime(QDate(2026, 1, 2), QTime(10, 11, 12, 345))},
        {QStringLiteral("DAY"), {}, QDate(2026, 3, 4), {}},
        {QStringLiteral("CLOCK"), QTime(7, 8, 9), {}, {}},
        {QStringLiteral("NONE"), {}, {}, {}},
    };
    const std::vector<TBlobValue> blobs{{QStringLiteral("PIC"), QByteArray("\x01\x02", 2)},
                                        {QStringLiteral("NOTE"), std::nullopt}};
    const TScript ins = GetInsertScript(QStringLiteral("T"), {{"NAME", QVariant()}}, times, blobs);
    EXPECT_EQ(ins.Script, QStringLiteral("insert into T(NAME,AT,DAY,CLOCK,NONE,PIC,NOTE) values (null,"
                                         "'2026-01-02 10:11:12.345','2026-03-04','07:08:09.000',null,:PIC,null)"));
    ASSERT_EQ(ins.BlobsList.size(), 1u);
    EXPECT_EQ(ins.BlobsList[0], QByteArray("\x01\x02", 2));

    const TScript upd = GetUpdateScript(QStringLiteral("T"), {}, {{"ID", v("1")}}, {times[1]}, blobs);
    EXPECT_EQ(upd.Script, QStringLiteral("update T set DAY = '2026-03-04',PIC = :PIC,NOTE = null where ID = '1'"));
    EXPECT_EQ(upd.BlobsList.size(), 1u);

    // Values read to the server's 1/10000 s keep it, so the receiver stores the same value.
    const fbsql::SqlTimestamp at{fbsql::dateToDays(QDate(2026, 1, 2)), 366723456};
    EXPECT_EQ(GetDateValue({QStringLiteral("AT"), {}, {}, QVariant::fromValue(at)}),
              QStringLiteral("'2026-01-02 10:11:12.3456'"));
    EXPECT_EQ(GetDateValue({QStringLiteral("CLOCK"), QVariant::fromValue(fbsql::SqlTime{255890001}), {}, {}}),
              QStringLiteral("'07:06:29.0001'"));
}

TEST(ScriptText, IdsJoinWithoutBlanks)
{
    EXPECT_EQ(IDsToStr({-1, 15, 16}), QStringLiteral("-1,15,16"));
    EXPECT_EQ(IDsToStr({-1}), QStringLiteral("-1"));
}
