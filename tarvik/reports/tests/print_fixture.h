/*
 * Sets up a working program environment for print tests: a server database, two connections to it,
 * a session, and the global hooks that report code reads. The suite-level hooks fill the
 * message-text cache once, while SetUp and TearDown install and withdraw the globals around each
 * test. Helpers write through the main connection in committed transactions, and other() reads
 * through the second connection, so a test sees what was really committed. Options are read at
 * construction, so a change to them needs reloadOptions().
 */
#pragma once
#include "common/fbsql/connection.h"
#include "common/options/option_manager.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/cups_sink.h"
#include "test/support/pdf_text.h"
#include "test/support/temp_database.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace tarvik::test {

// The text of a PDF laid out as on its page, for checking what a printer received.
inline QString layoutText(const QByteArray& pdf)
{
    return pdfText(pdf, {QStringLiteral("-layout")});
}

// Document printing on a fresh server database with the message texts of the start-up
// cache, the session of workstation 1 for user 1, its options, the main window's
// dialogs, and a private CUPS server whose queues write their jobs to files. The demo
// workstation's own print settings are removed, so each test makes the rows it needs.
class PrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_texts = new TempDatabase;
        FireData().Init(s_texts->writeServerSettingsFile());
    }
    static void TearDownTestSuite()
    {
        delete s_texts;
        s_texts = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, so TearDown has to
        // work while m_conn and m_options are null.
        ASSERT_TRUE(m_sink.running()) << m_sink.log().toStdString();
        m_conn = std::make_unique<fbsql::Connection>(m_db.serverParams());
        m_conn->open();
        m_other = std::make_unique<fbsql::Connection>(m_db.serverParams());
        m_other->open();
        setMainConnection(m_conn.get());
        m_dlg.setDataSource(m_conn.get());
        m_dlg.LngID = 1;
        setMainDialogs(&m_dlg);
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = m_conn.get();
        CurrentSession().setUserID(1);
        CurrentSession().setWSID(1);
        // current_connection is evaluated by the server for the connection that runs the
        // statement, so this row belongs to m_conn and has to be written through run().
        run(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, 1) "
                           "matching (ID)"));
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS"));
        reloadOptions();
    }
    void TearDown() override
    {
        setReportPreviewWindow(nullptr);
        setPreparedReportWindow(nullptr);
        // The globals hold plain pointers into this object, so they are cleared before the things
        // they point to: the grid sources before m_options, the main connection before m_conn.
        MainGridFrameSources() = GridFrameSources{};
        setMainDialogs(nullptr);
        m_options.reset();
        setMainConnection(nullptr);
        CurrentSession().setUserID(0);
        CurrentSession().setWSID(0);
    }

    // One committed statement on the program's connection.
    void run(const QString& sql, const TParams& params = {})
    {
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(*m_conn, sql, params, tr.get());
        tr->commit();
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    void setWsOption(const QString& name, const QString& value)
    {
        // With no MATCHING clause Firebird finds the row by the table's primary key.
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?)"),
            {name, value});
        reloadOptions();
    }
    void reloadOptions()
    {
        // The assignment destroys the previous manager, so the pointer in the grid sources must be
        // replaced right after it.
        m_options = std::make_unique<TOptionManager>(*m_conn, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    void storeReport(qint64 id, const QString& name, const QByteArray& body)
    {
        run(QStringLiteral("update or insert into REP_REPORTS (ID, NAME, BODY) values (?, ?, ?) matching (ID)"),
            {id, name, body});
    }
    // A print-settings row of workstation 1.
    struct Row {
        int type = 0;
        qint64 report = 1;
        QString printer{};
        int useDefault = 0;
        QVariant subdivision{};
        int matrix = 0;
        int mask = 0;
        QString file{};
    };
    void addSetting(const Row& r)
    {
        // The id is the generator's next value plus 1000: a generator standing at 4 gives 1005. An
        // empty printer or file name is stored as NULL, and so is a subdivision left unset.
        run(QStringLiteral(
                "insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, "
                "SUBDIVISION_ID, IS_MATRIX, MTR_BIT_MASK, FILE_NAME) values (gen_id(GEN_CFG_PRINT_SETTINGS_ID, "
                "1) + 1000, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.type, r.report, r.printer.isEmpty() ? QVariant() : QVariant(r.printer), r.useDefault, r.subdivision,
             r.matrix, r.mask, r.file.isEmpty() ? QVariant() : QVariant(r.file)});
    }

    inline static TempDatabase* s_texts = nullptr;
    CupsSink m_sink{{QStringLiteral("front"), QStringLiteral("kitchen"), QStringLiteral("bar")}};
    // Members are destroyed in reverse order of declaration, so the options go before the
    // connections, and the connections before the database they are attached to.
    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Connection> m_other;
    std::unique_ptr<TOptionManager> m_options;
    TUDBDialogs m_dlg;
};

} // namespace tarvik::test
