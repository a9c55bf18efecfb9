// The column settings of the order screen's lines: an administrator hides a column and
// renames another from the grid's pop-up menu; the lines show it at once, the titles and the
// workstation's layout are stored; the tick that deletes a line always stays.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/dlg_col_sett.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Shared by the seated waiter, the cheque row and the session, which must agree for the screen to
// show this cheque.
constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kCheque = 811;

// Gives the order screen one cheque with a single line, one lemonade at 40, in language 2. The
// screen is made by openScreen and not in SetUp, so that a test can change the session's rights
// beforehand.
class LinesLayout : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        MainGridFrameSources().UserLngID = 2;
        MainGridFrameSources().FrontLngID = 2;
        // The provider reads from the fixture's own dlg through this, so TearDown has to remove it
        // before the fixture is gone.
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        seatWaiter(kWaiter, kFolder, kSubdivision, "hall", kShift);
        // Parents come first: the price list row names group 10 and goods 1102, and the cheque's
        // line names the cheque and the price list row.
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
        exec("insert into DIC_GOODS (ID, NAME, ARTICLE) values (1102, 'Lemonade', 'LEM')");
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (2102, 10, 1102)");
        option("PRICE_LIST_ID", QStringLiteral("10"));
        option("FRONT_LNG_ID", 2);
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, '811', "
             ":E, :S, :SH)",
             {id(kCheque), id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, "
             "PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE) values (903, :H, 1102, 1, 40, 40, 40, 40, 0, 10, 2102, 2102)",
             {id(kCheque)});
    }
    void TearDown() override
    {
        // The screen goes first, while the dialogs, the message provider and the database it works
        // with are still there.
        screen.reset();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        // Session, languages and providers are shared by the whole process, so they are put back
        // here or the next test would inherit them.
        CurrentSession().setIsAdmin(false);
        MainGridFrameSources().FrontLngID = 0;
        MainGridFrameSources().UserLngID = 0;
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void openScreen()
    {
        // The grid's menu depends on the session's admin flag, so a test must set that flag before
        // calling this.
        screen = std::make_unique<TfFRONT>();
        screen->show();
        QApplication::processEvents();
        // The cheque is painted after the screen's first events have run; the second round of
        // events lets the lines settle before a test reads the grid.
        screen->PaintChecks(kCheque);
        QApplication::processEvents();
    }
    // Hands out a pointer to one static copy, or nullptr when no column has the field. The next
    // successful call overwrites that copy, so read a result before asking for another column.
    const GridColumn* column(const char* field)
    {
        static GridColumn found;
        for (const GridColumn& c : screen->dbgCheck->columns())
            if (c.fieldName == QLatin1String(field)) {
                found = c;
                return &found;
            }
        return nullptr;
    }
};

TEST_F(LinesLayout, AnAdministratorsColumnSettingsShowAtOnceAndAreStoredForTheWorkstation)
{
    openScreen();
    ASSERT_EQ(screen->dbgCheck->popupMenu(), screen->pmLines);
    ASSERT_TRUE(screen->pmLines->actions().contains(screen->acColPref));
    ModalScript script;
    // The settings list the grid's columns in its order.
    const QList<GridColumn> shown = screen->dbgCheck->columns();
    // The step is set up before the trigger, because the modal settings window blocks there until
    // OK is clicked. The column list is copied into the step, and row i of the settings is matched
    // with column i of that copy.
    script.then([shown](QWidget* w) {
        auto* settings = static_cast<TdlgColSett*>(w);
        ASSERT_EQ(settings->count(), shown.size());
        for (int i = 0; i < settings->count(); ++i) {
            // The article goes, and the tick is unticked too.
            if (shown[i].fieldName == QLatin1String("GOODS_ARTICLE") || shown[i].fieldName == QLatin1String("ID"))
                settings->clbCols->item(i)->setCheckState(Qt::Unchecked);
            if (shown[i].fieldName == QLatin1String("GOODS_NAME"))
                settings->clbCols->item(i)->setText(QStringLiteral("Drink"));
        }
        settings->OKBtn->click();
    });
    screen->acColPref->trigger();
    ASSERT_TRUE(script.done());
    // Reads the live grid: the article is hidden and the goods renamed but visible, while ID is
    // visible although the step unticked it.
    auto check = [this](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(column("GOODS_ARTICLE"));
        EXPECT_FALSE(column("GOODS_ARTICLE")->visible);
        EXPECT_EQ(column("GOODS_NAME")->title, QStringLiteral("Drink"));
        EXPECT_TRUE(column("GOODS_NAME")->visible);
        EXPECT_TRUE(column("ID")->visible) << "the tick that deletes a line stays";
    };
    check("after the settings");
    // Layout and title are stored apart: the layout under this workstation's id, the title by grid
    // and column name.
    EXPECT_EQ(
        value("select count(*) from INT_FRONT_GRIDS where WS_ID = :WS and GRID_NAME = 'dbgCheck'", {id(kWs)}).toInt(),
        1);
    EXPECT_EQ(value("select count(*) from LNG_COLUMNS where GRID_NAME = 'dbgCheck' and COL_NAME = 'GOODS_NAME' and "
                    "COL_TITLE = 'Drink'")
                  .toInt(),
              1);
}

TEST_F(LinesLayout, AWaitersLinesHaveNoColumnSettings)
{
    // Set before the screen is made; with the flag off the grid gets no pop-up menu at all, not
    // one with a disabled command.
    CurrentSession().setIsAdmin(false);
    openScreen();
    EXPECT_EQ(screen->dbgCheck->popupMenu(), nullptr);
}

} // namespace
