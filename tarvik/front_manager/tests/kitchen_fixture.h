#pragma once
// The demo kitchen workstation on a database of the test server: the kitchen screen's
// main connection with the demo waiter logged in as its cook, and a waiter of his own
// connection who sends lines of the demo hall to the kitchen as the order command does.
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front_manager/uCOOKS_FRONT.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace tarvik::test {

// Keeps the sounds the screens ask for.
class RecordingSoundSink : public TCookSoundSink {
public:
    void Play(const QString& name) override { played << name; }
    QStringList played;
};

// One waiter's attachment of his own: cheques and lines sent to the kitchen.
class Waiter {
public:
    explicit Waiter(const fbsql::ConnectParams& params) : m_conn(params) { m_conn.open(); }

    QVariantList run(const QString& sql, const QVariantList& params = {})
    {
        fbsql::Transaction tr(m_conn, fbsql::TransactionSet::Write);
        QVariantList row = runIn(tr, sql, params);
        tr.commit();
        return row;
    }
    QVariantList runIn(fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
    {
        fbsql::Statement st(m_conn, tr, sql);
        for (int i = 0; i < params.size(); ++i)
            st.bind(i, params[i]);
        st.execute();
        QVariantList row;
        if (st.isSelect() && st.fetch())
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i);
        return row;
    }
    // A new open cheque of the demo waiter in the demo hall's shift.
    qlonglong newCheque()
    {
        // Ids clear of the demo's cheques.
        const qlonglong id =
            run(QStringLiteral("select gen_id(GEN_JOR_CHECKS_ID, 1) + 700000 from RDB$DATABASE")).value(0).toLongLong();
        run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID) "
                           "values (?, 2400, ?, 2400, 1, 5101)"),
            {id, QString::number(id)});
        return id;
    }
    // Lines of the goods sent to the kitchen at once, as the order command does: the first
    // status, then the order time; one commit. Answers the new lines.
    QList<qlonglong> order(qlonglong cheque, const QList<qlonglong>& priceRows, const QVariant& status = 4401)
    {
        return send(cheque, priceRows, status, std::chrono::milliseconds(0));
    }
    // The same order held open for a while between the first status and the commit, as
    // a slow kitchen printer holds it.
    QList<qlonglong> orderSlowly(qlonglong cheque, const QList<qlonglong>& priceRows, std::chrono::milliseconds hold)
    {
        return send(cheque, priceRows, 4401, hold);
    }
    // The line taken back and refused, as the refusal command does.
    void refuse(qlonglong cheque, qlonglong line)
    {
        fbsql::Transaction tr(m_conn, fbsql::TransactionSet::Write);
        runIn(tr, QStringLiteral("execute procedure SET_NEED_REFUSE(null, null, ?, 1, null)"), {line});
        runIn(tr, QStringLiteral("execute procedure FRONT_SET_COOK_REFUSE(?, 1)"), {cheque});
        tr.commit();
    }
    qlonglong connectionId()
    {
        return run(QStringLiteral("select current_connection from RDB$DATABASE")).value(0).toLongLong();
    }

private:
    QList<qlonglong> send(qlonglong cheque, const QList<qlonglong>& priceRows, const QVariant& status,
                          std::chrono::milliseconds hold)
    {
        fbsql::Transaction tr(m_conn, fbsql::TransactionSet::Write);
        QList<qlonglong> lines;
        for (qlonglong row : priceRows) {
            const qlonglong line =
                runIn(tr, QStringLiteral("select gen_id(GEN_JOR_CHECKS_DT_ID, 1) + 700000 from RDB$DATABASE"))
                    .value(0)
                    .toLongLong();
            runIn(tr,
                  QStringLiteral(
                      "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, "
                      "PRICE_LIST_ID, SUBDIVISION_ID, PRINT_SUBDIVISION_ID) "
                      "select ?, ?, PL.GOODS_ID, 1, 10, 10, 10, 10, PL.ID, 5101, 5101 from DIC_PRICE_LIST PL "
                      "where PL.ID = ?"),
                  {line, cheque, row});
            lines << line;
        }
        runIn(tr, QStringLiteral("execute procedure FRONT_SET_DEFAULT_COOK_STATE(?, ?, 1, current_timestamp)"),
              {cheque, status});
        if (hold.count() > 0)
            std::this_thread::sleep_for(hold);
        runIn(tr,
              QStringLiteral("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where HD_ID = ? and "
                             "ORDER_TIME is null"),
              {cheque});
        tr.commit();
        return lines;
    }

    fbsql::Connection m_conn;
};

class KitchenFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kKitchenWs = 2, kCook = 2, kCookEmployee = 1;
    TempDatabase db;
    fbsql::Connection conn{db.serverParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    RecordingSoundSink sounds;
    std::unique_ptr<Waiter> waiter;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        CurrentSession().setWSID(kKitchenWs);
        CurrentSession().setUserID(kCook);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant::fromValue<qlonglong>(kCookEmployee));
        // The rights cache reads the database as the start-up does.
        FireData().Init(db.writeServerSettingsFile());
        // The news show as badges on the view buttons (the demo's kitchen reloads its
        // orders instead, which the tests that need it set).
        SqlExecValue(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values "
                                    "(2, 'COOK_SHOW_NEW_ORDERS', '0') matching (WS_ID, PARAM_NAME)"));
        reloadOptions();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        dlg.setDataSource(&conn);
        dlg.LngID = 2;
        SetCookSoundSink(&sounds);
        waiter = std::make_unique<Waiter>(db.serverParams());
    }
    void TearDown() override
    {
        SetCookSoundSink(nullptr);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        waiter.reset();
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
    }
    void reloadOptions()
    {
        options = std::make_unique<TOptionManager>(conn, kKitchenWs, kCook);
        MainGridFrameSources().wsOptions = options.get();
    }
    void wsOption(const char* name, const char* value)
    {
        SqlExecValue(
            QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2, :N, "
                           ":V) matching (WS_ID, PARAM_NAME)"),
            {QString::fromLatin1(name), QString::fromLatin1(value)});
        reloadOptions();
    }
    static QVariant id(qlonglong v) { return QVariant::fromValue(v); }
    qlonglong count(const char* sql, const TParams& params = {})
    {
        return SqlExecValue(QString::fromUtf8(sql), params).toLongLong();
    }
    // The screen as the login opens it, shown; no timer polls by itself in a test.
    std::unique_ptr<TfCOOKS_FRONT> openScreen()
    {
        auto screen = std::make_unique<TfCOOKS_FRONT>(nullptr);
        screen->ensureCreated();
        screen->show();
        QApplication::processEvents();
        screen->tmrCheckNewOrders->stop();
        return screen;
    }
    // One tick of the poll timer.
    static void poll(TfCOOKS_FRONT& s)
    {
        s.tmrCheckNewOrdersTimer(s.tmrCheckNewOrders);
        s.tmrCheckNewOrders->stop();
    }
    static int rowOfLine(TfCOOKS_FRONT& s, qlonglong line)
    {
        for (int r = 0; r < s.rowCount(); ++r)
            if (s.rowValue(r, QStringLiteral("DT_ID")).toLongLong() == line)
                return r;
        return -1;
    }
    // A touch on a cell of the grid, as the cook gives it.
    static void touchCell(TfCOOKS_FRONT& s, qlonglong line, const char* field)
    {
        TUDBGrid* g = s.frOrders->GridDB();
        const int row = rowOfLine(s, line);
        ASSERT_GE(row, 0) << "line " << line << " is not shown";
        int column = -1;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (g->fieldNameOfColumn(c).compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                column = c;
        ASSERT_GE(column, 0) << field;
        g->scrollTo(g->model()->index(row, column));
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace tarvik::test
