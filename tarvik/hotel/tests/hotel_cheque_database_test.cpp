// The database side of a reservation line's hotel cheques: what the stay still owes,
// the lines taken from it into an open cheque, the cheque's total, and a cheque paid
// from a pay document and unpaid.
#include "db/tests/db_helpers.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest finds PrintTo by the namespace of its argument, so this has to stand in the global
// namespace beside QString and not in the unnamed one below. With it a failed comparison shows
// readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik::test;

namespace {

// Each test gets a new database with the same stay and cheque. The id 9991 is used in every table,
// so what a 9991 means in a call below depends on its position.
class HotelChequeDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_c->open();
        // A stay of three nights in room 102 at 1200.00 a night, sold with 7.5 % off, and
        // an open cheque of the line for its client.
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9991, 'Гість 9991', 'Гість')");
        // The sale runs from yesterday to tomorrow, so it is in force on whatever day the test
        // runs.
        exec("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
             "(9991, 0, 'Hotel 7.5', 0, current_date - 1, current_date + 1, 1)");
        exec("insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, TYPE_ID, SALE_PERCENT) values (9991, 9991, 'p', 1, "
             "0, 7.5)");
        exec("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID) values "
             "(9991, 0, 'T-9991', '2026-02-20 10:00:00', 9991, 2, 9991)");
        exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, SALE_ID, "
             "CNT_ADULT) values (9991, 9991, 1, 9991, 9991, 1, 9991, 2)");
        // From 14:00 on the 1st to 02:00 on the 4th is 60 hours, the 2.5 days that outstanding()
        // reports, though three nights are charged.
        exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values "
             "(9991, 9991, 8461, '2026-03-01 14:00:00', '2026-03-04 02:00:00', 0)");
        // Reckons the stay from the rows above, so it has to come after the reservation line, its
        // sale and the stay itself.
        exec("execute procedure HT_ACCOM_CALC_EX(9991)");
        exec("insert into JOR_HT_CHECKS (ID, HD_ID, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (9991, 9991, 0, 2, "
             "9991)");
    }
    tarvik::test::Rows exec(const char* sql, const QVariantList& params = {})
    {
        return run(*m_c, QString::fromUtf8(sql), params);
    }
    // Gives the first row, or an empty list when there is none. Indexing an empty list is not
    // allowed, so use value(0) where a row may be missing: that gives a null variant, which
    // money() shows as 0.00.
    QVariantList row(const char* sql, const QVariantList& params = {})
    {
        const auto r = exec(sql, params);
        return r.empty() ? QVariantList() : r.front();
    }
    // Gives the text of the error the statement ends with. The tests search it for a message name,
    // so the wording around the name does not matter.
    QString error(const char* sql, const QVariantList& params = {})
    {
        return errorOf(*m_c, QString::fromUtf8(sql), params);
    }
    // Puts what is left of the stay into one text: due/base/discount, then the days. A stay with
    // nothing left gives no row and reads as "none".
    QString outstanding()
    {
        const QVariantList r =
            row("select SUM_, BASE_SUM, SALE_SUM, CNT from Z$HT_OUTSTANDING_SERVICE_S(9991, 'ID = 9991')");
        if (r.isEmpty())
            return QStringLiteral("none");
        return QStringLiteral("%1/%2/%3 %4")
            .arg(money(r[0]), money(r[1]), money(r[2]), QString::number(r[3].toDouble(), 'f', 2));
    }
    // Two fixed decimals turn amounts into text that compares exactly, without the noise of
    // doubles.
    static QString money(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

    // Declared before the connection, because members are destroyed in reverse order: the
    // connection goes first and the database it uses after it.
    TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_c;
};

