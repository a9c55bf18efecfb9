/*
 * Exercises functions offered to report scripts, some against a database on a worker thread's own
 * connection, others as plain helpers and a table of declarations. The worker fills a struct that
 * the main thread checks after the join, so no lock is needed. The second test needs no database,
 * since its text lookup is a lambda.
 */
#include "common/report/program_functions.h"
#include "common/report/tests/report_fixtures.h"
#include "common/sql/sql_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <thread>

using namespace report;

// The bodies a console program or a worker thread answers with its own connection.
TEST(ReportProgramFunctions, HeadlessBodiesOnAGivenConnection)
{
    tarvik::test::TempDatabase db;
    struct Outcome {
        QString words, wordsGiven, text, missing, quoted;
        QVariant procedure;
        bool refused = false;
    } out;
    const std::string error = report::test::onWorkerThread(db, [&](fbsql::Connection& c) {
        DBExecValue(c, QStringLiteral("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2, CURR_ID = 1 where ID = 1"));
        DBExecValue(c, QStringLiteral("insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'q', 'it''s')"));
        // The arguments 0, 0 with the options row set above give English words, while 1, 1 on the
        // next line gives Ukrainian from the same row.
        out.words = amountInWordsOn(c, 250.75, 0, 0);
        out.wordsGiven = amountInWordsOn(c, QStringLiteral("21"), 1, 1);
        out.text = reportTextOn(c, QStringLiteral("marchs"));
        out.missing = reportTextOn(c, QStringLiteral("no_such_key"));
        out.quoted = reportTextOn(c, QStringLiteral("q"));
        out.procedure = execProcedureOn(c, QStringLiteral("SYS_USER_LNG"), {QVariant::fromValue<qint64>(5)});
        // Caught here so the refusal becomes a flag; another std::exception would reach
        // onWorkerThread and fail the empty-error check.
        try {
            execProcedureOn(c, QStringLiteral("SYS_USER_LNG(1); commit"), {});
        } catch (const ScriptError&) {
            out.refused = true;
        }
    });
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(out.words, QStringLiteral("Two hundred fifty hryvnias 75 kopiykas"));
    EXPECT_EQ(out.wordsGiven, QStringLiteral("Двадцять одна гривня 00 копійок"));
    EXPECT_EQ(out.text, QStringLiteral("March"));
    EXPECT_EQ(out.missing, QStringLiteral("no_such_key"));
    EXPECT_EQ(out.quoted, QStringLiteral("it's")); // not doubled here
    EXPECT_EQ(out.procedure.toInt(), 2);
    EXPECT_TRUE(out.refused);
}

TEST(ReportProgramFunctions, DeclarationsInTheirOrder)
{
    const auto& d = programFunctionDeclarations();
    ASSERT_EQ(d.size(), 29u);
    EXPECT_STREQ(d[23].declaration, "Procedure Sleep(milliseconds: Cardinal);");
    Report r;
    // Takes the entries at indices 0 to 23, so Sleep must stay at index 23; an entry inserted
    // before it would shift this share.
    declareProgramFunctions(r, 24); // the print utility's share
    ASSERT_EQ(r.functions().size(), 24u);
    EXPECT_EQ(r.functions().back().name, QStringLiteral("Sleep"));
    EXPECT_TRUE(r.hasFunction(QStringLiteral("makebarcode")));
    EXPECT_FALSE(r.hasFunction(QStringLiteral("getStrDate")));
    // Returns the key itself, so the expected texts contain raw keys such as marchs.
    const TextLookup keys = [](const QString& k) { return k; };
    EXPECT_EQ(strDate(QDate(2024, 3, 5), keys), QStringLiteral("05 marchs 2024"));
    EXPECT_EQ(separateFloatTime(QVariant::fromValue<qint64>(0), keys), QStringLiteral("0 second"));
    // 0.99999 of sixty is 59.9994, which is cut to 59 and not rounded up to 01:00.
    EXPECT_EQ(separateFloatTimeS(0.99999), QStringLiteral("00:59"));
}
