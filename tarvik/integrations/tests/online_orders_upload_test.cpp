// The online ordering service's full upload from the global options form, and the change
// log the database keeps of dishes and of the orders at tables.
#include "common/dataset/open_query.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/integrations/install_integrations.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uZididu.h"
#include "tarvik/settings/option_rows.h"
#include "test/support/modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <csignal>

using namespace tarvik;
using namespace tarvik::test;
using namespace tarvik::integrations;
using Emu = emulators::HttpServiceEmulator;
using namespace std::chrono_literals;

namespace {

class OnlineUpload : public IntegrationsFixture {
protected:
    Emu service;
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // The thread gives up a request when it is stopped; the emulator's answer then
        // meets a closed socket.
        std::signal(SIGPIPE, SIG_IGN);
        setHttpsTrustFile(service.caFile());
        exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_IS_ACTIVE = 1, ZIDIDU_WS_ID = :W, KELVO_ZIDIDU_HOST = :H, "
             "ZIDIDU_VAR_SYMBOL = 'venue-7', TL_DEF_PAY_TYPE = 1",
             {id(kWs), service.baseUrl()});
        InstallIntegrations();
    }
    void TearDown() override
    {
        TZididuThread::StopZididuThread();
        outsideThreadWork() = {};
        IntegrationsFixture::TearDown();
    }
    static QByteArray line(const Emu::Request& r) { return r.method + ' ' + r.target; }
    void wsOption(const char* name, const char* value)
    {
        exec("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (:W, :N, :V)",
             {id(kWs), QString::fromLatin1(name), QString::fromLatin1(value)});
    }
    void startThread()
    {
        auto options = DBOpenQuery(conn, QStringLiteral("select * from GLOBAL_OPTIONS_GET"));
        TZididuThread::StartZididuThread(*options, kWs);
    }
    // Opens the global options, presses the button of the online-order page through the
    // window system and answers the messages that follow with OK; their texts.
    // A typed address replaces the shown one first.
    QStringList press(const char* button, const QString& typedHost = {})
    {
        ModalScript script;
        script.then([button, typedHost](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(b, nullptr);
            if (!typedHost.isEmpty()) {
                auto* host = w->findChild<QLineEdit*>(QStringLiteral("KELVO_ZIDIDU_HOST"));
                ASSERT_NE(host, nullptr);
                host->selectAll();
                QTest::keyClicks(host, typedHost);
            }
            auto* tabs = w->findChild<QTabWidget*>();
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(b))
                    tabs->setCurrentIndex(i);
            QTimer::singleShot(0, w, [w, b] {
                w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/online_order_buttons.png"));
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w, b->rect().center()));
            });
        });
        QStringList seen;
        // The messages come while the form stays open; each is answered, then the form closed.
        for (int i = 0; i < 3; ++i)
            script.then([&seen](QWidget* w) {
                if (qobject_cast<TfGLOBAL_OPTIONS*>(w)) {
                    QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
                    return;
                }
                auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
                seen << (label ? label->text() : QStringLiteral("?"));
                QTest::keyClick(w, Qt::Key_Return);
            });
        TfGLOBAL_OPTIONS form(conn);
        form.exec();
        return seen;
    }
    // Two areas, one of them holding a third, a table, and a price list whose sub-group has a
    // goods group of two goods, only one of them priced in the list; a group of another list.
    void catalogue()
    {
        exec("insert into DIC_TABLES_GRP (ID, PARENT_ID, NAME) values (7501, 0, 'Hall')");
        exec("insert into DIC_TABLES_GRP (ID, PARENT_ID, NAME) values (7502, 0, 'Upstairs')");
        exec("insert into DIC_TABLES_GRP (ID, PARENT_ID, NAME) values (7503, 7502, 'Balcony')");
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (7601, 7501, 'T1')");
        exec("insert into DIC_GOODS_GRP (ID, NAME) values (7300, 'Kitchen')");
        exec("insert into DIC_GOODS (ID, GRP_ID, NAME) values (7901, 7300, 'Soup')");
        exec("insert into DIC_GOODS (ID, GRP_ID, NAME) values (7902, 7300, 'Stew')");
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (7401, 'Service menu')");
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, GOODS_GRP_ID) values (7402, 7401, 'Soups', 7300)");
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, GOODS_GRP_ID) values (7403, 'Other menu', 7300)");
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_ACTIVE) values (7701, 7402, 7901, 1)");
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (7801, 7701, "
             "'2026-01-01', 12.5, 1)");
    }
};

