/*
 * Runs the universal selection list over goods inserted for the test and checks filtering, jumping
 * to a match, the find box, paging, stored column settings and row colours. The statements on
 * goods are limited to an ID range, so other goods in the database cannot disturb the expected
 * rows. Some tests call the window's methods directly, others go through key presses and button
 * clicks on a shown window. Session rights and the source of user options are shared beyond one
 * window, so the tests that change them put them back. At the end a test closes its statement
 * first and then rolls back the window's own transaction.
 */
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/fast_find_window.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Reads NAME by row index from the query's present result and leaves the current row alone, so a
// filter's effect can be compared as one list.
QStringList names(TfFRONT_UNIVERSAL_SELECT& w)
{
    QStringList out;
    dataset::Query* q = w.query();
    for (int r = 0; r < q->recordCount(); ++r)
        out << q->cellValue(r, q->fieldIndex(QStringLiteral("NAME"))).toString();
    return out;
}

}  // namespace

TEST_F(FrontFixture, TheListFilterMatchesAnyCaseAndTakesAnApostropheLiterally)
{
    // Chocolate holds "cola" in its middle, and the last two names differ only by the apostrophe.
    const char* goods[] = {"Coca-Cola", "COLA zero", "Pepsi", "Chocolate", "Tea O'Neil", "Tea ONeil"};
    int n = 9100;
    for (const char* g : goods)
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(n++), QString::fromLatin1(g)});
    TfFRONT_UNIVERSAL_SELECT w;
    // The range travels as named parameters, which have to stay bound when a filter changes the
    // statement's result.
    w.OpenStatement(QStringLiteral("select ID, NAME from DIC_GOODS where ID between :FIRST and :LAST"), {id(9100), id(9199)}, nullptr);
    w.FastFindField = QStringLiteral("NAME");
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_TRUE(w.Filtered);
    EXPECT_EQ(names(w), (QStringList{QStringLiteral("Coca-Cola"), QStringLiteral("COLA zero"), QStringLiteral("Chocolate")}));
    // In SQL an apostrophe ends a string literal. The search still has to find O'Neil and leave
    // out ONeil.
    w.ExecFastFilter(QStringLiteral("o'n"), true);
    EXPECT_EQ(names(w), QStringList{QStringLiteral("Tea O'Neil")});
    // With this switch off the text must stand at the beginning of the name, so Coca-Cola and
    // Chocolate drop out and only COLA zero stays.
    w.FSearchAnyEntry = false;
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_EQ(names(w), QStringList{QStringLiteral("COLA zero")});
    // An empty text, or a field that is no plain column name, leaves the whole list.
    w.ExecFastFilter(QString(), true);
    EXPECT_FALSE(w.Filtered);
    EXPECT_EQ(names(w).size(), 6);
    // SQL cannot take a column name as a parameter, so a name with other characters in it must not
    // reach the statement. The filter is then left out and the six rows stay.
    w.FastFindField = QStringLiteral("NAME) or (1=1");
    w.ExecFastFilter(QStringLiteral("cola"), true);
    EXPECT_EQ(names(w).size(), 6);
    // Jump mode moves to the next matching row and wraps round.
    w.FastFindField = QStringLiteral("NAME");
    // In this mode the rows remain and only the current one moves. The two Tea rows are the fifth
    // and sixth: the first call stops at the fifth, the next at the sixth, and the third finds
    // nothing below and returns to the fifth.
    w.FFastFindType = 1;
    w.FSearchAnyEntry = true;
    w.ExecFastFilter(QStringLiteral("tea"), true);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea O'Neil"));
    // False continues from the row found last; true, as above, begins a new search.
    w.ExecFastFilter(QStringLiteral("tea"), false);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea ONeil"));
    w.ExecFastFilter(QStringLiteral("tea"), false);
    EXPECT_EQ(w.query()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Tea O'Neil"));
    // The query was opened without a transaction of the caller, so it is closed before the
    // window's own transaction ends.
    w.CloseStatement();
    w.OwnTransaction().rollback();
}

