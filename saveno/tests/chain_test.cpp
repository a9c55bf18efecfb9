// The chain as its owner stands it up with scripts/chain.sh: a central and two sites, each
// on a Firebird server of its own, a saveno beside each. A sale made at a site reaches the
// central's day report, a price set at the central reaches both sites' order screens, and
// a site whose saveno was stopped past the central's time-out catches up when it returns.
#include "saveno/CustomSQL.h"

#include "test/support/site_chain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

using namespace saveno;
using tarvik::test::SiteChain;
using namespace std::chrono_literals;

namespace {

struct Db {
    fbsql::Connection conn;
    explicit Db(const fbsql::ConnectParams& p)
    {
        conn.setParams(p);
        conn.open();
    }
    QVariant value(const QString& sql, const QVariantList& params = {})
    {
        return SavenoSqlHelpers::Execute(conn, sql, params);
    }
};

// A sale as the hall's front writes it: the cheque under the workstation's subdivision
// and shift, each line at the price the order screen reads at the press, then paid.
// The subdivision is the hall workstation's, which its session knows.
qlonglong sell(Db& site, const QVariant& subdivision, const std::vector<std::pair<qlonglong, double>>& lines)
{
    auto tr = SavenoSqlHelpers::NewTransaction(site.conn);
    const qlonglong id = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select ID from GEN_ID_EX('GEN_JOR_CHECKS_ID', 1)")).toLongLong();
    const QVariant folder = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select min(ID) from JOR_CHECKS_GRP"));
    const QVariant employee = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select min(ID) from DIC_EMPLOYEE"));
    SavenoSqlHelpers::ExecuteIn(*tr,
                                QStringLiteral("execute procedure Z$JOR_CHECKS_I(:ID, :GRP, null, :NUM, 0, null, :EMP, "
                                               ":SUB, null, null, null)"),
                                {id, folder, QStringLiteral("C%1").arg(id), employee, subdivision});
    for (const auto& [priceListRow, count] : lines) {
        const QVariant price = SavenoSqlHelpers::ExecuteIn(
            *tr,
            QStringLiteral("select CURR_PRICE from FRONT_GET_GOOD_CURR_PRICE(0, null, :PL, (select GOODS_ID from "
                           "DIC_PRICE_LIST where ID = :PL2))"),
            {priceListRow, priceListRow});
        SavenoSqlHelpers::ExecuteIn(
            *tr,
            QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, "
                           "PRICE_GROUP_ID, PRICE_LIST_ID, SUBDIVISION_ID, ADD_EMP_ID) select (select ID from "
                           "GEN_ID_EX('GEN_JOR_CHECKS_DT_ID', 1)), :HD, PL.GOODS_ID, :CNT, :P, :P2, :S, :S2, PL.GRP_ID, "
                           "PL.ID, :SUB, :EMP from DIC_PRICE_LIST PL where PL.ID = :PL"),
            {id, count, price, price, price.toDouble() * count, price.toDouble() * count, subdivision, employee,
             priceListRow});
    }
    SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0"),
                                {id});
    tr->commit();
    return id;
}

// The central's day report, row of one subdivision: cheques and paid sum in kopecks, read through
// the report's own data set.
std::pair<qlonglong, qlonglong> dayReportRow(Db& central, const QString& subdivision)
{
    const QString body = central.value(QStringLiteral("select BODY from REP_REPORTS where NAME = 'Виторг за день'")).toString();
    QXmlStreamReader xml(body);
    QString sql;
    bool inSubdivs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("dataset"))
            inSubdivs = xml.attributes().value(QLatin1String("name")) == QLatin1String("subdivs");
        else if (inSubdivs && xml.isStartElement() && xml.name() == QLatin1String("sql")) {
            sql = xml.readElementText();
            break;
        }
    }
    auto q = SavenoSqlHelpers::OpenQuery(central.conn, sql);
    while (q->st->fetch())
        if (q->st->value(0).toString() == subdivision)
            return {q->st->value(1).toLongLong(), std::llround(q->st->value(3).toDouble() * 100)};
    return {0, 0};
}

