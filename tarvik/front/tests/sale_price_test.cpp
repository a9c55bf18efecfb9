// The sale price of a cheque line under the discount rules of the database: a line of a
// real cheque is priced through the front base form's SaleApply while one rule at a time
// is stored, on a database built from db/; windows offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QDateTime>

#include <string>
#include <utility>
#include <vector>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kSubdivision = 5, kOtherSubdivision = 6, kGoods = 1201, kOtherGoods = 1202;
// Price-list folders: the menu, the line's folder below it, and a sibling.
constexpr std::int64_t kMenu = 4300, kPizza = 4301, kDrinks = 4302;
// Client folders: regulars with a sub-folder, and another folder.
constexpr std::int64_t kRegulars = 4400, kRegularsGold = 4401, kStaff = 4402;
// A man in the gold regulars with his birthday on the cheque's day; a woman of the staff
// folder whose birthday was the day before, who is inside the club.
constexpr std::int64_t kMan = 61, kWoman = 62, kCheque = 900, kLine = 901;

using Columns = std::vector<std::pair<const char*, QVariant>>;

// Fixture holding two clients with known purchases, passes and birthdays, and one cheque with a
// single line. A test stores rules with storeRule and then asks priceFor for the price; the cheque
// and its line stay the same unless a test updates them, so a changed price comes from the rule or
// the client.
class SalePrice : public FrontFixture {
protected:
    // Registered by address as the main dialogs, so it has to outlive the window. It is declared
    // first for that reason, as members are destroyed in reverse order.
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT_TEMPLATE> window;

