// The order screen on a database built from db/ with a small price list: the cheque
// strip, the goods menu, lines added by a press and by barcodes, and the guards that keep
// a cheque from changing under another workstation; windows offscreen.
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QRadioButton>

using namespace tarvik;
using namespace tarvik::test;
using tarvik::front_values::given;

namespace {

// Ids shared by the rows of SetUp and the tests. Pizza and Drinks hang under the menu root. Some
// statements below spell an id as a literal, such as folder 3 for the closed cheque of the strip
// test, so a changed constant has to be changed there too.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kRoot = 10, kPizza = 11, kDrinks = 12;

// The screen as its default layout is drawn (1024 x 768), saved for a look.
void saveAtDesignSize(QWidget* w, const QString& name)
{
    // A maximised window would not keep the requested size, so its state is cleared before the
    // resize. The events are then processed to let the layout settle before the picture is taken.
    w->setWindowState(Qt::WindowNoState);
    w->resize(1024, 768);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/") + name));
}

// Writes a small menu into the database, drives the screen through its buttons, actions and slots,
// and reads the result back from the strip, the grid and JOR_CHECKS_DT. The usual order is
// addOpenCheque, showScreen, ShowCategory and then a press on a button found by goods(). A modal
// window blocks the call that opens it, so its answer is queued with onNextModal or a ModalScript
// before the press. Changes written straight to the database reach the grid when SelectCheck or
// PaintChecks loads the cheque again.
class OrderScreenTest : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        seatWaiter(kWaiter, kFolder, kSubdivision, "hall", kShift);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID) values (:ID, :P, 'Pizza', :S)",
             {id(kPizza), id(kRoot), id(kSubdivision)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, :P, 'Drinks')", {id(kDrinks), id(kRoot)});
        // Thirteen pizzas are one more than a page of 4 x 3, so the group scrolls by exactly one
        // row. The price is 10 plus the number (Pizza 02 costs 12.00), and the two-digit names
        // make the order by name equal to the order by number.
        for (int i = 1; i <= 13; ++i)
            addPriced(1000 + i, kPizza, QStringLiteral("Pizza %1").arg(i, 2, 10, QLatin1Char('0')), 10 + i, -1);
        // One drink for each value of the mark: 0 puts Cola on the top list, 1 puts Beer on the
        // stop list, and -1 leaves Water on neither.
        addPriced(1101, kDrinks, QStringLiteral("Cola"), 2.5, 0);
        addPriced(1102, kDrinks, QStringLiteral("Beer"), 4, 1);
        addPriced(1103, kDrinks, QStringLiteral("Water"), 1, -1);
        // The options are written before the screen is constructed: the menu's root, a goods page
        // of 4 columns by 3 rows, and the folder of the cheques.
        option("PRICE_LIST_ID", QString::number(kRoot));
        option("FRONT_GOODS_COLS", QStringLiteral("4"));
        option("FRONT_GOODS_ROWS", QStringLiteral("3"));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        // The window is destroyed while the dialogs and the database behind it still exist; the
        // base fixture comes last.
        screen.reset();
        // The current cheque outlives the window, so it is reset here and the next test does not
        // begin with this test's cheque.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // Goods, its price-list row (id + 1000) in the group with a price, and its top/stop mark.
    void addPriced(std::int64_t goods, std::int64_t group, const QString& name, double price, int topStop)
    {
        // The ids are derived from the goods: Cola 1101 gets price-list row 2101 and price row
        // 6101. Tests write such ids out (HD_ID 2101, PRICE_LIST_ID 2201), so the offsets must not
        // change alone. The price starts a day back, which lets a test add a newer one dated a
        // minute ago.
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), name});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (:ID, :G, :GD, :TS)",
             {id(goods + 1000), id(group), id(goods), topStop});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
             "dateadd(-1 day to current_timestamp), :P, 1)",
             {id(goods + 5000), id(goods + 1000), price});
    }
    std::int64_t addOpenCheque(std::int64_t chequeId)
    {
        // Leaves DOC_STATE to the column's default, which the strip treats as open; tests close a
        // cheque by setting it to 1. The row goes in behind the screen's back, so a cheque added
        // after showScreen needs a PaintChecks to appear.
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, :N, :E, "
             ":S, :SH)",
             {id(chequeId), id(kFolder), QString::number(chequeId), id(kWaiter), id(kSubdivision), id(kShift)});
        return chequeId;
    }
    void showScreen(int stripWidth = 3 * 185)
    {
        // The width is fixed before the window is shown, because showing it already fills the
        // strip. The default of 555 pixels gives pages of three cheques.
        screen->pChecks->setFixedWidth(stripWidth);
        screen->show();
        QApplication::processEvents();
    }
    TGoodsBtn* goods(const QString& name)
    {
        // Searches the buttons on the screen at this moment, so goods of another group or page
        // give nullptr. The tests look the button up again for each press instead of keeping the
        // pointer.
        for (TGoodsBtn* b : screen->goodsButtons())
            if (b->Goods_Name == name)
                return b;
        return nullptr;
    }
    QStringList goodsNames()
    {
        QStringList names;
        for (TGoodsBtn* b : screen->goodsButtons())
            names << b->Goods_Name;
        return names;
    }
    QList<std::int64_t> stripTags()
    {
        QList<std::int64_t> tags;
        for (TChequeButton* b : screen->chequeButtons())
            tags << b->Tag;
        return tags;
    }
    int lineCount(std::int64_t cheque)
    {
        // Counts in the database and not in the grid, so a line that was drawn but not stored is
        // not counted.
        return value("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}).toInt();
    }
    // Answers the next number pad with the keys typed ("1.5": one, comma, five) and OK.
    static void typeOnPad(const QString& keys)
    {
        // The keys are captured by value because the handler runs after this function has
        // returned, when the pad opens. An empty string presses OK alone and accepts the value the
        // pad proposes. Apart from the point the keys must be digits: digitValue gives -1 for
        // other characters, and the result indexes btDigits.
        onNextModal([keys](QWidget* w) {
            auto* pad = qobject_cast<TfNUM_PAD*>(w);
            ASSERT_NE(pad, nullptr) << "the number pad";
            for (const QChar c : keys) {
                if (c == QLatin1Char('.'))
                    pad->btComma->click();
                else
                    pad->btDigits[c.digitValue()]->click();
            }
            pad->btOk->click();
        });
    }
    // A touch on the cell of the current line in the column of the field.
    void touch(const char* field)
    {
        // Emits the grid's signal directly, without a mouse event. The row is the current line, so
        // a test picks another line with moveTo first. The loop makes sure the grid has a column
        // for the field, while the index uses the field's position in the query, because that is
        // how the model numbers its columns.
        const QList<GridColumn> columns = screen->dbgCheck->columns();
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].fieldName == QLatin1String(field)) {
                const int logical = screen->lines()->fieldIndex(columns[c].fieldName);
                const QModelIndex index = screen->dbgCheck->model()->index(screen->lines()->currentRow(), logical);
                emit screen->dbgCheck->clicked(index);
                return;
            }
        ADD_FAILURE() << "no column " << field;
    }
    QVariant lineValue(std::int64_t line, const char* field)
    {
        // A column name cannot be a bound parameter, so it is put into the text of the statement;
        // the line's id is bound. The UTF-8 copy lives until the call ends, long enough for the
        // pointer passed on.
        return value(QStringLiteral("select %1 from JOR_CHECKS_DT where ID = :ID").arg(QString::fromLatin1(field)).toUtf8().constData(),
                     {id(line)});
    }
    // After a press that adds a line this is the new line's id, since the screen makes it current.
    std::int64_t currentLine() { return screen->lines()->value(QStringLiteral("ID")).toLongLong(); }
};

TEST_F(OrderScreenTest, TheStripPagesSevenChequesThreeAtATime)
{
    // Seven open cheques at three a page fill the pages 101 to 103, 104 to 106 and 107.
    for (std::int64_t c = 101; c <= 107; ++c)
        addOpenCheque(c);
    // The eighth cheque is closed (DOC_STATE 1) and must not appear on the strip; if it did, the
    // last page would hold two.
    exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SHIFTS_ID, DOC_STATE) values (108, 3, '108', :E, :SH, 1)",
         {id(kWaiter), id(kShift)});
    showScreen();
    EXPECT_EQ(stripTags(), (QList<std::int64_t>{101, 102, 103})) << "a waiter without a stored cheque starts on page 1";
    EXPECT_EQ(FrontCheck()->ID(), 101);

    // Counted from 0, cheque 105 is in row 4, and 4 / 3 gives page 1.
    screen->PaintChecks(105);
    EXPECT_EQ(screen->chequeStep(), 1) << "the active cheque in the fifth row opens the second page";
    EXPECT_EQ(stripTags(), (QList<std::int64_t>{104, 105, 106}));
    EXPECT_EQ(FrontCheck()->ID(), 105);
    // Page 2 is the last one for seven cheques, so of these four presses only the first can move
    // the strip.
    for (int i = 0; i < 4; ++i)
        screen->btCheckFwdClick();
    EXPECT_EQ(screen->chequeStep(), 2) << "paging past the end is pulled back";
    EXPECT_EQ(stripTags(), (QList<std::int64_t>{107}));
    EXPECT_EQ(FrontCheck()->ID(), 107) << "the first cheque of the page becomes current";
    // Goes back to page 1 and makes its last cheque current, so that the later fall back to 104 is
    // a visible change and not the state left by the paging.
    screen->btCheckBwClick();
    screen->SelectCheck(106);
    screen->PaintChecks(999);
    EXPECT_EQ(screen->chequeStep(), 1);
    EXPECT_EQ(FrontCheck()->ID(), 104) << "an unknown active id selects the first cheque of the page";

    // One pixel less than a button needs: 184 / 185 leaves no cheque on a page.
    screen->pChecks->setFixedWidth(184);
    QApplication::processEvents();
    ModalScript script;
    script.okMessage();
    // The message box opens inside this call, which is why the script that closes it is prepared
    // beforehand. The strip stays empty afterwards.
    screen->PaintChecks(0);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("panelsmall")));
    EXPECT_TRUE(stripTags().isEmpty());
}

