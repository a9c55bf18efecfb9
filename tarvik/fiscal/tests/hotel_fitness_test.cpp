// Hotel guest bills and fitness cheques registered through the dispatcher on emulated
// MINI-FP81 and Maria devices, from cheques made in the database.
#include "tarvik/fiscal/FiscalHotelFitness.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "test/emulators/automation_fp/datecs3141_emulator.h"
#include "test/emulators/automation_fp/exellio_emulator.h"
#include "test/emulators/automation_fp/exellio_new_emulator.h"
#include "test/emulators/automation_fp/iks_emulator.h"
#include "test/emulators/automation_fp/maria_emulator.h"
#include "test/emulators/automation_fp/mini_fp6_emulator.h"
#include "test/emulators/automation_fp/universal_emulator.h"
#include "test/emulators/mg_registrar/mg_registrar_emulator.h"

#include <algorithm>
#include <stdexcept>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::units;

namespace {

// Every hotel test works on this one cheque. SetUp inserts only its header, so a test's result
// depends on just the lines and pay documents it adds itself.
constexpr std::int64_t kHotelCheque = 8801;
// A device row's ID rather than a model: most tests register this same ID with another type, such
// as ftIKS, ftDatecs or ftCheckBox. The emulator, the port and the type given to addDevice must
// agree.
constexpr std::int64_t kFp81 = 71;
constexpr std::int64_t kMaria = 72;

// Shared ground for the hotel tests. A test adds a device row, ties it to the workstation with
// hotelDevice, adds lines, and then calls either prepare or printHotel. The two are independent
// here: printHotel takes its payment split from the test, not from prepare.
class HotelFitness : public test::FiscalFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the insert and the options below use the fixture's
        // database helpers.
        FiscalFixture::SetUp();
        exec("insert into JOR_HT_CHECKS (ID, NUM) values (:ID, 'H1')", {id(kHotelCheque)});
        // Tax group for stay lines. The value 100 reaches the device as group 0, while a plain
        // number such as 1 or 2 goes by its own value, so tests that need a real group on the
        // device override it.
        option(QStringLiteral("HT_TAX_GROUP"), 100);
        // Tax group for service lines, those with IS_TT = 1. It is why the Sauna article is looked
        // up in group 2 in the tests below.
        option(QStringLiteral("HT_TT_TAX_GROUP"), 2);
        option(QStringLiteral("ACCOMODATION_ID"), 5);
        option(QStringLiteral("ACCOMODATION_TT_ID"), 6);
    }
    // The hotel device of the workstation.
    void hotelDevice(std::int64_t deviceId)
    {
        // Centre 101 is also the centre of the pay documents made by hotelPay. IS_ACCOMMODATION =
        // 1 marks the row as the hotel's, and hotelDevice inserts a new row at each call, so a
        // test that changes devices deletes the old one first.
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID, IS_ACCOMMODATION) "
             "values (next value for GEN_CFG_WS_CR_RESP_MERCH, :WS, 101, :D, 1)",
             {id(kWs), id(deviceId)});
    }
    // A night (stay true) or a service line of the hotel cheque.
    void hotelLine(std::int64_t lineId, bool stay, Money base, Money disc = {}, const char* name = "Room")
    {
        // A discount is passed as a negative amount, because SUM_ is base plus disc: 300 with -30
        // stores 270. PRICE equals the base, so a line is one unit. A negative base makes a refund
        // line. Only a stay gets an ACCOM_ID, and it reuses the line ID.
        exec("insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, SERVICE_NAME, CATEGORY_NAME, IS_TT, PRICE, "
             "BASE_SUM, DISC_SUM, SUM_) values (:ID, :HD, :A, :N, 'Lux', :TT, :P, :B, :D, :S)",
             {id(lineId), id(kHotelCheque), stay ? id(lineId) : QVariant(), QString::fromUtf8(name), stay ? 0 : 1,
              moneyParam(base), moneyParam(base), moneyParam(disc), moneyParam(base + disc)});
    }
    // A pay document of the hotel cheque in JOR_<kind>.
    void hotelPay(const QString& kind, Money sum)
    {
        // The kind is part of the table and generator names, so it must be the upper-case suffix
        // of a real table, such as CASH for JOR_CASH and GEN_JOR_CASH_ID.
        const std::int64_t doc = GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_ID"));
        SqlExecValue(QStringLiteral("insert into JOR_") + kind +
                         QStringLiteral(" (ID, DOC_STATE, DOC_TYPE, CENTER_RESPONSIBLE_ID, DOC_SUM) values (:ID, 0, 0, "
                                        "101, :S)"),
                     {id(doc), moneyParam(sum)});
        // The row, not the header, ties the payment to the cheque through HT_CHECK_ID. Hotel rows
        // carry DOC_TYPE 1, fitness rows carry 3 with FT_CHECK_ID.
        SqlExecValue(QStringLiteral("insert into JOR_") + kind +
                         QStringLiteral("_DT (ID, HD_ID, DOC_TYPE, HT_CHECK_ID, SUM_ROW) values (:ID, :HD, 1, :C, :S)"),
                     {id(GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_DT_ID"))), id(doc),
                      id(kHotelCheque), moneyParam(sum)});
    }
    // FiscalPrepareHotelCheck's refusal text, or "" when it accepts.
    QString prepare(double& cash, double& card, double& bank, double& credit)
    {
        auto tr = CreateMainWriteTransaction();
        try {
            // Three outcomes are kept apart: an empty string for acceptance, the word false for a
            // refusal without an exception, and the exception's text otherwise. Only
            // std::runtime_error is caught, so another exception type fails the test.
            return FiscalPrepareHotelCheck(cash, card, bank, kHotelCheque, credit, tr.get()) ? QString()
                                                                                              : QStringLiteral("false");
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
    }
    bool printHotel(fbsql::Transaction& tr, double cash, double card, double bank, double credit)
    {
        auto rows = SqlOpenQuery(QStringLiteral("select * from Z$JOR_HT_CHECKS_DT_S_F_A(:HD_ID)"), {id(kHotelCheque)},
                                 &tr);
        // The rows are read in full before printing because they were opened on tr, and the print
        // ends that transaction. For the same reason a second print in one test needs a new
        // transaction.
        rows->fetchAll();
        return FiscalPrintHotelCheck(*rows, &tr, cash, card, bank, credit, kHotelCheque);
    }
    std::vector<std::string> pays(const test::Fp81Emulator& dev) const
    {
        std::vector<std::string> out;
        // Searching with rfind from position 0 can match only at the start of the line, so this is
        // a prefix test. The order of the payments is kept.
        for (const auto& l : dev.transcript())
            if (l.rfind("pay;", 0) == 0)
                out.push_back(l);
        return out;
    }
};

} // namespace

