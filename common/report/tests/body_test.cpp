/*
 * Exercises the stored forms of a report: the body as XML and the laid-out pages as prepared XML.
 * A body is loaded into a Report, saved, loaded into a second Report and compared, first as bytes
 * and then by a few fields, so a loss on either side of the trip shows. Malformed input must be
 * refused with BodyError, while empty input is only answered with false. Dialog values are
 * followed from the control through its variable into the text of the prepared page.
 */
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"

#include <gtest/gtest.h>

using namespace report;
using report::test::readFixture;

TEST(ReportBody, SavedBodiesLoadBackTheSame)
{
    Report r;
    ASSERT_TRUE(r.loadFromBytes(readFixture(QStringLiteral("kitchen_order.xml"))));
    // The variable holds an expression, so the text is quoted to make it a literal; reading it
    // back below gives 12.15.19 without the quotes.
    r.setVariable(QStringLiteral("params"), Report::quoted(QStringLiteral("12.15.19")));
    const QByteArray saved = r.saveToBytes();
    // The body stays searchable text.
    EXPECT_TRUE(saved.contains(QStringLiteral("ЗАМОВЛЕННЯ").toUtf8()));
    Report again;
    ASSERT_TRUE(again.loadFromBytes(saved));
    // Equal bytes cover the whole body at once; the field checks that follow catch a value lost
    // already by the first load, which both saves would omit alike.
    EXPECT_EQ(again.saveToBytes(), saved);
    EXPECT_EQ(again.body().name, QStringLiteral("Kitchen order"));
    EXPECT_EQ(again.variable(QStringLiteral("params")).toString(), QStringLiteral("12.15.19"));
    ASSERT_EQ(again.body().pages.size(), 1u);
    EXPECT_EQ(again.body().pages[0].bands[1].dataset, QStringLiteral("lines"));
    EXPECT_EQ(again.body().pages[0].bands[1].objects[1].decimals, 3);
    EXPECT_EQ(again.body().pages[0].bands[2].objects[0].kind, ObjectKind::Line);
}

TEST(ReportBody, EmptyAndBrokenBodies)
{
    Report r;
    // No bytes and bare white space mean that there is no body: the load returns false without
    // throwing, and the report stays empty.
    EXPECT_FALSE(r.loadFromBytes({}));
    EXPECT_FALSE(r.loadFromBytes("  \n"));
    EXPECT_TRUE(r.isEmpty());
    // Each entry is wrong in one way. In the third the margins use up the page, 10 - 5 - 5 = 0, so
    // nothing is left to print on.
    const char* broken[] = {
        "not xml at all",
        "<other/>",
        "<report><page width='10' left='5' right='5'/></report>",
        "<report><page><band kind='sideways'/></page></report>",
        "<report><page><band kind='data'><text font-size='-1'/></band></page></report>",
        "<report><page><band kind='data'><text x='abc'/></band></page></report>",
        "<report><dataset><sql>select 1</sql></dataset></report>",
        "<report><variable name='a'>1</variable>",
        "<report><dialog><control kind='slider'/></dialog></report>",
        "<report><dialog><button/></dialog></report>",
        "<report><dialog><control kind='edit' x='-3'/></dialog></report>",
    };
    for (const char* b : broken)
        EXPECT_THROW(r.loadFromBytes(b), BodyError) << b;
}

TEST(ReportBody, DialogPagesLoadBackAndWithoutADisplayGiveTheirFirstValues)
{
    // The two input controls name the variables date_from and who, which the page's text shows.
    // The apostrophe in O'Brien checks that a value containing a quote character passes through a
    // variable whole.
    const QByteArray body = R"(<report name="Asks">
 <dialog name="dlg" caption="Period" width="300" height="120">
  <control kind="date" name="edFrom" variable="date_from" param="FROM" x="10" y="35">2024-05-09</control>
  <control kind="edit" name="edWho" text-variable="who" x="10" y="60">O'Brien</control>
  <control kind="button" name="btOK" modal-result="1" caption="OK" x="10" y="90" width="80" height="25"/>
 </dialog>
 <page width="100" height="0"><band kind="title" height="5"><text width="90" height="5">[date_from] [who]</text></band></page>
</report>)";
    Report r;
    ASSERT_TRUE(r.loadFromBytes(body));
    Report again;
    ASSERT_TRUE(again.loadFromBytes(r.saveToBytes()));
    EXPECT_EQ(again.saveToBytes(), r.saveToBytes());
    ASSERT_EQ(again.body().dialogs.size(), 1u);
    const DialogPage& d = again.body().dialogs[0];
    EXPECT_EQ(d.caption, QStringLiteral("Period"));
    ASSERT_EQ(d.controls.size(), 3u);
    EXPECT_EQ(d.controls[0].paramName, QStringLiteral("FROM"));
    EXPECT_EQ(d.controls[2].modalResult, 1);
    ASSERT_TRUE(again.prepare(true));
    // Nobody answers the dialog, so the controls' own contents become the variables' values and
    // the text reads as both joined by its space.
    EXPECT_EQ(again.preparedPages().at(0).objects.at(0).lines.value(0), QStringLiteral("2024-05-09 O'Brien"));
}

TEST(ReportBody, PreparedReportsReadBackAsTheyWereLaidOut)
{
    Report r;
    report::test::loadKitchenOrder(r, 3);
    ASSERT_TRUE(r.prepare(true));
    const QByteArray saved = writePrepared(r.preparedPages());
    const std::vector<PreparedPage> back = parsePrepared(saved);
    // Writing what was read must give the same bytes; the object checks below then compare single
    // values with the pages that were laid out.
    EXPECT_EQ(writePrepared(back), saved);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].objects.size(), r.preparedPages()[0].objects.size());
    EXPECT_EQ(back[0].objects[3].lines, QStringList{QStringLiteral("1. Борщ український")});
    EXPECT_EQ(back[0].objects[2].align, Align::Right);
    EXPECT_DOUBLE_EQ(back[0].height, r.preparedPages()[0].height);
    Report viewer;
    // Pages that were read back can be put into a Report that has no body or data of its own.
    viewer.setPreparedPages(back);
    EXPECT_EQ(viewer.preparedPages().size(), 1u);
    for (const char* bad : {"", "<report/>", "<prepared-report><page width='x'/></prepared-report>",
                            "<prepared-report><page width='1' height='1'><circle/></page></prepared-report>"})
        EXPECT_THROW(parsePrepared(bad), BodyError) << bad;
}
