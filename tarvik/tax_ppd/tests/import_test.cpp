// The answers of the PPD server read into a real database: green lists compared, the
// journals of the registers imported once through the script library.
#include "tarvik/tax_ppd/tests/ppd_fixture.h"

#include "common/fbsql/error.h"
#include "tarvik/tax_ppd/script_library/ppd_script_library.h"

#include <dlfcn.h>

namespace tarvik::ppd::test {
namespace {

// Compares row counts taken before and after an import, so that a test can tell what one answer
// wrote without knowing what the database held already. Tests feed an answer through the base
// fixture, then read the result text, the rows themselves and these counts.
class PPDImport : public PPDFixture {
protected:
    // Read from disk on each call, so a caller may replace parts of the returned text and the next
    // call still gets the unchanged document.
    QString journals() { return sourceFile(QStringLiteral("tarvik/tax_ppd/fuzz/corpus/journals.xml")); }
    // The journals, documents and ranges an import can write.
    QList<int> counts()
    {
        // The order is part of the contract: tests compare whole lists by position and take
        // added()[0] as the number of new cheques. A table put in front would shift those
        // expectations.
        return {count(QStringLiteral("JOR_CHECKS")),        count(QStringLiteral("JOR_CHECKS_DT")),
                count(QStringLiteral("JOR_CASH")),          count(QStringLiteral("JOR_CASH_DT")),
                count(QStringLiteral("JOR_BILL_IN")),       count(QStringLiteral("JOR_BILL_IN_DT")),
                count(QStringLiteral("JOR_SHIFTS")),        count(QStringLiteral("PPD_LOG_CHECKS_DATES")),
                count(QStringLiteral("PPD_LOG_LOAD_DATA")), count(QStringLiteral("DIC_GOODS"))};
    }
    // What the template database holds before any import.
    QList<int> nothingImported() { return m_before; }
    // The counts after the import, less those before.
    QList<int> added()
    {
        QList<int> now = counts();
        // Subtracts position by position from a fresh count; value(i) gives 0 where m_before is
        // shorter, so the subtraction can't run past its end.
        for (qsizetype i = 0; i < now.size(); ++i)
            now[i] -= m_before.value(i);
        return now;
    }
    void SetUp() override
    {
        // The base class must come first: it makes the connection and seeds the rows. The two
        // seeded goods are therefore part of m_before, and an import that makes no goods shows 0
        // for DIC_GOODS.
        PPDFixture::SetUp();
        m_before = counts();
    }
    QList<int> m_before;
};

// Checks one full import row by row, then sends the same answer again and expects no change, and
// last reads the copy of the script left in the work folder.
TEST_F(PPDImport, TheJournalsOfAnAnswerBecomeChequesReturnsAndCashDocumentsOnce)
{
    answer(journals());
    // Stops the test here, since the queries below would only repeat the same failure in less
    // clear words.
    ASSERT_EQ(PPDResultText(), QStringLiteral("OK"));

    // The whole-cheque discount of 1.00 over 3.00 and 7.00.
    const QString lines = QStringLiteral(
        "select list(D.SUM_, '|') from (select D.SUM_ from JOR_CHECKS_DT D join JOR_CHECKS H on H.ID = D.HD_ID"
        " where H.DESCR = '%1' and D.REFUSE_TIME is null order by D.ID) D");
    // The discount is spread by share of the sum: 3.00 of 10.00 bears 0.30 and 7.00 bears 0.70,
    // which leaves 2.70 and 6.30. The inner query sorts by ID so that the list comes out in the
    // order of the lines.
    EXPECT_EQ(value(lines.arg(QStringLiteral("101"))).toString(), QStringLiteral("2.7000|6.3000"));
    // Cash 200.00 with change 5.00: one cash document of 195 for the cheque; the voided
    // position is a refused line with the device's refuse reason.
    // Numbered with the device's prefix from the cheques' own counter, one after the other.
    const QString first = value(QStringLiteral("select NUM from JOR_CHECKS where DESCR = '101'")).toString();
    // The prefix must be there before the next line cuts off three characters, or the number after
    // it would be read from the wrong place.
    ASSERT_TRUE(first.startsWith(QStringLiteral("K1-"))) << first.toStdString();
    // With K1-15 on cheque 101 this expects K1-16 on cheque 102, so the test does not depend on
    // where the counter starts.
    const QString second = QStringLiteral("K1-%1").arg(first.mid(3).toInt() + 1);
    // Group 40 is the cheque group of device 1, client 30 the default client of the global
    // options, and employee 20 the one set in the session by the fixture.
    EXPECT_EQ(
        m_db->firstRow(QStringLiteral("select CASH_SUM, CHANGE_SUM, DOC_STATE, NUM, GRP_ID, CLIENT_ID, EMPLOYEE_ID"
                                      " from JOR_CHECKS where DESCR = '102'")),
        (QVariantList{200.0, 5.0, 1, second, 40, 30, 20}));
    // The join repeats DOC_SUM for each cash line of the cheque, so a second line or a second
    // document would raise the sum above 195.
    EXPECT_EQ(value(QStringLiteral("select sum(H.DOC_SUM) from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID"
                                   " join JOR_CHECKS C on C.ID = D.DOC_ID where C.DESCR = '102' and H.DOC_STATE = 1")),
              QVariant(195.0));
    // Reason 47 is the refuse reason set on device 1 and 61 the seeded goods, so the refused line
    // keeps its count, sum and goods.
    EXPECT_EQ(m_db->firstRow(QStringLiteral("select D.CNT, D.SUM_, D.REFUSE_REASON_ID, D.GOODS_ID from JOR_CHECKS_DT D"
                                            " join JOR_CHECKS H on H.ID = D.HD_ID where H.DESCR = '102'"
                                            " and D.REFUSE_TIME is not null")),
              (QVariantList{1.0, 7.0, 47, 61}));
    // The return cheque: a return bill from the client with its cash document out.
    EXPECT_EQ(m_db->firstRow(QStringLiteral("select B.IS_RETURN, B.DOC_STATE, B.ORG_ID, B.CONTRAGENT_TYPE, B.DESCR,"
                                            " (select sum(ROW_SUM) from JOR_BILL_IN_DT where HD_ID = B.ID),"
                                            " (select H.DOC_SUM from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID"
                                            "   where D.BILL_IN_ID = B.ID and H.DOC_TYPE = 1)"
                                            " from JOR_BILL_IN B order by B.ID desc rows 1")),
              (QVariantList{1, 1, 30, 0, QStringLiteral("103"), 7.0, 7.0}));
    // The cash deposit.
    EXPECT_EQ(m_db->firstRow(QStringLiteral("select DOC_SUM, DOC_TYPE, DESCR, GRP_ID from JOR_CASH where DESCR ="
                                            " 'Cash deposit (PPD)'")),
              (QVariantList{50.0, 0, QStringLiteral("Cash deposit (PPD)"), 41}));
    // The sales report: a cheque of the known goods with its cash document; the unknown
    // barcode is logged instead of a line.
    EXPECT_EQ(m_db->firstRow(QStringLiteral("select (select sum(SUM_) from JOR_CHECKS_DT where HD_ID = H.ID),"
                                            " (select sum(CNT) from JOR_CHECKS_DT where HD_ID = H.ID),"
                                            " (select sum(D.SUM_ROW) from JOR_CASH_DT D where D.DOC_ID = H.ID)"
                                            " from JOR_CHECKS H where H.DATE_TIME = '2024-01-15 23:00:00'")),
              (QVariantList{6.0, 2.0, 6.0}));
    // Reads the first row alone; that there is one such row follows from the 1 for
    // PPD_LOG_LOAD_DATA in the counts below.
    EXPECT_EQ(m_db->firstRow(QStringLiteral("select DEVICE_ID, ERROR_TYPE, TEXT from PPD_LOG_LOAD_DATA")),
              (QVariantList{1, 1, QStringLiteral("9999999999999")}));
    // One shift of the day for the subdivision, closed with its last document.
    EXPECT_EQ(
        m_db->firstRow(QStringLiteral("select count(*), min(DT_STOP), min(DOC_STATE), min(GRP_ID), min(SUBDIVISION_ID)"
                                      " from JOR_SHIFTS where GRP_ID = 46")),
        (QVariantList{1, QDateTime(QDate(2024, 1, 15), QTime(23, 0)), 1, 46, 10}));
    // All cheques hung on the group's shifts must share one shift. Cheques without a shift don't
    // show here, which is why the next query is needed.
    EXPECT_EQ(value(QStringLiteral("select count(distinct SHIFTS_ID) from JOR_CHECKS where SHIFTS_ID in"
                                   " (select ID from JOR_SHIFTS where GRP_ID = 46)"))
                  .toInt(),
              1);
    // "is distinct from" treats null as a value, so a cheque of that day with no shift is counted
    // too; a plain <> would pass over it. The inner select must give one row at most, or the
    // database raises an error.
    EXPECT_EQ(value(QStringLiteral("select count(*) from JOR_CHECKS where SHIFTS_ID is distinct from"
                                   " (select ID from JOR_SHIFTS where GRP_ID = 46) and DATE_TIME >= '2024-01-15'"
                                   " and DATE_TIME < '2024-01-16'"))
                  .toInt(),
              0);
    // The ranges: the journal's and the report's.
    TResults ranges;
    SqlSelectRows(QStringLiteral("select DEVICE_ID, DATE_FROM, DATE_TO from PPD_LOG_CHECKS_DATES order by DATE_FROM"),
                  {}, ranges);
    // The journal's range runs from 10:20:30 to 11:00, while the report has a single moment, so
    // its range starts and ends at 23:00.
    EXPECT_EQ(
        ranges,
        (TResults{{1, QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)), QDateTime(QDate(2024, 1, 15), QTime(11, 0))},
                  {1, QDateTime(QDate(2024, 1, 15), QTime(23, 0)), QDateTime(QDate(2024, 1, 15), QTime(23, 0))}}));
    const QList<int> after = counts();
    // In the order of counts(): three cheques with five lines, five cash documents with four
    // lines, one return bill with one line, one shift, two ranges, one log row and no new goods.
    EXPECT_EQ(added(), (QList<int>{3, 5, 5, 4, 1, 1, 1, 2, 1, 0}));

