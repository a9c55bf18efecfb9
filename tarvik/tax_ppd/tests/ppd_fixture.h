/*
 * Gives each test a database of its own and points the program's global state at it: main
 * connection, dialogs, work folder, script library folder and session. A test hands an XML
 * document to answer, which enciphers it as the server would and passes it to the reader; the
 * outcome is then read back by value and count. SetUp builds this state in a fixed order, and
 * TearDown takes the globals back before the objects behind them are destroyed.
 */
#pragma once
// A server database with two registers on the PPD server: the first (model 3, firmware 0)
// with its subdivision, price list of two goods, journal groups and a bank payment code,
// the second (model 9) with no goods; the session's employee and the default client.
// Texts come from the database in English; traffic copies go to a folder of the test.
#include "common/fbsql/connection.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/tax_ppd/BTAES.h"
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tarvik::ppd::test {

using tarvik::test::TempDatabase;

class PPDFixture : public ::testing::Test {
protected:
    // Runs once for a test suite, not for each test. This database is separate from m_db and
    // serves FireData through the settings file written for it, so it has to live until the suite
    // ends.
    static void SetUpTestSuite()
    {
        s_texts = new TempDatabase;
        FireData().Init(s_texts->writeServerSettingsFile());
    }
    static void TearDownTestSuite()
    {
        delete s_texts;
        // Reset because the pointer outlives the suite, and a later suite with this fixture sets
        // it anew.
        s_texts = nullptr;
    }

    // The order counts: the connection is opened before it becomes the main one, and seed runs
    // after that because its statements name no connection. CapturePPDConnection comes last, with
    // the main connection and the session in place.
    void SetUp() override
    {
        m_db = std::make_unique<TempDatabase>();
        m_conn = std::make_unique<fbsql::Connection>(m_db->serverParams());
        m_conn->open();
        setMainConnection(m_conn.get());
        m_dlg.LngID = 2;
        setMainDialogs(&m_dlg);
        setPPDWorkFolder(m_work.path());
        setPPDScriptLibraryFolder(QStringLiteral(TARVIK_SQL_DLL_DIR));
        seed();
        // Workstation 1 is the WS_ID a test uses for its options, and employee 20 is the one
        // seeded above, expected later on the imported cheques.
        CurrentSession().setWSID(1);
        CurrentSession().setEmployeeID(QVariant::fromValue<qlonglong>(20));
        CapturePPDConnection();
    }
    // The globals point at m_dlg and m_conn, which die with the test object. They are cleared
    // first so that nothing is left pointing at destroyed members.
    void TearDown() override
    {
        setMainDialogs(nullptr);
        setMainConnection(nullptr);
        setPPDWorkFolder({});
        setPPDScriptLibraryFolder({});
        CurrentSession().setEmployeeID({});
    }

    void exec(const QString& sql, const TParams& params = {}) { SqlExecValue(sql, params); }
    // First column of the first row. With no row value(0) gives an invalid QVariant, so toInt
    // yields 0 and toString an empty text.
    QVariant value(const QString& sql, const TParams& params = {}) { return m_db->firstRow(sql, params).value(0); }
    // The text is put after "from" unchanged, so a caller may add a where clause to the table
    // name.
    int count(const QString& table) { return value(QStringLiteral("select count(*) from ") + table).toInt(); }
    QString workFile(const QString& name)
    {
        QFile f(QDir(m_work.path()).filePath(name));
        // An absent file and an empty one both give an empty text; a test that needs the file must
        // check its contents.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString sourceFile(const QString& relative)
    {
        QFile f(tarvik::test::sourcePath(relative));
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        // The test goes on with an empty text and is marked as failed.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
        return QString::fromUtf8(f.readAll());
    }
    // The body the server would send for a document: its UTF-8 bytes enciphered.
    static QString bodyOf(const QString& xml)
    {
        // fromLatin1 turns each UTF-8 byte into one character, so the cipher gets bytes and not
        // letters: 'Ч' goes in as the two characters D0 and A7. Passing xml itself would hand over
        // characters that don't fit in a byte.
        return EncryptPPDText(PPDKeyText(), QString::fromLatin1(xml.toUtf8()));
    }
    // Exceptions of the reader pass through to the test; other failures are found in PPDResultText
    // afterwards.
    void answer(const QString& xml)
    {
        ReadPPDAnswer(PPDKeyText(), bodyOf(xml), PPDConnection());
    }

    void seed()
    {
        // Rows that others refer to come first, such as goods group 49 before goods 60 and 61. The
        // IDs from 10 up differ between tables, so a value written to the wrong column shows in a
        // comparison. The update of CFG_GLOBAL_OPTIONS relies on row 1 being there already.
        const QStringList rows{
            "insert into DIC_SUBDIVISION (ID, NAME) values (10, 'Бар')",
            "insert into DIC_EMPLOYEE (ID, CODE_NAME) values (20, 'Касир')",
            "insert into DIC_CLIENT (ID, CODE_NAME) values (30, 'Роздрібний покупець')",
            "update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 30 where ID = 1",
            "insert into JOR_CHECKS_GRP (ID, NAME) values (40, 'PPD')",
            "insert into JOR_CASH_GRP (ID, NAME) values (41, 'PPD')",
            "insert into JOR_CARD_GRP (ID, NAME) values (42, 'PPD')",
            "insert into JOR_BANK_GRP (ID, NAME) values (43, 'PPD')",
            "insert into JOR_BONUS_GRP (ID, NAME) values (44, 'PPD')",
            "insert into JOR_BILL_IN_GRP (ID, NAME) values (45, 'Повернення')",
            "insert into JOR_SHIFTS_GRP (ID, NAME) values (46, 'PPD')",
            "insert into DIC_REFUSE_REASON (ID, NAME) values (47, 'Скасовано на касі')",
            "insert into DIC_GOODS_GRP (ID, NAME) values (48, 'Невідомі')",
            "insert into DIC_GOODS_GRP (ID, NAME) values (49, 'Напої')",
            "insert into DIC_PRICE_LIST_GRP (ID, NAME, SUBDIVISION_ID, FISCAL_GROUP) values (50, 'Каса', 10, 1)",
            "insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE) values (60, 49, 'Кава', '11')",
            "insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE) values (61, 49, 'Чай', '22')",
            "insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (62, 60, '4820000000011')",
            "insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (63, 61, '4820000000028')",
            "insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (70, 50, 60)",
            "insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (71, 50, 61)",
            "insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (80, 70, '2024-01-01', 3, "
            "1)",
            "insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (81, 71, '2024-01-01', 7, "
            "1)",
            "insert into CFG_PPD_DEVICES (ID, NAME, CASS_TYPE_ID, PO_NUM_ID, FISCAL_NUMBER, IS_ACTIVE, CONDITION, "
            "SHOW_SERIAL,"
            " SERIAL_NUMBER, PREFIX, CASS_SUBDIVISION_ID, PRICE_LIST_GRP_ID, DEF_CHECK_GRP_ID, DEF_CASH_GRP_ID,"
            " DEF_BANK_GRP_ID, DEF_CARD_GRP_ID, DEF_BONUS_GRP_ID, DEF_BILL_IN_GRP_ID, DEF_REFUSE_REASON_ID,"
            " DEF_UNDEF_GOODS_GRP_ID, DEF_SHIFTS_GRP_ID, GREEN_LIST) values (1, 'Каса 1', 3, 0, '3000000001', 1, "
            "'FIELD',"
            " '!52-01!#57100001', 'PB57100001', 'K1-', 10, 50, 40, 41, 43, 42, 44, 45, 47, 48, 46, 0)",
            "insert into CFG_PPD_DEVICES (ID, NAME, CASS_TYPE_ID, PO_NUM_ID, FISCAL_NUMBER, IS_ACTIVE, SHOW_SERIAL,"
            " SERIAL_NUMBER, GREEN_LIST) values (2, 'Каса 2', 9, 0, '3000000002', 1, '51010002', 'PB51010002', 0)",
            "insert into CFG_PPD_DEVICES (ID, NAME, CASS_TYPE_ID, PO_NUM_ID, FISCAL_NUMBER, IS_ACTIVE, SERIAL_NUMBER,"
            " GREEN_LIST) values (3, 'Каса 3', 0, 0, '3000000003', 0, 'PB41011003', 1)",
            "insert into PPD_PAYMENT_TYPES (ID, PPD_ID, PAY_NUM, PAY_TYPE) values (1, 1, '5', 1)",
        };
        for (const QString& r : rows)
            exec(r);
    }

    static inline TempDatabase* s_texts = nullptr;
    // Members are destroyed in reverse order, so the connection goes before the database it is
    // open on. Keep m_db declared first.
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    TUDBDialogs m_dlg;
    // A new folder for each test object, so a script.sql found there was written by the same test.
    QTemporaryDir m_work;
};

} // namespace tarvik::ppd::test
