/*
 * Tests the database grid from its text helpers up to painted pixels: sort clauses, number and
 * date formats, cell looks, searching, fetching and column settings. The GridTest tests run
 * against a temporary database, where the fixture opens a connection, a read transaction and a
 * query, and the grid then shows that query. Grid and query share one current row, so a key or
 * click on the grid is checked through the query's recNo or value. Column indexes come from the
 * query's fields, which must therefore be open first. The pixel tests paint the same content by
 * two routes and compare the images.
 */
#include "tarvik/controls/UDBGrid.h"

#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/dlg_col_sett.h"
#include "tarvik/controls/grid_sort.h"
#include "test/support/temp_database.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::onNextModal;

// Each case gives a select, the wanted marks and the resulting text. With marks, the blanks before
// the old clause give way to one line break; without marks only the clause goes, so "T order by
// NAME" leaves "T " with its blank. The line break matters after a "--" comment, which would
// otherwise swallow the new clause.
TEST(GridSort, OrderByIsWrittenIntoTheSelectText)
{
    const QList<SortMark> name{{QStringLiteral("NAME"), false}};
    const QList<SortMark> two{{QStringLiteral("NAME"), false}, {QStringLiteral("PRICE"), true}};
    struct Case {
        const char* text;
        QList<SortMark> marks;
        const char* expected;
    };
    const Case cases[] = {
        {"select * from T", name, "select * from T\norder by NAME"},
        {"select * from T\norder by ID", two, "select * from T\norder by NAME, PRICE desc"},
        // The demo's shape: the whole select on one line ending in its order.
        {"select R_ID as ID, NAME from P(:ID, :F) order by NAME", two,
         "select R_ID as ID, NAME from P(:ID, :F)\norder by NAME, PRICE desc"},
        {"select * from T order by NAME", {}, "select * from T "},
        // The clause broken over lines, and what follows it, stay whole.
        {"select * from T\nORDER\n  BY ID,\n NAME\nrows 10", name, "select * from T\norder by NAME\nrows 10"},
        {"select * from T\nOrder By ID rows 10", {}, "select * from T\n rows 10"},
        // An order inside a subquery, a string or a comment is not the select's own.
        {"select * from T where ID in (select first 1 ID from U order by ID)", name,
         "select * from T where ID in (select first 1 ID from U order by ID)\norder by NAME"},
        {"select 'order by X' as S from T -- order by Y\n", name, "select 'order by X' as S from T -- order by Y\norder by NAME"},
        {"select * from T /* order by Z */ order by ID desc", name, "select * from T /* order by Z */\norder by NAME"},
        {"select BORDER_BY from T", name, "select BORDER_BY from T\norder by NAME"},
        {"select * from T", {}, "select * from T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeSortMarkingText(QString::fromLatin1(c.text), c.marks), QString::fromLatin1(c.expected))
            << c.text;
}

TEST(GridFormats, NumberFormatsGroupAndDropOptionalZeros)
{
    // A 0 in the format is a digit that is always written and a # one that is written only when
    // needed, with the blanks of the format kept between thousands. So 1234567.5 gains a closing
    // zero, and -0.5 keeps its single leading 0 without stray blanks.
    EXPECT_EQ(FormatNumber(1234567.5, QStringLiteral("# ### ##0.00")), QStringLiteral("1 234 567.50"));
    EXPECT_EQ(FormatNumber(-0.5, QStringLiteral("# ### ##0.00")), QStringLiteral("-0.50"));
    EXPECT_EQ(FormatNumber(1.5, QStringLiteral("0.###")), QStringLiteral("1.5"));
    // When no optional decimal is left the decimal point goes as well: 2 is written "2", not "2.".
    EXPECT_EQ(FormatNumber(2, QStringLiteral("0.###")), QStringLiteral("2"));
    EXPECT_EQ(FormatNumber(2, QStringLiteral("0.000")), QStringLiteral("2.000"));
    // The lowest byte of the colour number is red, the reverse of the usual RGB order. The colour
    // values in the selects below follow this: 255 is red and 65280 (0x00ff00) is green.
    EXPECT_EQ(ColorFromTColor(0x0000ff), QColor(255, 0, 0));
}

// The members are declared in the order they depend on one another and are destroyed in reverse:
// the grid goes before the query it shows, then the transaction, the connection and the database.
// Keep that order when adding members.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
        m_tr = std::make_unique<fbsql::Transaction>(*m_conn, fbsql::TransactionSet::Read);
        m_q = std::make_unique<dataset::Query>(*m_conn);
        m_q->setTransaction(m_tr.get());
    }
    // All rows are fetched before the grid is attached, so tests can address any row by its index
    // at once. The grid is sized and shown because clicks and visualRect need a laid-out view.
    void open(const QString& sql)
    {
        m_q->setSql(sql);
        m_q->open();
        m_q->fetchAll();
        m_grid.setDataSet(m_q.get());
        m_grid.resize(500, 300);
        m_grid.show();
    }
    // Needs an open query with the wanted field; the field's index serves as the grid's column
    // number.
    int col(const char* name) const { return m_q->fieldIndex(QString::fromLatin1(name)); }

    tarvik::test::TempDatabase m_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_q;
    TUDBGrid m_grid;
};