    // The same answer again: every document lies in a stored range.
    PPDResultText().clear();
    // Sent unchanged and with the result text cleared, so that the OK below belongs to this second
    // run.
    answer(journals());
    EXPECT_EQ(PPDResultText(), QStringLiteral("OK"));
    // Compares the tables of ranges and log rows as well, so a repeat may not even store its range
    // a second time or log the unknown barcode again.
    EXPECT_EQ(counts(), after);

    // The copy of the script keeps the statements and leaves the password out.
    const QString script = workFile(QStringLiteral("script.sql"));
    // workFile gives an empty text when there is no such file, so this check also fails if no copy
    // was written.
    EXPECT_TRUE(script.startsWith(QStringLiteral("execute ibeblock\r\nas\r\n")));
    EXPECT_TRUE(script.contains(QStringLiteral("FBSrc  = ibec_CreateConnection(__ctFirebird,'DBName=") +
                                m_db->serverDatabase() +
                                QStringLiteral("; user=SYSDBA; names=UTF8; role=; sqldialect=3');")));
    const QString password = m_db->serverParams().password;
    // Any text contains the empty text, so an empty password would make the check below fail for
    // the wrong reason.
    ASSERT_FALSE(password.isEmpty());
    // (The test folders' names may hold the same letters.)
    EXPECT_FALSE(QString(script).remove(m_db->serverDatabase()).contains(password));
    EXPECT_FALSE(script.contains(QStringLiteral("password")));
    EXPECT_TRUE(script.endsWith(QStringLiteral("commit;\r\nibec_CloseConnection(FBSrc);\r\nend\r\n")));
}

