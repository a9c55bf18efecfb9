// The price of a package by the time spent inside: the rule of the database at its
// boundaries (entries and exits written as the entrance and the exit write them), the
// payment window that prices the packages before it shows the sums, and the touch on the
// count of a package line on the order screen.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "test/support/deadline.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kRoot = 10, kEntry = 20, kCheque = 811;
// Tickets: three hours for 300 and ninety minutes for 180, each covering a towel; a day
// pass that covers no goods (sold whole).
constexpr std::int64_t kHours = 1101, kMinutes = 1102, kDayPass = 1104, kTowel = 1103;

class PackagePrice : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        seatWaiter(kWaiter, kFolder, kSubdivision, "pool", kShift);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, :P, 'Entry')", {id(kEntry), id(kRoot)});
        priced(kHours, "3-hour ticket", 300);
        priced(kMinutes, "90-minute ticket", 180);
        priced(kDayPass, "Day pass", 250);
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, 'Towel')", {id(kTowel)});
        exec("insert into DIC_FT_PACK (ID, NAME, IS_ACTIVE) values (41, 'Water park', 1)");
        variant(42, kHours, 3, true);
        variant(44, kMinutes, 90, true);
        variant(45, kDayPass, 3, false);
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            options->AddOption(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        option("DEF_PAY_TYPE", 0);
        option("PRICE_LIST_ID", QString::number(kRoot));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, '811', "
             ":E, :S, :SH)",
             {id(kCheque), id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        screen.reset();
        if (FrontPaymentExists())
            delete &FrontPayment();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void priced(std::int64_t goods, const char* name, double price)
    {
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), QString::fromLatin1(name)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(goods + 1000), id(kEntry), id(goods)});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
             "dateadd(-1 day to current_timestamp), :P, 1)",
             {id(goods + 5000), id(goods + 1000), price});
    }
    void variant(std::int64_t variantId, std::int64_t goods, int duration, bool coversGoods)
    {
        exec("insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PACK_DURATION) values (:ID, 41, :G, :D)",
             {id(variantId), id(goods), duration});
        if (coversGoods)
            exec("insert into DIC_FT_PACK_GOODS (ID, HD_ID, GOODS_ID) values (:ID, :HD, :G)",
                 {id(variantId + 100), id(variantId), id(kTowel)});
    }
    // A ticket line as the order screen sells it: one unit at the price of one unit.
    void line(std::int64_t lineId, std::int64_t goods, double price, double originPrice, const QVariant& roundTo)
    {
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, "
             "PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, B_ROUND_TO) values "
             "(:ID, :H, :G, 1, :OP, :P, :OS, :S, :DS, :PG, :PL, :PL2, :SD, :SD2, :R)",
             {id(lineId), id(kCheque), id(goods), originPrice, price, originPrice, price, originPrice - price,
              id(kEntry), id(goods + 1000), id(goods + 1000), id(kSubdivision), id(kSubdivision), roundTo});
    }
    // The entrance lets the line's holder in (SET_PACK_ENTER 0) secondsAgo seconds ago.
    void enter(std::int64_t lineId, int secondsAgo)
    {
        exec("execute procedure SET_PACK_ENTER(null, :D, 0)", {id(lineId)});
        exec("update JOR_CHECKS_DT_FT_PACK set ENTER_TIME = dateadd(:S second to current_timestamp) where CHECK_DT_ID "
             "= :D",
             {-secondsAgo, id(lineId)});
    }
    // The exit lets him out (SET_PACK_ENTER 1) after a stay of so many seconds.
    void leave(std::int64_t lineId, int stay)
    {
        exec("execute procedure SET_PACK_ENTER(null, :D, 1)", {id(lineId)});
        exec("update JOR_CHECKS_DT_FT_PACK set EXIT_TIME = dateadd(:S second to ENTER_TIME) where CHECK_DT_ID = :D",
             {stay, id(lineId)});
    }
    TParams lineRow(std::int64_t lineId)
    {
        TParams row;
        SqlSelectRow(
            QStringLiteral("select CNT, SUM_, ORIG_SUM, DISCOUNT_SUM, B_ROUND_TO from JOR_CHECKS_DT where ID = "
                           ":ID"),
            {id(lineId)}, row);
        return row;
    }
    double chequeSum() { return value("select DOC_SUM from JOR_CHECKS where ID = :ID", {id(kCheque)}).toDouble(); }
    void showCheque()
    {
        screen->show();
        QApplication::processEvents();
        screen->PaintChecks(kCheque);
        QApplication::processEvents();
    }
    // The count cell of the grid's line with this id, pressed as a waiter presses it.
    void pressCount(std::int64_t lineId)
    {
        TUDBGrid* grid = screen->dbgCheck;
        dataset::Query* l = screen->lines();
        ASSERT_TRUE(l);
        int row = 0;
        for (l->first(); !l->eof(); l->next(), ++row)
            if (l->value(QStringLiteral("ID")).toLongLong() == lineId)
                break;
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->fieldNameOfColumn(c).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
                column = c;
        ASSERT_GE(column, 0);
        const QModelIndex cell = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QApplication::processEvents();
    }
};