// The three rows give the state and check fields 1, 0 and null in turn. 'Alpha' and 'alps' share
// their first three letters when case is ignored, which the search test relies on.
const char* kRows =
    "select 1 as ID, 'Alpha' as NAME, 1 as DOC_STATE, 1 as IS_OK, 255 as BG_COLOR, 1 as IS_COLOR from RDB$DATABASE "
    "union all select 2, 'Beta', 0, 0, 65280, 0 from RDB$DATABASE "
    "union all select 3, 'alps', null, null, 0, 0 from RDB$DATABASE";

TEST(GridFormats, DatesAndTimesAreWrittenInTheProgramsFormWhateverTheLocale)
{
    TUDBGrid grid;
    auto* delegate = qobject_cast<GridCellDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // An English locale is passed on purpose: the delegate has to ignore it and still write day,
    // month and year with dots.
    const QLocale english(QLocale::English);
    // A date-time at midnight is written as a date alone, while 09:07:03 keeps its leading zeros.
    // A string passes through unchanged, even one that looks like a date.
    const struct {
        QVariant value;
        QString text;
    } cases[] = {
        {QDate(2026, 1, 5), QStringLiteral("05.01.2026")},
        {QDateTime(QDate(2026, 1, 5), QTime(9, 7, 3)), QStringLiteral("05.01.2026 09:07:03")},
        {QDateTime(QDate(2026, 1, 5), QTime(0, 0)), QStringLiteral("05.01.2026")},
        {QTime(23, 59, 1), QStringLiteral("23:59:01")},
        {QStringLiteral("Dec 5"), QStringLiteral("Dec 5")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delegate->displayText(c.value, english), c.text) << c.value.toString().toStdString();
}

// The grid's own text path must draw every cell exactly as the style's item painter, and
// leave to the style what it cannot draw alike.
TEST(GridCellText, DrawsTheSamePixelsAsTheStyle)
{
    TUDBGrid grid;
    grid.resize(400, 200);
    grid.show();
    // The options are filled in by hand, so no model is needed. Focus is cleared because initFrom
    // may copy it from the viewport, and a focused cell belongs to the style's painter.
    const QStyleOptionViewItem base = [&] {
        QStyleOptionViewItem o;
        o.initFrom(grid.viewport());
        o.widget = &grid;
        o.font = grid.font();
        o.fontMetrics = QFontMetrics(o.font);
        o.features = QStyleOptionViewItem::HasDisplay;
        o.state |= QStyle::State_Enabled | QStyle::State_Active;
        o.state &= ~QStyle::State_HasFocus;
        o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        o.textElideMode = Qt::ElideRight;
        o.rect = QRect(0, 0, 140, 20);
        return o;
    }();
    const QString cyrillic = QStringLiteral("\u041a\u0430\u0432\u0430 \u0437 \u043c\u043e\u043b\u043e\u043a\u043e\u043c");
    // Each case changes its own copy of the base options, so no setting leaks into the next one.
    // The last member is the answer expected from draw: true when the grid painted the text
    // itself, false when it left the cell to the style.
    struct Case {
        const char* what;
        std::function<void(QStyleOptionViewItem&)> set;
        bool own;  // drawn by the grid's path
    };
    const Case cases[] = {
        {"plain", [](QStyleOptionViewItem& o) { o.text = QStringLiteral("goods 17"); }, true},
        {"empty", [](QStyleOptionViewItem& o) { o.text.clear(); }, true},
        {"cyrillic", [&](QStyleOptionViewItem& o) { o.text = cyrillic; }, true},
        {"number on the right",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("1 234 567.00");
             o.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
         },
         true},
        {"centred, odd height",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("31.01.2024 09:05:07");
             o.displayAlignment = Qt::AlignCenter;
             // An odd width and height leave half pixels when the text is centred, so a different
             // rounding in the two routes would show up as a shifted image.
             o.rect = QRect(0, 0, 151, 27);
         },
         true},
        {"top aligned",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("Top");
             o.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
         },
         true},
        {"selected and bold",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("Marked row");
             o.state |= QStyle::State_Selected;
             o.font.setBold(true);
         },
         true},
        {"current row colours",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("current");
             o.backgroundBrush = QColor(44, 149, 254);
             o.palette.setColor(QPalette::Text, Qt::white);
         },
         true},
        {"inactive selection",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("elsewhere");
             o.state |= QStyle::State_Selected;
             o.state &= ~QStyle::State_Active;
         },
         true},
        {"disabled",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("off");
             o.state &= ~QStyle::State_Enabled;
         },
         true},
        {"right to left",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("rtl 42");
             o.direction = Qt::RightToLeft;
         },
         true},
        {"elided", [](QStyleOptionViewItem& o) { o.text = QStringLiteral("a name far too long for its narrow column"); },
         false},
        {"two lines", [](QStyleOptionViewItem& o) { o.text = QStringLiteral("one") + QChar::LineSeparator + "two"; },
         false},
        {"focused",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("focus");
             o.state |= QStyle::State_HasFocus;
         },
         false},
        {"check indicator",
         [](QStyleOptionViewItem& o) {
             o.text = QStringLiteral("box");
             o.features |= QStyleOptionViewItem::HasCheckIndicator;
             o.checkState = Qt::Checked;
         },
         false},
    };
    // Paints one cell on a fresh white image by the chosen route. The switch is static and shared
    // by all grids, so it is set back to true before returning; left off, it would send later
    // painting through the style.
    auto render = [](GridCellText& text, const QStyleOptionViewItem& o, bool own, bool* drawnOwn) {
        GridCellText::setEnabled(own);
        QImage image(o.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        *drawnOwn = text.draw(&painter, o);
        // The painter is ended before the image is handed back, since an image must not be passed
        // on while it is still being painted.
        painter.end();
        GridCellText::setEnabled(true);
        return image;
    };
    // One object serves all cases, so a layout kept for one text, font or direction must not be
    // reused for another.
    GridCellText text;
    for (const Case& c : cases) {
        QStyleOptionViewItem o = base;
        c.set(o);
        bool own = false, styled = false;
        // Twice: the second draw takes the kept layout.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage fast = render(text, o, true, &own);
            const QImage style = render(text, o, false, &styled);
            // Equal pixels alone would not show which route ran, as a cell passed on to the style
            // matches trivially. The returned flag is therefore checked as well, and it must be
            // false whenever the own route is switched off.
            EXPECT_EQ(own, c.own) << c.what;
            EXPECT_FALSE(styled) << c.what;
            EXPECT_TRUE(fast == style) << c.what << " pass " << pass;
        }
    }
}