// Typing into the list opens the find box over the focused column with the typed
// character; Enter filters by the text, F5 reads the whole list again. The user's options
// choose how the list searches.
TEST_F(FrontFixture, TypingIntoTheListOpensTheFindBoxOverTheFocusedColumn)
{
    const char* goods[] = {"Coca-Cola", "COLA zero", "Pepsi", "Chocolate"};
    int n = 9100;
    for (const char* g : goods)
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(n++), QString::fromLatin1(g)});
    TfFRONT_UNIVERSAL_SELECT w;
    w.OpenStatement(QStringLiteral("select ID, NAME from DIC_GOODS where ID between :FIRST and :LAST"), {id(9100), id(9199)},
                    nullptr);
    // Key presses and focus need a window that is shown and laid out, hence the pass through the
    // event loop.
    w.show();
    QApplication::processEvents();
    // The column is looked up by its field, since its position in the grid is not fixed here. A
    // result of -1 stops the test at the check below.
    const int nameColumn = [&] {
        for (int c = 0; c < w.dbgSelect->model()->columnCount(); ++c)
            if (w.dbgSelect->fieldNameOfColumn(c) == QLatin1String("NAME"))
                return c;
        return -1;
    }();
    ASSERT_GE(nameColumn, 0);
    // The focused column decides which field is searched, so it has to be set before the first
    // key.
    w.dbgSelect->setCurrentIndex(w.dbgSelect->model()->index(0, nameColumn));
    w.dbgSelect->setFocus();
    QTest::keyClick(w.dbgSelect, Qt::Key_C);
    auto* box = w.findChild<TfFastFindWindow*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(w.FastFindField, QStringLiteral("NAME"));
    EXPECT_EQ(box->edText->text(), QStringLiteral("c"));
    EXPECT_TRUE(box->lCaption->text().startsWith(w.FFilterCaptionText + QStringLiteral(":   ")));
    EXPECT_TRUE(box->lCaption->text().endsWith(w.dbgSelect->selectedFieldCaption()));
    // The box already holds "c" and the typing must add to it, giving "cola". Were the first
    // character selected, "ola" would replace it.
    QTest::keyClicks(box->edText, QStringLiteral("ola"));
    QTest::keyClick(box->edText, Qt::Key_Return);
    EXPECT_TRUE(w.Filtered);
    EXPECT_EQ(names(w), (QStringList{QStringLiteral("Coca-Cola"), QStringLiteral("COLA zero"), QStringLiteral("Chocolate")}));
    box->close();
    // A space is no search.
    QTest::keyClick(w.dbgSelect, Qt::Key_Space);
    // The filter set by Enter is still in force here. The space leaves it alone, and F5 is what
    // drops it and brings back the four rows.
    QTest::keyClick(w.dbgSelect, Qt::Key_F5);
    EXPECT_FALSE(w.Filtered);
    EXPECT_EQ(names(w).size(), 4);

    MainGridFrameSources().userOptions = [] {
        return std::optional<QVariantMap>(
            QVariantMap{{QStringLiteral("SEARCH_ANY_ENTRY"), 0}, {QStringLiteral("FAST_FIND_TYPE"), 1}});
    };
    // The options are read when the window is shown, so it has to be hidden and shown again to
    // pick up the new source.
    w.hide();
    w.show();
    EXPECT_FALSE(w.FSearchAnyEntry);
    EXPECT_EQ(w.FFastFindType, 1);
    // Null options count as 0: matching at the beginning of the name, and filtering instead of
    // jumping.
    MainGridFrameSources().userOptions = [] {
        return std::optional<QVariantMap>(
            QVariantMap{{QStringLiteral("SEARCH_ANY_ENTRY"), QVariant()}, {QStringLiteral("FAST_FIND_TYPE"), QVariant()}});
    };
    w.hide();
    w.show();
    EXPECT_FALSE(w.FSearchAnyEntry);
    EXPECT_EQ(w.FFastFindType, 0);
    // The source is shared by other windows, so it is emptied again for the tests that follow.
    MainGridFrameSources().userOptions = {};
    w.hide();
    w.CloseStatement();
    w.OwnTransaction().rollback();
}