TEST_F(HotelChequeDatabase, LinesTakenFromAStayLeaveOnlyItsRestOutstandingAndCloseWithTheCheque)
{
    // The tariff plan's two adults in the standard room: 3 x 1500.00 = 4500.00, 7.5 % off
    // = 337.50, due 4162.50, over 2.5 days.
    EXPECT_EQ(outstanding(), QStringLiteral("4162.50/4500.00/337.50 2.50"));
    // The group view (no filter) shows the same stay.
    EXPECT_EQ(exec("select ACCOM_ID from Z$HT_OUTSTANDING_SERVICE_S(9991, null)").size(), 1u);

    const char* insert = "execute procedure Z$JOR_HT_CHECKS_DT_I(:ID, :HD_ID, :ACCOM_ID, :CHECK_ID, :SUM_, :BASE_SUM, "
                         ":SALE_SUM, :TT_SUM)";
    // Takes 40 % of the stay: base 1800.00 of 4500.00, its 7.5 % discount 135.00, and so 1665.00
    // to pay. Amounts are passed as text, so they do not go through a double.
    exec(insert, {9991, 9991, 9991, QVariant(), QStringLiteral("1665.00"), QStringLiteral("1800.00"),
                  QStringLiteral("135.00"), QStringLiteral("0")});
    // Each sum falls by its share of the line: 4162.50 - 1665.00, 4500.00 - 1800.00 and 337.50 -
    // 135.00. The days stay at 2.50.
    EXPECT_EQ(outstanding(), QStringLiteral("2497.50/2700.00/202.50 2.50"));
    // The total of the cheque follows its lines without a separate call.
    EXPECT_EQ(money(row("select SUMM from JOR_HT_CHECKS where ID = 9991").value(0)), QStringLiteral("1665.00"));
    // DISC_SUM holds the discount with the opposite sign to the SALE_SUM passed in, hence the
    // minus.
    const QVariantList line = row("select SUM_, BASE_SUM, -DISC_SUM, CHECK_ID from JOR_HT_CHECKS_DT where ID = 9991");
    EXPECT_EQ(money(line[0]) + u' ' + money(line[1]) + u' ' + money(line[2]), QStringLiteral("1665.00 1800.00 135.00"));
    EXPECT_TRUE(line[3].isNull());

    // Takes exactly the rest, after which the stay is no longer listed at all rather than listed
    // with zeros.
    exec(insert, {9992, 9991, 9991, QVariant(), QStringLiteral("2497.50"), QStringLiteral("2700.00"),
                  QStringLiteral("202.50"), QStringLiteral("0")});
    EXPECT_EQ(outstanding(), QStringLiteral("none"));
    // Deleting the second line gives its sums back, so the stay owes again what it did after the
    // first one.
    exec("execute procedure Z$JOR_HT_CHECKS_DT_D(9992)");
    EXPECT_EQ(outstanding(), QStringLiteral("2497.50/2700.00/202.50 2.50"));

    // A closed cheque neither takes nor gives back a line.
    exec("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = 9991");
    // The state of the cheque decides here: the sums asked for are well within what the stay still
    // owes.
    EXPECT_NE(error(insert, {9993, 9991, 9991, QVariant(), 1, 1, 0, 0}).indexOf(QStringLiteral("htcheckclosed")), -1);
    EXPECT_NE(error("execute procedure Z$JOR_HT_CHECKS_DT_D(9991)").indexOf(QStringLiteral("htcheckclosed")), -1);
    EXPECT_EQ(exec("select ID from JOR_HT_CHECKS_DT where HD_ID = 9991").size(), 1u);
}