TEST_F(GridTest, DrawingRulesFollowTheFieldNames)
{
    open(QString::fromLatin1(kRows));
    // DOC_STATE decides the weight of the other cells in its row: 1 makes NAME bold, while 0 and
    // null leave it plain.
    EXPECT_TRUE(m_grid.cellLook(0, col("NAME")).bold);
    EXPECT_FALSE(m_grid.cellLook(1, col("NAME")).bold);
    EXPECT_FALSE(m_grid.cellLook(2, col("NAME")).bold);
    const CellLook box = m_grid.cellLook(0, col("IS_OK"));
    EXPECT_EQ(box.kind, CellLook::CheckBox);
    EXPECT_TRUE(box.checked);
    EXPECT_FALSE(m_grid.cellLook(1, col("IS_OK")).checked);
    const CellLook swatch = m_grid.cellLook(0, col("BG_COLOR"));
    EXPECT_EQ(swatch.kind, CellLook::Swatch);
    EXPECT_EQ(swatch.swatch, QColor(255, 0, 0));
    // A name with both IS_ and COLOR is a check box, never a swatch.
    EXPECT_EQ(m_grid.cellLook(0, col("IS_COLOR")).kind, CellLook::CheckBox);
    // BG_COLOR colours only its own cell. A colour for the whole row comes from COLOR_ID, which
    // these rows lack, so rowColor stays empty.
    EXPECT_FALSE(m_grid.cellLook(0, col("NAME")).rowColor.has_value());
    // The painted grid does not fail on any of them.
    EXPECT_FALSE(m_grid.grab().isNull());
}

