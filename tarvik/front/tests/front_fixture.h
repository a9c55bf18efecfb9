#pragma once
// A front workstation on a database built from db/: the main connection, the session's
// workstation and its options, and small builders of cheques, lines and pay documents.
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/temp_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tarvik::test {

inline QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}
inline Money money(double v)
{
    return Money::fromDouble(v);
}

class FrontFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWs = 700;

    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    // The front's program folder of this test alone: windows store their shortcut files
    // there, and test programs running side by side must not read each other's.
    QTemporaryDir programFolder;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        exec("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'front desk')", {id(kWs)});
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(1);
        options = std::make_unique<TOptionManager>(conn, kWs, 1);
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().workFolder = programFolder.path();
    }
    void TearDown() override
    {
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().workFolder.clear();
        setMainConnection(nullptr);
    }

    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    // The order screen's waiter: an administrator's session as employee `waiter` ("Olena")
    // at `subdivision` (named `place`), with a cheque folder and the subdivision's shift.
    void seatWaiter(std::int64_t waiter, std::int64_t folder, std::int64_t subdivision, const char* place,
                    std::int64_t shift)
    {
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(waiter));
        FrontSubdivisionID() = subdivision;
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(waiter)});
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (:ID, 'cheques')", {id(folder)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, :N)", {id(subdivision), QString::fromUtf8(place)});
        exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID) values (:ID, :S)", {id(shift), id(subdivision)});
    }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    void option(const char* name, const QVariant& v) { options->AddOption(QString::fromLatin1(name), v); }

    void addPriceGroup(std::int64_t groupId, std::int64_t centre, int fiscalGroup)
    {
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID, FISCAL_GROUP) values (:ID, 'g', :CR, "
             ":FG)",
             {id(groupId), id(centre), fiscalGroup});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID) values (:ID, :G)", {id(groupId), id(groupId)});
    }
    void addGoods(std::int64_t goodsId)
    {
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :NAME)", {id(goodsId), QStringLiteral("goods %1").arg(goodsId)});
    }
    void addCheque(std::int64_t chequeId, std::int64_t subdivision = 0)
    {
        exec("insert into JOR_CHECKS (ID, NUM, SUBDIVISION_ID) values (:ID, '17', :S)",
             {id(chequeId), subdivision ? id(subdivision) : QVariant()});
    }
    // A line of the price group (its price-list entry has the group's id), sum less discount.
    void addLine(std::int64_t lineId, std::int64_t chequeId, std::int64_t goodsId, Money sum, std::int64_t group,
                 Money discount = {}, bool refused = false)
    {
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, DISCOUNT_SUM, SUM_, "
             "PRICE_GROUP_ID, FISCAL_CODE, REFUSE_TIME) values (:ID, :HD, :G, 1, :OP, :P, :OS, :DS, :S, :PG, :FC, :RT)",
             {id(lineId), id(chequeId), id(goodsId), fiscal::moneyParam(sum), fiscal::moneyParam(sum),
              fiscal::moneyParam(sum), fiscal::moneyParam(discount), fiscal::moneyParam(sum - discount), id(group),
              id(group), refused ? QVariant(QStringLiteral("2026-01-01 10:00:00")) : QVariant()});
    }
    // A pay document of the centre paying the cheque in JOR_<kind>.
    std::int64_t addPay(const QString& kind, std::int64_t centre, std::int64_t chequeId, Money sum, int state = 0)
    {
        const std::int64_t doc = GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_ID"));
        SqlExecValue(QStringLiteral("insert into JOR_") + kind +
                         QStringLiteral(" (ID, DOC_STATE, DOC_TYPE, CENTER_RESPONSIBLE_ID, DOC_SUM) values (:ID, :ST, "
                                        "0, :CR, :S)"),
                     {id(doc), state, id(centre), fiscal::moneyParam(sum)});
        // A certificate line names the cheque in REST_CHECK_ID; DOC_ID too, so that a
        // reader of the wrong column would see it.
        const bool cert = kind == QLatin1String("CERTIFICATES");
        SqlExecValue(QStringLiteral("insert into JOR_") + kind +
                         QStringLiteral("_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:ID, :HD, 0, :DOC, :S)"),
                     {id(GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_DT_ID"))), id(doc), id(chequeId),
                      fiscal::moneyParam(sum)});
        if (cert)
            SqlExecValue(QStringLiteral("update JOR_CERTIFICATES_DT set REST_CHECK_ID = DOC_ID where HD_ID = :HD"),
                         {id(doc)});
        return doc;
    }
};

}  // namespace tarvik::test
