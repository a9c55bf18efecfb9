#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/temp_database.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace tarvik::test {

// A form class of the framework under the name of a demo window, made as the program
// makes its windows: its stored SQL and texts are those of that name.
template <class Base, const char* Name> class DemoForm : public Base {
public:
    DemoForm()
    {
        this->setObjectName(QLatin1String(Name));
        this->ensureCreated();
    }
};

inline constexpr char kDemoCatalogueName[] = "fDIC_DEMO";
inline constexpr char kDemoJournalName[] = "fJOR_DEMO";
// The demo catalogue and the demo journal (with states and lines; with lines only).
using DemoCatalogue = DemoForm<TfDicEx, kDemoCatalogueName>;
using DemoJournal = DemoForm<TfJorDSDetailEx, kDemoJournalName>;
using DemoLinesJournal = DemoForm<TfJorDetailEx, kDemoJournalName>;

// A demo form on a fresh server database: the caches come from one database per suite,
// the form works on its own connection, and a second connection sees only what the form
// committed. The session is user 1 on workstation 1.
template <class Form> class DemoFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        FireData().Init(s_db->writeServerSettingsFile());
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override
    {
        m_data = std::make_unique<TempDatabase>();
        m_conn = std::make_unique<fbsql::Connection>(m_data->serverParams());
        m_conn->open();
        m_other = std::make_unique<fbsql::Connection>(m_data->serverParams());
        m_other->open();
        m_dlg.setDataSource(m_conn.get());
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = m_conn.get();
        setMainConnection(m_conn.get());
        CurrentSession().setWSID(1);
        loginAs(1);
    }
    void TearDown() override
    {
        m_form.reset();
        setMainConnection(nullptr);
        MainGridFrameSources() = GridFrameSources{};
    }

    // A statement committed on its own; DDL whose body holds ":NAME" variables runs as it
    // stands.
    static void run(fbsql::Connection& c, const QString& sql, const TParams& params = {})
    {
        auto tr = CreateWriteTransaction(c);
        DBExecValue(c, sql, params, tr.get());
        tr->commit();
    }
    void run(const QString& sql, const TParams& params = {}) { run(*m_conn, sql, params); }
    static void ddl(fbsql::Connection& c, const QString& sql)
    {
        fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
        fbsql::Statement st(c, tr, sql, false);
        st.execute();
        tr.commit();
    }

    // The session of the form's connection belongs to this user.
    void loginAs(qlonglong user)
    {
        CurrentSession().setUserID(user);
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(
            *m_conn,
            QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, "
                           "?, 1) matching (ID)"),
            {user}, tr.get());
        tr->commit();
    }
    Form* openForm(int width, int height)
    {
        m_form = std::make_unique<Form>();
        m_form->resize(width, height);
        m_form->show();
        QTest::qWait(20);
        return m_form.get();
    }

    inline static TempDatabase* s_db = nullptr;
    std::unique_ptr<TempDatabase> m_data;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Connection> m_other;
    TUDBDialogs m_dlg;
    std::unique_ptr<Form> m_form;
};

} // namespace tarvik::test
