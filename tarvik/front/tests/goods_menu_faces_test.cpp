// The goods menu's buttons by the workstation's options: the goods picture and where it
// sits, the texts it hides, the fonts of goods and category buttons, and the glyphs of the
// top and stop lists; a database built from db/, windows offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kRoot = 20, kDishes = 21;

// Each test sets its options first and then calls openDishes, which builds a new screen over the
// same two groups and two goods.
class GoodsMenuFaces : public FrontFixture {
protected:
    // Held by address through setMainDialogs, so TearDown clears that pointer before this member
    // is destroyed.
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, :P, 'Dishes')",
             {id(kDishes), id(kRoot)});
        // Soup has a picture (a red square) and is on the top list; Bread has none.
        addPriced(301, "Soup", 40, 0, redSquare());
        // The last number is IS_TOP_STOP: 0 puts Soup on the top list, -1 leaves Bread off both
        // lists.
        addPriced(302, "Bread", 5, -1, {});
        option("PRICE_LIST_ID", QString::number(kRoot));
        option("FRONT_GOODS_COLS", QStringLiteral("2"));
        option("FRONT_GOODS_ROWS", QStringLiteral("3"));
    }
    void TearDown() override
    {
        // The screen goes first, while the dialogs, the current cheque and the database it works
        // with are still there.
        screen.reset();
        // FrontCheck() may be null here; where it is not, its current ID goes back to 0 so that no
        // cheque carries over into the next test.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // PNG loses nothing, so the square stays pure red and redCentre can find it by colour on the
    // drawn button.
    static QByteArray redSquare()
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // The row ids follow from the goods id: 301 gives price list row 1301 and price row 5301, so
    // different goods never collide. An empty picture is stored as Null, and a price starts a day
    // back so that it is already in force.
    void addPriced(std::int64_t goods, const char* name, double price, int topStop, const QByteArray& picture)
    {
        exec("insert into DIC_GOODS (ID, NAME, PIC) values (:ID, :N, :P)",
             {id(goods), QString::fromLatin1(name), picture.isEmpty() ? QVariant() : QVariant(picture)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (:ID, :G, :GD, :TS)",
             {id(goods + 1000), id(kDishes), id(goods), topStop});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
             "dateadd(-1 day to current_timestamp), :P, 1)",
             {id(goods + 5000), id(goods + 1000), price});
    }
    // Reset a screen that is still open before calling this: the assignment builds the new one
    // before it destroys the old.
    void openDishes()
    {
        screen = std::make_unique<TfFRONT>();
        // A maximized or full-screen state would override the resize, and the picture positions
        // are measured at this fixed size.
        screen->setWindowState(Qt::WindowNoState);
        screen->resize(1024, 768);
        screen->show();
        QApplication::processEvents();
        screen->ShowCategory(kDishes);
        QApplication::processEvents();
    }
    // Looks by Goods_Name, since the caption may lack the name or carry the price. Gives null when
    // there is no such button.
    TGoodsBtn* goods(const QString& name)
    {
        for (TGoodsBtn* b : screen->goodsButtons())
            if (b->Goods_Name == name)
                return b;
        return nullptr;
    }
    TCategBtn* category(std::int64_t tag)
    {
        for (TCategBtn* b : screen->categoryButtons())
            if (b->Tag == tag)
                return b;
        return nullptr;
    }
    // The middle of the button's red pixels, as parts of its width and height.
    static QPointF redCentre(QWidget* b)
    {
        // Averages the positions of the red pixels and divides by the size, so the result does not
        // depend on the button's pixels. Red over the whole of a face 100 wide gives 49.5 / 100 =
        // 0.495. With no red at all the answer is (-1, -1), which no real centre can be.
        const QImage face = b->grab().toImage();
        double x = 0, y = 0;
        int n = 0;
        for (int j = 0; j < face.height(); ++j)
            for (int i = 0; i < face.width(); ++i) {
                const QColor c = face.pixelColor(i, j);
                // The limits are loose because scaling the picture may blend its edges with the
                // background.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    x += i;
                    y += j;
                    ++n;
                }
            }
        return n == 0 ? QPointF(-1, -1) : QPointF(x / n / face.width(), y / n / face.height());
    }
};