TEST_F(OnlineUpload, TheFullUploadHoldsTheThreadAndSendsEveryKindAgainAfterDeletingItAtTheService)
{
    catalogue();
    // The thread has nothing of its own to send: what follows the upload is its liveness.
    exec("delete from ZIDIDU_LOG_TABLE");
    // The service refuses a new area once: the upload sends it again as an update.
    std::atomic<bool> refused{false};
    service.setHandler([&](const Emu::Request& r) {
        if (r.target == "/orderPayment")
            return Emu::Reply{200, "[]"};
        if (line(r) == "POST /area" && r.body.contains("\"id\":7501") && !refused.exchange(true))
            return Emu::Reply{404, "no"};
        return Emu::Reply{200, "{}"};
    });
    startThread();
    ASSERT_TRUE(service.waitForRequests(2, 10s));

    // Without a price list of the service's workstation nothing is sent; the thread goes on.
    wsOption("PRICE_LIST_ID", "");
    EXPECT_EQ(press("btZididuSendAll"), (QStringList{text("emptyzididupricelistgrp"), text("error")}));
    ASSERT_NE(TZididuThread::Running(), nullptr);
    for (const Emu::Request& r : service.requests())
        EXPECT_FALSE(r.target.endsWith("/deleteAll"));

    wsOption("PRICE_LIST_ID", "7401");
    EXPECT_EQ(press("btZididuSendAll"), QStringList{text("success")});
    ASSERT_NE(TZididuThread::Running(), nullptr);
    const std::size_t before = service.requests().size();
    ASSERT_TRUE(service.waitForRequests(before + 1, 10s)) << "the thread was not started again";

    const auto sent = service.requests();
    std::size_t first = 0;
    while (first < sent.size() && !sent[first].target.endsWith("/deleteAll"))
        ++first;
    ASSERT_LT(first + 5, sent.size());
    const QByteArray deletes[] = {"POST /order/deleteAll", "POST /dish/deleteAll", "POST /category/deleteAll",
                                  "POST /table/deleteAll", "POST /area/deleteAll"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(line(sent[first + i]), deletes[i]);
    // The upload's own requests, up to the first one of the restarted thread.
    std::vector<Emu::Request> upload;
    for (std::size_t i = first + 5;
         i < sent.size() && sent[i].target != "/schema/online" && sent[i].target != "/orderPayment"; ++i)
        upload.push_back(sent[i]);
    const auto find = [&](const QByteArray& what, const QByteArray& idMember) {
        for (std::size_t i = 0; i < upload.size(); ++i)
            if (line(upload[i]) == what && (idMember.isEmpty() || upload[i].body.contains(idMember)))
                return static_cast<int>(i);
        return -1;
    };
    const int hall = find("POST /area", "\"id\":7501,");
    const int hallAgain = find("PUT /area/7501", "\"name\":\"Hall\"");
    const int balcony = find("POST /area", "\"id\":7503,");
    const int table = find("POST /table", "{\"id\":7601, \"name\":\"T1\", \"areaId\":7501}");
    const int category = find("POST /category", "{\"id\":7402, \"name\":\"Soups\"}");
    const int dish = find("POST /dish", "");
    EXPECT_GE(hall, 0);
    EXPECT_EQ(hallAgain, hall + 1);
    EXPECT_GE(balcony, 0);
    EXPECT_GT(table, std::max(hallAgain, balcony));
    EXPECT_GT(category, table);
    ASSERT_GT(dish, category);
    // An area holding another one, a group of another list and a goods without an entry
    // in the list are not the service's.
    EXPECT_EQ(find("POST /area", "\"id\":7502,"), -1);
    EXPECT_EQ(find("POST /category", "\"id\":7403,"), -1);
    EXPECT_EQ(upload.back().body.toStdString(),
              "{\"id\":7901, \"name\":\"Soup\", \"description\":\"\", \"categoryId\":7402, \"active\":true, "
              "\"price\":1250}");
    EXPECT_EQ(find("POST /dish", "\"id\":7902,"), -1);
    EXPECT_TRUE(logOf(QStringLiteral("ZididuLog")).contains(QStringLiteral("Start SendAllDataToKelvoZididu")));
}

TEST_F(OnlineUpload, TheConnectionTestAndTheOrderCleanUpAnswerSuccessOrError)
{
    std::atomic<int> status{200};
    service.setHandler([&](const Emu::Request& r) {
        return Emu::Reply{status.load(), r.method == "GET" ? "[{\"id\": 5}]" : "{}"};
    });
    EXPECT_EQ(press("btZididuTestConnect"), QStringList{text("success")});
    // The clean-up asks first; Enter answers yes.
    EXPECT_EQ(press("btZididuDeleteChecks"), (QStringList{text("deleteallzididuchecks"), text("success")}));
    status = 503;
    EXPECT_EQ(press("btZididuTestConnect"), QStringList{text("error")});
    EXPECT_EQ(press("btZididuDeleteChecks"), (QStringList{text("deleteallzididuchecks"), text("error")}));
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(line(sent[0]), "POST /schema/online");
    EXPECT_EQ(line(sent[1]), "GET /order");
    EXPECT_EQ(line(sent[2]), "DELETE /order/5");
    EXPECT_EQ(line(sent[4]), "GET /order");
}

TEST_F(OnlineUpload, TheConnectionTestUsesTheAddressTypedOnThePageNotTheStoredOne)
{
    service.setHandler([](const Emu::Request&) { return Emu::Reply{200, "{}"}; });
    // Nothing listens at the stored address.
    exec("update CFG_GLOBAL_OPTIONS set KELVO_ZIDIDU_HOST = 'http://127.0.0.1:33139'");
    EXPECT_EQ(press("btZididuTestConnect"), QStringList{text("error")});
    EXPECT_EQ(press("btZididuTestConnect", service.baseUrl()), QStringList{text("success")});
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(line(sent[0]), "POST /schema/online");
    EXPECT_EQ(sent[0].headers.value("clientid"), QByteArray("venue-7"));
    // Typed but not confirmed: the stored address stays.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select KELVO_ZIDIDU_HOST from CFG_GLOBAL_OPTIONS")).toString(),
              QStringLiteral("http://127.0.0.1:33139"));
}