TEST_F(OrderScreenTest, TheGoodsMenuPagesAGroupAndMarksTopAndStopGoods)
{
    showScreen();
    QStringList categories;
    for (TCategBtn* b : screen->categoryButtons())
        categories << QString::number(b->Tag);
    // The tags -1 and -2 are not groups of the database but the two lists. Drinks (12) stands
    // before Pizza (11) because the order goes by name and not by id.
    EXPECT_EQ(categories, (QStringList{"-1", "-2", "12", "11"})) << "top and stop lists, then the groups by name";

    screen->ShowCategory(kPizza);
    ASSERT_EQ(goodsNames().size(), 12);
    EXPECT_EQ(goodsNames().first(), QStringLiteral("Pizza 01"));
    EXPECT_EQ(goodsNames().last(), QStringLiteral("Pizza 12"));
    // Thirteen goods in 4 columns take 4 rows and 3 are visible, so one row is the furthest the
    // panel can scroll. That hides the first 4 pizzas and leaves 05 to 13, nine buttons.
    screen->btGoodsFwdPgClick();
    EXPECT_EQ(screen->goodsStep(), 1) << "a page forward from 0 asks 3 rows and is pulled back to 1";
    ASSERT_EQ(goodsNames().size(), 9);
    EXPECT_EQ(goodsNames().first(), QStringLiteral("Pizza 05"));
    EXPECT_EQ(goodsNames().last(), QStringLiteral("Pizza 13"));
    EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/order_screen.png")));
    const TGoodsBtn* first = screen->goodsButtons().first();
    EXPECT_EQ(first->x(), 5);
    EXPECT_EQ(first->y(), 5);

    screen->ShowCategory(kDrinks);
    ASSERT_NE(goods(QStringLiteral("Cola")), nullptr);
    // Finds the button by name at the moment of the check, so the colour read is that of the
    // button now on the panel.
    auto textColor = [&](const char* name) { return goods(QString::fromLatin1(name))->palette().color(QPalette::ButtonText); };
    EXPECT_EQ(textColor("Cola"), QColor(0, 0x80, 0));
    EXPECT_EQ(textColor("Beer"), QColor(0xff, 0, 0));
    EXPECT_EQ(textColor("Water"), QColor(Qt::black));
    EXPECT_TRUE(goods(QStringLiteral("Beer"))->font().bold());
    EXPECT_TRUE(goods(QStringLiteral("Cola"))->font().bold());
    EXPECT_FALSE(goods(QStringLiteral("Water"))->font().bold());
    EXPECT_TRUE(goods(QStringLiteral("Cola"))->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/order_screen_top_goods.png")));
    screen->ShowCategory(-2);
    EXPECT_TRUE(goodsNames().contains(QStringLiteral("Beer"))) << "the stop list";
    EXPECT_FALSE(goodsNames().contains(QStringLiteral("Cola")));
    EXPECT_FALSE(goodsNames().contains(QStringLiteral("Water")));

    // Added after the screen was shown, so PaintChecks has to bring it onto the strip and make it
    // current.
    const std::int64_t cheque = addOpenCheque(201);
    screen->PaintChecks(cheque);
    screen->ShowCategory(kDrinks);
    ModalScript script;
    // A press on a stop-list goods asks first and stores afterwards. The same script answers both
    // presses, No and then Yes, so done() is checked after the second.
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("No"))->click(); });
    goods(QStringLiteral("Beer"))->click();
    EXPECT_EQ(lineCount(cheque), 0) << "No to addstopprice adds nothing";
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
    goods(QStringLiteral("Beer"))->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(lineCount(cheque), 1);
}

TEST_F(OrderScreenTest, APressAddsTheLineWithCountPriceAndSum)
{
    const std::int64_t cheque = addOpenCheque(301);
    showScreen();
    screen->ShowCategory(kPizza);
    // FRONT_ASK_CNT is not set yet, so this press stores a count of 1 without opening the pad.
    goods(QStringLiteral("Pizza 02"))->click();  // 12.00
    // Switched on between two presses of the same window, so the press has to read the option
    // afresh. The pad's answer is queued before the press because the pad blocks inside click().
    option("FRONT_ASK_CNT", QStringLiteral("1"));
    onNextModal([](QWidget* w) {
        auto* pad = qobject_cast<TfNUM_PAD*>(w);
        ASSERT_NE(pad, nullptr);
        pad->btDigits[2]->click();
        pad->btOk->click();
    });
    goods(QStringLiteral("Pizza 03"))->click();  // 13.00 twice
    TResults rows;
    SqlSelectRows(QStringLiteral("select GOODS_ID, CNT, PRICE, SUM_, PRICE_LIST_ID, ADD_EMP_ID from JOR_CHECKS_DT "
                                 "where HD_ID = :H order by ID"),
                  {id(cheque)}, rows);
    // The rows are indexed below, so their number is asserted first; order by ID puts the first
    // press in row 0.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0].toLongLong(), 1002);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 1);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 12);
    EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 12);
    // The price-list row of goods 1002, which addPriced numbered goods + 1000.
    EXPECT_EQ(rows[0][4].toLongLong(), 2002);
    EXPECT_EQ(rows[0][5].toLongLong(), kWaiter);
    EXPECT_DOUBLE_EQ(rows[1][1].toDouble(), 2);
    EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), 13);
    EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), 26) << "the sum is count times price";
    ASSERT_NE(screen->lines(), nullptr);
    // The statements above read the database; from here on the grid has to agree with it, with the
    // line added last as the current one.
    EXPECT_EQ(screen->lines()->recordCount(), 2) << "the grid shows both lines";
    EXPECT_EQ(screen->lines()->value(QStringLiteral("GOODS_NAME")).toString(), QStringLiteral("Pizza 03"))
        << "the new line is current";

    // A fractional count for goods that are not divisible.
    ModalScript script;
    onNextModal([](QWidget* w) {
        auto* pad = qobject_cast<TfNUM_PAD*>(w);
        ASSERT_NE(pad, nullptr);
        pad->btDigits[1]->click();
        pad->btComma->click();
        pad->btDigits[5]->click();
        pad->btOk->click();
    });
    script.then([](QWidget*) {});  // the pad itself
    script.okMessage();
    goods(QStringLiteral("Pizza 04"))->click();
    // The pad is given 1.5 for goods without IS_DIVISIBLE. The count is refused before a line is
    // stored, so the cheque keeps its two lines.
    EXPECT_EQ(lineCount(cheque), 2) << "goodsisnotdiv adds nothing";
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("goodsisnotdiv")));
}

