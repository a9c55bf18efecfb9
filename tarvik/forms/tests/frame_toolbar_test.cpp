/*
 * Builds toolbar frames on a bare QWidget, with no database connection, and checks how they place,
 * hide and size their buttons. Buttons are added through the frame, then Position, x and width are
 * read back, with SortToolButton called first where captions or visibility have changed. The grid
 * frame is checked for its larger set of buttons and the matching menu. The last test needs no
 * frame: it passes text to the static functions that build the filter condition and join it to a
 * select.
 */
#include "tarvik/forms/UfrGrid.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// Names the buttons from left to right. The sort works on a local copy of the list, so the frame's
// own order is not touched.
QStringList order(TfrData& fr)
{
    QList<TUSpeedButton*> buttons = fr.toolButtons();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->Position < b->Position; });
    QStringList names;
    for (TUSpeedButton* b : buttons)
        names << b->objectName();
    return names;
}

}  // namespace

TEST(FrameToolbar, AButtonInsertedInTheMiddleMovesTheOthersOn)
{
    QWidget form;
    TfrData fr(&form);
    EXPECT_EQ(order(fr), (QStringList{"tbAdd", "tbEdit", "tbDel", "tbRefresh"}));
    // Taken before the insert, because the new button must land exactly where tbEdit stood.
    const int editLeft = fr.tbEdit->x();
    TUSpeedButton* b = fr.AddToolButton(QStringLiteral("tbNew"), 1, nullptr);
    EXPECT_EQ(b->Position, 1);
    EXPECT_EQ(b->x(), editLeft);
    EXPECT_EQ(fr.tbEdit->Position, 2);
    EXPECT_EQ(fr.tbEdit->x(), editLeft + 30);
    EXPECT_EQ(fr.tbRefresh->Position, 4);
    // An index past the end is cut to the end: five buttons hold positions 0 to 4, so 99 becomes 5
    // and x is 150.
    TUSpeedButton* last = fr.AddToolButton(QStringLiteral("tbLast"), 99, nullptr);
    EXPECT_EQ(last->Position, 5);
    EXPECT_EQ(fr.BtnCount(), 6);
    EXPECT_EQ(last->x(), 5 * 30);
}

TEST(FrameToolbar, SortingHidesDoubledLeadingAndTrailingDividers)
{
    QWidget form;
    TfrData fr(&form);
    // BtnCount() as the index appends, so the row ends d1, hidden, d2, b.
    TUSpeedButton* d1 = fr.AddToolDivider(QStringLiteral("d1"), fr.BtnCount());
    TUSpeedButton* hidden = fr.AddToolButton(QStringLiteral("hidden"), fr.BtnCount(), nullptr);
    TUSpeedButton* d2 = fr.AddToolDivider(QStringLiteral("d2"), fr.BtnCount());
    TUSpeedButton* b = fr.AddToolButton(QStringLiteral("b"), fr.BtnCount(), nullptr);
    hidden->hide();
    fr.SortToolButton();
    // The form is never shown, so isVisible() would be false for every button; isHidden() tells
    // which ones were hidden explicitly.
    EXPECT_FALSE(d1->isHidden());
    EXPECT_TRUE(d2->isHidden());
    // With the button between them hidden, d1 and d2 would stand side by side. The second one goes
    // and takes no room, so b starts where d1 ends.
    EXPECT_EQ(b->x(), d1->x() + d1->width());

    TUSpeedButton* trailing = fr.AddToolDivider(QStringLiteral("d3"), fr.BtnCount());
    fr.SortToolButton();
    EXPECT_TRUE(trailing->isHidden());

    for (TUSpeedButton* base : {fr.tbAdd, fr.tbEdit, fr.tbDel, fr.tbRefresh})
        base->hide();
    fr.SortToolButton();
    EXPECT_TRUE(d1->isHidden());  // nothing visible before it
    EXPECT_EQ(b->x(), 0);
}

TEST(FrameToolbar, IconsGoOnlyWhileCaptionsShow)
{
    QWidget form;
    TfrData fr(&form);
    // Fifty equal icons, so that an image index below 50 finds one that is not null.
    const TImageList images(50, QIcon(QPixmap(8, 8)));
    fr.setActionImageList(&images);
    ASSERT_FALSE(fr.tbRefresh->icon().isNull());
    // Captions are off here, so the icon stays: without it the button would show nothing.
    fr.setBtnShowIcon(false);
    EXPECT_FALSE(fr.tbRefresh->icon().isNull());
    fr.setBtnShowCaption(true);
    fr.setBtnShowIcon(false);
    EXPECT_TRUE(fr.tbRefresh->icon().isNull());
}

