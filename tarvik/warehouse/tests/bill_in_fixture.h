#pragma once
// An incoming-bill journal on a fresh database: the demo shop's stock (5600) and goods
// (5601, 5602), a supplier organisation with a grace period, and helpers that read what
// another connection sees.
#include "tarvik/warehouse/bill_in_journal.h"

#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QElapsedTimer>

#include <ostream>

// Texts in failures read as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tarvik::test {

inline QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Waits for the condition, at most a few seconds; false when it never held.
inline bool waitUntil(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

class BillInTest : public DemoFormTest<TfJOR_BILL_IN> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME, IS_TAX_PAYER, GRACE_PERIOD) values (8701, 0, "
                           "'Supplier', 1, 14)"));
        run(QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (8701, 0, 'Bills')"));
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // A bill of the stock 5600 with the lines (goods, count, price with tax) at tax 20 %.
    void makeBill(qlonglong bill, const QList<std::tuple<qlonglong, double, double>>& lines, int state = 0)
    {
        run(QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
                           "CONTRAGENT_ID, IS_TAX_IN) values (?, 8701, ?, '2026-03-01 10:00:00', 5600, 0, 8701, 1)"),
            {id(bill), QString::number(bill)});
        qlonglong line = bill * 10;
        for (const auto& [goods, cnt, pwt] : lines) {
            const double swt = cnt * pwt;
            run(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_WITH_TAX, PRICE, TAX, "
                               "PRICE_BASE, SUM_WITH_TAX, ROW_SUM, SUM_TAX) values (?, ?, ?, ?, ?, ?, 20, ?, ?, ?, ?)"),
                {id(++line), id(bill), id(goods), cnt, pwt, pwt / 1.2, pwt, swt, swt / 1.2, swt - swt / 1.2});
        }
        if (state == 1)
            run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = ?"), {id(bill)});
    }
    double stock(qlonglong goods)
    {
        return other(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = ? "
                                    "and SUBDIVISION_ID = 5600"),
                     {id(goods)})
            .toDouble();
    }
    // The error text of a statement that must fail, empty when it did not.
    QString failure(const QString& sql, const TParams& params = {})
    {
        try {
            run(sql, params);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
};

} // namespace tarvik::test