TEST_F(GridTest, ARowColourOverridesCheckBoxesAndSwatches)
{
    open(QStringLiteral("select 1 as ID, 1 as IS_OK, 255 as BG_COLOR, 65280 as COLOR_ID from RDB$DATABASE"));
    // With COLOR_ID set to 65280 every checked cell turns into plain text on green, although IS_OK
    // and BG_COLOR would otherwise give a check box and a swatch.
    for (const char* f : {"ID", "IS_OK", "BG_COLOR"}) {
        const CellLook look = m_grid.cellLook(0, col(f));
        EXPECT_EQ(look.kind, CellLook::Text) << f;
        ASSERT_TRUE(look.rowColor.has_value()) << f;
        EXPECT_EQ(*look.rowColor, QColor(0, 255, 0)) << f;
    }
}

TEST_F(GridTest, TypingLocatesByTheFocusedColumnUntilAPause)
{
    open(QString::fromLatin1(kRows));
    m_grid.setLocateble(true);
    // The search looks in the current column, so NAME has to be current before any key is typed.
    m_grid.setCurrentIndex(m_grid.model()->index(0, col("NAME")));
    m_grid.setFocus();
    QTest::keyClicks(&m_grid, QStringLiteral("alp"));
    EXPECT_EQ(m_grid.LocateBuffer, QStringLiteral("alp"));
    EXPECT_EQ(m_q->recNo(), 1);  // "Alpha": the search ignores case
    ASSERT_NE(m_grid.locatePanel(), nullptr);
    EXPECT_EQ(m_grid.locatePanel()->text(), QStringLiteral("alp"));
    QTest::keyClick(&m_grid, Qt::Key_Backspace);
    EXPECT_EQ(m_grid.LocateBuffer, QStringLiteral("al"));
    // Backspace leaves "al" and the two new letters make "alps", which fits only the third row, so
    // the current row moves from 1 to 3.
    QTest::keyClicks(&m_grid, QStringLiteral("ps"));
    EXPECT_EQ(m_q->recNo(), 3);
    QTest::keyClick(&m_grid, Qt::Key_Escape);
    // Escape ends the search completely: the typed text is emptied and the panel is gone, so
    // locatePanel() returns null again.
    EXPECT_TRUE(m_grid.LocateBuffer.isEmpty());
    EXPECT_EQ(m_grid.locatePanel(), nullptr);

    // Two seconds without typing end the search.
    QTest::keyClicks(&m_grid, QStringLiteral("be"));
    EXPECT_EQ(m_q->recNo(), 2);
    // The limit of three seconds leaves one second of slack beyond the pause; the wait also keeps
    // the event loop running, which timers need in order to fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_grid.LocateBuffer.isEmpty(); }, 3000))
        << "waited for the search to end by itself";
    EXPECT_EQ(m_grid.locatePanel(), nullptr);
}

