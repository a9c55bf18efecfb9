// The buffer keeps a column's cells in 32 bits until one needs more; a column that
// widens, after rows were fetched or while one is edited, keeps every value it had.
#include "common/dataset/tests/dataset_fixture.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

using namespace dataset;
using dataset::test::DataSetTest;

TEST_F(DataSetTest, ValuesBeyondThirtyTwoBitsWidenTheirColumnAndEveryEarlierValueStays)
{
    struct Row {
        qlonglong id;
        const char* amount;
        qlonglong raw;  // the amount's scaled value
    };
    // Narrow values first, then ones that need 64 bits (a large id, a negative one, a
    // large and a negative amount), then narrow ones again.
    const Row rows[] = {
        {1, "1.0000", 10000},
        {2, "429496.7295", 4294967295LL},  // the largest scaled value that fits 32 bits
        {3, "429496.7296", 4294967296LL},
        {4, "-0.0001", -1},
        {5000000000LL, "12.5000", 125000},
        {6000000001LL, "-922337203685.4775", -9223372036854775LL},
        {6000000002LL, "0.0000", 0},
    };
    {
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        fbsql::Statement ins(conn, w,
                             QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, CREATED) values (:ID, :NAME, "
                                            ":AMOUNT, :CREATED)"));
        for (const Row& r : rows) {
            ins.bindAll({r.id, QStringLiteral("n%1").arg(r.id), QString::fromLatin1(r.amount),
                         QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59))});
            ins.execute();
        }
        w.commit();
    }

    Query q(conn);
    q.setTransaction(&tr);
    q.setUpdateObject(&upd);
    q.setSql(QStringLiteral("select ID, NAME, AMOUNT, CREATED from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    ASSERT_EQ(q.recordCount(), static_cast<int>(std::size(rows)));
    const Bookmark first = q.bookmark();
    int i = 0;
    for (q.first(); !q.eof(); q.next(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q.field(QStringLiteral("ID")).asInt64(), rows[i].id);
        EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("n%1").arg(rows[i].id));
        EXPECT_EQ(q.field(QStringLiteral("AMOUNT")).asDecimal()->raw, rows[i].raw);
        EXPECT_EQ(q.field(QStringLiteral("CREATED")).asVariant().toDateTime(),
                  QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)));
    }
    EXPECT_TRUE(q.gotoBookmark(first));
    EXPECT_EQ(q.field(QStringLiteral("ID")).asInt64(), 1);

    // A narrow column widened by an edit: the edited cell and its neighbours read back.
    Query n(conn);
    n.setTransaction(&tr);
    n.setUpdateObject(&upd);  // editable; the edit is cancelled, never written
    n.setSql(QStringLiteral("select ID, ID + 0 as SMALL from T_FIXTURE where ID < 10 order by ID"));
    n.open();
    n.fetchAll();
    n.setRecNo(2);
    n.edit();
    n.field(QStringLiteral("SMALL")).setValue(std::numeric_limits<qlonglong>::min());
    EXPECT_EQ(n.field(QStringLiteral("SMALL")).asVariant().toLongLong(), std::numeric_limits<qlonglong>::min());
    n.field(QStringLiteral("SMALL")).setValue(7);
    EXPECT_EQ(n.field(QStringLiteral("SMALL")).asInt64(), 7);
    n.cancel();
    for (n.first(), i = 0; !n.eof(); n.next(), ++i)
        EXPECT_EQ(n.field(QStringLiteral("SMALL")).asInt64(), rows[i].id) << i;
}