TEST_F(OrderScreenTest, ARequiredModifierLeftUnchosenDeletesTheLine)
{
    const std::int64_t cheque = addOpenCheque(401);
    // Makes a modifier compulsory for the whole group, which is what turns a cancelled choice into
    // a removed line.
    exec("update DIC_PRICE_LIST_GRP set MODIFIER_MUST_BE_SPEC = 1 where ID = :ID", {id(kPizza)});
    // Only this test's modifiers and groups: the demo's own are taken away.
    exec("delete from DIC_MODIFIER");
    exec("delete from DIC_MODIFIER_GRP");
    // This modifier has no group at first, so the list opens without the group step tested further
    // down.
    exec("insert into DIC_MODIFIER (ID, NAME) values (1, 'no onion')");
    showScreen();
    screen->ShowCategory(kPizza);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr) << "the modifier choice";
        EXPECT_EQ(list->GridName, QStringLiteral("MODIFIER"));
        list->btCancel->click();
    });
    script.okMessage();
    // The press brings two windows in a fixed order: the modifier choice, which is cancelled, and
    // then the message that a modifier is needed. Afterwards the cheque holds no line.
    goods(QStringLiteral("Pizza 01"))->click();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("needsetmodifier")));
    EXPECT_EQ(lineCount(cheque), 0);

    // The waiter marks a modifier in the list: one group opens at once.
    exec("insert into DIC_MODIFIER_GRP (ID, NAME) values (1, 'salads')");
    exec("insert into DIC_MODIFIER (ID, GRP_ID, NAME) values (2, 1, 'extra cheese')");
    // Moves the first modifier into the new group too, so both modifiers belong to the one group
    // that the list opens by itself.
    exec("update DIC_MODIFIER set GRP_ID = 1 where ID = 1");
    script.then([](QWidget* w) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->p->isHidden()) << "the modifier groups";
        auto* group = list->p->findChild<QPushButton*>(QStringLiteral("group0"));
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isChecked()) << "the only group is opened at once";
        dataset::Query* rows = list->query();
        ASSERT_EQ(rows->recordCount(), 2);
        // The order of the two rows is not assumed: the name decides which is "no onion", and 1 -
        // row is then the other one. This relies on the count of 2 asserted above.
        const int row = rows->cellValue(0, rows->fieldIndex(QStringLiteral("NAME"))).toString() == QLatin1String("no onion") ? 0 : 1;
        const QModelIndex cell = list->dbgSelect->model()->index(row, rows->fieldIndex(QStringLiteral("CHECK_MOD")));
        emit list->dbgSelect->clicked(cell);
        EXPECT_EQ(rows->cellValue(row, rows->fieldIndex(QStringLiteral("CHECK_MOD"))).toInt(), 1) << "the touch marks it";
        // Two touches on the other modifier take its mark from 0 to 1 and back to 0, so OK stores
        // the first modifier alone.
        emit list->dbgSelect->clicked(list->dbgSelect->model()->index(1 - row, rows->fieldIndex(QStringLiteral("CHECK_MOD"))));
        emit list->dbgSelect->clicked(list->dbgSelect->model()->index(1 - row, rows->fieldIndex(QStringLiteral("CHECK_MOD"))));
        EXPECT_EQ(rows->cellValue(1 - row, rows->fieldIndex(QStringLiteral("CHECK_MOD"))).toInt(), 0) << "a second touch clears";
        list->btOK->click();
    });
    goods(QStringLiteral("Pizza 01"))->click();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(lineCount(cheque), 1) << "a chosen modifier keeps the line";
    // list() joins the modifiers of the cheque's lines into one string, so "1" proves both that
    // modifier 1 was stored and that nothing else was.
    EXPECT_EQ(value("select list(M.MODIFIER_ID) from JOR_CHECKS_DT_MOD M join JOR_CHECKS_DT D on D.ID = M.DT_ID "
                    "where D.HD_ID = :H", {id(cheque)}).toString(),
              QStringLiteral("1"));

    // A touch on the name of the line opens the same choice with its marks.
    onNextModal([](QWidget* w) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr);
        dataset::Query* rows = list->query();
        int marked = 0;
        // The marks are 0 or 1, so their sum is the number of modifiers marked; the one stored
        // with the line has to come back marked.
        for (int r = 0; r < rows->recordCount(); ++r)
            marked += rows->cellValue(r, rows->fieldIndex(QStringLiteral("CHECK_MOD"))).toInt();
        EXPECT_EQ(marked, 1);
        list->btCancel->click();
    });
    emit screen->dbgCheck->clicked(
        screen->dbgCheck->model()->index(screen->lines()->currentRow(), screen->lines()->fieldIndex(QStringLiteral("GOODS_NAME"))));
    // Cancelling here leaves the line alone, unlike the first press, where a cancelled choice
    // removed it: this line already has its modifier.
    EXPECT_EQ(lineCount(cheque), 1);
}

TEST_F(OrderScreenTest, ATouchOnALineActsByTheColumnTouched)
{
    const std::int64_t cheque = addOpenCheque(701);
    showScreen();
    screen->ShowCategory(kPizza);
    goods(QStringLiteral("Pizza 01"))->click();  // 11.00
    // The id is taken right after the press, while the new line is still the current one; the next
    // press moves on.
    const std::int64_t first = currentLine();
    goods(QStringLiteral("Pizza 02"))->click();  // 12.00
    const std::int64_t second = currentLine();
    ASSERT_NE(first, second);

    // The count: the pad's value is stored and the sum follows; 0 deletes the line.
    typeOnPad(QStringLiteral("3"));
    // The pad's 3 at 12.00 gives a sum of 36.
    touch("CNT");
    EXPECT_DOUBLE_EQ(lineValue(second, "CNT").toDouble(), 3);
    EXPECT_DOUBLE_EQ(lineValue(second, "SUM_").toDouble(), 36);
    EXPECT_EQ(currentLine(), second) << "the changed line stays current";
    // The goods is not divisible, so 1.5 is answered with a message and the 3 stored before stays.
    typeOnPad(QStringLiteral("1.5"));
    ModalScript script;
    script.okMessage();
    touch("CNT");
    EXPECT_DOUBLE_EQ(lineValue(second, "CNT").toDouble(), 3) << "goodsisnotdiv keeps the count";
    typeOnPad(QStringLiteral("0"));
    touch("CNT");
    // The line that was at 3 goes when its count becomes 0, and the line before it becomes
    // current.
    EXPECT_EQ(lineCount(cheque), 1) << "a count of 0 deletes the line";
    EXPECT_EQ(currentLine(), first);

    // A line already at 0 keeps its row when 0 is typed again (F9 opens the same pad).
    exec("update JOR_CHECKS_DT set CNT = 0 where ID = :ID", {id(first)});
    screen->SelectCheck(cheque);
    typeOnPad(QStringLiteral("0"));
    screen->acSetCntExecute();
    EXPECT_EQ(lineCount(cheque), 1);
    EXPECT_DOUBLE_EQ(lineValue(first, "CNT").toDouble(), 0);
    // The count of 2 stored here is the one behind the sum of 19.00 checked after the price
    // change.
    typeOnPad(QStringLiteral("2"));
    screen->acSetCntExecute();
    EXPECT_DOUBLE_EQ(lineValue(first, "CNT").toDouble(), 2);

    // A hand price only where the price group allows it.
    touch("PRICE");
    EXPECT_DOUBLE_EQ(lineValue(first, "PRICE").toDouble(), 11) << "no pad for a group that keeps its prices";
    // The right is given in the database without loading the cheque again, so the touch has to
    // look it up. 9.5 for each of the 2 pieces makes 19.
    exec("update DIC_PRICE_LIST_GRP set IS_FRONT_CAN_CHANGE = 1 where ID = :ID", {id(kPizza)});
    typeOnPad(QStringLiteral("9.5"));
    touch("PRICE");
    EXPECT_DOUBLE_EQ(lineValue(first, "PRICE").toDouble(), 9.5);
    EXPECT_DOUBLE_EQ(lineValue(first, "SUM_").toDouble(), 19);
    EXPECT_TRUE(screen->chequeButtons().first()->CaptionText.endsWith(QStringLiteral("19.00"))) << "the strip shows the new sum";

    // An ordered line: its count asks to add the same goods again; its tick deletes nothing.
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where ID = :ID", {id(first)});
    screen->SelectCheck(cheque);
    EXPECT_FALSE(screen->LineShowsTick(0)) << "an ordered line has no delete tick";
    // On an ordered line the count cell opens a question instead of the pad. Yes leaves the
    // ordered line as it is and adds a second one with a count of 1 at the list price of 11, not
    // at the hand price of 9.5.
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
    touch("CNT");
    EXPECT_TRUE(script.done());
    ASSERT_EQ(lineCount(cheque), 2);
    const std::int64_t repeat = currentLine();
    EXPECT_NE(repeat, first);
    EXPECT_EQ(lineValue(repeat, "GOODS_ID").toLongLong(), 1001);
    EXPECT_DOUBLE_EQ(lineValue(repeat, "CNT").toDouble(), 1);
    EXPECT_DOUBLE_EQ(lineValue(repeat, "PRICE").toDouble(), 11) << "the repeat takes the list price";
    EXPECT_TRUE(screen->LineShowsTick(1));
    // Row 0 is the ordered line and row 1 its repeat. The same touch on the ID column does nothing
    // on the first and deletes the second, which has no order time.
    screen->lines()->moveTo(0);
    touch("ID");
    EXPECT_EQ(lineCount(cheque), 2);
    screen->lines()->moveTo(1);
    touch("ID");
    EXPECT_EQ(lineCount(cheque), 1) << "the tick deletes an unordered line";
}

