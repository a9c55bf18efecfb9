// The change log read back into statements: rows logged without their Null columns or
// before a table gained a column, batches built in parts, acknowledged runs, the service
// options' rights and amounts added on both sides.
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
using tarvik::test::TempDatabase;

namespace {

// One database with its scripter, as a central (offset 1) or remote (offset 3) sees it.
using Site = saveno::test::ScripterSite;

// A replicated table with a column of every kind, value, date and blob columns mixed.
struct KindsTable {
    struct Column {
        const char* name;
        const char* type;
        char kind; // 'V' value, 'T' date or time, 'B' blob
    };
    static constexpr Column columns[] = {
        {"ID", "bigint not null primary key", 'V'}, {"TM", "time", 'T'},          {"SM", "smallint", 'V'},
        {"TX", "blob sub_type text", 'B'},          {"VC", "varchar(30)", 'V'},   {"DT", "date", 'T'},
        {"NM", "numeric(18, 3)", 'V'},              {"BN", "blob sub_type binary", 'B'},
        {"BO", "boolean", 'V'},                     {"TS", "timestamp", 'T'},     {"CH", "char(4)", 'V'},
        {"IN_", "integer", 'V'},                    {"DB", "double precision", 'V'}};
    static constexpr int count = sizeof(columns) / sizeof(columns[0]);

    static void create(Site& site)
    {
        QString ddl = QStringLiteral("create table T_RPL_KINDS (");
        for (int i = 0; i < count; ++i)
            ddl += QStringLiteral("%1%2 %3").arg(i ? QStringLiteral(", ") : QString(), QLatin1String(columns[i].name),
                                                 QLatin1String(columns[i].type));
        site.value(ddl + QLatin1Char(')'));
        site.value(QStringLiteral("insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('T_RPL_KINDS', 0)"));
        site.value(QStringLiteral("execute procedure RPL_MAKE_TRIGGERS"));
    }
    static void insert(Site& site, const QVariantList& values)
    {
        QString names, params;
        for (int i = 0; i < count; ++i) {
            names += QStringLiteral("%1%2").arg(i ? QStringLiteral(",") : QString(), QLatin1String(columns[i].name));
            params += QStringLiteral("%1:P%2").arg(i ? QStringLiteral(",") : QString()).arg(i);
        }
        site.value(QStringLiteral("insert into T_RPL_KINDS (%1) values (%2)").arg(names, params), values);
    }
    // Logs the row of id as the change-log trigger logged an insert before null columns
    // were left out: a detail row for every column, in the table's order.
    static void logWithEveryColumn(Site& site, qlonglong id)
    {
        QString block = QStringLiteral("execute block as declare variable K bigint = %1; declare variable RID bigint; "
                                       "declare variable V varchar(8000); begin "
                                       "RID = gen_id(GEN_RPL_TABLES_ID, 1); "
                                       "insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (:RID, "
                                       "'T_RPL_KINDS', 'I'); ");
        for (char kind : {'V', 'T', 'B'})
            for (const Column& c : columns) {
                if (c.kind != kind)
                    continue;
                const QString name = QLatin1String(c.name);
                const QString from = QStringLiteral(" from T_RPL_KINDS where ID = :K");
                if (kind == 'V')
                    block += QStringLiteral("V = null; select %1%2 into :V; execute procedure RPL_ADD_FIELD(:RID, '%1', :V); ")
                                 .arg(name, from);
                else if (kind == 'T')
                    block += QStringLiteral("insert into RPL_TIMES (LOG_TABLES_ID, FIELD_NAME, %2) select :RID, '%1', "
                                            "%1%3; ")
                                 .arg(name,
                                      name == QLatin1String("TM")   ? QStringLiteral("VALUE_TIME")
                                      : name == QLatin1String("DT") ? QStringLiteral("VALUE_DATE")
                                                                    : QStringLiteral("VALUE_TIMESTAMP"),
                                      from);
                else
                    block += QStringLiteral("insert into RPL_BLOB_FIELDS (LOG_TABLES_ID, FIELD_NAME, NEW_BLOB_VALUE) "
                                            "select :RID, '%1', %1%2; ")
                                 .arg(name, from);
            }
        // The block's ":NAME"s are its own variables, not parameters.
        fbsql::Transaction tr(site.conn, fbsql::TransactionSet::Write);
        fbsql::Statement st(site.conn, tr, block.arg(id) + QStringLiteral("end"), false);
        st.execute();
        tr.commit();
    }
};

qlonglong detailRows(Site& site, qlonglong logId)
{
    return site
        .value(QStringLiteral("select (select count(*) from RPL_FIELDS where LOG_TABLES_ID = :A) + "
                              "(select count(*) from RPL_TIMES where LOG_TABLES_ID = :B) + "
                              "(select count(*) from RPL_BLOB_FIELDS where LOG_TABLES_ID = :C) from RDB$DATABASE"),
               {logId, logId, logId})
        .toLongLong();
}

} // namespace