// The rule at its boundaries, one line per case in one cheque: the ticket buys its
// allowance (also before the entry), a started unit over it is billed whole, the stay of
// one still inside runs to now; refused lines and tickets sold whole keep their price.
TEST_F(PackagePrice, APackageIsBilledItsAllowanceAndEveryStartedUnitOverIt)
{
    constexpr int kHour = 3600;
    const struct Case {
        const char* what;
        std::int64_t line, goods;
        double price, originPrice; // of one unit, as sold
        QVariant roundTo;          // the line's unit: Null (hours), 60 minutes
        int enteredAgo;            // -1 not entered
        int stay;                  // -1 still inside
        bool refused;
        double cnt, sum, discount;
        int unit;
    } cases[] = {
        {"not entered yet", 901, kHours, 100, 100, {}, -1, -1, false, 3, 300, 0, 1},
        {"left within the allowance", 902, kHours, 100, 100, {}, 10 * kHour, kHour, false, 3, 300, 0, 1},
        {"left at exactly the allowance", 903, kHours, 100, 100, {}, 10 * kHour, 3 * kHour, false, 3, 300, 0, 1},
        {"left one second over", 904, kHours, 100, 100, {}, 10 * kHour, 3 * kHour + 1, false, 4, 400, 0, 1},
        {"left after several units more", 905, kHours, 100, 100, {}, 10 * kHour, 7 * kHour + 1800, false, 8, 800, 0, 1},
        {"inside within the allowance", 906, kHours, 100, 100, {}, 2 * kHour, -1, false, 3, 300, 0, 1},
        {"inside over the allowance", 907, kHours, 100, 100, {}, 4 * kHour + 600, -1, false, 5, 500, 0, 1},
        {"a discounted ticket over", 908, kHours, 90, 100, {}, 10 * kHour, 4 * kHour, false, 4, 360, 40, 1},
        {"minutes: one second over", 909, kMinutes, 2, 2, 60, 10 * kHour, 90 * 60 + 1, false, 91, 182, 0, 60},
        {"refused", 910, kHours, 100, 100, {}, 10 * kHour, 5 * kHour, true, 1, 100, 0, 0},
        {"a ticket sold whole", 911, kDayPass, 250, 250, {}, 10 * kHour, 5 * kHour, false, 1, 250, 0, 0},
    };
    double expectedCheque = 0;
    for (const Case& c : cases) {
        line(c.line, c.goods, c.price, c.originPrice, c.roundTo);
        if (c.enteredAgo >= 0)
            enter(c.line, c.enteredAgo);
        if (c.stay >= 0)
            leave(c.line, c.stay);
        if (c.refused)
            exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp where ID = :ID", {id(c.line)});
        else
            expectedCheque += c.sum;
    }
    ASSERT_EQ(value("select count(*) from JOR_CHECKS_DT_FT_PACK P join JOR_CHECKS_DT D on D.ID = P.CHECK_DT_ID where "
                    "D.HD_ID = :H",
                    {id(kCheque)})
                  .toInt(),
              int(std::size(cases)))
        << "every ticket is a package line";
    // Priced twice: the same stay gives the same line.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SqlExecProcedure(QStringLiteral("CALC_PACK_PRICE"), {id(kCheque)});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const TParams row = lineRow(c.line);
            EXPECT_DOUBLE_EQ(row[0].toDouble(), c.cnt);
            EXPECT_DOUBLE_EQ(row[1].toDouble(), c.sum);
            EXPECT_DOUBLE_EQ(row[3].toDouble(), c.discount);
            EXPECT_DOUBLE_EQ(row[2].toDouble(), c.sum + c.discount);
            if (c.unit > 0) {
                EXPECT_EQ(row[4].toInt(), c.unit) << "the count reads as time in the line's unit";
            }
        }
        EXPECT_DOUBLE_EQ(chequeSum(), expectedCheque) << "the cheque's sum follows its lines";
    }
}