TEST_F(OrderScreenTest, TheLinesGridShowsTheWaitersColumnsTicksAndMarks)
{
    const std::int64_t cheque = addOpenCheque(801);
    // Pizza 03 is made divisible so that its line can carry the fractional count of 0.316.
    exec("update DIC_GOODS set IS_DIVISIBLE = 1 where ID = 1003");
    // Puts the drinks on a timer; the Water line below is there to show that such a line has no
    // delete tick.
    exec("update DIC_PRICE_LIST_GRP set IS_ON_TIMER = 1 where ID = :ID", {id(kDrinks)});
    // Pure green has the same value whether the bytes are read as red-green-blue or the other way
    // round, so the expected colour does not depend on that order.
    option("PREPARED_COLOR", 0x00FF00);  // green
    showScreen();
    screen->ShowCategory(kPizza);
    goods(QStringLiteral("Pizza 01"))->click();
    goods(QStringLiteral("Pizza 02"))->click();
    goods(QStringLiteral("Pizza 03"))->click();
    screen->ShowCategory(kDrinks);
    goods(QStringLiteral("Water"))->click();
    TResults ids;
    // Ordered by ID, the ids follow the presses. Row 0 becomes the prepared line, row 1 the
    // refused one, row 2 the fractional count, and row 3 is the timed drink.
    SqlSelectRows(QStringLiteral("select ID from JOR_CHECKS_DT where HD_ID = :H order by ID"), {id(cheque)}, ids);
    ASSERT_EQ(ids.size(), 4);
    exec("update JOR_CHECKS_DT set PREPARED_TIME = current_timestamp where ID = :ID", {ids[0][0]});
    exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp where ID = :ID", {ids[1][0]});
    exec("update JOR_CHECKS_DT set CNT = 0.316 where ID = :ID", {ids[2][0]});
    // The three updates went straight to the database; the grid shows them after the cheque is
    // loaded again.
    screen->SelectCheck(cheque);

    QStringList shown;
    for (const GridColumn& c : screen->dbgCheck->columns())
        if (c.visible)
            shown << c.fieldName;
    EXPECT_EQ(shown, (QStringList{"GOODS_ARTICLE", "GOODS_NAME", "CNT", "PRICE", "ROW_SUM", "ID"}));

    // Runs the grid's drawing hook on an option of its own and returns what the hook put there, so
    // colours, fonts and ticks are checked without reading pixels. The column is the field's
    // position in the query, not its place on the screen.
    auto look = [this](int row, const char* field) {
        QStyleOptionViewItem opt;
        opt.font = screen->dbgCheck->font();
        const QModelIndex index = screen->dbgCheck->model()->index(row, screen->lines()->fieldIndex(QString::fromLatin1(field)));
        screen->dbgCheck->OnDrawColumnCell(opt, index);
        return opt;
    };
    EXPECT_EQ(look(0, "GOODS_NAME").backgroundBrush.color(), QColor(0, 255, 0)) << "a prepared line";
    EXPECT_FALSE(look(0, "GOODS_NAME").font.strikeOut());
    EXPECT_TRUE(look(1, "GOODS_NAME").font.strikeOut()) << "a refused line is struck out";
    EXPECT_EQ(look(2, "CNT").text, QStringLiteral("0.316"));
    EXPECT_EQ(look(1, "CNT").text, QStringLiteral("1")) << "counts without trailing zeros";
    // The ID column shows a tick in place of the number, so its text has to be empty. The refused
    // line still has one, for it was not ordered.
    const QStyleOptionViewItem tick = look(1, "ID");
    EXPECT_TRUE(tick.text.isEmpty());
    EXPECT_TRUE(tick.features & QStyleOptionViewItem::HasCheckIndicator);
    EXPECT_EQ(tick.checkState, Qt::Checked);
    EXPECT_FALSE(look(3, "ID").features & QStyleOptionViewItem::HasCheckIndicator) << "a line of a group on a timer";

    // The buttons under the grid move through the lines.
    screen->lines()->moveTo(3);
    screen->findChild<QPushButton*>(QStringLiteral("btDetailBw"))->click();
    EXPECT_EQ(screen->lines()->currentRow(), 2);
    screen->findChild<QPushButton*>(QStringLiteral("btDetailFwd"))->click();
    EXPECT_EQ(screen->lines()->currentRow(), 3);
    screen->findChild<QPushButton*>(QStringLiteral("btDetailBwPg"))->click();
    EXPECT_EQ(screen->lines()->currentRow(), 0);
    screen->findChild<QPushButton*>(QStringLiteral("btDetailFwdPg"))->click();
    EXPECT_EQ(screen->lines()->currentRow(), 3);
    saveAtDesignSize(screen.get(), QStringLiteral("order_screen_lines.png"));
}

TEST_F(OrderScreenTest, WeightBarcodesAndTheSerialScannerAddLines)
{
    const std::int64_t cheque = addOpenCheque(501);
    // The article equals the 7-digit code inside the weight barcode used below, and the goods is
    // made divisible so that a weight can be its count.
    exec("update DIC_GOODS set ARTICLE = '2001105', IS_DIVISIBLE = 1 where ID = 1103");
    exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (1, 1101, '482000000017')");
    option("WEIGTH_BARCODE", QStringLiteral("^200"));
    // Seven characters of code, five of weight and one left out. 2001105003168 splits into
    // 2001105, 00316 and 8, and 316 thousandths give a count of 0.316.
    option("WEIGTH_BARCODE_MASK", QStringLiteral("CCCCCCCWWWWWX"));
    showScreen();
    screen->KeyBuff = QStringLiteral("2001105003168");
    screen->acFindEnterExecute();
    // The buffer is emptied once the code is handled, so that the next code does not begin with
    // the old one.
    EXPECT_TRUE(screen->KeyBuff.isEmpty());
    EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where HD_ID = :H and GOODS_ID = 1103", {id(cheque)}).toDouble(),
                     0.316);

    TBComPort port;
    // The port's Tag carries the expected code length, here 12. The port is not opened:
    // OnScannerData is called with the bytes directly, first 8 and then the missing 4.
    port.Tag = 12;
    screen->OnScannerData(port, "48200000");
    EXPECT_EQ(lineCount(cheque), 1) << "8 of 12 bytes: the scanner waits";
    screen->OnScannerData(port, "0017");
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT where HD_ID = :H and GOODS_ID = 1101", {id(cheque)}).toInt(), 1);

    // A keyboard scanner's characters gather in the buffer (the last 30), which empties
    // itself after a pause.
    QTest::keyClicks(screen.get(), QStringLiteral("12345678901234567890123456789012345"));
    EXPECT_EQ(screen->KeyBuff, QStringLiteral("678901234567890123456789012345"));
    EXPECT_TRUE(screen->tKeyBufferClear->isActive());
    EXPECT_EQ(screen->tKeyBufferClear->interval(), 2000);
    // Shortens the pause from 2000 to 20 milliseconds to keep the test quick. start(20) also
    // replaces the interval, so the interval is checked before this line.
    screen->tKeyBufferClear->start(20);
    EXPECT_TRUE(QTest::qWaitFor([this] { return screen->KeyBuff.isEmpty(); }, 3000));

    ModalScript script;
    script.okMessage();
    screen->KeyBuff = QStringLiteral("999");
    screen->acFindEnterExecute();
    ASSERT_EQ(script.messages.size(), 1);
    // The stored message has a %s where the code goes, so the expected text is built by the same
    // replacement.
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("goodsnotfound")).replace(QLatin1String("%s"), QLatin1String("999")))
        << "the text names the code";
}

TEST_F(OrderScreenTest, TheFindWindowAndAControlBarcodeReachTheLines)
{
    const std::int64_t cheque = addOpenCheque(901);
    showScreen();
    // Find by a part of the name; Enter belongs to the window meanwhile.
    onNextModal([this](QWidget* w) {
        auto* find = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
        ASSERT_NE(find, nullptr) << "the find window";
        EXPECT_FALSE(find->rgFindBy->isHidden());
        EXPECT_TRUE(screen->acFindEnter->shortcuts().isEmpty());
        // A part of the name in lower case has to find "Cola"; no other goods of the small menu
        // contains these letters.
        find->edBarcode->setText(QStringLiteral("col"));
        find->rbName->setChecked(true);
        find->btOk->click();
    });
    screen->btFind->trigger();
    EXPECT_FALSE(screen->acFindEnter->shortcuts().isEmpty()) << "Enter is given back";
    ASSERT_EQ(lineCount(cheque), 1);
    const std::int64_t line = currentLine();
    EXPECT_EQ(lineValue(line, "GOODS_ID").toLongLong(), 1101);
    EXPECT_DOUBLE_EQ(lineValue(line, "PRICE").toDouble(), 2.5);

    // The list price of Cola changes; the control barcode of the line reads it again.
    exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (9101, 2101, "
         "dateadd(-1 minute to current_timestamp), 3.2, 1)");
    // The lookbehind demands an L at the start but leaves it out of the match, so for L123 the
    // digits 123 are taken as the line's id.
    option("CONTROL_BARCODE_MASK", QStringLiteral("(?<=^L)[0-9]+"));
    screen->KeyBuff = QStringLiteral("L%1").arg(line);
    screen->acFindEnterExecute();
    // The new price is dated a minute ago and the one from addPriced a day ago, so the later row
    // counts. The line is changed in place: both its price and its original price become 3.2.
    EXPECT_DOUBLE_EQ(lineValue(line, "PRICE").toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(lineValue(line, "ORIG_PRICE").toDouble(), 3.2);
    EXPECT_EQ(lineValue(line, "CAN_EDIT").toInt(), 0) << "the edit mark is put back";
    EXPECT_EQ(lineCount(cheque), 1) << "a control barcode adds nothing";

    // An unknown line and a closed cheque.
    ModalScript script;
    script.okMessage();
    screen->KeyBuff = QStringLiteral("L999999");
    screen->acFindEnterExecute();
    // Closes the line's cheque behind the screen's back and makes another, open cheque current.
    // The refusal therefore has to come from the cheque the line belongs to, not from the one on
    // the screen.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(cheque)});
    addOpenCheque(902);
    screen->PaintChecks(902);
    script.okMessage();
    screen->KeyBuff = QStringLiteral("L%1").arg(line);
    screen->acFindEnterExecute();
    EXPECT_TRUE(script.done());
    // The answers were queued one after the other in the same script, so the messages stand in the
    // order of the two scans: the unknown line, then the closed cheque.
    ASSERT_EQ(script.messages.size(), 2) << script.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("checknotexists")));
    EXPECT_EQ(script.messages[1], GetMessageText(QStringLiteral("checkisclosed")));
}