    void SetUp() override
    {
        FrontFixture::SetUp();
        // Comes before the window is built at the end of SetUp, so the dialogs are already
        // registered when the form is constructed.
        setMainDialogs(&dlg);
        // Starts from no rules at all, so that a discount can only come from what the test stores
        // itself.
        exec("delete from DIC_SALES");
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kMenu)});
        for (const std::int64_t g : {kPizza, kDrinks})
            exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, :P, 'folder')", {id(g), id(kMenu)});
        addGoods(kGoods);
        addGoods(kOtherGoods);
        exec("insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (:ID, 0, 'Regulars')", {id(kRegulars)});
        exec("insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (:ID, :P, 'Gold')", {id(kRegularsGold), id(kRegulars)});
        exec("insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (:ID, 0, 'Staff')", {id(kStaff)});
        // SEX 0 is the man and 1 the woman, the same codes the SEX_ID condition is compared with.
        // His folder is Gold, a child of Regulars, which lets a rule on the parent folder be tried
        // on him.
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SEX, GRP_ID, BIRTHDAY) values (:ID, 'Taras', 0, :G, '1990-03-02')",
             {id(kMan), id(kRegularsGold)});
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SEX, GRP_ID, BIRTHDAY) values (:ID, 'Oksana', 1, :G, '1985-03-01')",
             {id(kWoman), id(kStaff)});
        // The woman's only pass is an entry on the morning of the cheque's day, so she counts as
        // inside.
        exec("insert into TOURNIQUET_PASSES (ID, CLIENT_ID, IS_EXIT, DATE_TIME) values (1, :C, 0, '2026-03-02 08:00:00')",
             {id(kWoman)});
        // The man's exit at 20:00 has a lower ID than his entry at 18:00 below. The latest pass
        // has to be found by DATE_TIME: going by the highest ID would take the entry and count him
        // as still inside.
        exec("insert into TOURNIQUET_PASSES (ID, CLIENT_ID, IS_EXIT, DATE_TIME) values (2, :C, 1, '2026-03-01 20:00:00')",
             {id(kMan)});
        exec("insert into TOURNIQUET_PASSES (ID, CLIENT_ID, IS_EXIT, DATE_TIME) values (3, :C, 0, '2026-03-01 18:00:00')",
             {id(kMan)});
        // Paid purchases: the man 999.99, the woman 600 + 400 (a refused line and an open
        // cheque do not count).
        paidCheque(801, kMan, {999.99});
        paidCheque(802, kWoman, {600, 400});
        // The refused line would lift the woman's total from 1000 to 1300 if it were counted. Its
        // ID 8029 stays clear of 8021 and 8022, which paidCheque gives to her two paid lines.
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, PRICE, SUM_, REFUSE_TIME) values (8029, 802, 1, 300, 300, "
             "'2026-02-01 12:00:00')");
        // DOC_STATE 0 marks the open cheque, where paidCheque writes 1. Its 500 must stay out of
        // her total as well.
        exec("insert into JOR_CHECKS (ID, CLIENT_ID, DOC_STATE) values (803, :C, 0)", {id(kWoman)});
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, PRICE, SUM_) values (8031, 803, 1, 500, 500)");

        // The line priced: 12.50 of the pizza folder, added at 13:00 to a cheque made on a
        // Monday at 10:00.
        exec("insert into JOR_CHECKS (ID, NUM, SUBDIVISION_ID, DATE_TIME) values (:ID, '9', :S, '2026-03-02 10:00:00')",
             {id(kCheque), id(kSubdivision)});
        // The line is added three hours after the cheque was made. The gap lets the hour rules
        // show which of the two moments they look at.
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, SUBDIVISION_ID, PRICE_GROUP_ID, "
             "ADD_TIME) values (:ID, :HD, :G, 1, 12.5, 12.5, :S, :PG, '2026-03-02 13:00:00')",
             {id(kLine), id(kCheque), id(kGoods), id(kSubdivision), id(kPizza)});
        window = std::make_unique<TfFRONT_TEMPLATE>();
    }
    void TearDown() override
    {
        // The window goes first, while the dialogs are still registered and the base fixture is
        // still up. Then the pointer to dlg is cleared, since dlg dies with this fixture.
        window.reset();
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void paidCheque(std::int64_t cheque, std::int64_t client, std::initializer_list<double> sums)
    {
        exec("insert into JOR_CHECKS (ID, CLIENT_ID, DOC_STATE) values (:ID, :C, 1)", {id(cheque), id(client)});
        // Line IDs are the cheque's ID times ten plus a counter from 1, so cheque 802 gets 8021
        // and 8022. Up to nine lines fit before the numbers run into those of the next cheque.
        std::int64_t line = cheque * 10;
        for (const double s : sums)
            exec("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, PRICE, SUM_) values (:ID, :HD, 1, :P, :S)",
                 {id(++line), id(cheque), s, s});
    }
    // One set (id 1) with one condition (id 1); the columns given replace the defaults of
    // a new set and a new condition, which make a general rule valid on the cheque's day.
    void storeRule(const Columns& set, const Columns& condition, std::int64_t conditionId = 1)
    {
        // Only condition 1 creates the set. Later conditions join that same set, so 1 has to be
        // stored first, and the set columns passed with any other id are ignored.
        if (conditionId == 1) {
            exec("insert into DIC_SALES (ID, NAME, DATE_START, DATE_STOP) values (1, 'set', '2026-03-02', '2026-03-02')");
            // A column name cannot be a bound parameter, so it is put into the statement text,
            // while the value is still bound. A null QVariant therefore stores NULL, which is how
            // a test leaves a date open.
            for (const auto& [column, v] : set)
                SqlExecValue(QStringLiteral("update DIC_SALES set %1 = :V where ID = 1").arg(QLatin1String(column)), {v});
        }
        // Without further columns this is 10 percent off for the cheque's day only: 12.5 becomes
        // 11.25.
        exec("insert into DIC_SALES_DT (ID, HD_ID, NAME, DATE_FROM, DATE_TO, SALE_PERCENT) values (:ID, 1, 'rule', "
             "'2026-03-02', '2026-03-02', 10)",
             {id(conditionId)});
        for (const auto& [column, v] : condition)
            SqlExecValue(QStringLiteral("update DIC_SALES_DT set %1 = :V where ID = :ID").arg(QLatin1String(column)),
                         {v, id(conditionId)});
    }
    // The line's price for the client on the cheque, read as the order screen passes it:
    // the line's subdivision, folder, goods and list price, the client's purchases, the
    // cheque's date and the line's time.
    std::string priceFor(std::int64_t client)
    {
        // Client 0 stands for no client and is stored as NULL. Reading it back through toLongLong
        // below turns it into 0 again for SaleApply.
        exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :ID", {client ? id(client) : QVariant(), id(kCheque)});
        TParams line;
        // The column order matters: the values are taken by position below, 0 to 6, in the order
        // SaleApply expects them, with the accumulated sum slipped in before the two times.
        SqlSelectRow(QStringLiteral("select DT.SUBDIVISION_ID, HD.CLIENT_ID, DT.PRICE_GROUP_ID, DT.GOODS_ID, "
                                    "DT.ORIG_PRICE, HD.DATE_TIME, DT.ADD_TIME from JOR_CHECKS_DT DT join JOR_CHECKS HD on "
                                    "HD.ID = DT.HD_ID where DT.ID = :ID"),
                     {id(kLine)}, line);
        // Asked with the client as read from the cheque, so NULL when there is none, which gives a
        // sum of 0.
        const Money accumulated =
            fiscal::moneyValue(value("select RESULT from GET_CLIENT_ACCUM_SUM(:C)", {line.value(1)}));
        return window
            ->SaleApply(line.value(0).toLongLong(), line.value(1).toLongLong(), line.value(2).toLongLong(),
                        line.value(3).toLongLong(), fiscal::moneyValue(line.value(4)), accumulated,
                        line.value(5).toDateTime(), line.value(6).toDateTime())
            .toPlainString()
            .toStdString();
    }
};

