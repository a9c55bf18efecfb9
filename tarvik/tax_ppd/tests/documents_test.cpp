// Reading journal documents into lines and payments, and the statements written for them.
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::ppd {
namespace {

// Builds lines with a count of 1 and leaves Price unset, so a price found later was set by the
// code under test.
QList<TCheckDT> Lines(const QList<QPair<QString, double>>& nAndSum)
{
    QList<TCheckDT> lines;
    for (const auto& p : nAndSum) {
        TCheckDT l;
        l.n = p.first;
        l.Sum = p.second;
        l.Cnt = 1;
        lines << l;
    }
    return lines;
}

QList<double> Sums(const QList<TCheckDT>& lines)
{
    QList<double> s;
    for (const auto& l : lines)
        s << l.Sum;
    return s;
}

TEST(PPDDocuments, DiscountsAndSurchargesSpreadOverTheirLinesWithTheRemainderOnTheLast)
{
    // The sale holds a position, D for a discount or S for a surcharge, and an amount in
    // hundredths. Position -1 means the whole cheque, or the listed positions if a list is given.
    struct Case {
        const char* name;
        QList<QPair<QString, double>> lines;
        TSale sale;
        QStringList positions; // empty: none given
        QList<double> sums;
    };
    // A line keeps its share of the new total, rounded to hundredths, and the last takes what is
    // left. Thirds of 3.00 less 1.00: 0.67, 0.67, then 2 - 1.34 = 0.66. With positions 1 and 3
    // listed, 13 falls to 11: 3 * 11 / 13 = 2.54, the last gets 8.46, and position 2 stays 7. With
    // 1 and -0.5 less 0.40 the first share would be 0.20, above the new total of 0.10, so it is
    // held at 0.10 and the last gets 0.
    const QList<Case> cases{
        {"whole cheque D 1.00", {{"1", 3}, {"2", 7}}, {"-1", "D", "100"}, {}, {2.7, 6.3}},
        {"whole cheque S 1.00", {{"1", 3}, {"2", 7}}, {"-1", "S", "100"}, {}, {3.3, 7.7}},
        {"thirds keep their total", {{"1", 1}, {"2", 1}, {"3", 1}}, {"-1", "D", "100"}, {}, {0.67, 0.67, 0.66}},
        {"one position, not rounded", {{"1", 3}, {"2", 7.777}}, {"2", "D", "50"}, {}, {3, 7.277}},
        {"listed positions", {{"1", 3}, {"2", 7}, {"3", 10}}, {"-1", "D", "200"}, {"1", "3"}, {2.54, 7, 8.46}},
        {"a share above the new total", {{"1", 1}, {"2", -0.5}}, {"-1", "D", "40"}, {}, {0.1, 0}},
        {"most of the cheque off", {{"1", 10}, {"2", 0.5}}, {"-1", "D", "1000"}, {}, {0.48, 0.02}},
    };
    for (const Case& c : cases) {
        QList<TCheckDT> lines = Lines(c.lines);
        // A null pointer, not an empty list, says that no positions were given.
        ApplyDiscount(lines, c.sale, c.positions.isEmpty() ? nullptr : &c.positions);
        const QList<double> got = Sums(lines);
        ASSERT_EQ(got.size(), c.sums.size()) << c.name;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.sums[i], 1e-9) << c.name << " line " << i;
        // The price has to follow the changed sum, or count times price would no longer give it.
        EXPECT_DOUBLE_EQ(lines.last().Price, lines.last().Sum / lines.last().Cnt) << c.name;
    }
    // Lines that total zero leave nothing to share the discount by, so the call throws.
    QList<TCheckDT> zero = Lines({{"1", 0}, {"2", 0}});
    EXPECT_THROW(ApplyDiscount(zero, {"-1", "D", "100"}, nullptr), std::runtime_error);
}

TEST(PPDDocuments, PaymentCodesMapToTheirJournals)
{
    TPPDOptions o;
    o.DEF_CASH_GRP_ID = 41;
    o.DEF_BANK_GRP_ID = 43;
    o.DEF_CARD_GRP_ID = 42;
    // Each row pairs a payment code with a kind: 1 bank, 2 card, 3 bonus. Codes 0 and 2 stay cash
    // and card whatever their row says, which is why they get rows that contradict this. Code 7
    // has no row and falls back to cash; code 9 has an unknown kind and gets no journal.
    o.PayTypes = {{"5", 1}, {"2", 1}, {"0", 3}, {"8", 3}, {"8", 2}, {"9", 7}};
    struct Case {
        const char* code;
        const char* table;
        std::int64_t group;
    };
    const Case cases[] = {
        {"0", "JOR_CASH", 41}, {"2", "JOR_CARD", 42}, {"5", "JOR_BANK", 43},
        {"7", "JOR_CASH", 41}, {"8", "JOR_CARD", 42}, // the later row wins
        {"9", "", -1},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that the expected -1 can only have been written by the call.
        std::int64_t g = 0;
        QString t;
        o.GetCashGrpID(QString::fromLatin1(c.code), g, t);
        EXPECT_EQ(t, QString::fromLatin1(c.table)) << c.code;
        EXPECT_EQ(g, c.group) << c.code;
    }
    o.PayTypes = {{"3", 3}};
    std::int64_t g = 0;
    QString t;
    o.GetCashGrpID(QStringLiteral("3"), g, t);
    EXPECT_EQ(t, QStringLiteral("JOR_BONUS"));
    EXPECT_EQ(g, -1); // no bonus group
}

TEST(PPDDocuments, AChequesPositionsBecomeTheStatementsOfItsLines)
{
    QTemporaryDir work;
    setPPDWorkFolder(work.path());
    // Wraps the positions in the smallest journal of one sale document (T is 0) and returns its
    // first script, or an empty string if nothing was written. The fixed TS is the moment that dt
    // spells out below.
    const auto script = [](const char* cheque) {
        const QByteArray doc = QByteArray("<r><select><c><EJ ID=\"X\"><d><C T=\"0\">") + cheque +
                               "</C><TS>20240201123456</TS></d></EJ></c></select></r>";
        const QStringList s = ReadPPDJournalsOffline(doc);
        return s.isEmpty() ? QString() : s.first();
    };
    const QString dt = QStringLiteral("'2024.02.01 12:34:56'");
    // Builds the statement from the cheque id to the goods id: count and two prices. What follows,
    // such as the sum and the refusal time, is added by each case.
    const auto line = [&](const QString& values, const QString& refuse = QStringLiteral("null")) {
        return QStringLiteral("values (:CHECK_ID, ") + values + QStringLiteral(", :GOODS_ID, ");
    };
    struct Case {
        const char* name;
        const char* cheque;
        QStringList contains;
        QStringList lacks;
    };
    // Amounts arrive in hundredths and counts in thousandths: SM 1500 with Q 2000 is 2 pieces for
    // 15 at 7.5. The cancelled piece comes off the later of the two matching positions, whose
    // count goes from 2 to 1 while the first keeps 3, and gets a refused line of its own. In the
    // payment case 200 in cash less 5 change books 195, and the card's 6 completes the cheque of
    // 201.
    const QList<Case> cases{
        {"a position",
         "<P N=\"1\" CD=\"4\" SM=\"1500\" Q=\"2000\" PRC=\"750\" NM=\"O'Brien\"/>",
         {line(QStringLiteral("2, 7.5, 7.5")) + QStringLiteral("15, null, 2, :SUBDIV_ID, ") + dt,
          QStringLiteral("select ID from Z$PPD_GET_GOOD_ID_BARCODE('4', 1, null, 'O''Brien') into :GOODS_ID;")},
         {}},
        {"by goods code without a barcode",
         "<P N=\"1\" C=\"77\" SM=\"100\" Q=\"1000\"/>",
         {QStringLiteral("select ID from Z$PPD_GET_GOOD_ID('77', 1, null, '') into :GOODS_ID;")},
         {}},
        {"a voided position is a refused line",
         "<P N=\"1\" CD=\"4\" SM=\"100\" Q=\"1000\"/><P N=\"2\" CD=\"5\" SM=\"200\" Q=\"1000\"/><VD NI=\"2\"/>",
         {QStringLiteral("REFUSE_REASON_ID, ADD_TIME, PRICE_GROUP_ID) values (:CHECK_ID, 1, 1, 2, :GOODS_ID, 2, ") +
          dt + QStringLiteral(", 2, :SUBDIV_ID, null, ") + dt},
         {}},
        {"a cancelled position takes its count off the sold one",
         "<P N=\"1\" CD=\"123\" SM=\"300\" Q=\"3000\" PRC=\"100\"/><P N=\"2\" CD=\"123\" SM=\"200\" Q=\"2000\" "
         "PRC=\"100\"/>"
         "<CP N=\"3\" CD=\"123\" SM=\"100\" Q=\"1000\" PRC=\"100\"/>",
         {line(QStringLiteral("3, 1, 1")) + QStringLiteral("3, null"),
          line(QStringLiteral("1, 1, 1")) + QStringLiteral("2, null"),
          line(QStringLiteral("1, 0, 1")) + QStringLiteral("1, ") + dt},
         {}},
        {"a cancelled cheque end drops what came before",
         "<P N=\"1\" CD=\"1\" SM=\"100\" Q=\"1000\"/><E NO=\"5\" VD=\"1\"/><P N=\"2\" CD=\"2\" SM=\"900\" Q=\"1000\"/>",
         {line(QStringLiteral("1, 1, 9")), QStringLiteral(", '5', 0, 0, :SHIFT_ID);")},
         {line(QStringLiteral("1, 1, 1"))}},
        {"cash with change, and a card",
         "<P N=\"1\" CD=\"1\" SM=\"20100\" Q=\"1000\"/><M T=\"0\" SM=\"20000\" RM=\"500\"/><M T=\"2\" SM=\"600\"/>",
         {QStringLiteral(", '', 200, 5, :SHIFT_ID);"),
          QStringLiteral(
              "insert into JOR_CASH_DT (HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:CASH_ID, 0, :CHECK_ID, 195);"),
          QStringLiteral("insert into JOR_CARD (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, "
                         "DOC_SUM) values "
                         "(:CASH_ID, 1, :TEMP_NUM,  ") +
              dt + QStringLiteral(", 1, 1, 1, 6);")},
         {QStringLiteral("IS_WROFF_ONLINE")}},
        {"payments only", "<M T=\"0\" SM=\"100\"/>", {}, {QStringLiteral("JOR_CHECKS")}},
    };
    for (const Case& c : cases) {
        const QString s = script(c.cheque);
        // Only fragments are compared, so the rest of the script may change without touching these
        // cases.
        for (const QString& part : c.contains)
            EXPECT_TRUE(s.contains(part)) << c.name << "\n" << part.toStdString() << "\nin\n" << s.toStdString();
        for (const QString& part : c.lacks)
            EXPECT_FALSE(s.contains(part)) << c.name << ": " << part.toStdString();
    }
    // A return drops voided positions and ignores payments.
    const QStringList ret = ReadPPDJournalsOffline(
        "<r><select><c><EJ ID=\"X\"><d><C T=\"1\"><P N=\"1\" CD=\"1\" SM=\"100\" Q=\"1000\"/><P N=\"2\" CD=\"2\" "
        "SM=\"50\" "
        "Q=\"1000\"/><VD NI=\"2\"/><M T=\"0\" SM=\"100\"/></C><TS>20240201000000</TS></d></EJ></c></select></r>");
    // Must be an ASSERT: the checks below index the first script.
    ASSERT_EQ(ret.size(), 1);
    EXPECT_TRUE(ret[0].contains(QStringLiteral("values (:BILL_IN_ID, 1, :GOODS_ID, 1, 1, 1);")));
    // This is how a goods look-up for code 2 would read in the script, so its absence shows that
    // the voided position was dropped before any statement was made for it.
    EXPECT_FALSE(ret[0].contains(QStringLiteral("'2', 1, null")));
    EXPECT_EQ(ret[0].count(QStringLiteral("insert into JOR_BILL_IN_DT")), 1);
    // A report item with no sale but a return: neither is written without sales.
    EXPECT_TRUE(ReadPPDJournalsOffline("<r><select><c><slrep devid=\"X\" devdt=\"20240201000000\"><item barcode=\"1\" "
                                       "sale_qnt=\"0\" ret_sum=\"100\" ret_qnt=\"1000\"/></slrep></c></select></r>")
                    .isEmpty());
    // The folder is set by a free function and outlasts the test; the temporary one is about to be
    // deleted.
    setPPDWorkFolder({});
}

TEST(PPDDocuments, NumbersAreWrittenInTheirShortestForm)
{
    // Shortest means the fewest digits that read back as the same double. 0.1 + 0.2 therefore
    // needs 17 digits, while 2.7 stays 2.7.
    const QList<QPair<double, const char*>> cases{{2.7, "2.7"},
                                                  {195, "195"},
                                                  {0.005, "0.005"},
                                                  {-1.5, "-1.5"},
                                                  {0.1 + 0.2, "0.30000000000000004"},
                                                  {1234567.89, "1234567.89"}};
    for (const auto& c : cases)
        EXPECT_EQ(PPDNumber(c.first), QString::fromLatin1(c.second)) << c.second;
    EXPECT_EQ(FormatPPDTimestamp(QStringLiteral("20240115102030")), QStringLiteral("2024.01.15 10:20:30"));
    EXPECT_EQ(ParsePPDTimestamp(FormatPPDTimestamp(QStringLiteral("20240115102030"))),
              QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)));
    // Month 13 passes through the formatting, which only rearranges the digits; it is the parsing
    // that reports it, as an invalid date.
    EXPECT_FALSE(ParsePPDTimestamp(FormatPPDTimestamp(QStringLiteral("20241315102030"))).isValid());
}

} // namespace
} // namespace tarvik::ppd