TEST_F(OrderScreenTest, GuardsKeepAChequeFromChangingElsewhere)
{
    const std::int64_t cheque = addOpenCheque(601);
    const std::int64_t other = addOpenCheque(602);
    showScreen();
    screen->PaintChecks(cheque);
    screen->ShowCategory(kPizza);

    // Another workstation holds the cheque.
    fbsql::Connection second{db.embeddedParams()};
    second.open();
    {
        fbsql::Transaction tr(second, fbsql::TransactionSet::Write);
        tr.start();
        fbsql::Statement st(second, tr, QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = current_connection where ID = 601"));
        st.execute();
        // Committed, because the screen reads through another connection, which would not see the
        // mark before that.
        tr.commit();
    }
    ModalScript script;
    script.okMessage();
    goods(QStringLiteral("Pizza 01"))->click();
    EXPECT_EQ(lineCount(cheque), 0);
    // Closed only after the press, so that the mark names a live connection while the guard looks
    // at it.
    second.close();

    // The database says why a cheque may not change.
    exec("update JOR_CHECKS set IS_BUSY_HID = 0, IS_BLOCK = 1 where ID = 602");
    screen->SelectCheck(other);
    script.okMessage();
    // Asks the guard directly, without a press: it shows the message itself and reports the
    // refusal by its result.
    EXPECT_FALSE(screen->CanChangeCheck());

    // Closed on another workstation meanwhile.
    exec("update JOR_CHECKS set IS_BLOCK = 0 where ID = 602");
    screen->SelectCheck(cheque);
    // Closed after the screen selected it, so the screen still holds the cheque as open and the
    // press has to read its state again.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = 601");
    script.okMessage();
    goods(QStringLiteral("Pizza 01"))->click();
    EXPECT_TRUE(script.done());
    // One message for each guard, in the order the cases ran; the size is asserted before the
    // entries are indexed.
    ASSERT_EQ(script.messages.size(), 3);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("checkiswsbusy")));
    EXPECT_EQ(script.messages[1], GetMessageText(QStringLiteral("checkisblocked")));
    EXPECT_EQ(script.messages[2], GetMessageText(QStringLiteral("checkdeleted")));
    EXPECT_EQ(lineCount(cheque), 0);
    EXPECT_EQ(stripTags(), QList<std::int64_t>{other}) << "the strip is rebuilt without the closed cheque";
    // With cheque 601 gone from the strip the remaining one becomes current, so the waiter is not
    // left on a closed cheque.
    EXPECT_EQ(FrontCheck()->ID(), other);
}

// The demo hall as a new waiter finds it: logged in on the demo front workstation, a new
// cheque at a table chosen from the list, the demo goods on the screen and a press that
// adds a line.
// Answers the barcode window with a code.
void answerBarcode(ModalScript& script, const QString& code)
{
    // The code is captured by value because the step runs later, when the window opens, after this
    // function has returned.
    script.then([code](QWidget* w) {
        auto* input = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
        ASSERT_NE(input, nullptr) << "the barcode window";
        input->edBarcode->setText(code);
        input->btOk->click();
    });
}

TEST_F(OrderScreenTest, ModelsAndCertificatesAreChosenFromTheGoodsMenu)
{
    const std::int64_t cheque = addOpenCheque(801);
    // With IS_MODEL set, a press on Cola opens the pop-up of models instead of adding a line. The
    // two model goods below get no price-list row, so their price has to come from the goods
    // pressed.
    exec("update DIC_GOODS set IS_MODEL = 1 where ID = 1101");
    exec("insert into DIC_GOODS (ID, NAME) values (2101, 'Cola cherry')");
    exec("insert into DIC_GOODS (ID, NAME) values (2102, 'Cola zero')");
    // "zero" is stored before "cherry", so the expected order of the captions shows sorting by
    // name and not by insertion. The third model is inactive and must be missing.
    exec("insert into DIC_GOODS_MODELS (ID, GOOD_ID, MODEL_ID, MODEL_NAME) values (1, 1101, 2102, 'zero')");
    exec("insert into DIC_GOODS_MODELS (ID, GOOD_ID, MODEL_ID, MODEL_NAME) values (2, 1101, 2101, 'cherry')");
    exec("insert into DIC_GOODS_MODELS (ID, GOOD_ID, MODEL_ID, MODEL_NAME, IS_ACTIVE) values (3, 1101, 1103, 'old', 0)");
    exec("update DIC_GOODS set IS_CERTIFICATE = 1 where ID = 1103");
    showScreen();
    screen->ShowCategory(kDrinks);
    goods(QStringLiteral("Cola"))->click();
    QStringList captions;
    for (QAction* a : screen->pmModels->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("cherry"), QStringLiteral("zero")})) << "active models by name";
    EXPECT_EQ(lineCount(cheque), 0) << "the press itself adds nothing";
    screen->pmModels->actions()[1]->trigger();
    // trigger() runs the action without closing the pop-up as a mouse would, so the menu is hidden
    // by hand.
    screen->pmModels->hide();
    ASSERT_EQ(lineCount(cheque), 1);
    EXPECT_EQ(lineValue(currentLine(), "GOODS_ID").toLongLong(), 2102) << "the model's own goods";
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), 2.5) << "at the pressed goods' price";

    // Certificates: without an active nominal the waiter is told so.
    {
        // Each case has a script of its own in its own block, so that answers and messages of one
        // case do not reach the next.
        ModalScript script;
        script.okMessage();
        goods(QStringLiteral("Water"))->click();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("certtemplatelistisempty")));
    }
    exec("insert into DIC_CERTIFICATES_GRP (ID, NAME) values (1, 'gift')");
    exec("insert into DIC_CERTIFICATE_NOMINALS (ID, NOMINAL, DEFAULT_VALIDITY_PERIOD) values (5, 100, 30)");
    // The inactive nominal of 500 must not be offered, which leaves one entry, 100.00.
    exec("insert into DIC_CERTIFICATE_NOMINALS (ID, NOMINAL, IS_ACTIVE) values (6, 500, 0)");
    // SALE_CHECK_DT_ID tells a sold certificate from an unsold one: 70 has it filled and 71 does
    // not. Both have a nominal of 50, different from the 100 chosen in the menu.
    exec("insert into DIC_CERTIFICATES (ID, GRP_ID, NOMINAL, BARCODE, SALE_CHECK_DT_ID) values (70, 1, 50, 'SOLD', 1)");
    exec("insert into DIC_CERTIFICATES (ID, GRP_ID, NOMINAL, BARCODE) values (71, 1, 50, 'C50')");
    // The caller queues the window answers first, because the barcode window opens inside
    // trigger(). The menu is hidden before that, so the pop-up is not in the way of the modal
    // window.
    auto chooseNominal = [&] {
        goods(QStringLiteral("Water"))->click();
        EXPECT_EQ(screen->pmModels->actions().size(), 1) << "active nominals only";
        EXPECT_EQ(screen->pmModels->actions().value(0)->text(), QStringLiteral("100.00"));
        screen->pmModels->hide();
        screen->pmModels->actions().value(0)->trigger();
    };
    {
        ModalScript script;
        answerBarcode(script, QStringLiteral("SOLD"));
        script.okMessage();
        chooseNominal();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("certalreadysaled")));
        EXPECT_EQ(lineCount(cheque), 1) << "a sold certificate adds no line";
    }
    {
        ModalScript script;
        // The spaces around the code must not matter: certificate C50 is found all the same.
        answerBarcode(script, QStringLiteral(" C50 "));
        chooseNominal();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(lineCount(cheque), 2);
        EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), 50) << "an unsold certificate at its nominal";
        // The sale is written on the certificate as well. It now carries the id of the new line,
        // which is the mark that had the code SOLD refused above.
        EXPECT_EQ(value("select SALE_CHECK_DT_ID from DIC_CERTIFICATES where ID = 71").toLongLong(), currentLine());
    }
    // An unknown code: refused without the right to create, made with it.
    CurrentSession().setIsAdmin(false);
    {
        ModalScript script;
        answerBarcode(script, QStringLiteral("NEW1"));
        script.okMessage();
        chooseNominal();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("cantfindandcreatecertificate")));
    }
    CurrentSession().setIsAdmin(true);
    {
        ModalScript script;
        answerBarcode(script, QStringLiteral("NEW1"));
        // The right is there, but DEF_GRP_CERTIFICATE is not set yet, so a new certificate has no
        // folder and is refused with another message.
        script.okMessage();
        chooseNominal();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1) << "no folder for new certificates";
        EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("defcertgrpisnull")));
    }
    option("DEF_GRP_CERTIFICATE", 1);
    {
        ModalScript script;
        answerBarcode(script, QStringLiteral("NEW1"));
        // The pad opens with the nominal's 100 and is confirmed as it is.
        typeOnPad(QStringLiteral(""));  // the nominal's value kept
        chooseNominal();
        EXPECT_TRUE(script.done());
    }
    ASSERT_EQ(lineCount(cheque), 3);
    TResults made;
    SqlSelectRows(QStringLiteral("select GRP_ID, NOMINAL, VALIDITY_PERIOD, CREATE_EMPL_ID, SALE_CHECK_DT_ID from "
                                 "DIC_CERTIFICATES where BARCODE = 'NEW1'"),
                  {}, made);
    ASSERT_EQ(made.size(), 1);
    // The new certificate is put together from several sources: the folder from the option, 100
    // and 30 from nominal 5, the creator from the seated waiter, and the sale from the new line.
    EXPECT_EQ(made[0][0].toLongLong(), 1);
    EXPECT_DOUBLE_EQ(made[0][1].toDouble(), 100);
    EXPECT_EQ(made[0][2].toInt(), 30);
    EXPECT_EQ(made[0][3].toLongLong(), kWaiter);
    EXPECT_EQ(made[0][4].toLongLong(), currentLine());
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), 100);
}