// Covers three runs of the same answer: one refused by the database, one after the setting is put
// right, and one with no library to run the script.
TEST_F(PPDImport, AFailingStatementCommitsNothingAndTheSameDocumentsComeAgain)
{
    // No cash group: the cash documents get group -1, which the database refuses.
    exec(QStringLiteral("update CFG_PPD_DEVICES set DEF_CASH_GRP_ID = null where ID = 1"));
    answer(journals());
    // The ranges are among these counts. Had the failed run stored one, the next import would take
    // the same cheques for known and pass over them.
    EXPECT_EQ(counts(), nothingImported());
    EXPECT_TRUE(
        PPDResultText().startsWith(QStringLiteral("No document group is set for the journal Cash documents\r\n")))
        << PPDResultText().toStdString();
    // answer returns normally here: the database's refusal reaches the caller through the result
    // text, after the line about the group, and not as an exception.
    EXPECT_TRUE(PPDResultText().contains(QStringLiteral("violation of FOREIGN KEY constraint \"FK_JOR_CASH_GRP\"")))
        << PPDResultText().toStdString();
    // The library's text is a foreign-key violation to the program's database errors.
    try {
        // Must throw. Returning would run on to ADD_FAILURE, so a text that raises nothing can't
        // pass unnoticed.
        RaiseScriptError(PPDScriptError());
        ADD_FAILURE();
    } catch (const fbsql::Error& e) {
        // -530 and 335544466 are Firebird's own codes for a foreign key violation, so code that
        // catches database errors can treat this one like an error from a direct statement.
        EXPECT_EQ(e.sqlCode(), -530);
        EXPECT_EQ(e.engineCode(), 335544466u);
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("violation of FOREIGN KEY constraint \"FK_JOR_CASH_GRP\"")));
        EXPECT_FALSE(e.text().endsWith(QLatin1Char('\n')));
    }

    // Mended, the next import takes every document.
    exec(QStringLiteral("update CFG_PPD_DEVICES set DEF_CASH_GRP_ID = 41 where ID = 1"));
    PPDResultText().clear();
    answer(journals());
    EXPECT_EQ(PPDResultText(), QStringLiteral("OK"));
    // Position 0 is JOR_CHECKS: the same three cheques as in a first import, none lost to the
    // failed run and none doubled.
    EXPECT_EQ(added()[0], 3);

    // Without the library nothing runs and the ranges are not kept.
    exec(QStringLiteral("delete from PPD_LOG_CHECKS_DATES"));
    QTemporaryDir empty;
    setPPDScriptLibraryFolder(empty.path());
    PPDResultText().clear();
    answer(journals());
    EXPECT_EQ(PPDResultText(), QStringLiteral("The script library sql.dll could not be loaded\r\n"));
    EXPECT_EQ(count(QStringLiteral("PPD_LOG_CHECKS_DATES")), 0);
    // Still the three cheques of the run before, so this attempt added none.
    EXPECT_EQ(added()[0], 3);
}