TEST_F(HotelFitness, PrepareRefusesWhatTheHotelDeviceCannotPrint)
{
    // A refusal is this heading, a line break and then the amounts. There are two layouts: a mixed
    // split lists cash, card, bank and credit, while a bank or bonus refusal lists only bank and
    // bonus. Missing settings give a bare message without the heading.
    const QString head = fiscalMessage(QStringLiteral("cantprintfp")) + QStringLiteral("\r\n");
    const auto m = [](const char* k) { return fiscalMessage(QLatin1String(k)); };
    struct Case {
        const char* name;
        int type;
        double cash, card, bank, bonus;
        const char* unsetOption;
        QString expected;
    } cases[] = {
        {"cash and card", ftMiniFP81, 60, 40, 0, 0, nullptr,
         head + m("cash") + "=60.00," + m("card") + "=40.00," + m("bank") + "=0.00," + m("credit") + "=0.00"},
        {"bank on a Maria", ftMaria, 0, 0, 100, 0, nullptr, head + m("bank") + "=100.00," + m("bonus") + "=0.00"},
        {"bank on a MINI-FP6", ftMiniFP6, 0, 0, 100, 0, nullptr, QString()},
        {"any bonus", ftMiniFP6, 90, 0, 0, 10, nullptr, head + m("bank") + "=0.00," + m("bonus") + "=10.00"},
        {"no stay tax group", ftMiniFP81, 100, 0, 0, 0, "HT_TAX_GROUP", m("notsetaccomid")},
        {"no stay article", ftMiniFP81, 100, 0, 0, 0, "ACCOMODATION_ID", m("notsetaccomid")},
        {"cash alone", ftMiniFP81, 100, 0, 0, 0, nullptr, QString()},
    };
    // The single stay costs 100 and each case's payments add up to 100, for example 60 + 40 or 90
    // + 10. Nothing is left unpaid, which is why the expected text shows credit=0.00.
    hotelLine(1, true, units(100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the documents, the binding and the device of the
        // previous case go first. Otherwise payments would add up across cases and the device ID,
        // which is reused with another type, would already be taken.
        exec("delete from JOR_CASH");
        exec("delete from JOR_CARD");
        exec("delete from JOR_BANK");
        exec("delete from JOR_BONUS");
        exec("delete from CFG_WS_CENTER_RESP_MERCHANTS");
        exec("delete from CFG_FISCALS");
        addDevice(kFp81, c.type, 3);
        hotelDevice(kFp81);
        // Both options are set again in every round because an earlier case may have cleared one
        // of them.
        option(QStringLiteral("HT_TAX_GROUP"), 100);
        option(QStringLiteral("ACCOMODATION_ID"), 5);
        if (c.unsetOption)
            option(QString::fromUtf8(c.unsetOption), QVariant());
        const struct {
            const char* kind;
            double sum;
        } parts[] = {{"CASH", c.cash}, {"CARD", c.card}, {"BANK", c.bank}, {"BONUS", c.bonus}};
        // A zero part creates no document, so a case sees only the pay kinds it names.
        for (const auto& p : parts)
            if (p.sum != 0)
                hotelPay(QString::fromUtf8(p.kind), units(p.sum));
        double cash = -1, card = -1, bank = -1, credit = -1;
        EXPECT_EQ(prepare(cash, card, bank, credit).toStdString(), c.expected.toStdString());
    }
}

// Nothing is paid here, yet the credit is 300 and not 350: the 50 for the sauna is a service line
// and stays out of it.
TEST_F(HotelFitness, CreditIsTheUnpaidPartOfTheStaysOnly)
{
    addDevice(kFp81, ftMiniFP81, 3);
    hotelDevice(kFp81);
    hotelLine(1, true, units(300));
    hotelLine(2, false, units(50), {}, "Sauna");
    // The starting values of -1 show whether the call writes its outputs: left untouched, cash,
    // card and bank would add up to -3 instead of 0.
    double cash = -1, card = -1, bank = -1, credit = -1;
    EXPECT_EQ(prepare(cash, card, bank, credit).toStdString(), "");
    EXPECT_EQ(credit, 300);
    EXPECT_EQ(cash + card + bank, 0);
    // Without any device the split is not asked and nothing is shown.
    exec("delete from CFG_WS_CENTER_RESP_MERCHANTS");
    EXPECT_EQ(prepare(cash, card, bank, credit).toStdString(), "false");
}

TEST_F(HotelFitness, AHotelChequeIsOneReceiptOnTheMiniFP81AndCommitsTheWorkTransaction)
{
    auto& dev = emulatorOnCom(3);
    addDevice(kFp81, ftMiniFP81, 3);
    hotelDevice(kFp81);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(50), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    // The flag is changed inside the work transaction and read back after printing. Finding 1 once
    // tr is no longer active shows that the print committed the caller's work along with the
    // receipt.
    SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set IS_FISCAL = 1 where ID = :ID"), {id(kHotelCheque)}, tr.get());
    // The cash is the cheque's net sum: 300 - 30 + 50 = 320.
    EXPECT_TRUE(printHotel(*tr, 320, 0, 0, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const auto receipts = dev.closedReceipts();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].kind, 0);
    EXPECT_EQ(receipts[0].lines.size(), 2u);
    // HT_TAX_GROUP 100 is tax group 0 on the device.
    const int stay = GetFiscalCode(QStringLiteral("Room Lux"), 0, units(300), kFp81);
    // A goods entry on the device starts with its tax group. The article code is found by name,
    // group, price and device; the price is the 300 before the discount, and the name joins
    // service and category, as in Room Lux.
    EXPECT_EQ(dev.goods().at(std::to_string(stay)).substr(0, 2), "0;");
    const int sauna = GetFiscalCode(QStringLiteral("Sauna"), 2, units(50), kFp81);
    EXPECT_EQ(dev.goods().at(std::to_string(sauna)).substr(0, 2), "2;");
    ASSERT_EQ(pays(dev).size(), 1u);
    EXPECT_EQ(pays(dev)[0].substr(0, 6), "pay;0;");
    // An amount of 0.00 is the form used when a line was skipped. Both lines are printed here, so
    // the payment must carry a real amount.
    EXPECT_NE(pays(dev)[0], "pay;0;0.00;");
    EXPECT_FALSE(tr->isActive());
    EXPECT_EQ(value("select IS_FISCAL from JOR_HT_CHECKS where ID = :ID", {id(kHotelCheque)}).toInt(), 1);
}

TEST_F(HotelFitness, ASkippedLineOnTheMiniFP81SendsThePaymentAsTheRest)
{
    auto& dev = emulatorOnCom(3);
    addDevice(kFp81, ftMiniFP81, 3);
    hotelDevice(kFp81);
    option(QStringLiteral("FP81_CreditN"), 3);
    // A service group of 0 makes the printer skip the sauna line, unlike 100, which stands for
    // device group 0. The receipt then holds 300 while the split still says 350, so the payment
    // goes out as 0.00.
    option(QStringLiteral("HT_TT_TAX_GROUP"), 0);
    hotelLine(1, true, units(300));
    hotelLine(2, false, units(50), {}, "Sauna");
    // The split is one pay kind (the preparation refuses others): on credit here.
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 0, 0, 0, 350));
    ASSERT_EQ(dev.closedReceipts().size(), 1u);
    EXPECT_EQ(dev.closedReceipts()[0].lines.size(), 1u);
    EXPECT_EQ(pays(dev), (std::vector<std::string>{"pay;3;0.00;"}));
    // With every line printed the amount goes as it is.
    exec("delete from JOR_HT_CHECKS_DT where ID = 2");
    // Clearing the transcript leaves only the second print's payments to compare. With the sauna
    // line gone, the printed lines and the split agree at 300, and the amount is sent as such.
    dev.clearTranscript();
    auto tr2 = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr2, 0, 0, 0, 300));
    EXPECT_EQ(pays(dev), (std::vector<std::string>{"pay;3;300.00;"}));
}