TEST_F(OrderScreenTest, TimedGoodsTakeATableAndPacksArePricedPerPeriod)
{
    const std::int64_t cheque = addOpenCheque(811);
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'billiards')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (82, 81, 'Table A')");
    // Joins the table to a relay device of this workstation. As it is the workstation's only
    // table, it can be taken without asking.
    exec("insert into CFG_BILLARD_DEVICES (ID, WS_ID) values (83, :WS)", {id(CurrentSession().WSID())});
    exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID, CHANEL_NO) values (84, 83, 82, 1)");
    showScreen();
    // Calls AddCheckLine directly, because the drinks are not on a timer here and a press on Cola
    // would add an ordinary line.
    auto addTimed = [&] {
        return screen->AddCheckLine(QStringLiteral("2101"), QStringLiteral("Cola"), QVariant(), QVariant(), QVariant(),
                                    QVariant(60), QVariant(1), 0, 0, 1.0, Money::fromDouble(2.5),
                                    QString::number(kDrinks), 1101);
    };
    const std::int64_t first = addTimed();
    ASSERT_GT(first, 0);
    EXPECT_EQ(lineValue(first, "B_TB_ID").toLongLong(), 82) << "the workstation's only table is taken";
    EXPECT_DOUBLE_EQ(lineValue(first, "CNT").toDouble(), 0) << "the time counts, not the press";
    // The table already serves the first line, so the second call returns -1 in place of a line id
    // and stores nothing.
    EXPECT_EQ(addTimed(), -1) << "a second line on the same table adds nothing";
    EXPECT_EQ(lineCount(cheque), 1);

    // A goods sold in an active fitness pack of four periods: a quarter of the price each.
    exec("insert into DIC_FT_PACK (ID, NAME) values (91, 'month')");
    exec("insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PACK_DURATION) values (92, 91, 1101, 4)");
    exec("insert into DIC_FT_PACK_GOODS (ID, HD_ID, GOODS_ID) values (93, 92, 1103)");
    screen->ShowCategory(kDrinks);
    goods(QStringLiteral("Cola"))->click();
    // A pack duration of 4 periods divides the price: 2.5 / 4 = 0.625, for the original price and
    // the price alike.
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "ORIG_PRICE").toDouble(), 0.625);
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), 0.625);
    exec("update DIC_FT_PACK set IS_ACTIVE = 0 where ID = 91");
    goods(QStringLiteral("Cola"))->click();
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), 2.5) << "an inactive pack divides nothing";
}

TEST_F(OrderScreenTest, ATableTariffOfTheMenuAsksForItsTableAndTakesTheGroupsTimeUnit)
{
    // Pool is the time tariff of two tables on this workstation's relay board and of one on
    // another workstation's; darts is sold by count in the same timed group.
    const std::int64_t cheque = addOpenCheque(815);
    constexpr std::int64_t kTimed = 13;
    exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, IS_ON_TIMER) values (:ID, :P, 'Billiards', 2)",
         {id(kTimed), id(kRoot)});
    addPriced(1201, kTimed, QStringLiteral("Pool"), 120, -1);
    addPriced(1202, kTimed, QStringLiteral("Darts"), 30, -1);
    exec("insert into SEC_WORKSTATIONS (ID, NAME) values (701, 'bar')");
    exec("insert into DIC_TABLES_GRP (ID, NAME) values (81, 'billiards')");
    // Makes the tables 82, 83 and 84, named Table A, Table B and Table C.
    for (int t = 0; t < 3; ++t)
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (:ID, 81, :N)",
             {id(82 + t), QStringLiteral("Table %1").arg(QChar(u'A' + t))});
    exec("insert into CFG_BILLARD_DEVICES (ID, WS_ID) values (86, :WS)", {id(CurrentSession().WSID())});
    exec("insert into CFG_BILLARD_DEVICES (ID, WS_ID) values (87, 701)");
    // Price row 2201 is Pool (goods 1201 + 1000). Tables 82 and 83 hang on device 86 of this
    // workstation, and table 84 on device 87 of workstation 701. Darts, row 2202, is assigned to
    // no table.
    exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID, CHANEL_NO, PRICE_LIST_ID) values "
         "(88, 86, 82, 1, 2201)");
    exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID, CHANEL_NO, PRICE_LIST_ID) values "
         "(89, 86, 83, 2, 2201)");
    exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID, CHANEL_NO, PRICE_LIST_ID) values "
         "(90, 87, 84, 1, 2201)");
    showScreen();
    screen->PaintChecks(cheque);
    screen->ShowCategory(kTimed);
    ASSERT_NE(goods(QStringLiteral("Pool")), nullptr);
    EXPECT_TRUE(given(goods(QStringLiteral("Pool"))->BTableID)) << "a table's tariff is sold by table time";
    EXPECT_EQ(goods(QStringLiteral("Pool"))->BRoundTo.toInt(), 60) << "minutes: sixty counts an hour";
    EXPECT_FALSE(given(goods(QStringLiteral("Darts"))->BTableID)) << "no table has darts as its tariff";

    QStringList offered;
    // offered is captured by reference: the handler fills it while click() is still running, and
    // it is compared afterwards.
    onNextModal([&offered](QWidget* w) {
        auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(list, nullptr) << "the table choice";
        EXPECT_EQ(list->GridName, QStringLiteral("TABLE_SELECT"));
        dataset::Query* rows = list->query();
        const int name = rows->fieldIndex(QStringLiteral("NAME"));
        for (int r = 0; r < rows->recordCount(); ++r)
            offered << rows->cellValue(r, name).toString();
        // Chooses the row by its name and not by a fixed position; Table B has the id 83, which
        // the line must carry.
        rows->moveTo(static_cast<int>(offered.indexOf(QStringLiteral("Table B"))));
        list->btOK->click();
    });
    goods(QStringLiteral("Pool"))->click();
    EXPECT_EQ(offered, QStringList({QStringLiteral("Table A"), QStringLiteral("Table B")}))
        << "only this workstation's tables";
    const std::int64_t pool = currentLine();
    EXPECT_EQ(lineValue(pool, "B_TB_ID").toLongLong(), 83);
    EXPECT_EQ(lineValue(pool, "B_ROUND_TO").toInt(), 60);
    // A line sold by table time starts at 0, while Darts from the same group starts at 1, because
    // the assigned table makes the difference and not the group alone.
    EXPECT_DOUBLE_EQ(lineValue(pool, "CNT").toDouble(), 0);
    goods(QStringLiteral("Darts"))->click();
    EXPECT_FALSE(given(lineValue(currentLine(), "B_TB_ID")));
    EXPECT_DOUBLE_EQ(lineValue(currentLine(), "CNT").toDouble(), 1);
    EXPECT_EQ(lineCount(cheque), 2);

    // The other units of the group's timer, and none without one.
    for (const auto& [unit, perHour] : {std::pair{1, QVariant(3600)}, {3, QVariant(1)}, {0, QVariant()}}) {
        exec("update DIC_PRICE_LIST_GRP set IS_ON_TIMER = :U where ID = :ID", {unit, id(kTimed)});
        // Reads the database procedure directly, without building the menu again for each unit.
        const QVariant round = value("select B_ROUND_TO from Z$DIC_PRICE_LIST_F_S(1, :WS, :G) where ID = 2201",
                                     {id(CurrentSession().WSID()), id(kTimed)});
        EXPECT_EQ(given(round), given(perHour)) << unit;
        if (given(perHour)) {
            EXPECT_EQ(round.toInt(), perHour.toInt()) << unit;
        }
    }
    // Asked for the other workstation, Darts still has no table.
    EXPECT_FALSE(given(value("select B_TABLE_ID from Z$DIC_PRICE_LIST_F_S(1, 701, :G) where ID = 2202",
                             {id(kTimed)})));
}

TEST_F(OrderScreenTest, AGoodsButtonCountsWhatOpenChequesOrderedAndTheKitchenHasNotDone)
{
    option("SHOW_PRICE_PREPEARING_CNT", QStringLiteral("1"));
    const std::int64_t open = addOpenCheque(816), closed = addOpenCheque(817);
    // Closed before the screen is shown, so its 5 pieces must already be missing when the buttons
    // are drawn.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(closed)});
    // Cola (row 2101): ordered 2 + 1.5 on the open cheque, one refused, one not ordered yet,
    // and 5 on a closed cheque.
    const struct {
        std::int64_t cheque;
        double cnt;
        bool ordered, refused;
    } lines[] = {{open, 2, true, false}, {open, 1.5, true, false}, {open, 4, true, true}, {open, 7, false, false},
                 {closed, 5, true, false}};
    // none is an invalid QVariant, which is bound as null: such a line has no order time or no
    // refusal time.
    const QVariant now = QDateTime::currentDateTime(), none;
    int n = 0;
    for (const auto& l : lines)
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_LIST_ID, ORDER_TIME, REFUSE_TIME) "
             "values (:ID, :HD, 1101, :CNT, 2101, :ORDERED, :REFUSED)",
             {id(8160 + n++), id(l.cheque), l.cnt, l.ordered ? now : none, l.refused ? now : none});
    showScreen();
    screen->ShowCategory(kDrinks);
    ASSERT_NE(goods(QStringLiteral("Cola")), nullptr);
    // 2 + 1.5 = 3.5. The other counts are chosen so that a wrongly included line shows in the sum:
    // the refused one would give 7.5, the one not ordered 10.5, and the closed cheque 8.5.
    EXPECT_TRUE(goods(QStringLiteral("Cola"))->text().startsWith(QStringLiteral("[3.5]\n")))
        << goods(QStringLiteral("Cola"))->text().toStdString();
    EXPECT_FALSE(goods(QStringLiteral("Water"))->text().startsWith(QLatin1Char('['))) << "nothing ordered";
}