// A cheque that may no longer change is refused with the usual reason and keeps its lines.
TEST_F(PackagePrice, AClosedChequeIsRefusedAndKeepsItsLines)
{
    line(901, kHours, 100, 100, {});
    enter(901, 5 * 3600);
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(kCheque)});
    QString refused;
    try {
        SqlExecProcedure(QStringLiteral("CALC_PACK_PRICE"), {id(kCheque)});
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(refused.contains(QLatin1String("checkisclosed"))) << refused.toStdString();
    EXPECT_DOUBLE_EQ(lineRow(901)[0].toDouble(), 1);
    EXPECT_DOUBLE_EQ(lineRow(901)[1].toDouble(), 100);
}

// The waiter sells a ticket from the menu, the guest enters by the package button and stays
// four hours and ten minutes; the payment window opened by the pay command shows the line
// and the sums priced by that stay.
TEST_F(PackagePrice, ThePaymentWindowShowsThePackagePricedByTheStay)
{
    TestDeadline deadline(std::chrono::seconds(60), "the payment");
    showCheque();
    screen->ShowCategory(kEntry);
    TGoodsBtn* ticket = nullptr;
    for (TGoodsBtn* b : screen->goodsButtons())
        if (b->Goods_Name == QLatin1String("3-hour ticket"))
            ticket = b;
    ASSERT_TRUE(ticket);
    ticket->click();
    QApplication::processEvents();
    const std::int64_t sold =
        value("select max(ID) from JOR_CHECKS_DT where HD_ID = :H and GOODS_ID = :G", {id(kCheque), id(kHours)})
            .toLongLong();
    ASSERT_GT(sold, 0);
    EXPECT_DOUBLE_EQ(lineRow(sold)[1].toDouble(), 100) << "sold as one of its three hours";
    auto* start = screen->findChild<QPushButton*>(QStringLiteral("btStartStopAquaPackage"));
    ASSERT_TRUE(start && start->isVisible());
    start->click();
    QApplication::processEvents();
    ASSERT_TRUE(value("select ENTER_TIME from JOR_CHECKS_DT_FT_PACK where CHECK_DT_ID = :D", {id(sold)}).isValid());
    exec("update JOR_CHECKS_DT_FT_PACK set ENTER_TIME = dateadd(-15000 second to current_timestamp) where "
         "CHECK_DT_ID = :D",
         {id(sold)});

    double shownCount = -1, shownSum = -1, cash = -1;
    QString total;
    bool shown = false;
    QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
        shown = true;
        if (dataset::Query* l = w->lines()) {
            for (l->first(); !l->eof(); l->next())
                if (l->value(QStringLiteral("ID")).toLongLong() == sold) {
                    shownCount = l->value(QStringLiteral("CNT")).toDouble();
                    shownSum = l->value(QStringLiteral("ROW_SUM")).toDouble();
                }
        }
        total = w->lSumVal->text();
        cash = w->CashSum;
        w->acClose->trigger();
    });
    screen->btPay->trigger();
    QApplication::processEvents();
    delete payment.data();
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shownCount, 5) << "four hours and ten minutes: five started hours";
    EXPECT_DOUBLE_EQ(shownSum, 500);
    EXPECT_DOUBLE_EQ(cash, 500) << "the default cash part is the priced sum";
    EXPECT_TRUE(total.startsWith(QLatin1String("500"))) << total.toStdString();
    EXPECT_DOUBLE_EQ(chequeSum(), 500);
    screen->hide();
}

// The workstation's automatic payment shows no window: it prices the packages itself, and
// the cheque is closed at the sum of the stay.
TEST_F(PackagePrice, TheAutomaticPaymentPaysThePackagePricedByTheStay)
{
    TestDeadline deadline(std::chrono::seconds(60), "the automatic payment");
    option("FRONT_AUTO_PAY", 1);
    line(901, kHours, 100, 100, {});
    enter(901, 4 * 3600 + 600);
    showCheque();
    ASSERT_EQ(FrontCheck()->ID(), kCheque);
    // The paper cheque asked for after the closing is declined.
    QString asked;
    QPointer<QTimer> noPaper = onModalOf<QDialog>([&asked](QDialog* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message")))
            asked = label->text();
        if (auto* no = box->findChild<QPushButton*>(QStringLiteral("No")))
            no->click();
    });
    screen->btPay->trigger();
    QApplication::processEvents();
    delete noPaper.data();
    EXPECT_EQ(asked, dlg.GetMessage(QStringLiteral("askprintcheck")));
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(kCheque)}).toInt(), 1);
    EXPECT_DOUBLE_EQ(lineRow(901)[1].toDouble(), 500);
    EXPECT_DOUBLE_EQ(
        value("select sum(SUM_ROW) from JOR_CASH_DT where DOC_ID = :ID and DOC_TYPE = 0", {id(kCheque)}).toDouble(),
        500)
        << "paid in cash at the priced sum";
    screen->hide();
}