TEST_F(HotelFitness, AMariaHotelRefundAsTheFirstLineOpensAReturnReceipt)
{
    test::MariaEmulator fp;
    mapCom(4, fp.devicePath());
    addDevice(kMaria, ftMaria, 4);
    hotelDevice(kMaria);
    // The negative base on the first line decides the receipt's direction. The device gets the
    // size without the sign: -120 becomes 12000 in hundredths, and the article code is looked up
    // at 120.
    hotelLine(1, true, units(-120));
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 120, 0, 0, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const auto closed = fp.closed();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].isReturn);
    ASSERT_EQ(closed[0].lines.size(), 1u);
    const int code = GetFiscalCode(QString::fromUtf8("Room Lux"), 0, units(120), kMaria);
    EXPECT_EQ(closed[0].lines[0], "1;12000;0;0;0;" + std::to_string(code) + ";-1;;0");
    EXPECT_EQ(closed[0].close, (std::vector<std::string>{"12000", "0", "0", "0"}));
}

TEST_F(HotelFitness, OnTheMiniFP6EachLineIsAReceiptAndARefundIsADisbursement)
{
    test::MiniFp6Emulator fp;
    mapCom(3, fp.devicePath());
    addDevice(kFp81, ftMiniFP6, 3);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    hotelLine(1, true, units(300));
    hotelLine(2, false, units(-50), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    // The cheque's net cash is 300 - 50 = 250, but no payment carries that figure. Each line
    // closes its own receipt: 300.00 for the sale, then 0.00 for the disbursement, whose article
    // is at the positive 50.
    EXPECT_TRUE(printHotel(*tr, 250, 0, 0, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const int stay = GetFiscalCode(QStringLiteral("Room"), 1, units(300), kFp81);
    const int sauna = GetFiscalCode(QStringLiteral("Sauna"), 2, units(50), kFp81);
    std::vector<std::string> sold;
    for (const auto& l : fp.transcript())
        if (l.rfind("Sale_", 0) == 0 || l.rfind("Disburse_", 0) == 0 || l.rfind("Pay_", 0) == 0)
            sold.push_back(l);
    ASSERT_EQ(sold.size(), 4u) << ::testing::PrintToString(fp.transcript());
    EXPECT_EQ(sold[0], "Sale_;3;" + std::to_string(stay) + ";Room;1.000;300.00;1;true;");
    EXPECT_EQ(sold[1].substr(0, 14), "Pay_;3;300.00;");
    EXPECT_EQ(sold[2], "Disburse_;3;" + std::to_string(sauna) + ";Sauna;1.000;50.00;2;true;");
    EXPECT_EQ(sold[3].substr(0, 12), "Pay_;3;0.00;");
    EXPECT_GE(fp.drawerOpened(), 2);
}

TEST_F(HotelFitness, OnTheIksEachLineIsAReceiptPaidWithTheChequesBankPart)
{
    test::IksEmulator fp;
    mapCom(6, fp.devicePath());
    addDevice(kFp81, ftIKS, 6);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    // This setting is passed on when the port is opened, as the last field of the open_port entry
    // checked below.
    option(QStringLiteral("F_BR"), 19200);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(-50), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 0, 0, 270, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(fp.transcript().front(), "open_port;6;19200;");
    const auto receipts = fp.closed();
    ASSERT_EQ(receipts.size(), 2u) << ::testing::PrintToString(fp.transcript());
    EXPECT_FALSE(receipts[0].isReturn);
    // Quantity goes in thousandths and price in hundredths, so one unit at 300 is 1000;30000. The
    // last figure is the tax group less one: option 1 gives 0. The payment below is the bank part,
    // 300 - 30 = 270, sent as 27000.
    EXPECT_EQ(receipts[0].items[0].substr(0, 12), "1000;30000;0");
    EXPECT_EQ(receipts[0].payments, test::lines({"2;27000"}));
    // A refund line is a pay-out, in the service's group less one.
    EXPECT_TRUE(receipts[1].isReturn);
    EXPECT_EQ(receipts[1].items[0].substr(0, 12), "1000;5000;1;");
    EXPECT_EQ(fp.boxOpenings(), 0);
}

TEST_F(HotelFitness, OnTheDatecsOnlyLinesWithGoodsPrintEachAsAReceipt)
{
    test::Datecs3141Emulator fp;
    mapCom(4, fp.devicePath());
    addDevice(kFp81, ftDatecs, 4);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    hotelLine(1, true, units(300));
    hotelLine(2, false, units(50), {}, "Sauna");
    hotelLine(3, false, units(-20), {}, "Minibar");
    exec("update JOR_HT_CHECKS_DT set GOODS_ID = 900 where ID in (1, 3)");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 0, 280, 0, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const auto receipts = fp.closed();
    ASSERT_EQ(receipts.size(), 2u) << ::testing::PrintToString(fp.transcript());
    const int stay = GetFiscalCode(QStringLiteral("Room"), 1, units(300), kFp81);
    EXPECT_FALSE(receipts[0].isReturn);
    EXPECT_EQ(receipts[0].items, test::lines({(std::to_string(stay) + ";1.000;300.00").c_str()}));
    // The total is the card amount passed to the print, 280.00, and not the item's own 300.00.
    EXPECT_EQ(receipts[0].totals, test::lines({"1;280.00"}));
    EXPECT_TRUE(receipts[1].isReturn);
}

// The Datecs hotel receipt prints each line's comment under its item, inside the receipt.
TEST_F(HotelFitness, OnTheDatecsALinesCommentPrintsUnderItsItem)
{
    test::Datecs3141Emulator fp;
    mapCom(4, fp.devicePath());
    addDevice(kFp81, ftDatecs, 4);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    hotelLine(1, true, units(300));
    hotelLine(2, true, units(100));
    // Both stays need goods, as a line without them would not print on this device and its comment
    // could not be checked.
    exec("update JOR_HT_CHECKS_DT set GOODS_ID = 900");
    exec("update JOR_HT_CHECKS_DT set DESCR = 'Room 12, 3 nights' where ID = 1");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 400, 0, 0, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const auto receipts = fp.closed();
    ASSERT_EQ(receipts.size(), 2u) << ::testing::PrintToString(fp.transcript());
    EXPECT_EQ(receipts[0].texts, test::lines({"Room 12, 3 nights"}));
    EXPECT_EQ(receipts[1].texts, test::lines({""})) << "a line without a comment sends an empty text";
}

// The old Exellio prints the hotel cheque as the Datecs does: one receipt per line that has
// goods, a refund as a return receipt, the article programmed at the line's sum, the
// discount on the subtotal and the cheque's amounts paid cash, credit, card.
TEST_F(HotelFitness, OnTheOldExellioEachLineWithGoodsIsAReceiptAndARefundAReturn)
{
    test::ExellioEmulator fp;
    mapCom(4, fp.devicePath());
    addDevice(kFp81, ftExellio, 4);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 2);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(50), {}, "Sauna");
    hotelLine(3, false, units(-20), {}, "Minibar");
    exec("update JOR_HT_CHECKS_DT set GOODS_ID = 900 where ID in (1, 3)");
    auto tr = CreateMainWriteTransaction();
    // The split covers the stay after its discount: 200 + 50 + 20 = 270. The zero bank part sends
    // no total, so three totals are expected.
    EXPECT_TRUE(printHotel(*tr, 200, 50, 0, 20));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    const auto receipts = fp.closedReceipts();
    ASSERT_EQ(receipts.size(), 2u) << "the sauna has no goods";
    const int stay = GetFiscalCode(QStringLiteral("Room"), 2, units(300), kFp81);
    // Here the code is looked up at the signed price of -20, although the article itself is
    // programmed at 20.00.
    const int minibar = GetFiscalCode(QStringLiteral("Minibar"), 2, units(-20), kFp81);
    EXPECT_FALSE(receipts[0].isReturn);
    EXPECT_EQ(receipts[0].items, test::lines({(std::to_string(stay) + ";1.0000").c_str()}));
    EXPECT_EQ(fp.articles().at(std::to_string(stay)), "2;1;300.00;Room");
    EXPECT_EQ(receipts[0].subtotals, test::lines({"-30.00"}));
    EXPECT_EQ(receipts[0].totals, test::lines({"1;200.00", "2;20.00", "4;50.00"}));
    EXPECT_TRUE(receipts[1].isReturn);
    EXPECT_EQ(fp.articles().at(std::to_string(minibar)), "2;1;20.00;Minibar") << "programmed at the refund's size";
    EXPECT_FALSE(fp.receiptOpen());
}

TEST_F(HotelFitness, OnTheMgRegistrarTheChequeIsOneDocumentAndARefundFirstMakesItAReturn)
{
    test::MgRegistrarEmulator registrar{"cashier", "secret"};
    // This device is reached by host and port with a login, so its row is inserted directly
    // instead of through addDevice and a COM mapping. The login and password must match those
    // given to the emulator.
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, IP, LOGIN, PASS) values (:ID, 'MG', 15, :IP, "
         "'cashier', 'secret')",
         {id(kFp81), registrar.hostPort()});
    hotelDevice(kFp81);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(40), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 310, 0, 0, 0));
    const int stay = GetFiscalCode(QStringLiteral("Room Lux"), 0, units(300), kFp81);
    const int sauna = GetFiscalCode(QStringLiteral("Sauna"), 2, units(40), kFp81);
    ASSERT_EQ(registrar.printed().size(), 1u);
    // The text is compared whole, so field order and number format matter. The discount is a
    // separate entry right after its item, and the payment is 300 - 30 + 40 = 310. Group 100 shows
    // as tax 0.
    EXPECT_EQ(registrar.printed()[0].toStdString(),
              "{\"F\":[{\"S\":{\"code\":\"" + std::to_string(stay) +
                  "\",\"price\":300.00,\"name\":\"Room Lux\",\"qty\":1,\"tax\":0}},{\"D\":{\"sum\":-30.00}},"
                  "{\"S\":{\"code\":\"" + std::to_string(sauna) +
                  "\",\"price\":40.00,\"name\":\"Sauna\",\"qty\":1,\"tax\":2}},{\"P\":{\"no\":1,\"sum\":310.00}}]}\r\n");
    // Only the base of the first line changes sign, which is enough to turn the whole document
    // into a return, although the sauna line after it is still positive.
    exec("update JOR_HT_CHECKS_DT set BASE_SUM = -BASE_SUM where ID = 1");
    auto tr2 = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr2, 0, 0, 0, 0));
    ASSERT_EQ(registrar.printed().size(), 2u);
    EXPECT_TRUE(registrar.printed()[1].startsWith("{\"R\":[")) << registrar.printed()[1].toStdString();
}