TEST_F(OrderScreenTest, ATitleTouchSortsTheLinesOneWayThenTheOther)
{
    addOpenCheque(821);
    showScreen();
    screen->ShowCategory(kPizza);
    for (const char* name : {"Pizza 02", "Pizza 03", "Pizza 01"})
        goods(QString::fromLatin1(name))->click();
    // Cuts off "Pizza " (6 characters) and joins the rest, so the order of the lines reads as a
    // short string.
    auto names = [&] {
        QStringList n;
        for (int r = 0; r < screen->lines()->rowCount(); ++r)
            n << screen->dbgCheck->rowValue(r, QStringLiteral("GOODS_NAME")).toString().mid(6);
        return n.join(QLatin1Char(' '));
    };
    // Emits the header's signal directly; the section number is the field's position in the query.
    auto title = [&](const char* field) {
        emit screen->dbgCheck->horizontalHeader()->sectionClicked(screen->lines()->fieldIndex(QString::fromLatin1(field)));
    };
    // Before the first title touch the lines stand in the order they were added.
    EXPECT_EQ(names(), QStringLiteral("02 03 01"));
    title("GOODS_NAME");
    EXPECT_EQ(names(), QStringLiteral("01 02 03"));
    title("GOODS_NAME");
    EXPECT_EQ(names(), QStringLiteral("03 02 01")) << "a second touch turns the order";
    title("PRICE");
    EXPECT_EQ(names(), QStringLiteral("01 02 03")) << "11.00, 12.00, 13.00";
    // A moved column: the next title touch only ends the move.
    screen->dbgCheck->OnColumnMoved(1, 2);
    title("GOODS_NAME");
    EXPECT_EQ(screen->linesOrder(), QStringLiteral("PRICE"));
    // Adding a line loads the lines again. Pizza 12 costs 22.00 and so comes last in the order by
    // price.
    goods(QStringLiteral("Pizza 12"))->click();
    EXPECT_EQ(names(), QStringLiteral("01 02 03 12")) << "the order holds when the lines load again";
}

TEST_F(OrderScreenTest, PrepaidServicesAndExciseStampsAreAskedForANewLine)
{
    // A client with three prepaid colas: the waiter takes one from them, then sells one anew.
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (72, 'Member')");
    exec("insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT) values (1, 72, 1101, 3)");
    const std::int64_t cheque = addOpenCheque(831);
    // The client is put on the cheque before the screen loads it, since the prepaid services are
    // looked up for the cheque's client.
    exec("update JOR_CHECKS set CLIENT_ID = 72 where ID = :ID", {id(cheque)});
    showScreen();
    screen->PaintChecks(cheque);
    screen->ShowCategory(kDrinks);
    for (const bool fromRest : {true, false}) {
        ModalScript script;
        script.then([fromRest](QWidget* w) {
            auto* ask = qobject_cast<TfASK_FOR_SALE_TYPE*>(w);
            ASSERT_NE(ask, nullptr) << "the sale-type question";
            // Expects 3 in both rounds: the piece taken in the first round, on a cheque still
            // open, does not lower the number offered in the second.
            EXPECT_DOUBLE_EQ(ask->cnt, 3);
            (fromRest ? ask->Button1 : ask->Button2)->click();
        });
        goods(QStringLiteral("Cola"))->click();
        EXPECT_TRUE(script.done());
        // A piece from the prepaid rest is marked and costs 0, while one sold anew takes the list
        // price of 2.5.
        EXPECT_EQ(lineValue(currentLine(), "IS_FROM_RESERV").toInt(), fromRest ? 1 : 0);
        EXPECT_DOUBLE_EQ(lineValue(currentLine(), "PRICE").toDouble(), fromRest ? 0 : 2.5);
    }

    // An excise goods: its stamps are asked when it is added and by Ctrl+F4 on its line.
    exec("update DIC_GOODS set IS_EXCISE = 1 where ID = 1102");
    option("ASK_EXCISE_ADDING_GOOD", 1);
    // The step stores the id of the line the editor was opened for and then cancels. The pointer
    // refers to a variable of the test, which outlives the script.
    auto expectEditor = [](ModalScript& script, std::int64_t* lineSeen) {
        script.then([lineSeen](QWidget* w) {
            auto* editor = qobject_cast<TfFRONT_EXCISES_EDITOR*>(w);
            ASSERT_NE(editor, nullptr) << "the excise-stamp editor";
            *lineSeen = editor->FCheckDetailID;
            editor->btCancel->click();
        });
    };
    std::int64_t seen = 0;
    {
        ModalScript script;
        // Beer is on the stop list: "addstopprice" is answered Yes.
        script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
        // Queued after the Yes, because the stop-list question comes before the line exists and
        // the editor needs the line.
        expectEditor(script, &seen);
        goods(QStringLiteral("Beer"))->click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(seen, currentLine()) << "the new line's stamps";
    EXPECT_EQ(lineValue(currentLine(), "GOODS_ID").toLongLong(), 1102) << "cancelled stamps keep the line";
    // Set back to 0, so that the comparison after the shortcut's action cannot pass on the value
    // of the first editor.
    seen = 0;
    {
        ModalScript script;
        expectEditor(script, &seen);
        // The key is checked as a property and the action is triggered directly, so the test does
        // not depend on how the offscreen platform delivers keys.
        EXPECT_EQ(screen->acSetCheckDetailExcises->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        screen->acSetCheckDetailExcises->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(seen, currentLine());
}

TEST_F(OrderScreenTest, ALeftPressAnywhereRestartsTheIdleTimerWhileTheScreenIsActive)
{
    option("IDLE_TIMEOUT", 60);
    showScreen();
    screen->activateWindow();
    // The timer is restarted only while the screen is the active window, so the test waits until
    // it really is before sending presses.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QWidget elsewhere;  // a window of the program other than the screen
    elsewhere.resize(100, 100);
    // Sends the press through the application to the widget given, so the program's event hooks
    // see it without a pointer on the screen.
    auto pressOn = [](QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    // Stopped before each press, so that a running timer afterwards can only come from the
    // restart.
    screen->autoCloseTimer()->stop();
    pressOn(screen->lDBEmployee);
    EXPECT_TRUE(screen->autoCloseTimer()->isActive()) << "a press on the screen";
    screen->autoCloseTimer()->stop();
    // This window has not been shown yet, so the screen is still the active one and its hook also
    // sees a press meant for another widget.
    pressOn(&elsewhere);
    EXPECT_TRUE(screen->autoCloseTimer()->isActive()) << "a press in another window of the program";

    elsewhere.show();
    elsewhere.activateWindow();
    // From here the other window is active. The same press as before must now leave the timer
    // stopped.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    screen->autoCloseTimer()->stop();
    pressOn(&elsewhere);
    EXPECT_FALSE(screen->autoCloseTimer()->isActive()) << "the screen is not active: its hook is off";
}

// Runs the screen on the data of the demo hall instead of the small menu above. The window, the
// session and the clean-up come from the base fixture; this class adds the rights cache.
class DemoHall : public DemoHallFixture {
protected:
    void LoadStartUp() override
    {
        // The rights cache reads the database embedded, as the start-up does.
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closed before Init reads the file, because the text may still be in QFile's buffer until
        // then.
        f.close();
        FireData().Init(ini);
    }
};

// The demo waiter reads the order screen in the front's language: its buttons, lists,
// columns and the entries of its pop-up menus (the cash operations among them).
TEST_F(DemoHall, TheOrderScreenAndItsMenusSpeakTheFrontsLanguage)
{
    screen = std::make_unique<TfFRONT>();
    screen->show();
    QApplication::processEvents();
    // Collects the texts that are not in the front's language, so an empty list is the pass and a
    // failure names the offending texts.
    const QStringList foreign = ForeignTexts(screen.get());
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}

// The code window as the waiter meets it at the order screen: the goods search with its
// choice of barcode or name, a client's tax number (then the new client for an unknown
// one) and a client's phone, each titled and captioned in the front's language.
TEST_F(DemoHall, TheSearchTaxNumberAndPhoneWindowsSpeakTheFrontsLanguage)
{
    // Installs the windows the screen opens further down, the table plan, the code input and the
    // new-client form, before the first action asks for one.
    InstallTableSelectOnMap();
    InstallFrontCodeInput();
    InstallFrontInputNip();
    screen = std::make_unique<TfFRONT>();
    screen->show();
    QApplication::processEvents();
    {
        ModalScript plan;
        plan.then([](QWidget* w) {
            auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(w);
            ASSERT_NE(map, nullptr);
            map->pParent->findChild<TTableButton*>(QStringLiteral("table904"))->click();
        });
        // Opens a cheque at a table first, because the client searches below work on a current
        // cheque.
        screen->btNew->trigger();
        ASSERT_TRUE(plan.done());
    }
    ASSERT_GT(FrontCheck()->ID(), 0);
    // What one window showed, copied while it was open; the expectations run after the windows are
    // closed.
    struct Seen {
        QStringList foreign;
        QString title, caption;
        bool choice = false, fits = false;
    };
    int shots = 0;
    // Has to run inside the modal step, since isVisible and the frame size tell nothing useful
    // once the window is closed. The counter is shared by the four calls and keeps the picture
    // names apart, as three of the windows are of the same type.
    const auto look = [&shots](QWidget* w) {
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/%1_%2.png").arg(w->objectName()).arg(++shots));
        Seen seen;
        seen.foreign = ForeignTexts(w);
        seen.title = w->windowTitle();
        if (auto* code = qobject_cast<TfFRONT_BARCODE_INPUT*>(w)) {
            // A hidden caption is recorded as empty, so its design-time text cannot pass for
            // something the waiter sees.
            seen.caption = code->lCaption->isVisible() ? code->lCaption->text() : QString();
            seen.choice = code->rgFindBy->isVisible();
        }
        seen.fits = w->frameGeometry().width() <= 1366 && w->frameGeometry().height() <= 768;
        return seen;
    };
    Seen search, nip, client, phone;
    {
        ModalScript script;
        // Capturing by reference is fine here: the step runs within trigger(), while the variables
        // of the test are alive.
        script.then([&](QWidget* w) {
            search = look(w);
            qobject_cast<TfFRONT_BARCODE_INPUT*>(w)->btCancel->click();
        });
        screen->btFind->trigger();
        EXPECT_TRUE(script.done());
    }
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            nip = look(w);
            auto* code = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
            code->edBarcode->setText(QStringLiteral("9876543210"));
            code->btOk->click();
        });
        // The number belongs to no client, so a question follows the code window; Yes leads to the
        // third window, the form for a new client.
        script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
        script.then([&](QWidget* w) {
            client = look(w);
            qobject_cast<TfFRONT_INPUT_NIP*>(w)->btCancel->click();
        });
        screen->acFindClientByNIP->trigger();
        EXPECT_TRUE(script.done());
    }
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            phone = look(w);
            qobject_cast<TfFRONT_BARCODE_INPUT*>(w)->btCancel->click();
        });
        screen->acFindClientByPhone->trigger();
        EXPECT_TRUE(script.done());
    }
    for (const Seen* s : {&search, &nip, &client, &phone}) {
        EXPECT_TRUE(s->foreign.isEmpty()) << s->foreign.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(s->fits) << s->title.toStdString();
    }
    EXPECT_EQ(search.title, QStringLiteral("Пошук за кодом"));
    EXPECT_TRUE(search.choice);
    // The tax number window is the same type as the goods search but must not offer the choice
    // between barcode and name.
    EXPECT_FALSE(nip.choice);
    EXPECT_EQ(nip.caption, QStringLiteral("Податковий номер клієнта"));
    EXPECT_EQ(client.title, QStringLiteral("Новий клієнт"));
    EXPECT_EQ(phone.caption, QStringLiteral("Телефон клієнта"));
}