// The price the order screen shows on the goods button of a price-list row, in kopecks.
qlonglong orderScreenPrice(Db& site, qlonglong priceListRow)
{
    return std::llround(site
        .value(QStringLiteral("select F.PRICE from Z$DIC_PRICE_LIST_F_S(0, 0, (select GRP_ID from DIC_PRICE_LIST where "
                              "ID = :PL)) F where F.ID = :PL2"),
               {priceListRow, priceListRow})
                            .toDouble() *
                        100);
}

qlonglong goodsOnScreen(Db& site, const QString& group)
{
    return site
        .value(QStringLiteral("select count(*) from Z$DIC_PRICE_LIST_F_S(0, 0, (select ID from DIC_PRICE_LIST_GRP "
                              "where NAME = :N))"),
               {group})
        .toLongLong();
}

} // namespace

TEST(SavenoChain, SalesAndPricesTravelBothWaysAlsoAfterASiteWasStoppedPastThePeerTimeOut)
{
    SiteChain chain;
    ASSERT_EQ(chain.run(QStringLiteral("start")), 0) << chain.output.toStdString();
    Db central(chain.params(0, true)), site2(chain.params(1, true)), site3(chain.params(2, true));
    Db centralOwner(chain.params(0, false));
    // Each database knows its part: the central and two remotes with their own offsets;
    // the sites' hall workstations sell under the sites' own subdivisions.
    QVariant hall[3];
    for (int i = 0; i < 3; ++i) {
        Db owner(chain.params(i, false));
        EXPECT_EQ(owner.value(QStringLiteral("select IS_CENTRAL_DB || '/' || DB_OFFSET from CFG_GLOBAL_OPTIONS")).toString(),
                  i == 0 ? QStringLiteral("1/1") : QStringLiteral("2/%1").arg(i + 1));
        hall[i] = owner.value(QStringLiteral("select SUBDIVISION_ID from SEC_WORKSTATIONS where NAME = 'Зала'"));
        if (i > 0) {
            EXPECT_EQ(owner.value(QStringLiteral("select NAME from DIC_SUBDIVISION where ID = :ID"), {hall[i]}).toString(),
                      QStringLiteral("Точка %1").arg(i + 1));
        }
    }

    // Two goods of the hall's price list, by their demo names.
    const auto row = [&](const char* goods) {
        return central
            .value(QStringLiteral("select min(PL.ID) from DIC_PRICE_LIST PL join DIC_GOODS G on G.ID = PL.GOODS_ID "
                                  "where G.NAME = :N"),
                   {QString::fromUtf8(goods)})
            .toLongLong();
    };
    const qlonglong coffee = row("Кава американо"), cutlet = row("Котлета по-київськи");
    ASSERT_GT(coffee, 0);
    ASSERT_GT(cutlet, 0);
    // The demo's prices, which the sites have from the central.
    ASSERT_EQ(orderScreenPrice(site2, coffee), 4500);
    ASSERT_EQ(orderScreenPrice(site3, cutlet), 16000);

    // A sale at site 2: two coffees and a cutlet, at the prices its screen shows.
    sell(site2, hall[1], {{coffee, 2}, {cutlet, 1}});
    const qlonglong sale2 = 25000;  // 2 × 45.00 + 160.00
    EXPECT_TRUE(tarvik::test::waitForCondition([&] { return dayReportRow(central, QStringLiteral("Точка 2")) == std::pair{1LL, sale2}; }, 120s))
        << dayReportRow(central, QStringLiteral("Точка 2")).second << "\n" << chain.savenoLog(1).right(2000).toStdString();

    // A price set at the central, as the price list's grid writes it.
    central.value(QStringLiteral("update DIC_PRICE_LIST_DT set PRICE = 47.35 where HD_ID = :PL"), {coffee});
    EXPECT_TRUE(tarvik::test::waitForCondition([&] { return orderScreenPrice(site2, coffee) == 4735 && orderScreenPrice(site3, coffee) == 4735; },
                          120s))
        << orderScreenPrice(site2, coffee) << " / " << orderScreenPrice(site3, coffee);

    // A new price group of 1,500 goods loaded at the central; site 3's saveno stopped while
    // it takes them in, for longer than the central waits for a silent peer.
    const QString group = QStringLiteral("Сезонне меню");
    {
        auto tr = SavenoSqlHelpers::NewTransaction(centralOwner.conn);
        const QVariant unit = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select min(ID) from DIC_UNIT"));
        const QVariant goodsGroup = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select min(ID) from DIC_GOODS_GRP"));
        const QVariant priceGroup = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select ID from GEN_ID_EX('GEN_DIC_PRICE_LIST_GRP_ID', 1)"));
        SavenoSqlHelpers::ExecuteIn(*tr,
                                    QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID) "
                                                   "select :ID, ID, :N, SUBDIVISION_ID from DIC_PRICE_LIST_GRP where ID = "
                                                   "(select GRP_ID from DIC_PRICE_LIST where ID = :PL)"),
                                    {priceGroup, group, coffee});
        for (int i = 0; i < 1500; ++i) {
            const QVariant goods = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select ID from GEN_ID_EX('GEN_DIC_GOODS_ID', 1)"));
            SavenoSqlHelpers::ExecuteIn(*tr,
                                        QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (:ID, :G, "
                                                       ":N, :U)"),
                                        {goods, goodsGroup, QStringLiteral("Страва %1").arg(i), unit});
            const QVariant pl = SavenoSqlHelpers::ExecuteIn(*tr, QStringLiteral("select ID from GEN_ID_EX('GEN_DIC_PRICE_LIST_ID', 1)"));
            SavenoSqlHelpers::ExecuteIn(*tr,
                                        QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GO)"),
                                        {pl, priceGroup, goods});
            SavenoSqlHelpers::ExecuteIn(
                *tr,
                QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values ((select ID "
                               "from GEN_ID_EX('GEN_DIC_PRICE_LIST_HISTORY_ID', 1)), :HD, current_date - 1, :P, 1)"),
                {pl, 10 + i % 90});
        }
        tr->commit();
    }
    ASSERT_TRUE(tarvik::test::waitForCondition([&] { return goodsOnScreen(site3, group) >= 50; }, 120s)) << chain.savenoLog(2).right(2000).toStdString();
    const pid_t pid = chain.savenoPid(2);
    ASSERT_GT(pid, 0);
    const qsizetype timeOutsBefore = chain.savenoLog(0).count(QStringLiteral("timed out"));
    ::kill(pid, SIGSTOP);
    ASSERT_LT(goodsOnScreen(site3, group), 1500) << "site 3 had every new goods before it was stopped";
    // While it is stopped: the central prices the cutlet anew, and site 3 sells a coffee and
    // two cutlets at the prices its own screen still shows (the coffee's new one, the cutlet's old).
    central.value(QStringLiteral("update DIC_PRICE_LIST_DT set PRICE = 123.45 where HD_ID = :PL"), {cutlet});
    sell(site3, hall[2], {{coffee, 1}, {cutlet, 2}});
    const qlonglong sale3 = 36735;  // 47.35 + 2 × 160.00
    // Site 2 goes on meanwhile; site 3's screen keeps its prices.
    EXPECT_TRUE(tarvik::test::waitForCondition([&] { return orderScreenPrice(site2, cutlet) == 12345; }, 120s));
    const bool gaveUp =
        tarvik::test::waitForCondition([&] { return chain.savenoLog(0).count(QStringLiteral("timed out")) > timeOutsBefore; }, 120s);
    EXPECT_EQ(orderScreenPrice(site3, cutlet), 16000);
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(gaveUp) << chain.savenoLog(0).right(2000).toStdString();

    // Back, site 3 catches up both ways.
    EXPECT_TRUE(tarvik::test::waitForCondition([&] { return goodsOnScreen(site3, group) == 1500 && orderScreenPrice(site3, cutlet) == 12345; },
                          180s))
        << goodsOnScreen(site3, group) << "\n" << chain.savenoLog(2).right(2000).toStdString();
    EXPECT_TRUE(tarvik::test::waitForCondition([&] { return dayReportRow(central, QStringLiteral("Точка 3")) == std::pair{1LL, sale3}; }, 120s))
        << dayReportRow(central, QStringLiteral("Точка 3")).second;
        EXPECT_EQ(dayReportRow(central, QStringLiteral("Точка 2")), (std::pair{1LL, sale2}));
    EXPECT_EQ(goodsOnScreen(site2, group), 1500);
}