// An insert logs its value columns packed in its log row and only its date and blob
// columns that are not null; the statement built from it names every column, nulls in
// their places, exactly as the statement built from the same row logged with a detail
// row for every column (as the log of a database holds it from before).
TEST(Scripter, InsertLoggedWithoutItsNullColumnsBuildsTheStatementOfEveryColumn)
{
    Site central(true, 1);
    KindsTable::create(central);
    const QVariant null;
    const QVariant time = QTime(10, 11, 12, 345), date = QDate(2026, 1, 3),
                   stamp = QDateTime(QDate(2026, 1, 2), QTime(23, 59, 58, 100));
    const QVariant text = QStringLiteral("Grüße, O'Neil"), bytes = QByteArray("\x00\xff\x10", 3);
    // ID TM SM TX VC DT NM BN BO TS CH IN_ DB
    const QVariantList rows[] = {
        {1, time, 7, text, QStringLiteral("it's"), date, QStringLiteral("-12.345"), bytes, true, stamp,
         QStringLiteral("ab"), 2147483647, 1.5},
        {2, null, null, null, null, null, null, null, null, null, null, null, null},
        {3, time, null, null, QStringLiteral(""), null, 0, bytes, false, null, QStringLiteral("    "), null, 0.0},
        {4, null, -5, text, null, date, null, null, null, stamp, null, 0, null},
        {5, null, null, QStringLiteral(""), null, null, null, QByteArray(""), null, null, null, null, -2.25e-7},
    };
    // The value columns go packed in the log row; the date and blob columns that are not
    // null get a detail row each.
    std::vector<int> apart;
    for (const QVariantList& row : rows) {
        KindsTable::insert(central, row);
        KindsTable::logWithEveryColumn(central, row[0].toLongLong());
        int n = 0;
        for (int c = 0; c < KindsTable::count; ++c)
            n += KindsTable::columns[c].kind != 'V' && row[c].isValid() ? 1 : 0;
        apart.push_back(n);
    }

    const TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), 2 * std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TScript &logged = b[2 * i], &everyColumn = b[2 * i + 1];
        EXPECT_EQ(logged.Script, everyColumn.Script) << i;
        EXPECT_EQ(logged.BlobsList, everyColumn.BlobsList) << i;
        EXPECT_EQ(detailRows(central, logged.ScriptID), apart[i]) << i;
        EXPECT_FALSE(central
                         .value(QStringLiteral("select INSERT_VALUES from RPL_TABLES where ID = :ID"),
                                {QVariant::fromValue<qlonglong>(logged.ScriptID)})
                         .isNull())
            << i;
        EXPECT_EQ(detailRows(central, everyColumn.ScriptID), KindsTable::count) << i;
        EXPECT_EQ(central.scripter->GetScript(QLatin1Char('I'), QStringLiteral("T_RPL_KINDS"), logged.ScriptID).Script,
                  logged.Script)
            << i;
    }
    EXPECT_EQ(b[2].Script, QStringLiteral("insert into T_RPL_KINDS(ID,SM,VC,NM,BO,CH,IN_,DB,TM,DT,TS,TX,BN) values "
                                          "('2',null,null,null,null,null,null,null,null,null,null,null,null)"));
    EXPECT_EQ(b[6].Script, QStringLiteral("insert into T_RPL_KINDS(ID,SM,VC,NM,BO,CH,IN_,DB,TM,DT,TS,TX,BN) values "
                                          "('4','-5',null,null,null,null,'0',null,null,'2026-01-03',"
                                          "'2026-01-02 23:59:58.100',:TX,null)"));
    ASSERT_EQ(b[6].BlobsList.size(), 1u);
    EXPECT_EQ(b[6].BlobsList[0], text.toString().toUtf8());
}