// The page buttons move the focused row by as many rows as the grid shows, never past
// the first or the last row; on a narrow screen the bottom buttons are 90 wide.
TEST_F(FrontFixture, ThePageButtonsMoveTheFocusedRowByAPage)
{
    // Forty rows with IDs 9200 to 9239 give row indexes 0 to 39.
    for (int i = 0; i < 40; ++i)
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(9200 + i), QStringLiteral("goods %1").arg(i)});
    TfFRONT_UNIVERSAL_SELECT w;
    w.OpenStatement(QStringLiteral("select ID, NAME from DIC_GOODS where ID between :FIRST and :LAST"), {id(9200), id(9299)}, nullptr);
    w.resize(700, 400);
    w.show();
    QApplication::processEvents();
    // The division drops a row that is only partly visible. The viewport has its real height only
    // after the window was shown and its events were handled.
    const int page = w.dbgSelect->viewport()->height() / w.dbgSelect->verticalHeader()->defaultSectionSize();
    // The page must differ from a single step, and it must stay below 20 so that two pages, at
    // most 38 rows, do not yet meet the end at row 39.
    ASSERT_GT(page, 1);
    ASSERT_LT(page, 20);
    w.dbgSelect->setCurrentIndex(w.dbgSelect->model()->index(0, 1));
    w.btHdFwdPg->click();
    EXPECT_EQ(w.dbgSelect->currentIndex().row(), page);
    // Paging changes the row only; the focused column stays.
    EXPECT_EQ(w.dbgSelect->currentIndex().column(), 1);
    w.btHdFwdPg->click();
    EXPECT_EQ(w.dbgSelect->currentIndex().row(), 2 * page);
    // Further clicks must stop at index 39, the last of the forty rows, and not run past it.
    for (int i = 0; i < 10; ++i)
        w.btHdFwdPg->click();
    EXPECT_EQ(w.dbgSelect->currentIndex().row(), 39);
    w.btHdBwPg->click();
    EXPECT_EQ(w.dbgSelect->currentIndex().row(), 39 - page);
    for (int i = 0; i < 10; ++i)
        w.btHdBwPg->click();
    EXPECT_EQ(w.dbgSelect->currentIndex().row(), 0);
    EXPECT_EQ(w.ChosenKey(QStringLiteral("ID")).toLongLong(), 9200);
    // The expected widths and gaps depend on the screen the test runs on, so both layouts are
    // allowed for: 90 wide with gaps of 10 below 850 pixels, otherwise 130 with gaps of 6.
    const bool narrow = w.screen()->geometry().width() < 850;
    EXPECT_EQ(w.btHdBwPg->width(), narrow ? 90 : 130);
    // QRect::right() is the last pixel inside the button, so 1 is added to get the first free one.
    EXPECT_EQ(w.btHdFwdPg->x() - (w.btHdBwPg->geometry().right() + 1), narrow ? 10 : 6);
    EXPECT_EQ(w.btKeyboard->x() - (w.btHdFwdPg->geometry().right() + 1), narrow ? 10 : 6);
    // Nothing overlaps the right-hand buttons.
    EXPECT_LT(w.btKeyboard->geometry().right(), w.btOK->x());
    w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/universal_select.png"));
    w.hide();
    w.CloseStatement();
    w.OwnTransaction().rollback();
}