TEST_F(GridTest, ARightClickOpensThePopupWithoutMovingTheRow)
{
    open(QString::fromLatin1(kRows));
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    m_grid.setPopupMenu(&menu);
    // Puts the current row at a known place, so that a right click on the third row would be
    // noticed if it moved it.
    m_q->first();
    const QPoint third = m_grid.visualRect(m_grid.model()->index(2, col("NAME"))).center();
    QTest::mouseClick(m_grid.viewport(), Qt::RightButton, Qt::NoModifier, third);
    EXPECT_EQ(m_q->recNo(), 1);
    EXPECT_TRUE(menu.isVisible());
    // The popup is closed first so that it does not stand between the next click and the grid. The
    // left click at the same point does move the row, which shows that the point was a valid
    // target.
    menu.hide();
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(m_q->recNo(), 3);
}

// The list as a user meets it: the key column hidden, nothing fetched beyond the first
// row by the caller; the grid fetches to fill its view and follows the keys.
TEST_F(GridTest, RowsAreFetchedToFillTheViewWhileTheKeyColumnIsHidden)
{
    // The recursive select makes 600 rows without any table, and ID equals the row's number, so
    // the position can be read straight from the value.
    m_q->setSql(QStringLiteral("with recursive R (N) as (select 1 from RDB$DATABASE union all select N + 1 from R "
                               "where N < 600) select N as ID, 'Row ' || N as NAME from R"));
    // The setting is made before the query is opened and attached, so it has to be remembered by
    // field name and applied once the columns exist.
    m_grid.fieldDisplay(QStringLiteral("ID")).visible = false;
    m_q->open();
    m_grid.setDataSet(m_q.get());
    m_grid.resize(400, 300);
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    // Lets the event loop run for a moment, so that work the grid has put off is done before the
    // rows are counted.
    QTest::qWait(20);
    ASSERT_TRUE(m_grid.isColumnHidden(col("ID")));
    const int visibleRows = m_grid.viewport()->height() / m_grid.rowHeight(0);
    EXPECT_GT(m_grid.model()->rowCount(), visibleRows);
    EXPECT_LT(m_grid.model()->rowCount(), 600);  // no fetch-all behind the scenes
    // Down past the fetched rows and the end of the list reach the last row.
    m_grid.setFocus();
    const int fetched = m_grid.model()->rowCount();
    // moveTo counts from 0 while ID counts from 1. With 50 rows fetched, moveTo(49) stands on ID
    // 50, the last row present, and Down must fetch more and reach ID 51.
    m_q->moveTo(fetched - 1);
    QTest::keyClick(&m_grid, Qt::Key_Down);
    QTest::qWait(20);
    EXPECT_GT(m_grid.model()->rowCount(), fetched);
    EXPECT_EQ(m_q->value(QStringLiteral("ID")).toInt(), fetched + 1);
    // Each Ctrl+End may bring in only a further part of the rows, so it is repeated. The bound of
    // 40 turns a fetch that stops early into a failed count instead of an endless loop.
    for (int i = 0; i < 40 && m_grid.model()->rowCount() < 600; ++i) {
        QTest::keyClick(&m_grid, Qt::Key_End, Qt::ControlModifier);
        QTest::qWait(5);
    }
    EXPECT_EQ(m_grid.model()->rowCount(), 600);
    // A re-open starts over and fills the view again.
    m_q->close();
    // The query is opened again without another setDataSet call, so the grid has to notice the
    // re-open by itself.
    m_q->open();
    QTest::qWait(20);
    EXPECT_GT(m_grid.model()->rowCount(), visibleRows);
}