// The layout an insert was logged under is the one its statement is built from: adding a
// column gives the regenerated trigger a new layout, rows logged before keep the old one,
// and regenerating an unchanged trigger keeps its layout.
TEST(Scripter, RowsLoggedBeforeATableGainedAColumnKeepTheirColumns)
{
    Site central(true, 1);
    auto layouts = [&] { return central.value(QStringLiteral("select count(*) from RPL_INSERT_LAYOUTS")).toLongLong(); };
    const qlonglong before = layouts();
    central.value(QStringLiteral("execute procedure RPL_MAKE_TRIGGERS"));
    EXPECT_EQ(layouts(), before);
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (1, 'before')"));
    // The scripter has the old layout in hand when the new one comes.
    ASSERT_EQ(central.batch(3).size(), 1u);
    central.value(QStringLiteral("alter table T_RPL_DEMO add EXTRA varchar(5)"));
    central.value(QStringLiteral("execute procedure RPL_MAKE_TRIGGERS"));
    EXPECT_EQ(layouts(), before + 1);
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, NAME) values (2, 'after')"));
    central.value(QStringLiteral("insert into T_RPL_DEMO (ID, EXTRA) values (3, 'x')"));
    const TScriptsList b = central.batch(3);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].Script, QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,CREATED,DAY_,NOTE,PICTURE) values "
                                          "('1','before',null,null,null,null,null)"));
    EXPECT_EQ(b[1].Script, QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,EXTRA,CREATED,DAY_,NOTE,PICTURE) values "
                                          "('2','after',null,null,null,null,null,null)"));
    EXPECT_EQ(b[2].Script, QStringLiteral("insert into T_RPL_DEMO(ID,NAME,QTY,EXTRA,CREATED,DAY_,NOTE,PICTURE) values "
                                          "('3',null,null,'x',null,null,null,null)"));
    // A fresh connection reads the layouts anew.
    central.scripter->ConnectToDB();
    EXPECT_EQ(central.batch(3)[0].Script, b[0].Script);
}

// A large batch is built in parts on partner connections at once; it is the batch one
// connection builds, script for script, in the order of the change log.
TEST(Scripter, BatchBuiltInPartsEqualsTheBatchBuiltAlone)
{
    Site central(true, 1);
    central.options.FServiceOptions.ScriptSendCnt = 1000;
    {
        fbsql::Transaction tr(central.conn, fbsql::TransactionSet::Write);
        for (int i = 1; i <= 250; ++i)
            sql::ExecuteIn(tr,
                           QStringLiteral("insert into T_RPL_DEMO (ID, NAME, QTY, NOTE, PICTURE, CREATED) values "
                                          "(:ID, :N, :Q, :NOTE, :PIC, '2026-01-02 10:11:12')"),
                           {i, QStringLiteral("row %1").arg(i), i,
                            i % 3 ? QVariant(QStringLiteral("note %1").arg(i)) : QVariant(),
                            i % 4 ? QVariant() : QVariant(QByteArray(i % 7 + 1, char(i)))});
        tr.commit();
    }
    central.value(QStringLiteral("update T_RPL_DEMO set NAME = NAME || 'x''y', QTY = QTY + 1 where mod(ID, 2) = 0"));
    central.value(QStringLiteral("delete from T_RPL_DEMO where mod(ID, 5) = 0"));
    for (int i = 1; i <= 60; ++i)
        central.value(QStringLiteral("update or insert into T_RPL_DEMO_SUM (ID, QTY) values (:ID, :Q) matching (ID)"),
                      {i % 7, i});

    const TScriptsList alone = central.batch(3);
    ASSERT_GT(alone.size(), 450u); // enough for three parts
    TScripter a(central.options, central.log), b(central.options, central.log);
    central.scripter->SetBuildPartners({&a, &b});
    const TScriptsList parts = central.batch(3);
    central.scripter->SetBuildPartners({});
    EXPECT_TRUE(a.Database().isOpen() && b.Database().isOpen());
    ASSERT_EQ(parts.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(parts[i].ScriptID, alone[i].ScriptID) << i;
        EXPECT_EQ(parts[i].Script, alone[i].Script) << i;
        EXPECT_EQ(parts[i].BlobsList, alone[i].BlobsList) << i;
        EXPECT_EQ(parts[i].DBOffset, alone[i].DBOffset) << i;
        if (i > 0) {
            EXPECT_LT(parts[i - 1].ScriptID, parts[i].ScriptID);
        }
    }
}