// Uses an answer written out here instead of the corpus file, to reach goods lookup, apostrophes
// in texts, the write-off option and a payment code of the device.
TEST_F(PPDImport, GoodsTheDatabaseDoesNotKnowAreMadeInTheDevicesGroupAndCodesFindTheirGoods)
{
    // This workstation writes the goods of its cheques off online.
    m_db->firstRow(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1,"
                                  " 'ONL_CHK_WROFF', '1') matching (WS_ID, PARAM_NAME)"));
    // A prefix with an apostrophe.
    exec(QStringLiteral("update CFG_PPD_DEVICES set PREFIX = 'K''1-' where ID = 1"));
    // Sums and prices are in hundredths and quantities in thousandths: SM="1400" Q="2000"
    // PRC="700" is two pieces at 7.00, 14.00 in all. The first position has a barcode no seeded
    // goods carry; the second has no barcode, and its code 22 is the article of goods 61.
    answer(QStringLiteral(
        "<gw_srv_rsp><select><c><EJ ID=\"PB57100001\"><r><C T=\"0\">"
        "<P N=\"1\" C=\"91\" CD=\"4820000000035\" SM=\"250\" Q=\"1000\" PRC=\"250\" NM=\"Печиво 'Марія'\"/>"
        "<P N=\"2\" C=\"22\" SM=\"1400\" Q=\"2000\" PRC=\"700\" NM=\"Чай\"/>"
        "<M T=\"5\" SM=\"1650\"/><E NO=\"7\"/></C><TS>20240116090000</TS></r>"
        "<r><C T=\"3\"><P N=\"1\" CD=\"1\" SM=\"100\" Q=\"1000\"/></C><TS>20240116090500</TS></r></EJ>"
        "<slrep devid=\"PB57100001\" devdt=\"20240116235900\"/></c></select></gw_srv_rsp>"));
    ASSERT_EQ(PPDResultText(), QStringLiteral("OK"));
    // Group 48 is the group device 1 keeps for undefined goods. The name must come back with its
    // Cyrillic letters and both apostrophes intact.
    EXPECT_EQ(
        m_db->firstRow(QStringLiteral("select G.GRP_ID, G.NAME, B.BARCODE from DIC_GOODS G join DIC_GOODS_BARCODES B"
                                      " on B.GOODS_ID = G.ID where B.BARCODE = '4820000000035'")),
        (QVariantList{48, QStringLiteral("Печиво 'Марія'"), QStringLiteral("4820000000035")}));
    TResults lines;
    SqlSelectRows(
        QStringLiteral("select D.GOODS_ID, D.CNT, D.PRICE, D.SUM_, D.PRICE_GROUP_ID, D.SUBDIVISION_ID, D.IS_UPOS"
                       " from JOR_CHECKS_DT D join JOR_CHECKS H on H.ID = D.HD_ID where H.DESCR = '7' order by D.ID"),
        {}, lines);
    ASSERT_EQ(lines.size(), 2);
    // The first column is the ID of the goods just made, which can't be known beforehand, so
    // mid(1) leaves it out. Price group and subdivision stay null.
    EXPECT_EQ(lines[0].mid(1), (QVariantList{1.0, 2.5, 2.5, QVariant(), QVariant(), 2})); // in no price list
    // The known goods 61 takes price group 50 and subdivision 10 from the seeded price list; 2
    // times 7.00 gives 14.00.
    EXPECT_EQ(lines[1], (QVariantList{61, 2.0, 7.0, 14.0, 50, 10, 2}));
    EXPECT_EQ(value(QStringLiteral("select IS_WROFF_ONLINE from JOR_CHECKS where DESCR = '7'")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("select NUM from JOR_CHECKS where DESCR = '7'")).toString().left(4),
              QStringLiteral("K'1-"));
    // The kind 3 is no document; the report without items stores its range all the same.
    EXPECT_EQ(added()[0], 1);
    TResults ranges;
    SqlSelectRows(QStringLiteral("select DATE_FROM, DATE_TO from PPD_LOG_CHECKS_DATES order by DATE_FROM"), {}, ranges);
    // The first range ends at 09:00 and not at 09:05, so the record of kind 3 does not stretch it.
    // The report's range is its own time, 23:59.
    EXPECT_EQ(ranges,
              (TResults{{QDateTime(QDate(2024, 1, 16), QTime(9, 0)), QDateTime(QDate(2024, 1, 16), QTime(9, 0))},
                        {QDateTime(QDate(2024, 1, 16), QTime(23, 59)), QDateTime(QDate(2024, 1, 16), QTime(23, 59))}}));
    // The payment code 5 books to the bank journal.
    EXPECT_EQ(value(QStringLiteral("select H.DOC_SUM from JOR_BANK H join JOR_BANK_DT D on D.HD_ID = H.ID"
                                   " join JOR_CHECKS C on C.ID = D.DOC_ID where C.DESCR = '7' and H.GRP_ID = 43")),
              QVariant(16.5));
}