TEST_F(GoodsMenuFaces, ThePictureSitsWhereTheOptionSaysAndTheHiddenTextsGo)
{
    // A false red flag means that side is not checked, not that the picture must be away from it.
    struct Case {
        int place;
        bool hideText, hideInfo;
        const char* soupCaption;
        bool redLeft, redRight, redTop, redBottom;
    };
    // Places: 1 above the text, 2 below, 3 left, 4 right.
    for (const Case& c : {Case{1, false, false, "Soup\n40.00", false, false, true, false},
                          Case{2, true, false, "40.00", false, false, false, true},
                          Case{3, false, true, "Soup", true, false, false, false},
                          Case{4, true, false, "40.00", false, true, false, false}}) {
        SCOPED_TRACE(c.place);
        // Each case writes all three options, so nothing is left over from the case before.
        option("FRONT_SHOW_GOODS_PIC", c.place);
        option("FRONT_HIDE_TEXT", c.hideText ? 1 : 0);
        option("FRONT_HIDE_INFO", c.hideInfo ? 1 : 0);
        openDishes();
        TGoodsBtn* soup = goods(QStringLiteral("Soup"));
        TGoodsBtn* bread = goods(QStringLiteral("Bread"));
        // The buttons are dereferenced below, so a missing one has to end the test here.
        ASSERT_NE(soup, nullptr);
        ASSERT_NE(bread, nullptr);
        EXPECT_EQ(soup->GlyphPlace, c.place);
        EXPECT_FALSE(soup->Glyph.isNull());
        EXPECT_EQ(soup->text(), QString::fromLatin1(c.soupCaption));
        EXPECT_TRUE(bread->Glyph.isNull());
        EXPECT_EQ(bread->text(), QStringLiteral("Bread\n5.00")) << "without a picture nothing is hidden";
        const QPointF red = redCentre(soup);
        ASSERT_GE(red.x(), 0) << "the picture is drawn";
        // The gap between 0.48 and 0.52 makes a centred picture fail on either side.
        if (c.redTop) {
            EXPECT_LT(red.y(), 0.48);
        }
        if (c.redBottom) {
            EXPECT_GT(red.y(), 0.52);
        }
        if (c.redLeft) {
            EXPECT_LT(red.x(), 0.48);
        }
        if (c.redRight) {
            EXPECT_GT(red.x(), 0.52);
        }
        if (c.place == 3) {
            EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/goods_menu_pictures.png")));
        }
        screen.reset();
    }

    // FRONT_HIDE_INFO is still 0 from the last case; FRONT_HIDE_TEXT is on to show that it does
    // nothing while pictures are off.
    option("FRONT_SHOW_GOODS_PIC", 0);
    option("FRONT_HIDE_TEXT", 1);
    openDishes();
    EXPECT_TRUE(goods(QStringLiteral("Soup"))->Glyph.isNull()) << "pictures are off";
    EXPECT_EQ(goods(QStringLiteral("Soup"))->text(), QStringLiteral("Soup\n40.00"));
    EXPECT_LT(redCentre(goods(QStringLiteral("Soup"))).x(), 0);
    screen.reset();

    // With every text hidden the picture fills the button.
    option("FRONT_SHOW_GOODS_PIC", 1);
    // FRONT_HIDE_TEXT is still 1 from above, so now both the name and the price are hidden.
    option("FRONT_HIDE_INFO", 1);
    openDishes();
    EXPECT_TRUE(goods(QStringLiteral("Soup"))->text().isEmpty());
    const QPointF red = redCentre(goods(QStringLiteral("Soup")));
    EXPECT_NEAR(red.x(), 0.5, 0.03);
    EXPECT_NEAR(red.y(), 0.5, 0.03);
}

TEST_F(GoodsMenuFaces, ButtonsTakeTheWorkstationsFontsAndThePseudoGroupsTheirGlyphs)
{
    option("FRONT_BTN_GOODS_FONT_NAME", QStringLiteral("DejaVu Serif"));
    option("FRONT_BTN_GOODS_FONT_SIZE", 15);
    // The style is a sum of bits, here 6; bold (1) is left out, so a bold goods button below can
    // only owe it to the top list.
    option("FRONT_BTN_GOODS_FONT_STYLE", 2 | 4); // italic, underline
    option("FRONT_BTN_GRP_FONT_SIZE", 13);
    option("FRONT_BTN_GRP_FONT_STYLE", 1); // bold
    openDishes();
    const QFont bread = goods(QStringLiteral("Bread"))->font();
    EXPECT_EQ(bread.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(bread.pointSize(), 15);
    EXPECT_TRUE(bread.italic());
    EXPECT_TRUE(bread.underline());
    EXPECT_FALSE(bread.bold()) << "plain goods off the top and stop lists";
    EXPECT_TRUE(goods(QStringLiteral("Soup"))->font().bold()) << "the top list's mark stays over the font";

    // Category buttons are looked up after the return to the home page, where the root's groups
    // are shown.
    screen->bbtHome->click();
    TCategBtn* dishes = category(kDishes);
    // The top list has no row in DIC_PRICE_LIST_GRP; its button carries the tag -1.
    TCategBtn* top = category(-1);
    ASSERT_NE(dishes, nullptr);
    ASSERT_NE(top, nullptr) << "Soup puts the top list on the menu";
    EXPECT_EQ(dishes->font().family(), QStringLiteral("Tahoma")) << "no name set: the default";
    EXPECT_EQ(dishes->font().pointSize(), 13);
    EXPECT_TRUE(dishes->font().bold());
    EXPECT_TRUE(dishes->icon().isNull());
    EXPECT_FALSE(top->icon().isNull()) << "the top list has its glyph";
    EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/goods_menu_fonts.png")));
}

} // namespace
