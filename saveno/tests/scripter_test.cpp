#include "saveno/tests/scripter_site.h"

#include "common/fbsql/error.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <functional>

using namespace saveno;
namespace sql = saveno::SavenoSqlHelpers;

namespace {

qlonglong n(const QVariant& v)
{
    return v.toLongLong();
}

// One database with its scripter, as a central (offset 1) or remote (offset 3) sees it.
using Site = saveno::test::ScripterSite;

} // namespace

TEST(Scripter, TriggerRowsBecomeScriptsThatTheOtherDatabaseExecutes)
{
    Site central(true, 1), remote(false, 3);
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY, NOTE, PICTURE, CREATED, DAY_) values "
                                 "(11, 'O''Neil', 2.5, 'a note', :PIC, '2026-01-02 10:11:12.345', '2026-01-03')"),
                  {QByteArray("\x00\x01\x02", 3)});
    central.value(QStringLiteral("update T_RPL_DEMO set QTY = 4, PICTURE = null where ID = 11"));
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (21, 'gone')"));
    central.value(QStringLiteral("delete from T_RPL_DEMO where ID = 21"));

    TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(
        b[0].Script,
        QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,CREATED,DAY_,NOTE,PICTURE) values ('11','O''Neil','2.5000',"
                       "'2026-01-02 10:11:12.345','2026-01-03',:NOTE,:PICTURE)"));
    ASSERT_EQ(b[0].BlobsList.size(), 2u);
    EXPECT_EQ(b[1].Script, QStringLiteral("update T_RPL_DEMO set QTY = '4.0000',PICTURE = null where ID = '11'"));
    EXPECT_EQ(b[3].Script, QStringLiteral("delete from T_RPL_DEMO where ID = '21'"));
    for (const TScript& s : b) {
        EXPECT_EQ(s.DBOffset, 1);
        EXPECT_EQ(s.ScriptType, 0);
    }
    EXPECT_LT(b[0].ScriptID, b[1].ScriptID);

    for (const TScript& s : b)
        remote.scripter->ExecScript(s, 1);
    EXPECT_EQ(remote
                  .value(QStringLiteral("select NAME || '|' || QTY || '|' || NOTE || '|' || CREATED || '|' || DAY_ "
                                        "from T_RPL_DEMO where ID = 11"))
                  .toString(),
              QStringLiteral("O'Neil|4.0000|a note|2026-01-02 10:11:12.3450|2026-01-03"));
    EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from T_RPL_DEMO"))), 1);
    // Applied changes are not logged again, and every script is recorded for the ask.
    EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from RPL_TABLES"))), 0);
    TIDs expected{-1};
    for (const TScript& s : b)
        expected.push_back(s.ScriptID);
    EXPECT_EQ(remote.scripter->GetLastID(1), expected);
    // Before the remote knows the central's offset its ask still carries them.
    EXPECT_EQ(remote.scripter->GetLastID(0), expected);

    // The central marks acknowledged rows as sent to that remote and sends them no more.
    central.scripter->DeleteScripts(expected, 3);
    EXPECT_EQ(n(central.value(QStringLiteral(
                  "select sum(TABLE_ID_TO - TABLE_ID + 1) from RPL_TABLES_SENDED_LOG where DB_OFFSET = 3"))),
              4);
    EXPECT_TRUE(central.batch(3).empty());
    EXPECT_EQ(central.batch(5).size(), 4u);
}

TEST(Scripter, BlobsTravelAsParametersAndDatesKeepTheirValue)
{
    Site central(true, 1), remote(false, 3);
    const QByteArray picture("\xff\x00\x10zz", 5);
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, PICTURE, NOTE) values (12, :P, :N)"),
                  {picture, QStringLiteral("Grüße")});
    TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), 1u);
    remote.scripter->ExecScript(b[0], 1);
    EXPECT_EQ(remote.value(QStringLiteral("select PICTURE from T_RPL_DEMO where ID = 12")).toByteArray(), picture);
    EXPECT_EQ(remote.value(QStringLiteral("select NOTE from T_RPL_DEMO where ID = 12")).toString(),
              QStringLiteral("Grüße"));
}