// The script library on its own, loaded as the import loads it.
TEST_F(PPDImport, TheScriptLibraryRunsOnlyImportStatementsAndKeepsNothingOfAFailedRun)
{
    // RTLD_NOW resolves the symbols at once, so an unresolved one fails here with a readable
    // dlerror and not in the middle of a script. RTLD_LOCAL keeps the library's names out of later
    // lookups.
    void* lib = ::dlopen(TARVIK_SQL_DLL_DIR "/sql.dll", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    // dlsym gives a bare address, so nothing checks the signature: PPDExecScriptTextFn has to
    // match the exported function exactly.
    const auto run = reinterpret_cast<PPDExecScriptTextFn>(::dlsym(lib, "ExecScriptText"));
    ASSERT_NE(run, nullptr);
    // Static so that the lambda can use it without a capture; a lambda with captures would not
    // convert to the plain function pointer the library takes.
    static QString error;
    const PPDScriptCallback onError = [](std::intptr_t, std::intptr_t text) {
        // The second argument is the address of a UTF-8 text passed as an integer. fromUtf8 copies
        // it, so the error may be read after the library has returned.
        error = QString::fromUtf8(reinterpret_cast<const char*>(text));
        return 0;
    };
    // Serves solely to build the connection statement; its one bare node is never read as an
    // answer.
    XML_Reader reader(std::make_unique<PPDNode>(QStringLiteral("r")), PPDConnection(), {});
    // Wraps a body in the frame of an import script: declarations, connection, body, close. N and
    // X are the variables declared, so a body that uses :Y must fail.
    const auto script = [&](const QString& body) {
        return QStringLiteral(
                   "execute ibeblock\r\nas\r\ndeclare variable N NUM;\r\ndeclare variable X ID;\r\nbegin\r\n") +
               reader.ConnectionStatement(true) + QStringLiteral("\r\nibec_UseConnection(FbSrc);\r\n") + body +
               QStringLiteral("\r\nibec_CloseConnection(FBSrc);\r\nend\r\n");
    };
    struct Case {
        const char* name;
        QString body;
        const char* error; // empty: runs
        // Running total over the cases, not the rows of this case alone.
        int logRows;       // PPD_LOG_LOAD_DATA rows afterwards
    };
    // The order matters, as totals build on each other: 1 after the branch, still 1 after two
    // refused scripts, 2 after the quoted text. The commit case then makes 3: 'kept' was
    // committed, while 'lost' goes with the failing insert after it. The last two add nothing.
    const QList<Case> cases{
        {"a branch by a variable",
         "X = null;\r\nselect first 1 ID from DIC_GOODS where ID = 61 into :X;\r\n"
         "if (X is null) then begin insert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, 'none'); end "
         "else begin insert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, :X); end\r\ncommit;",
         "", 1},
        {"no other statement", "drop table PPD_LOG_LOAD_DATA;", "not allowed", 1},
        {"no block of its own", "execute block as begin delete from PPD_LOG_LOAD_DATA; end;", "Token unknown", 1},
        {"a text with a colon and a quote stays a text",
         "N = null;\r\ninsert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, 'a :X; b''); drop');\r\ncommit;", "",
         2},
        {"a failure after a commit keeps what came before it",
         "insert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, 'kept');\r\ncommit;\r\n"
         "insert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, 'lost');\r\n"
         "insert into JOR_CHECKS_DT (HD_ID) values (-1);",
         "violation of FOREIGN KEY constraint", 3},
        {"an unknown variable", "insert into PPD_LOG_LOAD_DATA (ERROR_TYPE, TEXT) values (9, :Y);", "Column unknown",
         3},
        {"a block left open", "if (X is null) then begin", "Unexpected end of script", 3},
    };
    for (const Case& c : cases) {
        // The callback writes the text when it is called, so without this a script that runs
        // cleanly would show the error of the case before.
        error.clear();
        // Held in a variable because run gets a raw pointer into it, which must stay valid until
        // the call ends.
        const QByteArray text = script(c.body).toUtf8();
        run(text.constData(), onError, nullptr, nullptr);
        // An empty expectation means the script must report nothing at all; otherwise a part of
        // the message is enough.
        if (*c.error)
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << c.name << ": " << error.toStdString();
        else
            EXPECT_EQ(error, QString()) << c.name;
        // The condition rides along in the table name, as count puts it straight after "from".
        // Type 9 marks the rows of these scripts.
        EXPECT_EQ(count(QStringLiteral("PPD_LOG_LOAD_DATA where ERROR_TYPE = 9")), c.logRows) << c.name;
    }
    // 61 shows that the else branch ran with X filled by the select. In the second text :X was
    // left alone and the doubled quote became one.
    EXPECT_EQ(
        value(QStringLiteral("select list(TEXT, '|') from (select TEXT from PPD_LOG_LOAD_DATA where ERROR_TYPE = 9"
                             " order by ID)"))
            .toString(),
        QStringLiteral("61|a :X; b'); drop|kept"));
    ::dlclose(lib);
}

// Needs no database, so it uses a plain TEST: a text goes in and the codes and message of the
// raised error are compared.
TEST(PPDScriptErrors, TheLibrarysTextsAreClassifiedAsTheDatabaseWouldRaiseThem)
{
    struct Case {
        const char* text;
        int sqlCode;
        // 0 where the text is given no engine code.
        unsigned engine;
        const char* message;
    };
    // Besides the codes, the rows fix how the message is cut: what stands before "violation of" or
    // "validation error" is dropped, and so is the line break at the end. In a raised exception
    // the dots go too, so "no.group." becomes "nogroup". A text of no known form still raises,
    // with both codes 0 and an empty message.
    const Case cases[] = {
        {"Line 3:\r\nviolation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"\n", -803, 335544665,
         "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\""},
        {"violation of FOREIGN KEY constraint \"FK_A\"\n", -530, 335544466,
         "violation of FOREIGN KEY constraint \"FK_A\""},
        {"Operation violates CHECK constraint C on view or table T\n", -297, 0,
         "Operation violates CHECK constraint C on view or table T"},
        {"x validation error for column \"T\".\"C\", value \"*** null ***\"\n", -625, 335544347,
         "validation error for column \"T\".\"C\", value \"*** null ***\""},
        {"exception 1\r\nRAISE$ERROR\r\nno.group.\n", -836, 0, "exception 1\r\nRAISE$ERROR\r\nnogroup"},
        {"Dynamic SQL Error\r\nInput parameter mismatch\n", -902, 335544569,
         "Dynamic SQL Error\r\nInput parameter mismatch"},
        {"Dynamic SQL Error\r\nColumn unknown\r\nX\n", -206, 0, "Dynamic SQL Error\r\nColumn unknown\r\nX"},
        {"Dynamic SQL Error\r\nToken unknown\n", -104, 0, "Dynamic SQL Error\r\nToken unknown"},
        {"Dynamic SQL Error\r\nTable unknown\n", -204, 0, "Dynamic SQL Error\r\nTable unknown"},
        {"Dynamic SQL Error\r\nsomething\n", 0, 0, "Dynamic SQL Error\r\nsomething"},
        {"no permission for INSERT access to TABLE JOR_CASH\n", -551, 0,
         "no permission for INSERT access to TABLE JOR_CASH"},
        {"I/O error for file \"x\" not found DB\n", -902, 335544344, "I/O error for file \"x\" not found DB"},
        {"I/O error for file access denied by server administrator\n", -902, 335544831,
         "I/O error for file access denied by server administrator"},
        {"something else\n", 0, 0, ""},
    };
    for (const Case& c : cases) {
        try {
            RaiseScriptError(QString::fromUtf8(c.text));
            // Reached when nothing was thrown, which is wrong for all of these texts, the unknown
            // one included.
            ADD_FAILURE() << c.text;
        } catch (const fbsql::Error& e) {
            EXPECT_EQ(e.sqlCode(), c.sqlCode) << c.text;
            EXPECT_EQ(e.engineCode(), c.engine) << c.text;
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message)) << c.text;
        }
    }
}