struct LogRow {
    int op;
    std::int64_t tableId;
    QString table;
    QVariant checkTable;
    QString lines;
};

class OnlineChangeLog : public OnlineUpload {
protected:
    // The rows written since the last call, oldest first; the lines of a row as ids.
    std::vector<LogRow> taken()
    {
        std::vector<LogRow> rows;
        TResults r;
        SqlSelectRows(QStringLiteral("select L.OPERATION, L.TABLE_ID, L.TABLE_NAME, L.CHECK_TABLE_ID, "
                                     "(select list(D.DT_ID, ' ') from (select DT_ID from ZIDIDU_LOG_TABLE_DT "
                                     "where TABLE_ID = L.ID order by DT_ID) D) from ZIDIDU_LOG_TABLE L order by L.ID"),
                      {}, r);
        for (const QVariantList& row : r)
            rows.push_back(
                {row[0].toInt(), row[1].toLongLong(), row[2].toString().trimmed(), row[3], row[4].toString()});
        exec("delete from ZIDIDU_LOG_TABLE");
        return rows;
    }
};

void PrintTo(const LogRow& r, std::ostream* os)
{
    *os << r.op << ' ' << r.tableId << ' ' << r.table.toStdString() << ' ' << r.checkTable.toString().toStdString()
        << " [" << r.lines.toStdString() << ']';
}
bool operator==(const LogRow& a, const LogRow& b)
{
    return a.op == b.op && a.tableId == b.tableId && a.table == b.table &&
           a.checkTable.toLongLong() == b.checkTable.toLongLong() && a.checkTable.isNull() == b.checkTable.isNull() &&
           a.lines == b.lines;
}