// Acknowledgements are kept as runs of ids; a run never covers an id the change log did
// not hold when it was acknowledged, so a row committed late under a lower id still goes.
TEST(Scripter, AcknowledgedRunsMarkExactlyTheRowsTheLogHolds)
{
    Site central(true, 1);
    auto mark = [&](std::int64_t id) {
        central.value(QStringLiteral("insert into RPL_TABLES (ID, TABLE_NAME, OPERATION) values (:ID, '', 'S')"),
                      {QVariant::fromValue<qlonglong>(id)});
        central.value(QStringLiteral("insert into RPL_RECEIVED_SCRIPTS (TABLE_ID, SCRIPT, DB_OFFSET_FROM) values "
                                     "(:ID, 'delete from T_RPL_DEMO where ID = 0', 7)"),
                      {QVariant::fromValue<qlonglong>(id)});
    };
    for (std::int64_t id : {101, 102, 103, 104, 105, 106, 108, 109})
        mark(id);
    const QString runs =
        QStringLiteral("select list(TABLE_ID || '-' || TABLE_ID_TO, ',') from (select TABLE_ID, TABLE_ID_TO from "
                       "RPL_TABLES_SENDED_LOG where DB_OFFSET = 3 order by TABLE_ID)");
    auto ids = [](const TScriptsList& b) {
        QStringList out;
        for (const TScript& s : b)
            out << QString::number(s.ScriptID);
        return out.join(QLatin1Char(','));
    };
    struct Step {
        TIDs ack;
        const char* runs;
        const char* pending;
    };
    const Step steps[] = {
        {{-1, 102, 103}, "102-103", "101,104,105,106,108,109"},
        {{-1, 104, 105}, "102-105", "101,106,108,109"},  // follows the last run
        {{-1, 103, 104}, "102-105", "101,106,108,109"},  // already covered: nothing
        {{-1, 101, 106}, "101-106", "108,109"},          // joins the run it touches
        {{-1, 106, 107, 108}, "101-106,108-108", "109"}, // 107 is not in the log
        {{-1, 400, 401, 402}, "101-106,108-108", "109"}, // ids the log never held
    };
    for (const Step& st : steps) {
        central.scripter->DeleteScripts(st.ack, 3);
        EXPECT_EQ(central.value(runs).toString(), QString::fromLatin1(st.runs)) << st.runs;
        EXPECT_EQ(ids(central.batch(3)), QString::fromLatin1(st.pending)) << st.runs;
    }
    // A row committed late under an id inside an acknowledged span is still sent.
    mark(107);
    EXPECT_EQ(ids(central.batch(3)), QStringLiteral("107,109"));
    // Another remote's marks are its own.
    EXPECT_EQ(ids(central.batch(5)).count(QLatin1Char(',')), 8);
    // The replica generation's marks by id alone join the same test.
    central.value(
        QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (3, 'A', 1, 3)"));
    central.value(QStringLiteral("execute procedure RPL_SET_LAST_ID(3)"));
    EXPECT_TRUE(central.batch(3).empty());
}

TEST(Scripter, ServiceOptionsAreReadableOnlyByTheSettingsRole)
{
    TempDatabase db;
    {
        fbsql::Connection admin(db.embeddedParams());
        admin.open();
        sql::Execute(admin,
                     QStringLiteral(
                         "insert into RPL_SERVICE_OPTIONS (ID, REPL_USER, REPL_PASS) values (1, 'U_REPL', 'secret')"));
        sql::Execute(admin, QStringLiteral("grant R_REPL to REPLICATOR"));
        sql::Execute(admin, QStringLiteral("grant R_REPL_OPTIONS to SETUP"));
        sql::Execute(admin, QStringLiteral("grant R_TARVIK to CASHIER"));
    }
    auto as = [&](const char* user, const char* role) {
        fbsql::ConnectParams p = db.embeddedParams();
        p.user = QString::fromLatin1(user);
        p.role = QString::fromLatin1(role);
        fbsql::Connection c(p);
        c.open();
        return sql::Execute(c, QStringLiteral("select REPL_PASS from RPL_SERVICE_OPTIONS")).toString();
    };
    // Neither the working role nor the role the exchange runs under reads it.
    const std::pair<const char*, const char*> refused[] = {
        {"CASHIER", ""}, {"CASHIER", "R_TARVIK"}, {"REPLICATOR", "R_REPL"}};
    for (const auto& [user, role] : refused) {
        try {
            as(user, role);
            FAIL() << user << " with role '" << role << "' read the replication password";
        } catch (const fbsql::Error& e) {
            EXPECT_EQ(e.sqlCode(), -551);
        }
    }
    EXPECT_EQ(as("SETUP", "R_REPL_OPTIONS"), QStringLiteral("secret"));
}

// An amount written on one side and added to on the other ends the same on both, also
// when the first amount is 0 or null (a row the receiver must not create with null, or
// the addition that follows is lost), negative or large.
TEST(Scripter, AmountsAddedOnTheOtherSideEndTheSameOnBoth)
{
    struct Case {
        const char* name;
        QVariant first;
        bool remoteInserts;
        double expected;
    };
    const Case cases[] = {
        {"zero from the remote", 0, true, 5},
        {"zero from the central", 0, false, 5},
        {"null from the remote", QVariant(), true, 5},
        {"null from the central", QVariant(), false, 5},
        {"negative from the remote", -12.5, true, -7.5},
        {"negative from the central", -12.5, false, -7.5},
        {"large from the remote", 99999999990.1234, true, 99999999995.1234},
        {"large from the central", 99999999990.1234, false, 99999999995.1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site central(true, 1), remote(false, 3);
        // What one side logged, executed on the other (the central takes the remote's
        // batch for offset 0, the remote the central's for its own offset 3).
        auto toCentral = [&] {
            for (const TScript& s : remote.batch(0))
                central.scripter->ExecScript(s, 3);
            remote.value(QStringLiteral("delete from RPL_TABLES"));
        };
        auto toRemote = [&] {
            for (const TScript& s : central.batch(3))
                remote.scripter->ExecScript(s, 1);
            central.value(QStringLiteral("delete from RPL_TABLES"));
        };
        Site& writer = c.remoteInserts ? remote : central;
        Site& adder = c.remoteInserts ? central : remote;
        writer.value(QStringLiteral("insert into T_RPL_DEMO_SUM (ID, QTY, LABEL) values (7, :Q, 'x')"), {c.first});
        c.remoteInserts ? toCentral() : toRemote();
        adder.value(QStringLiteral("update T_RPL_DEMO_SUM set QTY = QTY + 5 where ID = 7"));
        c.remoteInserts ? toRemote() : toCentral();
        const QString qty = QStringLiteral("select QTY from T_RPL_DEMO_SUM where ID = 7");
        for (Site* site : {&remote, &central}) {
            const QVariant v = site->value(qty);
            ASSERT_FALSE(v.isNull()) << (site == &remote ? "remote" : "central");
            EXPECT_DOUBLE_EQ(v.toDouble(), c.expected) << (site == &remote ? "remote" : "central");
        }
        EXPECT_EQ(remote.value(QStringLiteral("select LABEL from T_RPL_DEMO_SUM where ID = 7")).toString(),
                  QStringLiteral("x"));
    }
}