TEST_F(HotelFitness, OnTheUniversalDriverTheChequeIsOneReceiptWithTheBankPayForm)
{
    test::UniversalPrinterEmulator fp;
    mapCom(5, fp.devicePath());
    addDevice(kFp81, ftCheckBox, 5);
    // KFP_BANK_PAY_ID is the pay form sent with a bank payment: the 4 set here comes back as the
    // last field of PrintRecTotal.
    exec("update CFG_FISCALS set BR = 3, UNIVERSAL_FISCAL_TYPE_ID = 2, KFP_BANK_PAY_ID = 4 where ID = :ID", {id(kFp81)});
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(40), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 0, 0, 310, 0));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    std::vector<std::string> receipt;
    for (const auto& l : fp.transcript())
        if (l.rfind("BeginFiscalReceipt", 0) == 0 || l.rfind("PrintRec", 0) == 0 || l.rfind("EndFiscalReceipt", 0) == 0)
            receipt.push_back(l);
    // The discount travels inside the item entry as -30.00, not as an entry of its own, and the
    // total is 300 - 30 + 40 = 310.
    EXPECT_EQ(receipt, test::lines({"BeginFiscalReceipt;0;;", "PrintRecItem;Room Lux;300.00;1.000;1;-30.00;0.00;",
                                    "PrintRecItem;Sauna;40.00;1.000;2;0.00;0.00;", "PrintRecTotal;310.00;4;",
                                    "EndFiscalReceipt;"}))
        << ::testing::PrintToString(fp.transcript());
}