TEST_F(GridTest, ARightClickTellsTheOwnerBeforeThePopup)
{
    open(QString::fromLatin1(kRows));
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    m_grid.setPopupMenu(&menu);
    // Starts as no button, so the check passes only if the owner's handler really ran and saw the
    // right button.
    Qt::MouseButton heard = Qt::NoButton;
    m_grid.OnMouseDown = [&](QMouseEvent* e) { heard = e->button(); };
    QTest::mouseClick(m_grid.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(heard, Qt::RightButton);
    menu.hide();
}

TEST_F(GridTest, ColumnSettingsShowHideAndRename)
{
    open(QString::fromLatin1(kRows));
    // Confirmed: the second column is hidden and the first renamed with the built-in prompt.
    onNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<TdlgColSett*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->clbCols->item(1)->setCheckState(Qt::Unchecked);
        dlg->clbCols->setCurrentRow(0);
        // The prompt opens from inside the column dialog, so its action is armed before
        // clbColsDblClick, which blocks until the prompt closes.
        onNextModal([dlg](QWidget* p) {
            auto* prompt = qobject_cast<QInputDialog*>(p);
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Column title"));
            EXPECT_EQ(prompt->labelText(), QStringLiteral("Please, enter a new column title:"));
            prompt->setTextValue(QStringLiteral("Key"));
            prompt->accept();
            // OK is clicked from a zero timer, once the prompt has closed and the double-click
            // handler has returned with the new title. Clicked right here, it would close the
            // outer dialog while the prompt was still finishing.
            QTimer::singleShot(0, dlg, [dlg] { dlg->OKBtn->click(); });
        });
        dlg->clbColsDblClick();
    });
    EXPECT_TRUE(m_grid.ColumnSett());
    EXPECT_TRUE(m_grid.isColumnHidden(col("NAME")));
    EXPECT_EQ(m_grid.model()->headerData(col("ID"), Qt::Horizontal).toString(), QStringLiteral("Key"));

    // With only one localised prompt text the built-in ones stay; Cancel changes nothing.
    m_grid.SetLocaleLng(QStringLiteral("Columns"), QStringLiteral("Title"), QString());
    onNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<TdlgColSett*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Columns"));
        // The box is ticked again but the dialog is then cancelled. NAME must stay hidden
        // afterwards, so ticks may reach the grid only when the dialog is accepted.
        dlg->clbCols->item(1)->setCheckState(Qt::Checked);
        dlg->clbCols->setCurrentRow(0);
        onNextModal([dlg](QWidget* p) {
            auto* prompt = qobject_cast<QInputDialog*>(p);
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Column title"));
            prompt->reject();
            QTimer::singleShot(0, dlg, [dlg] { dlg->CancelBtn->click(); });
        });
        // A second way to the same prompt: it renames the current row of the list, just as the
        // double click does.
        dlg->miGangeClick();
    });
    EXPECT_FALSE(m_grid.ColumnSett());
    EXPECT_TRUE(m_grid.isColumnHidden(col("NAME")));
}

TEST_F(GridTest, AColumnCollectionSurvivesItsBytes)
{
    open(QString::fromLatin1(kRows));
    // A width and a sort mark unlike the defaults are set first, so that finding them in the
    // parsed list shows they went through the bytes.
    m_grid.horizontalHeader()->resizeSection(col("NAME"), 123);
    m_grid.setSortMarker(QStringLiteral("NAME"), SortMarker::smUpEh, false);
    const QByteArray bytes = m_grid.saveColumns();
    const auto cols = TUDBGrid::parseColumns(bytes);
    ASSERT_TRUE(cols.has_value());
    // There is one entry for each of the six fields in kRows, in column order, which puts NAME at
    // index 1.
    ASSERT_EQ(cols->size(), 6);
    EXPECT_EQ(cols->at(1).fieldName, QStringLiteral("NAME"));
    EXPECT_EQ(cols->at(1).width, 123);
    EXPECT_EQ(cols->at(1).sortMarker, SortMarker::smUpEh);
    EXPECT_FALSE(TUDBGrid::parseColumns(QByteArray("junk")).has_value());
    // Bytes cut short by three give no result at all rather than a shorter list, so callers never
    // get half a column collection.
    EXPECT_FALSE(TUDBGrid::parseColumns(bytes.left(bytes.size() - 3)).has_value());
}