// The list's column settings: a change by an administrator is stored for the workstation
// under the list's own name; every user's change stores the titles; nothing is stored
// when the dialog changed nothing.
TEST_F(FrontFixture, ColumnPreferencesStoreTheLayoutForAnAdministratorAndTheTitlesForEveryone)
{
    exec("insert into DIC_GOODS (ID, NAME) values (:ID, 'Tea')", {id(9300)});
    TfFRONT_UNIVERSAL_SELECT w;
    // The layout and the titles are both stored under this name, and the counts below look for it.
    w.GridName = QStringLiteral("PREFS_LIST");
    w.OpenStatement(QStringLiteral("select ID, NAME from DIC_GOODS where ID between :FIRST and :LAST"), {id(9300), id(9399)}, nullptr);
    ASSERT_NE(w.pm, nullptr);
    ASSERT_TRUE(w.pm->actions().contains(w.miColumnPreferences));
    // Counts the layouts stored for this workstation, so 0 means that nothing was written.
    const auto layouts = [this] {
        return value("select count(*) from INT_FRONT_GRIDS where WS_ID = :WS and GRID_NAME = 'PREFS_LIST'", {id(kWs)})
            .toInt();
    };
    // Counts only NAME titles with the new text, so a stored but unchanged title would not be
    // taken for a success.
    const auto titles = [this] {
        return value("select count(*) from LNG_COLUMNS where GRID_NAME = 'PREFS_LIST' and COL_NAME = 'NAME' "
                     "and COL_TITLE = 'Drink'")
            .toInt();
    };
    bool changed = false;
    // Stands in for the settings dialog: it renames the column when told to and reports whether
    // something changed. The flag is captured by reference, so the loop can switch it between
    // cases.
    w.columnSettings = [&changed](TUDBGrid* grid) {
        if (changed)
            grid->setColumnTitle(QStringLiteral("NAME"), QStringLiteral("Drink"));
        return changed;
    };
    struct Case {
        bool admin;
        bool changed;
        int layouts;
        int titles;
    };
    // The cases build on each other, because stored rows remain. The first stores nothing, the
    // second, without administrator rights, stores one title and no layout, and the third adds the
    // layout while the title count stays at 1, so the title is not stored twice.
    for (const Case c : {Case{true, false, 0, 0}, Case{false, true, 0, 1}, Case{true, true, 1, 1}}) {
        CurrentSession().setIsAdmin(c.admin);
        changed = c.changed;
        w.miColumnPreferences->trigger();
        EXPECT_EQ(layouts(), c.layouts) << c.admin << c.changed;
        EXPECT_EQ(titles(), c.titles) << c.admin << c.changed;
    }
    // The session outlives the window, so the administrator right is taken back.
    CurrentSession().setIsAdmin(false);
    w.CloseStatement();
    w.OwnTransaction().rollback();
}

// Busy tables and goods below their required stock are drawn in red, others as usual.
TEST_F(FrontFixture, BusyTablesAndGoodsBelowTheirMinimumAreRed)
{
    TfFRONT_UNIVERSAL_SELECT w;
    // RDB$DATABASE is Firebird's system table with a single row, so every select in the union adds
    // one made-up row and no real goods or tables are needed.
    w.OpenStatement(QStringLiteral(
                        "select 1 as ID, 1 as IS_BUSY_TABLE_HID, 0 as GOOD_MIN_REQUIRE_ID, cast(null as integer) as ACC_GOODS_CNT, "
                        "cast(null as integer) as ACC_FISCAL_GOODS_CNT from RDB$DATABASE union all "
                        "select 2, 0, 5, 4, 9 from RDB$DATABASE union all "
                        "select 3, 0, 5, null, 4 from RDB$DATABASE union all "
                        "select 4, 0, 5, 5, 1 from RDB$DATABASE union all "
                        "select 5, 0, 0, 1, 1 from RDB$DATABASE union all "
                        "select 6, 0, 5, null, null from RDB$DATABASE"),
                    {}, nullptr);
    // Row 1 is busy. Row 2 has 4 where 5 are required, and its fiscal 9 does not help. Row 3 has
    // no count, so the fiscal 4 is compared. Row 4 has exactly 5, which is enough. Row 5 requires
    // nothing, and row 6 has no quantity to compare.
    const bool red[] = {true, true, true, false, false, false};
    ASSERT_TRUE(w.dbgSelect->OnDrawColumnCell);
    for (int row = 0; row < 6; ++row) {
        // A fresh option with black text for every row keeps the red of one row from showing up in
        // the next.
        QStyleOptionViewItem opt;
        opt.palette.setColor(QPalette::Text, Qt::black);
        w.dbgSelect->OnDrawColumnCell(opt, w.dbgSelect->model()->index(row, 0));
        EXPECT_EQ(opt.palette.color(QPalette::Text) == QColor(Qt::red), red[row]) << "row " << row + 1;
    }
    w.CloseStatement();
    w.OwnTransaction().rollback();
}