TEST_F(DemoHall, ANewWaiterOpensACheckAtATableAndAddsADemoDish)
{
    EXPECT_EQ(FrontSubdivisionID(), 5101) << "the demo front works for the kitchen";
    // The demo hall's workstation chooses tables on the plan of the demo halls.
    InstallTableSelectOnMap();
    screen = std::make_unique<TfFRONT>();
    screen->pChecks->setFixedWidth(3 * 185);
    screen->show();
    QApplication::processEvents();
    ASSERT_TRUE(screen->btNew->isVisible()) << "the demo waiter may open cheques";
    // The hall starts without a cheque, which is what makes the first press on a goods open one.
    EXPECT_TRUE(screen->chequeButtons().isEmpty());
    QStringList categories;
    for (TCategBtn* b : screen->categoryButtons())
        categories << b->text();
    EXPECT_TRUE(categories.contains(QStringLiteral("Страви"))) << categories.join(',').toStdString();

    screen->ShowCategory(2401);
    TGoodsBtn* borshch = nullptr;
    // Looks the dish up by its name among the buttons shown; the pointer stays null when the group
    // does not contain it.
    for (TGoodsBtn* b : screen->goodsButtons())
        if (b->Goods_Name == QStringLiteral("Борщ український"))
            borshch = b;
    ASSERT_NE(borshch, nullptr);

    // The press opens a cheque first; the waiter touches "Стіл 2" on the plan of the main hall.
    ModalScript script;
    script.then([](QWidget* w) {
        auto* plan = qobject_cast<TfFRONT_TABLE_SELECT*>(w);
        ASSERT_NE(plan, nullptr) << "the hall plan";
        auto* table = plan->pParent->findChild<TTableButton*>(QStringLiteral("table902"));
        ASSERT_NE(table, nullptr) << "the main hall is shown first";
        EXPECT_TRUE(table->caption().startsWith(QStringLiteral("Стіл 2"))) << table->caption().toStdString();
        table->click();
    });
    // One press does three things in turn: it asks for the table, opens the cheque there and adds
    // the dish.
    borshch->click();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(screen->chequeButtons().size(), 1);
    const std::int64_t cheque = FrontCheck()->ID();
    EXPECT_GT(cheque, 0);
    // Joins over the cheque's TABLE_ID, so the name proves that the table touched on the plan was
    // stored.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select T.NAME from JOR_CHECKS C join DIC_TABLES T on T.ID = C.TABLE_ID where C.ID = :ID"),
                           {id(cheque)})
                  .toString(),
              QStringLiteral("Стіл 2"));
    EXPECT_EQ(SqlExecValue(QStringLiteral("select EMPLOYEE_ID from JOR_CHECKS where ID = :ID"), {id(cheque)}).toLongLong(), kDemoWaiter);
    TResults rows;
    SqlSelectRows(QStringLiteral("select GOODS_ID, CNT, SUM_, PRINT_SUBDIVISION_ID from JOR_CHECKS_DT where HD_ID = :H"),
                  {id(cheque)}, rows);
    ASSERT_EQ(rows.size(), 1);
    // 5101 is the id of the dish here and, two columns on, that of the kitchen which prints it;
    // the equal numbers come from different tables.
    EXPECT_EQ(rows[0][0].toLongLong(), 5101);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 1);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 85);
    EXPECT_EQ(rows[0][3].toLongLong(), 5101);
    // The face is painted: its caption text holds the sum, its picture is the button's size.
    TChequeButton* face = screen->chequeButtons().first();
    EXPECT_TRUE(face->CaptionText.endsWith(QStringLiteral("85.00"))) << face->CaptionText.toStdString();
    // The picture is 10 pixels narrower and 12.5 lower than the button. lround rounds halves away
    // from zero, so a height of 100 gives 87.5 and then 88.
    EXPECT_EQ(face->iconSize(), QSize(face->width() - 10, static_cast<int>(std::lround(face->height() - 12.5))));
    EXPECT_EQ(screen->lines()->value(QStringLiteral("GOODS_NAME")).toString(), QStringLiteral("Борщ український"));
    saveAtDesignSize(screen.get(), QStringLiteral("order_screen_demo.png"));
}

TEST_F(OrderScreenTest, AControlBarcodeRepricesWithTheClientsDiscount)
{
    // A tenth off the drinks for clients who have bought for 1000 or more.
    exec("delete from DIC_SALES");
    exec("insert into DIC_SALES (ID, NAME, DATE_START, DATE_STOP) values (1, 'regulars', null, null)");
    // 10 percent off price group Drinks once the client's purchases reach 1000.
    exec("insert into DIC_SALES_DT (ID, HD_ID, NAME, DATE_FROM, DATE_TO, PRICE_GROUP_ID, SALE_PERCENT, ACCUM_SUM, "
         "APPLY_SALE_ON_ID) values (1, 1, 'drinks', null, null, :G, 10, 1000, 1)",
         {id(kDrinks)});
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (71, 'Regular')");
    // A closed cheque with one line of 1000 brings the client exactly to the threshold of the
    // rule.
    exec("insert into JOR_CHECKS (ID, CLIENT_ID, DOC_STATE) values (950, 71, 1)");
    exec("insert into JOR_CHECKS_DT (ID, HD_ID, CNT, PRICE, SUM_) values (9501, 950, 1, 1000, 1000)");
    const std::int64_t cheque = addOpenCheque(903);
    // Set before PaintChecks, because the client and the sum of his purchases are read together
    // with the cheque.
    exec("update JOR_CHECKS set CLIENT_ID = 71 where ID = :ID", {id(cheque)});
    showScreen();
    screen->PaintChecks(cheque);
    screen->ShowCategory(kDrinks);
    goods(QStringLiteral("Cola"))->click();
    const std::int64_t line = currentLine();
    // 2.5 less 10 percent is 2.25.
    EXPECT_DOUBLE_EQ(lineValue(line, "PRICE").toDouble(), 2.25) << "a press adds at the price of the client's rules";

    exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (9101, 2101, "
         "dateadd(-1 minute to current_timestamp), 3.2, 1)");
    option("CONTROL_BARCODE_MASK", QStringLiteral("(?<=^L)[0-9]+"));
    screen->KeyBuff = QStringLiteral("L%1").arg(line);
    // The scan reads the new list price and applies the rule to it again: 3.2 less 0.32 is 2.88.
    // The original price keeps the full 3.2, and the difference goes into DISCOUNT_SUM.
    screen->acFindEnterExecute();
    EXPECT_DOUBLE_EQ(lineValue(line, "ORIG_PRICE").toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(lineValue(line, "PRICE").toDouble(), 2.88) << "the purchases read with the cheque reach the rule";
    EXPECT_DOUBLE_EQ(lineValue(line, "DISCOUNT_SUM").toDouble(), 0.32);
}

}  // namespace