TEST_F(GridTest, PaintedRowsShowTheirColour)
{
    open(QStringLiteral("select 1 as ID, 'x' as NAME, 65280 as COLOR_ID from RDB$DATABASE "
                        "union all select 2, 'y', 255 from RDB$DATABASE"));
    // The current cell and the selection are cleared because their highlight could cover the row's
    // own colour.
    m_grid.setCurrentIndex(QModelIndex());
    m_grid.clearSelection();
    const QImage image = m_grid.viewport()->grab().toImage();
    const QRect second = m_grid.visualRect(m_grid.model()->index(1, col("NAME")));
    // The point lies near the right edge at half height, inside the cell and clear of the single
    // letter at its left, so it hits pure background. The second row's 255 must show as red.
    EXPECT_EQ(image.pixelColor(second.right() - 2, second.center().y()), QColor(255, 0, 0));
}

// A whole painted grid, rules, formats, current row and an elided name included, looks
// the same through the grid's text path as through the style's painter alone.
TEST_F(GridTest, APaintedGridLooksTheSameThroughEitherTextPath)
{
    open(QStringLiteral(
        "select 1 as ID, 'Alpha' as NAME, 1 as DOC_STATE, 1 as IS_OK, 255 as BG_COLOR, "
        "cast(1234.5 as numeric(15,2)) as PRICE, cast('2024-01-31 09:05:07' as timestamp) as CREATED from RDB$DATABASE "
        "union all select 2, 'a name far too long to be shown whole in its column', 0, 0, 65280, -3, null "
        "from RDB$DATABASE "
        "union all select 3, _utf8 '\u041a\u0430\u0432\u0430', null, null, 0, 0, "
        "cast('2024-02-01 00:00:00' as timestamp) from RDB$DATABASE"));
    m_grid.fieldDisplay(QStringLiteral("PRICE")).displayFormat = QStringLiteral("# ### ##0.00");
    m_grid.applyColumns();
    // Makes the row with the overlong name current, so the current-row colours and the elided text
    // meet in one cell.
    m_grid.setCurrentIndex(m_grid.model()->index(1, col("NAME")));
    auto shot = [&](bool own) {
        GridCellText::setEnabled(own);
        m_grid.viewport()->repaint();
        const QImage image = m_grid.grab().toImage();
        GridCellText::setEnabled(true);
        return image;
    };
    const QImage fast = shot(true);
    const QImage style = shot(false);
    // Two null images would compare equal, so the picture is checked for content first.
    ASSERT_FALSE(fast.isNull());
    EXPECT_TRUE(fast == style);
}

// A date, time or date-time column without a width of its own is wide enough for its
// written value; a width set for the field still holds.
TEST_F(GridTest, DateAndTimeColumnsShowTheirValuesWhole)
{
    open(QStringLiteral("select cast('2024-12-31 23:58:59' as timestamp) as WHEN_, cast('2024-12-31' as date) as DAY_, "
                        "cast('23:58:59' as time) as AT_, 'x' as NAME from RDB$DATABASE"));
    // Allows for the blank space on both sides of the text: the style's focus margin plus one
    // pixel, taken twice.
    const int margins = 2 * (m_grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_grid) + 1);
    const auto* delegate = static_cast<QStyledItemDelegate*>(m_grid.itemDelegate());
    for (const char* f : {"WHEN_", "DAY_", "AT_"}) {
        // The text comes from the grid's own delegate, so the width is measured against exactly
        // what gets written in the cell.
        const QString written = delegate->displayText(m_grid.model()->index(0, col(f)).data(), QLocale());
        EXPECT_GE(m_grid.columnWidth(col(f)), m_grid.fontMetrics().horizontalAdvance(written) + margins)
            << f << " " << written.toStdString();
    }
    // Only date and time columns are widened; a text column keeps the header's default width.
    EXPECT_EQ(m_grid.columnWidth(col("NAME")), m_grid.horizontalHeader()->defaultSectionSize());
    TUDBGrid narrow;
    narrow.fieldDisplay(QStringLiteral("WHEN_")).displayWidth = 4;
    narrow.setDataSet(m_q.get());
    EXPECT_LT(narrow.columnWidth(col("WHEN_")), m_grid.columnWidth(col("WHEN_")));
    // Both grids show the same query, so the second one lets go of it before it is destroyed.
    narrow.setDataSet(nullptr);
}