TEST_F(OnlineChangeLog, DishesAreLoggedByTheirGoodsAndAnOrderAtATableWithEveryLiveLine)
{
    catalogue();
    std::vector<LogRow> dishes = taken();
    // The entry and its price of the catalogue's set-up, as the goods' dish.
    ASSERT_GE(dishes.size(), 2u);
    EXPECT_EQ(dishes[dishes.size() - 2], (LogRow{0, 7901, "DIC_PRICE_LIST_DT", {}, {}}));
    EXPECT_EQ(dishes.back(), (LogRow{1, 7901, "DIC_PRICE_LIST_DT", {}, {}}));
    exec("update DIC_PRICE_LIST_DT set PRICE = 13 where ID = 7801");
    exec("delete from DIC_PRICE_LIST where ID = 7701");
    EXPECT_EQ(taken(),
              (std::vector<LogRow>{{1, 7901, "DIC_PRICE_LIST_DT", {}, {}}, {2, 7901, "DIC_PRICE_LIST_DT", {}, {}}}));

    const QVariant t1 = id(7601);
    exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE, TABLE_ID) values (9700, 'B-1', 0, 7601)");
    exec(
        "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (970001, 9700, 7901, 1, 12.5, 12.5)");
    exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (970002, 9700, 7902, 2, 5, 10)");
    exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp where ID = 970001");
    // A cheque without a table is not the service's.
    exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE) values (9701, 'B-2', 0)");
    exec(
        "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (970101, 9701, 7901, 1, 12.5, 12.5)");
    EXPECT_EQ(taken(), (std::vector<LogRow>{{0, 9700, "JOR_CHECKS", t1, {}},
                                            {1, 9700, "JOR_CHECKS", t1, "970001"},
                                            {1, 9700, "JOR_CHECKS", t1, "970001 970002"},
                                            {1, 9700, "JOR_CHECKS", t1, "970002"}}));

    // The last row goes out as the whole order of live lines.
    exec("update JOR_CHECKS_DT set CNT = 3, SUM_ = 15 where ID = 970002");
    service.setHandler([](const Emu::Request&) { return Emu::Reply{200, "{}"}; });
    TZididu(service.baseUrl(), QStringLiteral("venue-7"), QVariant(), 1).SendScripts();
    ASSERT_EQ(service.requests().size(), 2u);
    EXPECT_EQ(line(service.requests()[0]), "PUT /order/9700");
    EXPECT_EQ(service.requests()[0].body.toStdString(),
              "{\"id\":9700, \"num\":\"B-1\", \"tableId\":7601, \"items\":[{\"id\":970002,\"orderId\":9700,"
              "\"dishId\":7902,\"name\":\"Stew\",\"count\":   3.000,\"price\":500,\"alcohol\":false}]}");

    // Closing takes it off the service; editing the closed cheque logs nothing; reopening
    // sends it anew.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = 9700");
    exec("update JOR_CHECKS_DT set PRICE = 6 where ID = 970002");
    exec("update JOR_CHECKS set DOC_STATE = 0 where ID = 9700");
    exec("delete from JOR_CHECKS where ID = 9700");
    const std::vector<LogRow> rows = taken();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (LogRow{2, 9700, "JOR_CHECKS", {}, {}}));
    EXPECT_EQ(rows[1], (LogRow{0, 9700, "JOR_CHECKS", t1, "970002"}));
    EXPECT_EQ(rows[2], (LogRow{2, 9700, "JOR_CHECKS", {}, {}}));

    // The service not in use: nothing is logged.
    exec("update CFG_GLOBAL_OPTIONS set ZIDIDU_IS_ACTIVE = 0");
    exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE, TABLE_ID) values (9702, 'B-3', 0, 7601)");
    exec("update DIC_PRICE_LIST_DT set PRICE = 14 where ID = 7801");
    EXPECT_TRUE(taken().empty());
}

} // namespace