TEST(FrameToolbar, WithCaptionsShownAButtonIsAsWideAsItsCaptionAndTheNextFollowsIt)
{
    QWidget form;
    TfrData fr(&form);
    fr.setBtnShowCaption(true);
    QAction map(QStringLiteral("Graphic map"), &form);
    TUSpeedButton* b = fr.AddToolButton(QStringLiteral("tbMap"), 1, &map);
    // Measured with the button's own font, so the test holds whatever font the platform gives.
    const int caption = b->fontMetrics().horizontalAdvance(map.text());
    EXPECT_GE(b->width(), caption) << "the caption is not cut";
    EXPECT_EQ(fr.tbEdit->x(), b->x() + b->width());

    // A caption translated later gets its room too.
    map.setText(QStringLiteral("Графічна схема залу"));
    fr.SortToolButton();
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(map.text()));
    EXPECT_EQ(fr.tbEdit->x(), b->x() + b->width());
    // Without captions a button without an icon still shows its caption, whole; one with
    // an icon is as wide as the frame's buttons.
    fr.setBtnShowCaption(false);
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(map.text()));
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    b->setIcon(QIcon(icon));
    // The value does not change; the call is repeated to have the width worked out again now that
    // the button has an icon.
    fr.setBtnShowCaption(false);
    EXPECT_EQ(b->width(), 30);
    EXPECT_EQ(fr.tbEdit->x(), b->x() + 30);
}

TEST(FrameToolbar, TheGridFrameAddsCopyFilterAndColumnButtons)
{
    QWidget form;
    UfrGrid::TfrGrid fr(&form);
    EXPECT_EQ(order(fr), (QStringList{"tbAdd", "tbCopy", "tbEdit", "tbDel", "tbRefresh", "tbExcFilter", "tbdiv10",
                                      "tbColPref"}));
    QStringList menu;
    // Separators are listed as "-", which shows that the menu is divided at the same place as the
    // toolbar.
    for (QAction* a : fr.pm->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(menu, (QStringList{"acAdd", "acCopy", "acEdit", "acDel", "acRefresh", "acExcFilter", "-", "acColPref"}));
    // Without a query nothing is there to edit; without an editor nothing is added.
    EXPECT_FALSE(fr.ExecuteGridAction(eacEdit));
    EXPECT_FALSE(fr.ExecuteGridAction(eacAdd));
    EXPECT_EQ(fr.ID(), 0);
    // Simple adding takes the copy action away, while add and delete are enabled even with no
    // query open.
    fr.setSimpleAdd(true);
    EXPECT_FALSE(fr.acCopy->isVisible());
    EXPECT_TRUE(fr.acAdd->isEnabled());
    EXPECT_TRUE(fr.acDel->isEnabled());
}

TEST(FastFilterText, TypedTextIsALiteralAndGoesBeforeAClosingOrder)
{
    using UfrGrid::TfrGrid;
    EXPECT_EQ(TfrGrid::FastFilterCondition(QStringLiteral("NAME"), QStringLiteral("ab"), false),
              QStringLiteral(" where upper(NAME) like upper('ab%')"));
    // The quote is doubled, the carriage return is dropped, and the last argument puts a % in
    // front as well, so the text matches anywhere.
    EXPECT_EQ(TfrGrid::FastFilterCondition(QStringLiteral("NAME"), QStringLiteral("o'h\r"), true),
              QStringLiteral(" where upper(NAME) like upper('%o''h%')"));
    // Empty text gives no condition at all, not one that matches everything.
    EXPECT_TRUE(TfrGrid::FastFilterCondition(QStringLiteral("NAME"), QString(), false).isEmpty());
    EXPECT_EQ(TfrGrid::FilteredSelect(QStringLiteral("select * from T"), QStringLiteral(" where X")),
              QStringLiteral("select * from T where X"));
    EXPECT_EQ(TfrGrid::FilteredSelect(QStringLiteral("select * from P(:ID) order by NAME"), QStringLiteral(" where X")),
              QStringLiteral("select * from P(:ID) where X\norder by NAME"));
    // A subquery's own order is inside the select: the condition goes at its end.
    EXPECT_EQ(TfrGrid::FilteredSelect(QStringLiteral("select * from T where ID in (select first 1 ID from U order by ID)"),
                                      QStringLiteral(" and X")),
              QStringLiteral("select * from T where ID in (select first 1 ID from U order by ID) and X"));
}