// Each body breaks at a different stage: Base64, cipher length, XML, the shape of the document,
// its values, or the register it names. Whatever the stage, the counts must stay as they were.
TEST_F(PPDImport, HostileAnswersGiveAClearErrorAndChangeNothing)
{
    const QString good = bodyOf(journals());
    // Cut in the enciphered text and not in the XML, so it is the length of the decoded bytes that
    // gives it away.
    QString torn = good.left(good.size() / 2);
    struct Case {
        const char* name;
        QString body;
        const char* error; // in the raised error or the result text
    };
    const QString key = PPDKeyText();
    // 40 bytes are two blocks of 16 and 8 over. The huge sum is 2^64 times 10000, so it fits no
    // 64-bit integer and would wrap to 0 if overflow went unnoticed. Cases built with replace rely
    // on that exact text being in journals.xml: if it is not found, the good answer is sent and
    // the case fails.
    const QList<Case> cases{
        {"truncated", torn, "whole number of 16-byte blocks"},
        {"wrong cipher length", EncodePPDBase64(QByteArray(40, 'x')), "whole number of 16-byte blocks"},
        {"not Base64", QStringLiteral("<html>502 Bad Gateway</html>"), "not Base64"},
        {"empty", QString(), "empty"},
        {"invalid XML", EncryptPPDText(key, QStringLiteral("<gw_srv_rsp><select>")), "Premature end of document"},
        {"huge declared size",
         bodyOf(journals().replace(QStringLiteral("SM=\"19500\""), QStringLiteral("SM=\"184467440737095516160000\""))),
         "not a valid integer"},
        {"entity expansion",
         bodyOf(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY b \"bbbbbbbbbbbbbbbb\">]><a>&b;&b;</a>")),
         "document type"},
        {"root without children", bodyOf(QStringLiteral("<gw_srv_rsp>OK</gw_srv_rsp>")), "has no child element"},
        {"document without kind", bodyOf(journals().replace(QStringLiteral("<C T=\"2\">"), QStringLiteral("<C>"))),
         "document kind"},
        {"unknown register", bodyOf(journals().replace(QStringLiteral("PB57100001"), QStringLiteral("PB00000000"))),
         "The answer names a register that is not among the PPD devices: PB00000000"},
    };
    for (const Case& c : cases) {
        PPDResultText().clear();
        std::string error;
        try {
            // Called directly, because answer would encipher the body again and these bodies have
            // to arrive as they are.
            ReadPPDAnswer(key, c.body, PPDConnection());
            error = PPDResultText().toStdString();
        } catch (const PPDFormatError& e) {
            // Errors come by two ways: a malformed answer throws, while a well-formed one with an
            // unknown register leaves its message in the result text. Both end up in error for one
            // check.
            error = e.what();
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(PPDResultText(), QStringLiteral("OK")) << c.name;
        EXPECT_EQ(counts(), nothingImported()) << c.name;
    }
}