// The drawing rules and display settings are worked out once per field list: another
// select on the same query, and settings changed or added after a paint, show at once.
TEST_F(GridTest, RulesFollowFieldsAndSettingsChangedOnTheSameGrid)
{
    open(QStringLiteral("select 1 as ID, 1 as IS_OK, 255 as BG_COLOR, cast(2.5 as double precision) as PRICE, "
                        "0 as STATE from RDB$DATABASE"));
    // Reads the text straight from the model without any painting in between, so a stale setting
    // cannot be hidden by a repaint.
    auto shown = [&](int column) { return m_grid.model()->index(0, column).data(Qt::DisplayRole).toString(); };
    EXPECT_EQ(m_grid.cellLook(0, 1).kind, CellLook::CheckBox);
    EXPECT_EQ(m_grid.cellLook(0, 2).kind, CellLook::Swatch);
    EXPECT_FALSE(m_grid.cellLook(0, 0).bold);
    EXPECT_EQ(shown(3), QStringLiteral("2.5"));
    EXPECT_FALSE(m_grid.grab().isNull());

    FieldDisplay& price = m_grid.fieldDisplay(QStringLiteral("PRICE"));
    price.displayFormat = QStringLiteral("0.000");
    EXPECT_EQ(shown(3), QStringLiteral("2.500"));
    // A setting changed later through the same reference.
    price.displayFormat = QStringLiteral("0.0");
    EXPECT_EQ(shown(3), QStringLiteral("2.5"));
    // Settings are found by field name without regard to case: "is_ok" reaches the IS_OK column.
    m_grid.fieldDisplay(QStringLiteral("is_ok")).emptyText = true;
    EXPECT_EQ(shown(1), QString());
    // Many new settings move the stored ones; what shows still reads the live ones.
    for (int i = 0; i < 200; ++i)
        m_grid.fieldDisplay(QStringLiteral("OTHER_%1").arg(i)).visible = false;
    EXPECT_EQ(shown(1), QString());
    EXPECT_EQ(shown(3), QStringLiteral("2.5"));
    // After the reset the formats and the emptied text are gone, and IS_OK shows its plain value
    // again.
    m_grid.resetFieldDisplays();
    EXPECT_EQ(shown(1), QStringLiteral("1"));
    EXPECT_EQ(shown(3), QStringLiteral("2.5"));

    // As many fields again, other ones at the same places.
    m_q->close();
    // Again five fields, but the check box and the swatch have changed places and the state field
    // has moved to the front. Rules renewed only when the number of fields changes would give the
    // wrong look here.
    m_q->setSql(QStringLiteral("select 1 as STATE, 65535 as FG_COLOR, 1 as IS_OK, cast(7 as double precision) as ID, "
                               "'y' as NOTE from RDB$DATABASE"));
    m_q->open();
    EXPECT_TRUE(m_grid.cellLook(0, 3).bold);
    const CellLook swatch = m_grid.cellLook(0, 1);
    EXPECT_EQ(swatch.kind, CellLook::Swatch);
    // 65535 is 0x00ffff: the red and green bytes are full and blue is 0, which gives yellow.
    EXPECT_EQ(swatch.swatch, QColor(255, 255, 0));
    const CellLook box = m_grid.cellLook(0, 2);
    EXPECT_EQ(box.kind, CellLook::CheckBox);
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(m_grid.cellLook(0, 3).kind, CellLook::Text);
    m_grid.fieldDisplay(QStringLiteral("ID")).displayFormat = QStringLiteral("0.00");
    EXPECT_EQ(shown(3), QStringLiteral("7.00"));
    EXPECT_EQ(shown(0), QStringLiteral("1"));
    EXPECT_FALSE(m_grid.grab().isNull());
    // A closed query has no rules left to read.
    m_q->close();
    // Without open fields cellLook falls back to plain text and columnDisplay returns null, so
    // callers must test that pointer.
    EXPECT_EQ(m_grid.cellLook(0, 1).kind, CellLook::Text);
    EXPECT_EQ(m_grid.columnDisplay(3), nullptr);
}