TEST_F(SalePrice, TheClientsPurchasesAreHisPaidLinesNotRefused)
{
    // 600 + 400 = 1000. It lands exactly on the ACCUM_SUM limit used in the rule cases, while the
    // man's 999.99 stays one hundredth short of it.
    EXPECT_EQ(fiscal::moneyValue(value("select RESULT from GET_CLIENT_ACCUM_SUM(:C)", {id(kWoman)})).toPlainString().toStdString(),
              "1000");
    EXPECT_EQ(fiscal::moneyValue(value("select RESULT from GET_CLIENT_ACCUM_SUM(:C)", {id(kMan)})).toPlainString().toStdString(),
              "999.99");
    EXPECT_EQ(fiscal::moneyValue(value("select RESULT from GET_CLIENT_ACCUM_SUM(null)")).toPlainString().toStdString(),
              "0");
}

// One rule at a time, priced for a client; 12.5 is the list price (no rule matched).
TEST_F(SalePrice, OneRuleDecidesByTheLineTheMomentAndTheClient)
{
    struct Case {
        const char* what;
        Columns set, condition;
        std::int64_t client;
        const char* price;
        // When true, the man is put on the set's client list before pricing. The list never holds
        // the woman, so the same set must give her, and a cheque without a client, the list price.
        bool listed = false;
    };
    // Expected prices start from 12.5: 10 percent off leaves 11.25, a sum of 2 off leaves 10.5,
    // and 12.5 percent takes 1.5625, leaving 10.9375 with all four decimals. DAYS_OF_WEEK is a bit
    // mask with Monday as 1, so 126 = 127 - 1 is the other six days. A window whose start is later
    // than its stop runs over midnight: 22:00 to 10:30 contains the cheque's 10:00, 22:00 to 9:00
    // does not. BIRTHDAY_CNT counts the birthday itself, so 2 covers the day after.
    const std::vector<Case> cases = {
        {"an inactive condition", {}, {{"IS_ACTIVE", 0}}, kMan, "12.5"},
        {"a percent off everything, for anyone", {}, {}, 0, "11.25"},
        {"a sum off one unit", {}, {{"TYPE_ID", 1}, {"SALE_PERCENT", 2}}, 0, "10.5"},
        {"a sum above the price gives 0, never less", {}, {{"TYPE_ID", 1}, {"SALE_PERCENT", 20}}, 0, "0"},
        {"a fractional percent", {}, {{"SALE_PERCENT", 12.5}}, 0, "10.9375"},
        {"the line's folder", {}, {{"PRICE_GROUP_ID", id(kPizza)}}, 0, "11.25"},
        {"a folder above the line's", {}, {{"PRICE_GROUP_ID", id(kMenu)}}, 0, "11.25"},
        {"a sibling folder", {}, {{"PRICE_GROUP_ID", id(kDrinks)}}, 0, "12.5"},
        {"the line's goods", {}, {{"GOODS_ID", id(kGoods)}}, 0, "11.25"},
        {"other goods", {}, {{"GOODS_ID", id(kOtherGoods)}}, 0, "12.5"},
        {"the line's subdivision", {}, {{"SUBDIVISION_ID", id(kSubdivision)}}, 0, "11.25"},
        {"another subdivision", {}, {{"SUBDIVISION_ID", id(kOtherSubdivision)}}, 0, "12.5"},
        {"an inactive set", {{"IS_ACTIVE", 0}}, {}, 0, "12.5"},
        {"a set that ended the day before", {{"DATE_START", QDate(2026, 2, 1)}, {"DATE_STOP", QDate(2026, 3, 1)}}, {}, 0, "12.5"},
        {"a condition from the next day", {}, {{"DATE_FROM", QDate(2026, 3, 3)}, {"DATE_TO", QDate(2026, 3, 31)}}, 0, "12.5"},
        {"open-ended dates", {{"DATE_STOP", QVariant()}}, {{"DATE_FROM", QVariant()}, {"DATE_TO", QVariant()}}, 0, "11.25"},
        {"Monday only", {}, {{"DAYS_OF_WEEK", 1}}, 0, "11.25"},
        {"every day but Monday", {}, {{"DAYS_OF_WEEK", 126}}, 0, "12.5"},
        // The cheque was made at 10:00, the line added at 13:00.
        {"hours judged by the cheque's creation", {},
         {{"TIME_DISC", 1}, {"TIME_START", QTime(12, 0)}, {"TIME_STOP", QTime(15, 0)}}, 0, "12.5"},
        {"hours judged by the line's adding", {},
         {{"TIME_DISC", 1}, {"TIME_START", QTime(12, 0)}, {"TIME_STOP", QTime(15, 0)}, {"APPLY_SALE_ON_ID", 1}}, 0, "11.25"},
        {"hours only count when switched on", {},
         {{"TIME_DISC", 0}, {"TIME_START", QTime(12, 0)}, {"TIME_STOP", QTime(15, 0)}}, 0, "11.25"},
        {"a night window past midnight", {}, {{"TIME_DISC", 1}, {"TIME_START", QTime(22, 0)}, {"TIME_STOP", QTime(10, 30)}}, 0,
         "11.25"},
        {"a night window the moment misses", {}, {{"TIME_DISC", 1}, {"TIME_START", QTime(22, 0)}, {"TIME_STOP", QTime(9, 0)}},
         0, "12.5"},
        {"a clients' set, client listed", {{"SALE_TYPE_ID", 1}}, {}, kMan, "11.25", true},
        {"a clients' set, client not listed", {{"SALE_TYPE_ID", 1}}, {}, kWoman, "12.5", true},
        {"a clients' set, no client", {{"SALE_TYPE_ID", 1}}, {}, 0, "12.5", true},
        {"women, for a woman", {}, {{"SEX_ID", 1}}, kWoman, "11.25"},
        {"women, for a man", {}, {{"SEX_ID", 1}}, kMan, "12.5"},
        {"men, without a client", {}, {{"SEX_ID", 0}}, 0, "12.5"},
        {"a client folder above the client's", {}, {{"CLIENT_GRP_ID", id(kRegulars)}}, kMan, "11.25"},
        {"another client folder", {}, {{"CLIENT_GRP_ID", id(kRegulars)}}, kWoman, "12.5"},
        {"purchases reaching the sum", {}, {{"ACCUM_SUM", 1000}}, kWoman, "11.25"},
        {"purchases below the sum", {}, {{"ACCUM_SUM", 1000}}, kMan, "12.5"},
        {"the birthday itself", {}, {{"IS_BIRTHDAY", 1}}, kMan, "11.25"},
        {"the birthday the day before, one day", {}, {{"IS_BIRTHDAY", 1}}, kWoman, "12.5"},
        {"the birthday the day before, two days", {}, {{"IS_BIRTHDAY", 1}, {"BIRTHDAY_CNT", 2}}, kWoman, "11.25"},
        {"a birthday rule without a client", {}, {{"IS_BIRTHDAY", 1}, {"BIRTHDAY_CNT", 400}}, 0, "12.5"},
        {"inside the club", {}, {{"IS_AFTER_ENTER", 1}}, kWoman, "11.25"},
        {"left the club", {}, {{"IS_AFTER_ENTER", 1}}, kMan, "12.5"},
        {"a cheque rule is not a line's price", {}, {{"APPLY_TO_ID", 1}}, 0, "12.5"},
        {"a count rule is not a line's price", {}, {{"APPLY_TO_ID", 2}}, 0, "12.5"},
        {"an eliminating rule alone", {}, {{"APPLY_OR_ELIMINATE_SALE_ID", 1}}, 0, "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stores its set, condition and client entry under id 1 again, so deleting the
        // set has to take its dependent rows with it.
        exec("delete from DIC_SALES");
        storeRule(c.set, c.condition);
        if (c.listed)
            exec("insert into DIC_CLIENT_SALES (ID, SALE_ID, CLIENT_ID) values (1, 1, :C)", {id(kMan)});
        EXPECT_EQ(priceFor(c.client), c.price);
    }
}

TEST_F(SalePrice, OfSeveralRulesTheBestWinsAndAnEliminatingOneLeavesTheListPrice)
{
    // Three conditions of one set, worth 1.25, 2.5 and, for women only, 1.875 off the 12.5.
    storeRule({}, {{"SALE_PERCENT", 10}}, 1);
    storeRule({}, {{"TYPE_ID", 1}, {"SALE_PERCENT", 2.5}}, 2);
    storeRule({}, {{"SALE_PERCENT", 15}, {"SEX_ID", 1}}, 3);
    EXPECT_EQ(priceFor(kMan), "10") << "2.50 off beats 10%; discounts are not added up";
    EXPECT_EQ(priceFor(kWoman), "10") << "15% = 1.875 is less than 2.50 off";
    // 25 percent is 3.125, now more than 2.5, so the woman pays 9.375. The man's price would not
    // move, as the rule asks for SEX_ID 1.
    exec("update DIC_SALES_DT set SALE_PERCENT = 25 where ID = 3");
    EXPECT_EQ(priceFor(kWoman), "9.375");

    // Drinks lose every discount for the staff: the line is pizza, so only a rule on its
    // folder takes them off.
    storeRule({}, {{"APPLY_OR_ELIMINATE_SALE_ID", 1}, {"PRICE_GROUP_ID", id(kDrinks)}}, 4);
    EXPECT_EQ(priceFor(kWoman), "9.375");
    // Menu is the parent of the pizza folder, so the eliminating rule now reaches the line. It
    // overrides every matching discount however large, and it names no client, so the cheque
    // without one loses its discount too.
    exec("update DIC_SALES_DT set PRICE_GROUP_ID = :G where ID = 4", {id(kMenu)});
    EXPECT_EQ(priceFor(kWoman), "12.5");
    EXPECT_EQ(priceFor(0), "12.5");
}

TEST_F(SalePrice, BirthdaysAcrossTheYearsEndAndALeapDay)
{
    // All four dates are opened because the cheque moves into 2027 below, outside the one-day
    // validity storeRule gives by default.
    storeRule({{"DATE_START", QVariant()}, {"DATE_STOP", QVariant()}},
              {{"IS_BIRTHDAY", 1}, {"BIRTHDAY_CNT", 3}, {"DATE_FROM", QVariant()}, {"DATE_TO", QVariant()}});
    struct Case {
        const char* birthday;
        const char* day;
        const char* price;
    };
    // Three days from 31 December are 31 December, 1 and 2 January, so the 2nd is the last
    // discounted day and the window crosses into the next year. 2027 has no 29 February, yet 1
    // March still falls within the window and 27 February comes before it. The last row shows that
    // the window does not open ahead of the birthday: 2 March is three days early.
    for (const Case& c : std::vector<Case>{{"1990-12-31", "2027-01-02T12:00:00", "11.25"},
                                           {"1990-12-31", "2027-01-03T12:00:00", "12.5"},
                                           {"2000-02-29", "2027-03-01T12:00:00", "11.25"},
                                           {"2000-02-29", "2027-02-27T12:00:00", "12.5"},
                                           {"1990-03-05", "2026-03-02T12:00:00", "12.5"}}) {
        SCOPED_TRACE(std::string(c.birthday) + " on " + c.day);
        exec("update DIC_CLIENT set BIRTHDAY = :B where ID = :ID",
             {QDate::fromString(QString::fromLatin1(c.birthday), Qt::ISODate), id(kMan)});
        // Only the cheque's date moves; the line keeps its ADD_TIME of 2 March 2026. The expected
        // prices therefore hold only if the birthday is judged by the cheque's date.
        exec("update JOR_CHECKS set DATE_TIME = :D where ID = :ID",
             {QDateTime::fromString(QString::fromLatin1(c.day), Qt::ISODate), id(kCheque)});
        EXPECT_EQ(priceFor(kMan), c.price);
    }
}

TEST_F(SalePrice, WhenTheDatabaseCannotPriceTheListPriceStands)
{
    storeRule({}, {});
    const QDateTime day(QDate(2026, 3, 2), QTime(10, 0));
    // Priced first with the working procedure, to prove that the rule does match. Otherwise the
    // 12.5 expected after the failure could just as well mean that no rule applied.
    EXPECT_EQ(window->SaleApply(kSubdivision, 0, kPizza, kGoods, money(12.5), {}, day, day).toPlainString().toStdString(),
              "11.25");
    // The pricing procedure fails (other procedures stand on it, so it cannot be dropped).
    exec("create or alter procedure GET_SALE_PRICE (SUBDIVISION_ID bigint, CLIENT_ID bigint, PRICE_GROUP bigint, "
         "GOODS_ID bigint, ORIG_PRICE numeric(18, 4), ACCUM_SUM numeric(18, 4), DOC_TIME timestamp, ROW_TIME timestamp) "
         "returns (PRICE numeric(18, 4)) as begin exception RAISE$ERROR 'nosaleprice'; end");
    // The database error does not leave SaleApply as an exception: it returns the list price it
    // was given, so the line can still be sold, without a discount.
    EXPECT_EQ(window->SaleApply(kSubdivision, 0, kPizza, kGoods, money(12.5), {}, day, day).toPlainString().toStdString(),
              "12.5");
}

}  // namespace