// A small buffer's store goes to the next query the thread opens: each query reads its
// own columns, kinds and Nulls, whatever the one before held.
TEST_F(DataSetTest, AQueryFillingTheStoreOfTheOneBeforeReadsOnlyItsOwnValues)
{
    {
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        fbsql::Statement(conn, w,
                         QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT, CREATED) values "
                                        "(5000000001, 'a long name of the first row', 1.5, '2026-12-28 10:00:00')"))
            .execute();
        fbsql::Statement(conn, w, QStringLiteral("insert into T_FIXTURE (ID) values (2)")).execute();
        w.commit();
    }
    struct Case {
        const char* sql;
        QVariantList firstRow;  // as read through asVariant
        int rows;
    };
    const Case cases[] = {
        {"select ID, NAME, AMOUNT, CREATED from T_FIXTURE where ID > 2",
         {5000000001LL, QStringLiteral("a long name of the first row"), 1.5,
          QDateTime(QDate(2026, 12, 28), QTime(10, 0), Qt::UTC)},
         1},
        {"select NAME, CREATED, AMOUNT from T_FIXTURE where ID = 2", {QVariant(), QVariant(), QVariant()}, 1},
        {"select ID from T_FIXTURE order by ID", {2LL}, 2},
        {"select NAME, ID, 'x', 7, NAME from T_FIXTURE where ID > 2",
         {QStringLiteral("a long name of the first row"), 5000000001LL, QStringLiteral("x"), 7,
          QStringLiteral("a long name of the first row")},
         1},
        {"select ID, NAME from T_FIXTURE where ID < 0", {}, 0},
        {"select NAME, AMOUNT from T_FIXTURE where ID = 2", {QVariant(), QVariant()}, 1},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sql);
            Query q(conn);
            q.setTransaction(&tr);
            q.setSql(QString::fromLatin1(c.sql));
            q.open();
            q.fetchAll();
            ASSERT_EQ(q.recordCount(), c.rows);
            if (c.rows == 0)
                continue;
            q.first();
            ASSERT_EQ(q.fieldCount(), c.firstRow.size());
            for (int f = 0; f < q.fieldCount(); ++f) {
                const QVariant v = q.field(f).asVariant();
                EXPECT_EQ(v.isValid(), c.firstRow[f].isValid()) << f;
                if (q.fieldDef(f).type == FieldType::String) {
                    EXPECT_EQ(q.field(f).asString(), c.firstRow[f].toString()) << f;  // "" for Null
                }
                if (c.firstRow[f].isValid()) {
                    EXPECT_EQ(v.toString(), c.firstRow[f].toString()) << f;
                }
            }
        }
    }
}