TEST_F(HotelFitness, OnTheNewExellioDriverTheChequeIsOneReceiptPaidCreditCardCash)
{
    test::ExellioNewEmulator fp;
    mapCom(7, fp.devicePath());
    addDevice(kFp81, ftExellioNew, 7);
    hotelDevice(kFp81);
    option(QStringLiteral("HT_TAX_GROUP"), 1);
    hotelLine(1, true, units(300), units(-30));
    hotelLine(2, false, units(40), {}, "Sauna");
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr, 10, 0, 0, 300));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    ASSERT_EQ(fp.closed().size(), 1u) << ::testing::PrintToString(fp.transcript());
    EXPECT_FALSE(fp.closed()[0].isReturn);
    // Credit goes before cash whatever the order of the arguments, and the zero card part sends
    // nothing. Together 300 + 10 cover the 310 of the cheque.
    EXPECT_EQ(fp.closed()[0].totals, test::lines({"2;300.00", "1;10.00"}));
    // A refund first makes the receipt a return, closed with a zero cash total.
    exec("update JOR_HT_CHECKS_DT set BASE_SUM = -BASE_SUM where ID = 1");
    auto tr2 = CreateMainWriteTransaction();
    EXPECT_TRUE(printHotel(*tr2, 0, 0, 0, 0));
    ASSERT_EQ(fp.closed().size(), 2u);
    EXPECT_TRUE(fp.closed()[1].isReturn);
    EXPECT_EQ(fp.closed()[1].totals, test::lines({"1;0.00"}));
}