TEST_F(HotelChequeDatabase, AChequeIsPaidUpToItsRestAndUnpaidOnlyWhileNotFiscalNorReturned)
{
    exec("execute procedure Z$JOR_HT_CHECKS_DT_I(9991, 9991, 9991, null, 1000, 1000, 0, 0)");
    // The document is larger than the cheque, 1500 against 1000, so the refusal of 1000.01 below
    // comes from the cheque's rest and not from the document's.
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) values "
         "(9991, 0, 0, 1500, 2, 9991)");
    // Reads the cheque as a payer sees it: the rest, the sum paid, then the returned and fiscal
    // flags side by side. "400.00 600.00 00" is 400 to pay, 600 paid, neither returned nor fiscal.
    auto forPay = [this] {
        const QVariantList r = row("select REST_SUM, PAYED_SUM, IS_RETURN, IS_FISCAL_ID from "
                                   "Z$JOR_HT_CHECKS_FOR_PAY_S(9991, 'ID = 9991') where ID_ = 9991");
        return money(r.value(0)) + u' ' + money(r.value(1)) + u' ' + r.value(2).toString() + r.value(3).toString();
    };
    EXPECT_EQ(forPay(), QStringLiteral("1000.00 0.00 00"));
    // More than the cheque needs, or a document of no kind, is refused.
    EXPECT_NE(error("execute procedure Z$HT_CHECK_PAY(0, 9991, 1000.01, 1000, 9991)")
                  .indexOf(QStringLiteral("htwrongpaysum")),
              -1);
    EXPECT_NE(
        error("execute procedure Z$HT_CHECK_PAY(7, 9991, 10, 1000, 9991)").indexOf(QStringLiteral("htwrongpaytype")),
        -1);
    // The fourth argument is the cheque's rest before the payment: 1000 here and 400 in the next
    // one.
    exec("execute procedure Z$HT_CHECK_PAY(0, 9991, 600, 1000, 9991)");
    EXPECT_EQ(forPay(), QStringLiteral("400.00 600.00 00"));
    // What is left of the document (900.00) covers the rest.
    exec("execute procedure Z$HT_CHECK_PAY(0, 9991, 400, 400, 9991)");
    EXPECT_EQ(forPay(), QStringLiteral("0.00 1000.00 00"));

    exec("update JOR_HT_CHECKS set IS_FISCAL = 1 where ID = 9991");
    EXPECT_NE(error("execute procedure Z$HT_CHECK_UNPAY(9991)").indexOf(QStringLiteral("htwasfpprintunpay")), -1);
    // The fiscal flag is taken off again, so that the next refusal can come from nothing but the
    // return.
    exec("update JOR_HT_CHECKS set IS_FISCAL = 0 where ID = 9991");
    exec("insert into JOR_HT_CHECKS_RETURN (ID, HT_CHECK_ID) values (9991, 9991)");
    // The flags now read "10": returned, but not fiscal.
    EXPECT_EQ(forPay(), QStringLiteral("0.00 1000.00 10"));
    EXPECT_NE(error("execute procedure Z$HT_CHECK_UNPAY(9991)").indexOf(QStringLiteral("htwasreturned")), -1);
    // Read once more after the refusal, to show that a refused call leaves the payments in place.
    EXPECT_EQ(forPay(), QStringLiteral("0.00 1000.00 10"));
    exec("delete from JOR_HT_CHECKS_RETURN where ID = 9991");
    // One call undoes both payments, the 600 and the 400, and the whole 1000.00 is due again.
    exec("execute procedure Z$HT_CHECK_UNPAY(9991)");
    EXPECT_EQ(forPay(), QStringLiteral("1000.00 0.00 00"));
}

TEST_F(HotelChequeDatabase, AChequeIsReturnedOnlyWhenFullyPaidAndOnlyOnce)
{
    exec("execute procedure Z$JOR_HT_CHECKS_DT_I(9991, 9991, 9991, null, 100, 100, 0, 0)");
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) values "
         "(9991, 0, 0, 100, 2, 9991)");
    // Leaves one kopeck unpaid, the smallest rest that must still stop a return.
    exec("execute procedure Z$HT_CHECK_PAY(0, 9991, 99.99, 100, 9991)");
    const char* makeReturn = "execute procedure HOTEL_MAKE_RETURN_BILL_IN(9991, null, 1, 0)";
    // A rest of 0.01 is no full payment.
    EXPECT_NE(error(makeReturn).indexOf(QStringLiteral("htcheckunpayed")), -1);
    // Pays that last kopeck. The same statement that was refused a moment ago now goes through.
    exec("execute procedure Z$HT_CHECK_PAY(0, 9991, 0.01, 0.01, 9991)");
    exec(makeReturn);
    // WAS_FP and PAY_TYPE match the 1 and 0 given as the last two arguments.
    EXPECT_EQ(row("select WAS_FP, PAY_TYPE from JOR_HT_CHECKS_RETURN where HT_CHECK_ID = 9991"), (QVariantList{1, 0}));
    // The return also makes a cash document of type 1 over the full 100.00. The document that paid
    // the cheque is of type 0, so the filter does not pick it up.
    EXPECT_EQ(money(row("select DOC_SUM from JOR_CASH where DOC_TYPE_ID = 1 and CONTRAGENT_ID = 9991").value(0)),
              QStringLiteral("100.00"));
    EXPECT_NE(error(makeReturn).indexOf(QStringLiteral("htcheckreturned")), -1);
    // The second attempt was refused and left no second row behind.
    EXPECT_EQ(exec("select ID from JOR_HT_CHECKS_RETURN where HT_CHECK_ID = 9991").size(), 1u);
}

} // namespace