// A column keeps no tag per cell while every cell holds a value; the first Null (fetched,
// inserted or written by an edit) spells them out, and every cell keeps what it had.
TEST_F(DataSetTest, TheFirstNullOfAColumnLeavesEveryOtherCellAsItWas)
{
    {
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        fbsql::Statement ins(conn, w, QStringLiteral("insert into T_FIXTURE (ID, NAME, AMOUNT) values (:ID, :NAME, :A)"));
        for (int i = 1; i <= 50; ++i) {
            ins.bindAll({i, i == 40 ? QVariant() : QVariant(QStringLiteral("n%1").arg(i)),
                         i == 50 ? QVariant() : QVariant(QStringLiteral("%1.5").arg(i))});
            ins.execute();
        }
        w.commit();
    }
    Query q(conn);
    q.setTransaction(&tr);
    q.setUpdateObject(&upd);
    q.setSql(QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    // Read from the buffer in place: moving would end an insert or an edit.
    const auto expectRows = [&](int insertedAt) {
        ASSERT_EQ(q.rowCount(), insertedAt < 0 ? 50 : 51);
        int id = 1;
        for (int r = 0; r < q.rowCount(); ++r) {
            SCOPED_TRACE(r);
            if (r == insertedAt) {
                EXPECT_FALSE(q.cell(r, 0).isValid());
                EXPECT_FALSE(q.cell(r, 1).isValid());
                continue;
            }
            EXPECT_EQ(q.cellValue(r, 0).toLongLong(), id);
            EXPECT_EQ(q.cell(r, 1).isValid(), id != 40);
            EXPECT_EQ(q.cellText(r, 1), id == 40 ? QString() : QStringLiteral("n%1").arg(id));
            EXPECT_EQ(q.cell(r, 2).isValid(), id != 50);
            EXPECT_EQ(q.cellText(r, 2), id == 50 ? QString() : QStringLiteral("%1.5").arg(id));
            ++id;
        }
    };
    expectRows(-1);

    q.setRecNo(10);
    q.insert();  // a row of Nulls before the tenth
    expectRows(9);
    q.cancel();
    expectRows(-1);

    q.setRecNo(5);
    q.edit();
    q.field(QStringLiteral("ID")).clear();  // the first Null of a column without any
    EXPECT_TRUE(q.field(QStringLiteral("ID")).isNull());
    EXPECT_EQ(q.cellValue(3, 0).toLongLong(), 4);
    EXPECT_EQ(q.cellValue(5, 0).toLongLong(), 6);
    q.field(QStringLiteral("ID")).setValue(5);
    q.cancel();
    expectRows(-1);
}

// Texts come back as they were written, ASCII or not, through every way a text is read.
TEST_F(DataSetTest, TextsOfAnyScriptReadBackAsTheyWereWritten)
{
    const QVariant texts[] = {
        QStringLiteral("plain ascii 123"), QString(),        QStringLiteral("Кава з молоком"),
        QStringLiteral("Cafe\u0301 №5"),   QVariant(),       QString(90, QLatin1Char('a')) + QStringLiteral("ї"),
        QStringLiteral("tab\tand\x7f"),    QStringLiteral("€")};
    {
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        fbsql::Statement ins(conn, w, QStringLiteral("insert into T_FIXTURE (ID, NAME) values (:ID, :NAME)"));
        int id = 0;
        for (const QVariant& t : texts) {
            ins.bindAll({++id, t});
            ins.execute();
        }
        w.commit();
    }
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select NAME from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    ASSERT_EQ(q.recordCount(), static_cast<int>(std::size(texts)));
    int r = 0;
    for (q.first(); !q.eof(); q.next(), ++r) {
        SCOPED_TRACE(r);
        const QVariant& t = texts[r];
        EXPECT_EQ(q.field(0).isNull(), !t.isValid());
        EXPECT_EQ(q.field(0).asString(), t.toString());
        EXPECT_EQ(q.field(0).asVariant().toString(), t.toString());
        EXPECT_EQ(q.cellText(r, 0), t.toString());
    }
}

// Fetched rows keep no ids of their own while they follow each other; a record appended,
// inserted or removed anywhere, and rows fetched after it, still find their bookmarks.
TEST_F(DataSetTest, EveryBookmarkFindsItsRecordThroughAppendsInsertsAndDeletesAnywhere)
{
    addRows(8);
    struct Case {
        const char* name;
        std::function<void(Query&, const std::function<void()>& mark)> steps;
        std::vector<int> ids; // the records' IDs in order at the end
    };
    const auto add = [](Query& q, bool insert, int id) {
        insert ? q.insert() : q.append();
        q.field(QStringLiteral("ID")).setValue(id);
        q.field(QStringLiteral("NAME")).setValue(QStringLiteral("new%1").arg(id));
        q.post();
    };
    const Case cases[] = {
        {"the last row read deleted, then the rest fetched",
         [](Query& q, const auto& mark) {
             q.fetchMore(2); // IDs 1-3
             mark();
             q.setRecNo(3);
             q.deleteRecord(); // reads ID 4 to stand in its place
             q.fetchAll();
         },
         {1, 2, 4, 5, 6, 7, 8}},
        {"inserted in the middle of the rows read, then the rest fetched",
         [&](Query& q, const auto& mark) {
             q.fetchMore(2);
             mark();
             q.setRecNo(2);
             add(q, true, 0); // below the rows the cursor has passed
             mark();
             q.fetchAll();
         },
         {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {"appended, one cancelled, then inserted at the start and the first deleted",
         [&](Query& q, const auto& mark) {
             add(q, false, 40); // reads every row first
             q.append();
             q.cancel();
             mark();
             q.first();
             add(q, true, 41);
             mark();
             q.setRecNo(5);
             q.deleteRecord(); // ID 4
             q.first();
             q.deleteRecord(); // ID 41
         },
         {1, 2, 3, 5, 6, 7, 8, 40}},
        {"the last record deleted after every row was read, then one appended",
         [&](Query& q, const auto& mark) {
             q.fetchAll();
             mark();
             q.last();
             q.deleteRecord(); // ID 8
             add(q, false, 50);
             mark();
         },
         {1, 2, 3, 4, 5, 6, 7, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fbsql::Transaction w(conn, fbsql::TransactionSet::Write);
        Query q(conn);
        q.setTransaction(&w);
        q.setUpdateObject(&upd);
        q.setSql(QStringLiteral("select ID, NAME, AMOUNT from T_FIXTURE order by ID"));
        q.open();                      // the first row read
        std::map<int, Bookmark> marks; // by ID
        const std::function<void()> mark = [&] {
            const Bookmark here = q.bookmark();
            for (int r = 1; r <= q.recordCount(); ++r) {
                q.setRecNo(r);
                marks[q.field(QStringLiteral("ID")).asInt()] = q.bookmark();
            }
            q.gotoBookmark(here);
        };
        c.steps(q, mark);
        mark();
        std::vector<int> ids;
        for (q.first(); !q.eof(); q.next())
            ids.push_back(q.field(QStringLiteral("ID")).asInt());
        EXPECT_EQ(ids, c.ids);
        // Each record's bookmark leads to it; a deleted one's to none.
        for (const auto& [id, m] : marks) {
            SCOPED_TRACE(id);
            if (std::find(c.ids.begin(), c.ids.end(), id) == c.ids.end()) {
                EXPECT_FALSE(q.bookmarkValid(m));
                continue;
            }
            ASSERT_TRUE(q.gotoBookmark(m));
            EXPECT_EQ(q.field(QStringLiteral("ID")).asInt(), id);
        }
        q.close();
        w.rollback();
    }
}

// A text slot has room for the longest cell its column declares; a value that code writes
// beyond that (longer than the column holds), in any script, is kept aside whole, and the
// cell goes back to its slot with the next shorter one. Text blobs take any length.
TEST_F(DataSetTest, TextsLongerThanTheirColumnDeclaresReadBackWholeAndLeaveTheOthersAsTheyWere)
{
    addRows(3);
    Query q(conn);
    q.setTransaction(&tr);
    q.setUpdateObject(&upd);
    q.setSql(QStringLiteral("select ID, NAME, NOTE from T_FIXTURE order by ID"));
    q.open();
    q.fetchAll();
    q.setRecNo(2);
    q.edit();
    const QString lengths[] = {
        QString(),
        QStringLiteral("x"),
        QString(100, QChar(0x0416)), // the column's 100 characters, two bytes each
        QString(511, QLatin1Char('a')),
        QString(512, QLatin1Char('b')),
        QString(100, QChar(0x20AC)) + QString(300, QLatin1Char('c')),
        QString(70000, QLatin1Char('d')),
        QStringLiteral("short again"),
        QString(),
        QString(3, QChar(0x00E9)),
    };
    for (const QString& text : lengths) {
        SCOPED_TRACE(text.size());
        q.field(QStringLiteral("NAME")).setValue(text);
        q.field(QStringLiteral("NOTE")).setValue(text + text);
        EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), text);
        EXPECT_EQ(q.field(QStringLiteral("NAME")).asVariant().toString(), text);
        EXPECT_EQ(q.field(QStringLiteral("NOTE")).asString(), text + text);
        EXPECT_EQ(q.cellText(0, 1), QStringLiteral("name1"));
        EXPECT_EQ(q.cellText(2, 1), QStringLiteral("name3"));
    }
    q.cancel();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name2"));
    EXPECT_FALSE(q.field(QStringLiteral("NOTE")).asVariant().isValid());
}

// Each kind of cell read through every accessor: what a caller gets is the value, its
// type and its Null as the field's type says, fetched or written by an edit alike.
TEST_F(DataSetTest, EveryKindOfCellReadsTheSameThroughEachAccessor)
{
    struct Case {
        const char* expr;
        QVariant variant;   // asVariant; invalid for Null
        std::int64_t whole; // asInt64
        std::optional<fbsql::Decimal> decimal;
        const char* text; // asString
    };
    const QDate day(2024, 1, 31);
    const Case cases[] = {
        {"cast(7 as smallint)", 7, 7, fbsql::Decimal{7, 0}, "7"},
        {"cast(-70000 as integer)", -70000, -70000, fbsql::Decimal{-70000, 0}, "-70000"},
        {"cast(5000000000 as bigint)", 5000000000LL, 5000000000LL, fbsql::Decimal{5000000000LL, 0}, "5000000000"},
        {"cast(-12.3456 as numeric(15, 4))", -12.3456, -12, fbsql::Decimal{-123456, -4}, "-12.3456"},
        {"cast(2.5 as numeric(9, 2))", 2.5, 3, fbsql::Decimal{250, -2}, "2.5"},
        {"cast(-2.5 as numeric(9, 2))", -2.5, -3, fbsql::Decimal{-250, -2}, "-2.5"},
        {"cast(1.5 as double precision)", 1.5, 2, std::nullopt, "1.5"},
        {"cast('42' as varchar(5))", QStringLiteral("42"), 42, std::nullopt, "42"},
        {"cast('2024-01-31' as date)", day, 0, std::nullopt, nullptr},
        {"cast(null as integer)", QVariant(), 0, std::nullopt, ""},
        {"cast(null as numeric(15, 4))", QVariant(), 0, std::nullopt, ""},
        {"cast(null as varchar(5))", QVariant(), 0, std::nullopt, ""},
    };
    QStringList exprs;
    for (const Case& c : cases)
        exprs << QString::fromLatin1(c.expr);
    Query q(conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select %1 from RDB$DATABASE").arg(exprs.join(QStringLiteral(", "))));
    q.open();
    ASSERT_EQ(q.fieldCount(), static_cast<int>(std::size(cases)));
    const auto expectAll = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int f = 0; f < q.fieldCount(); ++f) {
            const Case& c = cases[f];
            SCOPED_TRACE(c.expr);
            const Field field = q.field(f);
            EXPECT_EQ(field.isNull(), !c.variant.isValid());
            const QVariant v = field.asVariant();
            EXPECT_EQ(v.isValid(), c.variant.isValid());
            if (c.variant.isValid()) {
                EXPECT_EQ(v.typeId(), c.variant.typeId());
                EXPECT_EQ(v, c.variant);
            }
            if (c.text) {
                EXPECT_EQ(field.asString(), QString::fromLatin1(c.text));
            }
            if (f != 8) { // a date is no number
                EXPECT_EQ(field.asInt64(), c.whole);
            }
            const auto d = field.asDecimal();
            EXPECT_EQ(d.has_value(), c.decimal.has_value());
            if (d && c.decimal) {
                EXPECT_EQ(d->raw, c.decimal->raw);
                EXPECT_EQ(d->scale, c.decimal->scale);
            }
        }
        EXPECT_THROW(q.field(q.fieldCount()).asInt64(), std::exception);
        EXPECT_THROW(q.field(q.fieldCount()).asVariant(), std::exception);
        EXPECT_THROW(q.field(q.fieldCount()).asDecimal(), std::exception);
    };
    expectAll("fetched");
    // The same values written back by code, as a form's controls write them.
    UpdateSql none;
    none.setModifySql(QStringLiteral("execute block as begin end"));
    q.setUpdateObject(&none);
    q.edit();
    for (int f = 0; f < q.fieldCount(); ++f)
        q.field(f).setValue(cases[f].variant);
    expectAll("written");
    q.cancel();
}
