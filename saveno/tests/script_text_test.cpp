/*
 * Checks the exact text of the statements built from change-log values, and the steps that prepare
 * those values. Packed insert values are first read back by UnpackInsertValues, CompleteInsertRows
 * then adds the nulls a log row left out, and the Get...Script functions write the statement.
 * Plain values, times and blobs travel in separate lists, and an insert writes its columns in that
 * order. Blob bytes never enter the text: it holds a ":NAME" for each, and the bytes go to
 * BlobsList in the same order. The comparisons are literal, so even a changed blank fails here.
 */
#include "saveno/script_text.h"

#include "common/fbsql/sql_time.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <stdexcept>

using namespace saveno;

namespace {

// Takes UTF-8, which matters for the escaped bytes in the quoting test, and yields a variant
// holding text, so numbers passed this way are text as well.
QVariant v(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(ScriptText, InsertQuotesValuesAndDoublesInnerQuotes)
{
    const TScript s = GetInsertScript(QStringLiteral("T"), {{"ID", v("5")}, {"NAME", v("O'Neil")}}, {}, {});
    EXPECT_EQ(s.Script, QStringLiteral("insert into T(ID,NAME) values ('5','O''Neil')"));
    EXPECT_TRUE(s.BlobsList.empty());
    // The builder only writes text and knows no log row, so the id stays at -1.
    EXPECT_EQ(s.ScriptID, -1);
}

TEST(ScriptText, UpdateWithKeys)
{
    // The keys come second and the times and blobs after them; only the first list, the times and
    // the blobs feed the set part.
    const TScript s =
        GetUpdateScript(QStringLiteral("T"), {{"QTY", v("3")}}, {{"ID", v("5")}, {"SHOP", v("1")}}, {}, {});
    EXPECT_EQ(s.Script, QStringLiteral("update T set QTY = '3' where ID = '5' and SHOP = '1'"));
}

TEST(ScriptText, AccumulateAddsToTheReceiversValue)
{
    // A plus at the end of the name marks an amount to add. It is dropped from the column name,
    // and the amount is written without quotes as the left side of the sum.
    const TScript s = GetAccummScript(QStringLiteral("T"), {{"QTY+", v("3")}}, {{"ID", v("5")}}, {});
    EXPECT_EQ(s.Script, QStringLiteral("update or insert into T(ID,QTY) values ('5',3+(select coalesce(sum(S1.QTY),0) "
                                       "from T S1 where ID='5')) matching (ID)"));
}

TEST(ScriptText, AccumulateNumbersEveryAddedFieldAndKeepsPlainOnesQuoted)
{
    // The number of the alias counts the added fields, not the columns: LABEL takes none, so SUM
    // gets S2 although it is third in the list. Each subselect repeats all the keys.
    const TScript s = GetAccummScript(QStringLiteral("T"), {{"QTY+", v("3")}, {"LABEL", v("x")}, {"SUM+", v("-1.5")}},
                                      {{"ID", v("5")}, {"SHOP", v("2")}}, {});
    EXPECT_EQ(s.Script, QStringLiteral("update or insert into T(ID,SHOP,QTY,LABEL,SUM) values ('5','2',"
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
    // An update without keys is left open after "where" in the same way.
    EXPECT_EQ(GetUpdateScript(QStringLiteral("T"), {{"A", v("1")}}, {}, {}, {}).Script,
              QStringLiteral("update T set A = '1' where "));
}

TEST(ScriptText, NullsDatesAndBlobs)
{
    // After the name come a time, a date and a timestamp, of which one is set; when none is, the
    // column is written as null.
    const std::vector<TTimeValue> times{
        {QStringLiteral("AT"), {}, {}, QDateTime(QDate(2026, 1, 2), QTime(10, 11, 12, 345))},
        {QStringLiteral("DAY"), {}, QDate(2026, 3, 4), {}},
        {QStringLiteral("CLOCK"), QTime(7, 8, 9), {}, {}},
        {QStringLiteral("NONE"), {}, {}, {}},
    };
    // An absent blob becomes a null in the text and adds no entry to BlobsList, so the entries
    // line up with the ":NAME"s and not with the blob columns.
    const std::vector<TBlobValue> blobs{{QStringLiteral("PIC"), QByteArray("\x01\x02", 2)},
                                        {QStringLiteral("NOTE"), std::nullopt}};
    const TScript ins = GetInsertScript(QStringLiteral("T"), {{"NAME", QVariant()}}, times, blobs);
    EXPECT_EQ(ins.Script, QStringLiteral("insert into T(NAME,AT,DAY,CLOCK,NONE,PIC,NOTE) values (null,"
                                         "'2026-01-02 10:11:12.345','2026-03-04','07:08:09.000',null,:PIC,null)"));
    ASSERT_EQ(ins.BlobsList.size(), 1u);
    EXPECT_EQ(ins.BlobsList[0], QByteArray("\x01\x02", 2));

    // With no plain values the set list begins with the date, so the comma must depend on what was
    // written before and not on the kind of column.
    const TScript upd = GetUpdateScript(QStringLiteral("T"), {}, {{"ID", v("1")}}, {times[1]}, blobs);
    EXPECT_EQ(upd.Script, QStringLiteral("update T set DAY = '2026-03-04',PIC = :PIC,NOTE = null where ID = '1'"));
    EXPECT_EQ(upd.BlobsList.size(), 1u);

    // Values read to the server's 1/10000 s keep it, so the receiver stores the same value.
    const fbsql::SqlTimestamp at{fbsql::dateToDays(QDate(2026, 1, 2)), 366723456};
    // The time counts 1/10000 s since midnight: 366723456 is 36672.3456 s, which is 10 h, 11 min
    // and 12.3456 s. The fourth digit would be lost in a QTime, which holds milliseconds.
    EXPECT_EQ(GetDateValue({QStringLiteral("AT"), {}, {}, QVariant::fromValue(at)}),
              QStringLiteral("'2026-01-02 10:11:12.3456'"));
    // Here 255890001 is 25589.0001 s, or 7 h, 6 min and 29.0001 s; the zeros before the last digit
    // have to be written.
    EXPECT_EQ(GetDateValue({QStringLiteral("CLOCK"), QVariant::fromValue(fbsql::SqlTime{255890001}), {}, {}}),
              QStringLiteral("'07:06:29.0001'"));
}

TEST(ScriptText, IdsJoinWithoutBlanks)
{
    // The leading -1 is written out like the ids, so the list is never empty even when there is
    // nothing to name.
    EXPECT_EQ(IDsToStr({-1, 15, 16}), QStringLiteral("-1,15,16"));
    EXPECT_EQ(IDsToStr({-1}), QStringLiteral("-1"));
}

// The rows of an insert logged without its null columns are completed in the layout's
// order, wherever the logged rows stood; a logged row the layout does not name follows.
TEST(ScriptText, InsertRowsLoggedWithoutNullsAreCompletedInTheLayoutsOrder)
{
    // The three lists name the plain, the date and the blob columns, each in the order the
    // statement must have.
    const TInsertLayout layout{{"ID", "A", "B", "C"}, {"T1", "T2"}, {"P", "Q"}};
    struct Case {
        const char* name;
        std::vector<TFieldValue> fields;
        const char* script;
    };
    // A name outside the layout goes to the end of its own kind: X stands after C but before T1,
    // because the kinds are completed separately.
    const Case cases[] = {
        {"only the key",
         {{"ID", v("1")}},
         "insert into T(ID,A,B,C,T1,T2,P,Q) values ('1',null,null,null,null,null,null,null)"},
        {"every value",
         {{"ID", v("1")}, {"A", v("a")}, {"B", v("b")}, {"C", v("c")}},
         "insert into T(ID,A,B,C,T1,T2,P,Q) values ('1','a','b','c',null,null,null,null)"},
        {"gaps",
         {{"ID", v("1")}, {"C", v("c")}},
         "insert into T(ID,A,B,C,T1,T2,P,Q) values ('1',null,null,'c',null,null,null,null)"},
        {"out of order",
         {{"C", v("c")}, {"ID", v("1")}, {"A", v("a")}},
         "insert into T(ID,A,B,C,T1,T2,P,Q) values ('1','a',null,'c',null,null,null,null)"},
        {"not in the layout",
         {{"X", v("x")}, {"ID", v("1")}},
         "insert into T(ID,A,B,C,X,T1,T2,P,Q) values ('1',null,null,null,'x',null,null,null,null)"},
        {"nothing logged", {}, "insert into T(ID,A,B,C,T1,T2,P,Q) values (null,null,null,null,null,null,null,null)"},
    };
    for (const Case& c : cases) {
        // Copied because CompleteInsertRows changes the lists in place and the cases are const.
        std::vector<TFieldValue> fields = c.fields;
        std::vector<TTimeValue> times;
        std::vector<TBlobValue> blobs;
        CompleteInsertRows(layout, fields, times, blobs);
        EXPECT_EQ(GetInsertScript(QStringLiteral("T"), fields, times, blobs).Script, QString::fromLatin1(c.script))
            << c.name;
    }

    // Logged dates and blobs keep their values and places; a blob's value goes to the list.
    std::vector<TFieldValue> fields{{"ID", v("2")}};
    std::vector<TTimeValue> times{{"T2", {}, QDate(2026, 1, 3), {}}};
    std::vector<TBlobValue> blobs{{"Q", QByteArray("q")}};
    // The null for T1 has to go in before the logged T2, and the null for P before the logged Q,
    // so each list is put in order and not just extended.
    CompleteInsertRows(layout, fields, times, blobs);
    const TScript s = GetInsertScript(QStringLiteral("T"), fields, times, blobs);
    EXPECT_EQ(s.Script, QStringLiteral("insert into T(ID,A,B,C,T1,T2,P,Q) values ('2',null,null,null,null,'2026-01-03',"
                                       "null,:Q)"));
    EXPECT_EQ(s.BlobsList, std::vector<QByteArray>{QByteArray("q")});

    // Without a layout the rows stay as logged.
    std::vector<TFieldValue> alone{{"B", v("b")}, {"ID", v("3")}};
    // An empty layout names no columns: nothing is added and B stays before ID.
    CompleteInsertRows({}, alone, times, blobs);
    EXPECT_EQ(GetInsertScript(QStringLiteral("T"), alone, {}, {}).Script,
              QStringLiteral("insert into T(B,ID) values ('b','3')"));
}

// Every quote of a value doubled wherever it stands, in values, keys and the literal
// alone; values that are not text are written as their text.
TEST(ScriptText, QuotesAreDoubledWhereverTheyStand)
{
    struct Case {
        QVariant value;
        const char* literal;
    };
    // Doubling looks at single quotes and not at pairs, so a'' followed by b becomes four quotes
    // between the letters. An empty text is written as '' and an invalid variant as a bare null;
    // mixing them up would store a different value at the receiver.
    const Case cases[] = {
        {v("'"), "''''"},
        {v("''"), "''''''"},
        {v("'a'b'"), "'''a''b'''"},
        {v("a''b"), "'a''''b'"},
        {v(""), "''"},
        {v("\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88'"),
         "'\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88'''"},
        {QVariant(42), "'42'"},
        {QVariant(QByteArray("it's")), "'it''s'"},
        {QVariant(), "null"},
    };
    for (const Case& c : cases) {
        const QString literal = QString::fromUtf8(c.literal);
        SCOPED_TRACE(literal.toStdString());
        EXPECT_EQ(GetValue(c.value, true), literal);
        EXPECT_EQ(GetInsertScript(QStringLiteral("T"), {{"A", c.value}, {"B", v("x")}}, {}, {}).Script,
                  QStringLiteral("insert into T(A,B) values (") + literal + QStringLiteral(",'x')"));
        // The same value goes in as a field and as a key, since both places have to quote it
        // alike.
        EXPECT_EQ(
            GetUpdateScript(QStringLiteral("T"), {{"A", c.value}}, {{"K", c.value}, {"L", v("1")}}, {}, {}).Script,
            QStringLiteral("update T set A = ") + literal + QStringLiteral(" where K = ") + literal +
                QStringLiteral(" and L = '1'"));
        EXPECT_EQ(GetDeleteScript(QStringLiteral("T"), {{"K", c.value}}).Script,
                  QStringLiteral("delete from T where K = ") + literal);
    }
    // With false the text comes back bare, neither enclosed in quotes nor with its inner quote
    // doubled.
    EXPECT_EQ(GetValue(v("O'Neil"), false), QStringLiteral("O'Neil"));
}

// Packed insert values as the change-log trigger writes them: "-" for a null, else the
// length in bytes, ":" and the bytes. Anything else, or another number of values than
// the layout names, is refused rather than read into a wrong statement.
TEST(ScriptText, PackedInsertValuesAreReadByTheirByteLengths)
{
    const std::vector<QString> names{"ID", "NAME", "NOTE"};
    const QByteArray cyrillic = QStringLiteral("Жук").toUtf8(); // 6 bytes
    const auto values = UnpackInsertValues("1:5-" + QByteArray::number(cyrillic.size()) + ":" + cyrillic, names);
    // The packed text is "1:5-6:Жук": one byte, a null, then six bytes for three letters. Counting
    // characters instead of bytes would read past the end.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, QStringLiteral("ID"));
    EXPECT_EQ(values[0].value, QVariant(QStringLiteral("5")));
    EXPECT_FALSE(values[1].value.isValid());
    EXPECT_EQ(values[2].value, QVariant(QStringLiteral("Жук")));
    // Separators inside a value are part of it; an empty value is not a null.
    const auto inner = UnpackInsertValues("5:-1:2'0:3:a:-", names);
    // Read by length, "5:" takes the five bytes -1:2' whole, "0:" takes none and "3:" takes a:-,
    // so no separator inside a value needs escaping.
    EXPECT_EQ(inner[0].value, QVariant(QStringLiteral("-1:2'")));
    EXPECT_EQ(inner[1].value, QVariant(QString()));
    // The comparison above looks at the text; validity is what tells an empty value from a null,
    // and it decides between '' and null in the statement.
    EXPECT_TRUE(inner[1].value.isValid());
    EXPECT_EQ(inner[2].value, QVariant(QStringLiteral("a:-")));
    // No bytes are right for a layout without names; the same empty input is refused below, where
    // three names are expected.
    EXPECT_TRUE(UnpackInsertValues("", {}).empty());

    // In order: one value too few, one too many, a length one byte past the end, a length that is
    // no number, a missing colon, a missing length, no values at all, and a length far beyond the
    // data.
    for (const char* bad : {"1:5-", "1:5--3:abc", "1:5-4:abc", "1:5-x3:abc", "1:5-3abc", "1:5-:", "", "9999999:a--"})
        EXPECT_THROW(UnpackInsertValues(bad, names), std::runtime_error) << bad;
}