// The line a pay document of each kind spends on a cheque: never more than is left of the
// document, refused with the caller's own message, and, where the caller asks it, only
// from an incoming document.
TEST_F(HotelChequeDatabase, EachKindsPayDocumentSpendsOnlyWhatIsLeftOfIt)
{
    // The caller's message name is the last argument, and that same name must come back when the
    // document cannot cover the sum.
    const char* add = "execute procedure PAY_DOC_LINE_ADD(:KIND, 9991, :SUM_, 1, 9991, :INCOME_ONLY, 'htwrongpaysum')";
    for (const char* table : {"JOR_CASH", "JOR_CARD", "JOR_BANK"}) {
        SCOPED_TRACE(table);
        // The kind passed to the procedure has to match the table the document is in: 0 for
        // JOR_CASH, 1 for JOR_CARD, 2 for JOR_BANK.
        const int kind = QByteArray(table) == "JOR_CASH" ? 0 : QByteArray(table) == "JOR_CARD" ? 1 : 2;
        const QString t = QString::fromLatin1(table);
        // The temporary byte array lives until the end of the whole statement, so the pointer from
        // constData() is still valid while exec runs.
        exec(QStringLiteral("insert into %1 (ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) "
                            "values (9991, 0, 1, 100, 2, 9991)")
                 .arg(t)
                 .toUtf8()
                 .constData());
        // An outgoing document pays only where the caller takes any document.
        EXPECT_NE(error(add, {kind, 10, 1}).indexOf(QStringLiteral("htwrongpaysum")), -1);
        // The same document of type 1 is accepted once INCOME_ONLY is 0.
        exec(add, {kind, 60, 0});
        // 60 is spent, so 40.01 would come to 100.01 against a document of 100, one kopeck too
        // much. The 40 after it fits exactly.
        EXPECT_NE(error(add, {kind, QStringLiteral("40.01"), 0}).indexOf(QStringLiteral("htwrongpaysum")), -1);
        exec(add, {kind, 40, 0});
        // max skips nulls, so a null max(DOC_ID) means that no line has one. The count of 2 also
        // shows that the refused calls wrote nothing.
        const QVariantList spent =
            row(QStringLiteral("select count(*), sum(SUM_ROW), min(DOC_TYPE), min(HT_CHECK_ID), max(DOC_ID) from %1_DT "
                               "where HD_ID = 9991")
                    .arg(t)
                    .toUtf8()
                    .constData());
        EXPECT_EQ(spent.value(0).toInt(), 2);
        EXPECT_EQ(money(spent.value(1)), QStringLiteral("100.00"));
        EXPECT_EQ(spent.value(2).toInt(), 1);
        EXPECT_EQ(spent.value(3).toLongLong(), 9991);
        EXPECT_TRUE(spent.value(4).isNull());
    }
    // Outside the loop because kind 7 belongs to none of the three tables.
    EXPECT_NE(error(add, {7, 1, 0}).indexOf(QStringLiteral("htwrongpaytype")), -1);
}