TEST(Scripter, AccumulateAddsAndIsQueuedAtTheCentral)
{
    Site central(true, 1), remote(false, 3);
    remote.value(QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY, LABEL) values (7, 2.5, 'x')"));
    remote.value(QStringLiteral("update T_RPL_DEMO_SUM set QTY = 4 where ID = 7"));
    TScriptsList b = remote.batch(0);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].Script,
              QStringLiteral(
                  "update or insert into T_RPL_DEMO_SUM(ID,QTY) values ('7',1.5000+(select coalesce(sum(S1.QTY),0) "
                  "from T_RPL_DEMO_SUM S1 where ID='7')) matching (ID)"));
    EXPECT_EQ(b[0].ScriptType, 1);

    central.value(QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (7, 10)"));
    central.value(QStringLiteral("delete from RPL_TABLES"));
    for (const TScript& s : b)
        central.scripter->ExecScript(s, 3);
    EXPECT_DOUBLE_EQ(central.value(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 7")).toDouble(), 14.0);
    // Each received accumulate is queued as an S row for the other remote databases.
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_TABLES where OPERATION = 'S'"))), 2);
    TScriptsList passOn = central.batch(5);
    ASSERT_EQ(passOn.size(), 2u);
    EXPECT_EQ(passOn[1].Script, b[1].Script);
    EXPECT_EQ(passOn[1].DBOffset, 3);
    EXPECT_EQ(passOn[1].ScriptType, 0);
    // The database the statement came from only records it.
    remote.scripter->ExecScript(passOn[1], 1);
    EXPECT_DOUBLE_EQ(remote.value(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 7")).toDouble(), 4.0);
    EXPECT_EQ(remote.scripter->GetLastID(1).size(), 2u);
}

// A stored statement may be a block with variables of its own: it runs as it stands.
TEST(Scripter, ReceivedBlockWithVariablesRunsAsItStands)
{
    Site remote(false, 3);
    TScript s;
    s.ScriptID = 41;
    s.DBOffset = 1;
    s.Script = QStringLiteral("  EXECUTE BLOCK as declare N bigint = 41; declare T varchar(20) = 'from a block'; "
                              "begin insert into T_RPL_DEMO (ID, NAME) values (:N, :T); end");
    remote.scripter->ExecScript(s, 1);
    EXPECT_EQ(remote.value(QStringLiteral("select NAME from T_RPL_DEMO where ID = 41")).toString(),
              QStringLiteral("from a block"));
    EXPECT_EQ(remote.scripter->GetLastID(1), (TIDs{-1, 41}));
}

TEST(Scripter, FailingScriptLeavesNothingBehind)
{
    Site central(true, 1);
    TScript s;
    s.ScriptID = 99;
    s.ScriptType = 1;
    s.DBOffset = 3;
    s.Script = QStringLiteral("delete from T_RPL_DEMO where ");
    try {
        central.scripter->ExecScript(s, 3);
        FAIL() << "a delete without keys ran";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("TScripter.ExecScript(5): "))) << e.what();
    }
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_TABLES"))), 0);
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_RECEIVED_SCRIPTS"))), 0);
    EXPECT_EQ(central.scripter->GetLastID(3), (TIDs{-1}));
}

TEST(Scripter, BatchCommitsTheScriptsBeforeAFailingOneAndNothingOfIt)
{
    Site central(true, 1);
    central.value(QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (1, 10)"));
    central.value(QStringLiteral("delete from RPL_TABLES"));
    auto script = [](std::int64_t id, const char* text) {
        TScript s;
        s.ScriptID = id;
        s.ScriptType = 1;
        s.DBOffset = 3;
        s.Script = QString::fromUtf8(text);
        return s;
    };
    const char* add = "update or insert into T_RPL_DEMO_SUM(ID,QTY) values ('1',2+(select coalesce(sum(S1.QTY),0) "
                      "from T_RPL_DEMO_SUM S1 where ID='1')) matching (ID)";
    // The third fails after its queue rows were written: the savepoint takes them back.
    const TScriptsList batch{script(31, add), script(32, add),
                             script(33, "update or insert into T_RPL_DEMO_SUM(ID,QTY) values ('1','x') matching (ID)"),
                             script(34, add), script(35, add)};
    std::vector<std::size_t> seen;
    const auto r = central.scripter->ExecBatch(batch, 3, [&](std::size_t i) { seen.push_back(i); }, {});
    EXPECT_EQ(r.executed, 2u);
    ASSERT_TRUE(r.error.has_value());
    EXPECT_TRUE(r.error->startsWith(QStringLiteral("TScripter.ExecScript(5): "))) << r.error->toStdString();
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(central.value(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 1")).toDouble(), 14.0);
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_TABLES where OPERATION = 'S'"))), 2);
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_RECEIVED_SCRIPTS"))), 2);
    EXPECT_EQ(central.scripter->GetLastID(3), (TIDs{-1, 31, 32}));

    // A shape the server cannot type with parameters runs with its values as they stand.
    TScript both = script(36, "update T_RPL_DEMO_SUM set LABEL = 'a' || 'b' where ID = '1'");
    both.ScriptType = 0;
    central.scripter->ExecScript(both, 3);
    EXPECT_EQ(central.value(QStringLiteral("select LABEL from T_RPL_DEMO_SUM where ID = 1")).toString(),
              QStringLiteral("ab"));
}

// A run of same-shape inserts runs as blocks of several rows. Each row must end as it
// ends when its script runs alone, and a failing script still stops the batch exactly
// there, with everything before it committed and recorded and nothing of it or after it.
TEST(Scripter, SameShapeInsertsRunTogetherYetAFailingOneStopsTheBatchExactlyThere)
{
    auto insert = [](std::int64_t id, const QString& name, const QString& qty) {
        TScript s;
        s.ScriptID = id;
        s.DBOffset = 1;
        QString quoted = name;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        s.Script = QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,CREATED,DAY_) values ('%1','%2','%3',"
                                  "'2026-01-02 10:11:%4.125','2026-02-%5')")
                       .arg(id)
                       .arg(quoted, qty)
                       .arg(id % 1000 % 60, 2, 10, QLatin1Char('0'))
                       .arg(id % 1000 % 28 + 1, 2, 10, QLatin1Char('0'));
        return s;
    };
    // Values of every length step of a block, quotes, text beyond Latin, an empty one.
    const QString names[] = {QStringLiteral("O'Neil"),
                             QString(),
                             QStringLiteral("\u017dlu\u0165ou\u010dk\u00fd \u043a\u043e\u0442 \U0001F600"),
                             QString(20, QLatin1Char('n')),
                             QString(100, QLatin1Char('w')),
                             QStringLiteral("''")};
    const QString qtys[] = {QStringLiteral("2.5000"), QStringLiteral("-0.0001"), QStringLiteral("12345678901.1234"),
                            QStringLiteral("0")};
    auto batch = [&](std::int64_t firstId) {
        TScriptsList b;
        for (int i = 0; i < 70; ++i)
            b.push_back(insert(firstId + i, names[i % 6] + (i % 6 == 4 ? QString() : QString::number(i)), qtys[i % 4]));
        return b;
    };
    const auto rows = [](Site& site, qlonglong from, qlonglong to) {
        return site
            .value(
                QStringLiteral(
                    "select list((ID - cast(:F as bigint)) || '|' || coalesce(NAME, '<null>') || '|' || QTY || '|' || "
                    "CREATED || '|' || DAY_, ';') from (select * from T_RPL_DEMO where ID between cast(:F as bigint) "
                    "and cast(:T as bigint) order by ID)"),
                {from, from, to})
            .toString();
    };

    {
        // Together and alone give the same rows.
        Site remote(false, 3);
        const TScriptsList together = batch(1001), alone = batch(2001);
        std::vector<std::size_t> seen;
        const auto r = remote.scripter->ExecBatch(together, 1, [&](std::size_t i) { seen.push_back(i); }, {});
        EXPECT_EQ(r.executed, 70u);
        EXPECT_FALSE(r.error.has_value()) << r.error.value_or(QString()).toStdString();
        ASSERT_EQ(seen.size(), 70u);
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], i);
        for (const TScript& s : alone)
            remote.scripter->ExecScript(s, 1);
        const QString got = rows(remote, 1001, 1070);
        EXPECT_EQ(got.count(QLatin1Char(';')), 69);
        EXPECT_EQ(got.toStdString(), rows(remote, 2001, 2070).toStdString());
        EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from RPL_TABLES"))), 0);
    }

    struct Case {
        std::size_t at;
        const char* what;
        std::function<void(TScript&)> spoil;
    };
    const Case cases[] = {
        {0, "the first script",
         [](TScript& s) { s.Script.replace(QStringLiteral("'2.5000'"), QStringLiteral("'x'")); }},
        {1, "the second of a block",
         [&](TScript& s) { s = insert(1001, QStringLiteral("again"), QStringLiteral("1")); }},
        {31, "the last of a block",
         [&](TScript& s) { s = insert(1031, QString(101, QLatin1Char('l')), QStringLiteral("1")); }},
        {32, "the first of the next block",
         [&](TScript& s) { s = insert(1002, QStringLiteral("again"), QStringLiteral("1")); }},
        {45, "one inside a block",
         [](TScript& s) { s.Script.replace(QStringLiteral("'2026-02-"), QStringLiteral("'2026-13-")); }},
        {69, "the last script", [&](TScript& s) { s = insert(1070, QStringLiteral("n"), QStringLiteral("1e400")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site remote(false, 3);
        TScriptsList b = batch(1001);
        c.spoil(b[c.at]);
        std::vector<std::size_t> seen;
        const auto r = remote.scripter->ExecBatch(b, 1, [&](std::size_t i) { seen.push_back(i); }, {});
        EXPECT_EQ(r.executed, c.at);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_TRUE(r.error->startsWith(QStringLiteral("TScripter.ExecScript(5): "))) << r.error->toStdString();
        EXPECT_EQ(seen.size(), c.at + 1);
        EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from T_RPL_DEMO"))), static_cast<qlonglong>(c.at));
        EXPECT_EQ(n(remote.value(QStringLiteral("select coalesce(max(ID), 1000) from T_RPL_DEMO"))),
                  1000 + static_cast<qlonglong>(c.at));
        TIDs expected{-1};
        for (std::size_t i = 0; i < c.at; ++i)
            expected.push_back(b[i].ScriptID);
        EXPECT_EQ(remote.scripter->GetLastID(1), expected);
        // The next batch resumes at the failed script: once mended, all of the rest runs.
        remote.scripter->EndReceiving();
        const TScriptsList whole = batch(1001);
        const TScriptsList rest(whole.begin() + static_cast<std::ptrdiff_t>(c.at), whole.end());
        EXPECT_EQ(remote.scripter->ExecBatch(rest, 1, {}, {}).executed, rest.size());
        EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from T_RPL_DEMO"))), 70);
    }
}

// Short inserts of one shape fill whole blocks of 64 rows: a run of 130 takes three calls
// into the server (64, 64 and 2), where blocks of 32 would take five and one by one 130. A
// refused row at either edge of a full block still stops the batch exactly there.
TEST(Scripter, ALongRunOfShortInsertsGoesInFullBlocksAndStopsAtARefusedRow)
{
    auto insert = [](std::int64_t id, int row) {
        TScript s;
        s.ScriptID = id;
        s.DBOffset = 1;
        s.Script = QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY) values ('%1','g%2','1.5000')").arg(id).arg(row);
        return s;
    };
    constexpr int kRows = 130;
    auto batch = [&] {
        TScriptsList b;
        for (int i = 0; i < kRows; ++i)
            b.push_back(insert(1001 + i, i));
        return b;
    };
    {
        Site remote(false, 3);
        const std::uint64_t before = remote.scripter->Database().executedCount();
        const auto r = remote.scripter->ExecBatch(batch(), 1, {}, {});
        EXPECT_FALSE(r.error.has_value()) << r.error.value_or(QString()).toStdString();
        EXPECT_EQ(r.executed, static_cast<std::size_t>(kRows));
        // The three blocks, the transaction's mark and the record of the run.
        EXPECT_LE(remote.scripter->Database().executedCount() - before, 5u);
        EXPECT_EQ(remote.value(QStringLiteral("select count(*) || '|' || min(NAME) || '|' || max(ID) from T_RPL_DEMO"))
                      .toString(),
                  QStringLiteral("130|g0|1130"));
    }
    for (const std::size_t at : {std::size_t{63}, std::size_t{64}}) {
        SCOPED_TRACE(at);
        Site remote(false, 3);
        TScriptsList b = batch();
        // The key of the second row again: the block is refused as a whole by the server.
        b[at] = insert(1002, static_cast<int>(at));
        const auto r = remote.scripter->ExecBatch(b, 1, {}, {});
        EXPECT_EQ(r.executed, at);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from T_RPL_DEMO"))), static_cast<qlonglong>(at));
    }
}

// Grouped inserts reach each column through a block parameter typed as the column is
// stored, converted from the literal's text by the server: every kind of column ends as
// when its script runs alone (rounding, exponents, blanks, padding, other character
// sets), the rows really run as blocks, and a value that does not convert stops the
// batch exactly at its script.
TEST(Scripter, GroupedInsertsOfEveryColumnKindEndAsEachAloneDoes)
{
    struct Column {
        const char* name;
        const char* type;
        std::vector<const char*> literals; // cycled over the rows
    };
    const Column columns[] = {
        {"SM", "smallint", {"7", "-32768", " 12 ", "1.5", "2.4999"}},
        {"IN_", "integer", {"2147483647", "-1", "3.5", "0"}},
        {"N2", "numeric(4,2)", {"1.005", "-0.015", "327.67", "12"}},
        {"D2", "decimal(4,2)", {"500.5", "12.345", "-99.99"}},
        {"N9", "numeric(9,3)", {"123456.7895", "-0.0005", "1"}},
        {"N18", "numeric(18,4)", {"12345678901234.56785", "-7", "0.00005"}},
        {"FL", "float", {"0.1", "1e-3", "-3.25"}},
        {"DB", "double precision", {"0.1", "-2.25e-7", "1.7976931348623157e308", "3"}},
        {"BO", "boolean", {"true", "FALSE", " True "}},
        {"DT", "date", {"2026-02-28", "28.02.2026", "2024-02-29"}},
        {"TM", "time", {"10:11:12.3456", "23:59:59", "0:0:1"}},
        {"TS", "timestamp", {"2026-01-02 10:11:05.125", "2026-01-02", "29.02.2024 23:59:59.9999"}},
        {"CH", "char(5)", {"ab", "abcde", ""}},
        {"VC", "varchar(20) character set UNICODE_FSS", {"Кава", "abc", "it's"}},
        {"TX", "blob sub_type text", {"blob text Ґ", ""}},
    };
    auto script = [&](std::int64_t id, int row, const std::function<QString(int)>& spoil = {}) {
        TScript s;
        s.ScriptID = id;
        s.DBOffset = 1;
        QString names = QStringLiteral("ID"), values = QStringLiteral("'%1'").arg(id);
        for (int c = 0; c < static_cast<int>(std::size(columns)); ++c) {
            names += QLatin1Char(',') + QLatin1String(columns[c].name);
            const auto& lits = columns[c].literals;
            QString v = spoil ? spoil(c) : QString();
            if (v.isNull()) {
                v = QString::fromUtf8(lits[static_cast<std::size_t>(row) % lits.size()]);
                v = QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            }
            values += QLatin1Char(',') + v;
        }
        s.Script = QStringLiteral("insert into T_BLOCK_KINDS(%1) values (%2)").arg(names, values);
        return s;
    };
    auto batch = [&](std::int64_t firstId, int count) {
        TScriptsList b;
        for (int row = 0; row < count; ++row)
            // One row with a null where the others have a value: another shape in between.
            b.push_back(script(firstId + row, row,
                               row == 10 ? std::function<QString(int)>([](int c) {
                                   return c == 13 ? QStringLiteral("null") : QString();
                               })
                                         : std::function<QString(int)>()));
        return b;
    };
    auto create = [&](Site& site) {
        QString ddl = QStringLiteral("create table T_BLOCK_KINDS (ID bigint not null primary key");
        for (const Column& c : columns)
            ddl += QStringLiteral(", %1 %2").arg(QLatin1String(c.name), QLatin1String(c.type));
        site.value(ddl + QLatin1Char(')'));
    };
    auto rows = [&](Site& site, qlonglong from, qlonglong to) {
        QString cells = QStringLiteral("(ID - cast(:F as bigint))");
        for (const Column& c : columns)
            cells += QStringLiteral(" || '|' || coalesce(cast(%1 as varchar(200)), '<null>')").arg(QLatin1String(c.name));
        return site
            .value(QStringLiteral("select list(%1, ';') from (select * from T_BLOCK_KINDS where ID between "
                                  "cast(:F as bigint) and cast(:T as bigint) order by ID)")
                       .arg(cells),
                   {from, from, to})
            .toString();
    };
    constexpr int kRows = 45;
    {
        Site remote(false, 3);
        create(remote);
        const std::uint64_t before = remote.scripter->Database().executedCount();
        const auto r = remote.scripter->ExecBatch(batch(1, kRows), 1, {}, {});
        EXPECT_FALSE(r.error.has_value()) << r.error.value_or(QString()).toStdString();
        EXPECT_EQ(r.executed, static_cast<std::size_t>(kRows));
        // Blocks of 8 and 2 before the null and of 8, 8, 8, 8 and 2 after it, the row with
        // the null alone, a few statements of bookkeeping; one by one it would be 45 and more.
        EXPECT_LT(remote.scripter->Database().executedCount() - before, 16u);
        for (const TScript& s : batch(1001, kRows))
            remote.scripter->ExecScript(s, 1);
        const QString together = rows(remote, 1, kRows);
        EXPECT_EQ(together.count(QLatin1Char(';')), kRows - 1);
        EXPECT_EQ(together.toStdString(), rows(remote, 1001, 1000 + kRows).toStdString());
        EXPECT_TRUE(together.contains(QStringLiteral("|500.50|"))) << together.toStdString();
    }

    struct Failing {
        int at;
        int column;
        const char* literal;
    };
    // Out of range in the first block, in one of the middle; no date in the last one.
    for (const Failing f : {Failing{5, 0, "'40000'"}, Failing{30, 3, "'1e400'"}, Failing{44, 9, "'2026-02-30'"}}) {
        SCOPED_TRACE(f.at);
        Site remote(false, 3);
        create(remote);
        TScriptsList b = batch(1, kRows);
        b[static_cast<std::size_t>(f.at)] = script(1 + f.at, f.at, [&](int c) {
            return c == f.column ? QString::fromLatin1(f.literal) : QString();
        });
        const auto r = remote.scripter->ExecBatch(b, 1, {}, {});
        EXPECT_EQ(r.executed, static_cast<std::size_t>(f.at));
        ASSERT_TRUE(r.error.has_value());
        EXPECT_TRUE(r.error->startsWith(QStringLiteral("TScripter.ExecScript(5): "))) << r.error->toStdString();
        EXPECT_EQ(n(remote.value(QStringLiteral("select count(*) from T_BLOCK_KINDS"))), f.at);
        EXPECT_EQ(n(remote.value(QStringLiteral("select coalesce(max(ID), 0) from T_BLOCK_KINDS"))), f.at);
    }
}

// The receiver's records of executed ids make a batch that comes again harmless: what
// the last ask carried is skipped, and a record goes only once a later answer shows that
// the sender has taken in the ask that carried it.
TEST(Scripter, BatchSentAgainIsSkippedAndRecordsGoOnlyAfterALaterAnswer)
{
    Site remote(false, 3);
    remote.value(QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY) values (1, 0)"));
    remote.value(QStringLiteral("delete from RPL_TABLES"));
    auto add = [](std::int64_t id) {
        TScript s;
        s.ScriptID = id;
        s.DBOffset = 1;
        s.Script = QStringLiteral("update or insert into T_RPL_DEMO_SUM(ID,QTY) values ('1',2+(select "
                                  "coalesce(sum(S1.QTY),0) from T_RPL_DEMO_SUM S1 where ID='1')) matching (ID)");
        return s;
    };
    auto qty = [&] { return remote.value(QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 1")).toDouble(); };
    TScripter& r = *remote.scripter;

    const TIDs ask1 = r.GetLastID(1);
    EXPECT_EQ(r.ExecBatch({add(11), add(12)}, 1, {}, {}, ask1, {}).executed, 2u);
    const TIDs ask2 = r.GetLastID(1);
    EXPECT_EQ(ask2, (TIDs{-1, 11, 12}));
    // The sender lost the acknowledgement of 11 and 12 and sends them again with 13,
    // while the ask before (ask1) is acknowledged: 11 and 12 are recorded again.
    const auto again = r.ExecBatch({add(11), add(12), add(13)}, 1, {}, {}, ask2, ask2);
    EXPECT_EQ(again.executed, 3u);
    EXPECT_EQ(again.again, (TIDs{11, 12}));
    EXPECT_FALSE(again.error.has_value());
    EXPECT_DOUBLE_EQ(qty(), 6.0);
    const TIDs ask3 = r.GetLastID(1);
    EXPECT_EQ(ask3, (TIDs{-1, 11, 12, 13}));
    // The answer to the third ask proves the second one taken in, but 11 and 12 now share
    // a record with 13, which the third carried first (it may still be on its way into
    // the sender's database): a record goes only once an ask taken in held all of it.
    r.ExecBatch({add(14)}, 1, {}, {}, ask3, ask2);
    EXPECT_DOUBLE_EQ(qty(), 8.0);
    EXPECT_EQ(r.GetLastID(1), (TIDs{-1, 11, 12, 13, 14}));
    // 13 and 14 sent again in a longer run: their records stay whole when recorded again.
    r.ExecBatch({add(13), add(14), add(15)}, 1, {}, {}, r.GetLastID(1), {});
    EXPECT_DOUBLE_EQ(qty(), 10.0);
    r.ExecBatch({add(13), add(16)}, 1, {}, {}, r.GetLastID(1), {});
    EXPECT_DOUBLE_EQ(qty(), 12.0);
    EXPECT_EQ(r.GetLastID(1), (TIDs{-1, 11, 12, 13, 14, 15, 16}));
    r.EndReceiving();
    // An empty answer to the next ask proves the one before taken in.
    r.SaveLocalResult(1, QStringLiteral("OK"), {11, 12, 13, 14, 15, 16});
    EXPECT_EQ(r.GetLastID(1), (TIDs{-1}));
    EXPECT_EQ(remote.value(QStringLiteral("select ERROR_LOCAL from RPL_LAST_ERROR where DB_OFFSET = 1")).toString(),
              QStringLiteral("OK"));
}

// An insert whose record is gone comes again: the row it made stands with the same
// values, so it counts as executed; a row of that key with other values is a conflict.
TEST(Scripter, InsertHeldAlreadyCountsAsExecutedAndAConflictingOneStopsTheBatch)
{
    Site remote(false, 3);
    remote.value(QStringLiteral("delete from RPL_TABLES"));
    auto insert = [](std::int64_t id, const QString& values) {
        TScript s;
        s.ScriptID = id;
        s.DBOffset = 1;
        s.Script = QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,DAY_) values (%1)").arg(values);
        return s;
    };
    TScripter& r = *remote.scripter;
    const TScriptsList first{insert(21, QStringLiteral("'5','O''Neil','2.5',null")),
                             insert(22, QStringLiteral("'6','x','1',null"))};
    ASSERT_EQ(r.ExecBatch(first, 1, {}, {}).executed, 2u);
    r.EndReceiving();
    remote.value(QStringLiteral("delete from RPL_LAST_ID"));
    const auto again = r.ExecBatch(first, 1, {}, {});
    EXPECT_EQ(again.executed, 2u);
    EXPECT_FALSE(again.error.has_value());
    EXPECT_EQ(again.again, (TIDs{21, 22}));
    EXPECT_EQ(r.GetLastID(1), (TIDs{-1, 21, 22}));
    const auto conflict = r.ExecBatch({insert(23, QStringLiteral("'5','O''Neil','3',null"))}, 1, {}, {});
    EXPECT_EQ(conflict.executed, 0u);
    ASSERT_TRUE(conflict.error.has_value());
    EXPECT_TRUE(conflict.again.empty());
    r.EndReceiving();
    EXPECT_EQ(remote.value(QStringLiteral("select count(*) from T_RPL_DEMO")).toInt(), 2);
}

TEST(Scripter, CleanUpRemovesRowsEveryRemoteHasReceived)
{
    Site central(true, 1);
    central.value(
        QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (3, 'A', 1, 3)"));
    central.value(
        QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (5, 'B', 1, 5)"));
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID) values (1)"));
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID) values (2)"));
    const TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), 2u);
    central.scripter->DeleteScripts({-1, b[0].ScriptID, b[1].ScriptID}, 3);
    central.scripter->DeleteScripts({-1, b[0].ScriptID}, 5);
    central.scripter->DeleteSendedScripts();
    EXPECT_EQ(n(central.value(QStringLiteral("select count(*) from RPL_TABLES"))), 1);
    EXPECT_EQ(n(central.value(QStringLiteral("select min(ID) from RPL_TABLES"))), b[1].ScriptID);
    // The delivery marks of a removed row go with it; those of the kept row stay.
    EXPECT_EQ(
        n(central.value(
            QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG where :T between TABLE_ID and TABLE_ID_TO"),
            {QVariant::fromValue<qlonglong>(b[0].ScriptID)})),
        0);
    EXPECT_EQ(
        n(central.value(
            QStringLiteral("select count(*) from RPL_TABLES_SENDED_LOG where :T between TABLE_ID and TABLE_ID_TO"),
            {QVariant::fromValue<qlonglong>(b[1].ScriptID)})),
        1);
}

// An insert's values go packed in its log row while they fit in it, else each in a
// detail row, where a value longer than 1000 characters stands apart from the short
// ones; either way every value arrives whole, in the place of its column, with its
// quotes and letters (of several bytes each) as they were.
TEST(Scripter, LongValuesAreLoggedApartAndArriveWhole)
{
    Site central(true, 1), remote(false, 3);
    const QString longText = QString(2500, QChar(0x0416)) + QStringLiteral("O'Neil");
    const QString edge(1000, QLatin1Char('e'));
    enum Where { Packed, Short, Long };
    struct Row {
        int id;
        QVariant body;
        Where where;
    };
    // With the id ("1:5", three characters) 1990 characters fit in the log row.
    const Row rows[] = {{1, longText, Long},
                        {2, edge, Packed},
                        {3, edge + QLatin1Char('!'), Packed},
                        {4, QVariant(), Packed},
                        {5, QString(1987, QChar(0x0416)), Packed},
                        {6, QString(1988, QChar(0x0416)), Long},
                        {7, QStringLiteral("7:-'x"), Packed}};
    for (const Row& r : rows)
        central.value(QStringLiteral("insert into T_RPL_DEMO_TEXT (ID, BODY) values (:ID, :B)"), {r.id, r.body});
    central.value(QStringLiteral("update T_RPL_DEMO_TEXT set BODY = BODY || 'x' where ID = 2"));
    auto packed = [&](int id) {
        return central
            .value(QStringLiteral("select count(*) from RPL_TABLES where OPERATION = 'I' and INSERT_VALUES "
                                  "starting with '1:' || :ID"),
                   {QString::number(id)})
            .toLongLong();
    };
    // Inserts log no keys: the values are found by their change-log row.
    auto logged = [&](int id, const char* column) {
        return central
            .value(QStringLiteral("select count(*) from RPL_FIELDS B join RPL_FIELDS I on I.LOG_TABLES_ID = "
                                  "B.LOG_TABLES_ID and I.FIELD_NAME = 'ID' and I.NEW_VALUE = :ID "
                                  "where B.FIELD_NAME = 'BODY' and B.%1 is not null")
                       .arg(QLatin1String(column)),
                   {QString::number(id)})
            .toLongLong();
    };
    for (const Row& r : rows) {
        EXPECT_EQ(packed(r.id), r.where == Packed ? 1 : 0) << r.id;
        EXPECT_EQ(logged(r.id, "NEW_VALUE_LONG"), r.where == Long ? 1 : 0) << r.id;
        EXPECT_EQ(logged(r.id, "NEW_VALUE"), r.where == Short ? 1 : 0) << r.id;
    }
    // An update logs each changed value apart: 1001 characters stand in the long column.
    EXPECT_EQ(central
                  .value(QStringLiteral("select count(*) from RPL_TABLES T join RPL_FIELDS F on F.LOG_TABLES_ID = T.ID "
                                        "where T.OPERATION = 'U' and F.NEW_VALUE_LONG is not null"))
                  .toLongLong(),
              1);

    const TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), std::size(rows) + 1);
    EXPECT_EQ(b[0].Script, QStringLiteral("insert into T_RPL_DEMO_TEXT(ID,BODY) values ('1','") +
                               QString(longText).replace(QLatin1Char('\''), QStringLiteral("''")) +
                               QStringLiteral("')"));
    EXPECT_EQ(b[6].Script, QStringLiteral("insert into T_RPL_DEMO_TEXT(ID,BODY) values ('7','7:-''x')"));
    // The single-script path reads the same, packed or not.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(
            central.scripter->GetScript(QLatin1Char('I'), QStringLiteral("T_RPL_DEMO_TEXT"), b[i].ScriptID).Script,
            b[i].Script)
            << i;
    for (const TScript& s : b)
        remote.scripter->ExecScript(s, 1);
    for (const Row& r : rows) {
        const QVariant got = remote.value(QStringLiteral("select BODY from T_RPL_DEMO_TEXT where ID = :ID"), {r.id});
        const QVariant want = r.id == 2 ? QVariant(edge + QLatin1Char('x')) : r.body;
        EXPECT_EQ(got.isNull(), !want.isValid()) << r.id;
        if (want.isValid()) {
            EXPECT_EQ(got.toString(), want.toString()) << r.id;
        }
    }
}

