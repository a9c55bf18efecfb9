/*
 * Prepares the rows that tests of goods leaving a stock share, and gives them short helpers for
 * SQL. SetUp writes groups, goods and barcodes; a test then brings goods in with buy, acts through
 * a form or through run, and looks at the outcome with stock, rests or other. Writing goes through
 * one connection and reading through a second one, so the reading helpers see what has been
 * committed. The same numbers serve as ids in several tables, so 9101 is a goods, its group and a
 * journal group at once and has to be read together with its table.
 */
#pragma once
// Goods that leave a stock, on a fresh database: two goods of their own (one written off
// first in, first out, one by batches chosen by hand), bought into the shop's stock (5600)
// by posted incoming bills, a second stock (9050), and what another connection sees.
#include "tarvik/warehouse/tests/bill_in_fixture.h"

namespace tarvik::test {

// The base class depends on Form, so its members are not found by a plain name; they are reached
// through this-> or Base::.
template <class Form> class GoodsOutTest : public DemoFormTest<Form> {
protected:
    using Base = DemoFormTest<Form>;
    // A derived fixture that has its own SetUp calls this one first, because its rows refer to the
    // groups and goods written here. Groups come before their goods, and goods before their
    // barcodes.
    void SetUp() override
    {
        Base::SetUp();
        this->m_dlg.LngID = 2;
        run(QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME, WRITE_OFF_KIND) values (9101, 'First in', 1)"));
        run(QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME, WRITE_OFF_KIND) values (9102, 'By hand', 2)"));
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9101, "
                           "9101, 'Flour', 5600, 1, 0)"));
        run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9102, "
                           "9102, 'Wine', 5600, 1, 0)"));
        // The barcode's text equals the goods' id, so a test that types or scans 9101 gets goods
        // 9101.
        run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9101, 9101, '9101')"));
        run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (9102, 9102, '9102')"));
        run(QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Bought')"));
        run(QStringLiteral("insert into JOR_BILL_OUT_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Sold')"));
        run(QStringLiteral("insert into JOR_GOODS_MOVE_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Moved')"));
        run(QStringLiteral("insert into JOR_WRITE_OFF_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Spoiled')"));
    }
    // Hides the base's run, which also takes a connection, and supplies the writing connection to
    // it.
    void run(const QString& sql, const TParams& params = {}) { Base::run(*this->m_conn, sql, params); }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*this->m_other, sql, params); }
    // A posted incoming bill of one line: its line id is the batch's id.
    void buy(qlonglong bill, qlonglong goods, double cnt, double price, const QString& date, qlonglong stock = 5600)
    {
        run(QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) values (?, 9101, ?, "
                           "?, ?)"),
            {id(bill), QString::number(bill), date, id(stock)});
        // The three prices are the same, so tax adds nothing, and both sums are count times price:
        // 5 pieces at 10 give 50.
        run(QStringLiteral("insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_WITH_TAX, PRICE, PRICE_BASE, "
                           "SUM_WITH_TAX, ROW_SUM) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id(bill), id(bill), id(goods), cnt, price, price, price, cnt * price, cnt * price});
        // Posting comes last, when the line is already there to be taken into stock.
        run(QStringLiteral("update JOR_BILL_IN set DOC_STATE = 1 where ID = ?"), {id(bill)});
    }
    double stock(qlonglong goods, qlonglong subdivision = 5600)
    {
        // Without any balance row the sum would be null; coalesce turns that into 0.
        return other(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = ? and "
                                    "SUBDIVISION_ID = ?"),
                     {id(goods), id(subdivision)})
            .toDouble();
    }
    // Each batch's rest at a stock, "batch:rest" in batch order.
    QString rests(qlonglong goods, qlonglong subdivision = 5600)
    {
        TResults rows;
        // The date lies far beyond the dates the tests use, so every movement they make is counted
        // in.
        DBSelectRows(
            *this->m_other,
            QStringLiteral("select BATCH_ID, CNTT from RP_GET_GOOD_LEAVS('2100-01-01', ?, ?) order by BATCH_ID"),
            {id(goods), id(subdivision)}, rows);
        QStringList out;
        // Ids above 100000000 are given out by the database and cannot be written into an expected
        // text, so they appear as "moved". Two purchases of 3 and 4 read "9173:3,9174:4".
        for (const auto& r : rows)
            out << QStringLiteral("%1:%2").arg(r[0].toLongLong() > 100000000 ? QStringLiteral("moved")
                                                                             : r[0].toString(),
                                               QString::number(r[1].toDouble()));
        return out.join(u',');
    }
    // For statements that are expected to be refused: returns the error's text, or an empty string
    // when the statement went through.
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