// When the database refuses to price the packages (another workstation's transaction
// holds the package line), the reason is shown and the payment window closes by itself
// without a pay document; the automatic payment, which shows no window, pays nothing.
TEST_F(PackagePrice, ARefusedPricingOffersNoPayment)
{
    TestDeadline deadline(std::chrono::seconds(60), "the refused payment");
    line(901, kHours, 100, 100, {});
    enter(901, 5 * 3600);
    showCheque();
    ASSERT_EQ(FrontCheck()->ID(), kCheque);
    fbsql::Connection other{db.embeddedParams()};
    other.open();
    fbsql::Transaction holder(other, fbsql::TransactionSet::Write);
    holder.start();
    fbsql::Statement hold(other, holder, QStringLiteral("update JOR_CHECKS_DT set DESCR = 'held' where ID = 901"));
    hold.execute();
    for (const int automatic : {0, 1}) {
        SCOPED_TRACE(automatic);
        option("FRONT_AUTO_PAY", automatic);
        QStringList told;
        bool windowSeen = false, closedByTest = false;
        int ticks = 0;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* payment = qobject_cast<TfFRONT_PAYMENT*>(w)) {
                windowSeen = true;
                if (++ticks > 400) {
                    closedByTest = true;
                    payment->acClose->trigger();
                }
            } else if (w) {
                if (auto* label = w->findChild<QLabel*>(QStringLiteral("Message")))
                    told << label->text();
                QTest::keyClick(w, Qt::Key_Return);
            }
        });
        poll.start();
        screen->btPay->trigger();
        QApplication::processEvents();
        poll.stop();
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].contains(QLatin1String("conflict"), Qt::CaseInsensitive)) << told[0].toStdString();
        EXPECT_FALSE(closedByTest) << "the window closes by itself";
        EXPECT_FALSE(automatic && windowSeen) << "the automatic payment shows no window";
        EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(kCheque)}).toInt(), 0);
        EXPECT_EQ(value("select count(*) from JOR_CASH_DT where DOC_ID = :ID", {id(kCheque)}).toInt(), 0)
            << "no pay document";
    }
    holder.rollback();
    EXPECT_DOUBLE_EQ(lineRow(901)[1].toDouble(), 100);
    screen->hide();
}

// A touch on the count of a package line prices the cheque's packages while the line's
// timer runs (the stop command shown); without it the touch changes nothing.
TEST_F(PackagePrice, ATouchOnThePackageCountPricesItWhileTheStopCommandIsShown)
{
    TestDeadline deadline(std::chrono::seconds(60), "the touches");
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'cabins')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (82, 81, 'Cabin 1')");
    line(901, kHours, 100, 100, 1);
    exec("update JOR_CHECKS_DT set B_TB_ID = 82 where ID = 901");
    enter(901, 4 * 3600 + 60);
    showCheque();
    ASSERT_FALSE(screen->acStopTimer->isVisible());
    pressCount(901);
    EXPECT_DOUBLE_EQ(lineRow(901)[0].toDouble(), 1) << "no stop command: nothing priced";
    EXPECT_DOUBLE_EQ(lineRow(901)[1].toDouble(), 100);

    exec("insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, IS_COUNT_DOWN, WAS_STOPED, COUNT_DOWN_PAUSE) values "
         "(1, 901, dateadd(-60 second to current_timestamp), 0, 0, 0)");
    screen->PaintChecks(kCheque);
    QApplication::processEvents();
    ASSERT_TRUE(screen->acStopTimer->isVisible());
    pressCount(901);
    EXPECT_DOUBLE_EQ(lineRow(901)[0].toDouble(), 5);
    EXPECT_DOUBLE_EQ(lineRow(901)[1].toDouble(), 500);
    ASSERT_TRUE(screen->lines());
    EXPECT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), 901) << "the line stays current";
    EXPECT_DOUBLE_EQ(screen->lines()->value(QStringLiteral("ROW_SUM")).toDouble(), 500) << "the lines reloaded";
    TUDBGrid* grid = screen->dbgCheck;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->fieldNameOfColumn(c).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0) {
            QStyleOptionViewItem cell;
            grid->OnDrawColumnCell(cell, grid->model()->index(0, c));
            EXPECT_EQ(cell.text, QStringLiteral("05:00:00")) << "the count shows the hours billed";
        }
    QDir().mkpath(QStringLiteral(TARVIK_SHOT_DIR));
    screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/package_priced.png"));
    screen->hide();
}

} // namespace