namespace {

constexpr std::int64_t kFitness = 9901;

// Adds a fitness cheque on top of the hotel data. The device is not tied to the workstation here:
// it follows from each line's price group, the group's centre and the device that a test links to
// that centre.
class Fitness : public HotelFitness {
protected:
    void SetUp() override
    {
        HotelFitness::SetUp();
        exec("insert into JOR_FT_CHECKS (ID, NUM, SUM_) values (:ID, 'F1', 150)", {id(kFitness)});
        addGoods(301, QStringLiteral("Pack"));
        addGoods(302, QStringLiteral("Towel"));
        // Groups 201 and 202 belong to centres 101 and 102, so lines in the two groups can be sent
        // to different devices.
        addPriceGroup(201, 101, 1);
        addPriceGroup(202, 102, 1);
    }
    void fitnessLine(std::int64_t lineId, std::int64_t goods, std::int64_t group, Money sum)
    {
        exec("insert into JOR_FT_CHECKS_DT (ID, HD_ID, GOODS_ID, PRICE_GROUP_ID, CNT, PRICE, SUM_) values (:ID, :HD, "
             ":G, :PG, 1, :P, :S)",
             {id(lineId), id(kFitness), id(goods), id(group), moneyParam(sum), moneyParam(sum)});
    }
    void fitnessCash(Money sum)
    {
        const std::int64_t doc = GenID(QStringLiteral("GEN_JOR_CASH_ID"));
        exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE, CENTER_RESPONSIBLE_ID, DOC_SUM) values (:ID, 0, 0, 101, "
             ":S)",
             {id(doc), moneyParam(sum)});
        exec("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, FT_CHECK_ID, SUM_ROW) values (next value for "
             "GEN_JOR_CASH_DT_ID, :HD, 3, :C, :S)",
             {id(doc), id(kFitness), moneyParam(sum)});
    }
    // The column name is joined into the SQL text, so pass only a literal name. A NULL flag reads
    // as 0, the same as one never set.
    int flag(const char* column)
    {
        return value((std::string("select ") + column + " from JOR_FT_CHECKS where ID = :ID").c_str(), {id(kFitness)})
            .toInt();
    }
};

} // namespace