// The result text is the whole outcome here: "simple" for the same set of registers, "notsimple"
// for a different one, and otherwise what the server's OK leads to.
TEST_F(PPDImport, AGreenListAnswerIsComparedWithTheDevicesOnTheList)
{
    // Turns the seeded flags round: devices 1 and 2 go on the list and device 3 comes off it.
    // PB41011003 is thus a known register that makes the answer one too long.
    exec(QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = iif(ID in (1, 2), 1, 0)"));
    struct Case {
        const char* name;
        QString document;
        const char* result;
    };
    // Builds a list answer from serial numbers, so that a case shows just the registers it is
    // about.
    const auto list = [](const QStringList& serials) {
        QString devs;
        for (const QString& s : serials)
            devs += QStringLiteral("<dev sn=\"%1\"/>").arg(s);
        return QStringLiteral("<gw_srv_rsp><srv><greenlist>%1</greenlist></srv></gw_srv_rsp>").arg(devs);
    };
    // The last three fix where OK is looked for: with a single child its text counts, with two
    // children the root's own text does. An OK in the first of two children leaves the result
    // empty.
    const QList<Case> cases{
        {"same in another order", sourceFile(QStringLiteral("tarvik/tax_ppd/fuzz/corpus/greenlist.xml")), "simple"},
        {"one more", list({"PB57100001", "PB51010002", "PB41011003"}), "notsimple"},
        {"one less", list({"PB57100001"}), "notsimple"},
        {"one unknown", list({"PB57100001", "PB99999999"}), "notsimple"},
        {"confirmed", QStringLiteral("<gw_srv_rsp><greenlist>OK</greenlist></gw_srv_rsp>"), "OK"},
        {"two children, root not OK", QStringLiteral("<gw_srv_rsp><greenlist>OK</greenlist><x/></gw_srv_rsp>"), ""},
        {"two children, root OK", QStringLiteral("<gw_srv_rsp>OK<greenlist>OK</greenlist><x/></gw_srv_rsp>"), "OK"},
    };
    for (const Case& c : cases) {
        // The case that expects an empty result comes after one that gives OK, so a text left over
        // would fail it.
        PPDResultText().clear();
        answer(c.document);
        EXPECT_EQ(PPDResultText(), QString::fromLatin1(c.result)) << c.name;
    }
    // Comparing lists must write no journal, range or goods, whichever way the comparison went.
    EXPECT_EQ(counts(), nothingImported());
}

} // namespace
} // namespace tarvik::ppd::test