TEST_F(Fitness, LinesOnTwoDevicesPrintOnlyOnTheFirst)
{
    auto& first = emulatorOnCom(3);
    auto& second = emulatorOnCom(5);
    addDevice(kFp81, ftMiniFP81, 3);
    addDevice(73, ftMiniFP81, 5);
    linkCentre(101, kFp81);
    linkCentre(102, 73);
    fitnessLine(1, 301, 201, units(100));
    fitnessLine(2, 302, 202, units(50));
    // The cash covers only the 100 line of the first device. The 50 line belongs to centre 102 and
    // its device, whose transcript must stay empty.
    fitnessCash(units(100));
    Money change;
    EXPECT_TRUE(FiscalPrintFitnessCheck(kFitness, change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    ASSERT_EQ(first.closedReceipts().size(), 1u);
    EXPECT_EQ(first.closedReceipts()[0].lines.size(), 1u);
    EXPECT_TRUE(second.transcript().empty());
    // The flag is set although one line was not printed. The repeated call below then succeeds
    // without a second receipt on the first device.
    EXPECT_EQ(flag("IS_NONAME"), 1);
    // A registered cheque has nothing left to print.
    EXPECT_TRUE(FiscalPrintFitnessCheck(kFitness, change));
    EXPECT_EQ(first.closedReceipts().size(), 1u);
}

TEST_F(Fitness, IsFpReturnIsSetOnlyAfterTheDeviceConfirmedTheReturn)
{
    auto& dev = emulatorOnCom(3);
    addDevice(kFp81, ftMiniFP81, 3);
    linkCentre(101, kFp81);
    fitnessLine(1, 301, 201, units(100));
    dev.setCashInDrawer(100000);
    // The fault hits only the next opening of a receipt. The flag must stay 0 after it, so that
    // the same return can be tried again, and the second call then succeeds.
    dev.failNext("open_receipt", "5");
    EXPECT_FALSE(FiscalReturnFitnessCheck(kFitness));
    EXPECT_EQ(flag("IS_FP_RETURN"), 0);
    // The messages of the failed attempt are dropped so that the text shown on a failure below
    // comes from the second call alone.
    op.shown.clear();
    EXPECT_TRUE(FiscalReturnFitnessCheck(kFitness)) << op.shown.join('\n').toStdString();
    ASSERT_EQ(dev.closedReceipts().size(), 1u);
    // Kind 1 is a return; the sale receipt in the hotel test above has kind 0.
    EXPECT_EQ(dev.closedReceipts()[0].kind, 1);
    EXPECT_EQ(flag("IS_FP_RETURN"), 1);
}

TEST_F(Fitness, AFailedReturnOnAMariaVoidsTheReceiptAndSaysSo)
{
    test::MariaEmulator fp;
    mapCom(4, fp.devicePath());
    addDevice(kMaria, ftMaria, 4);
    linkCentre(101, kMaria);
    fitnessLine(1, 301, 201, units(100));
    // The refusal comes at the close, when the receipt is already open on the device. The return
    // must therefore leave no open cheque behind, besides reporting failure and keeping
    // IS_FP_RETURN at 0.
    fp.refuseClose("12");
    EXPECT_FALSE(FiscalReturnFitnessCheck(kFitness));
    EXPECT_FALSE(fp.chequeOpen());
    // This must stop the test if no message was shown, because calling last on an empty list is
    // not allowed.
    ASSERT_FALSE(op.shown.isEmpty());
    EXPECT_EQ(op.shown.last(), QStringLiteral("error:cantprintretcheck|"));
    EXPECT_EQ(flag("IS_FP_RETURN"), 0);
}
