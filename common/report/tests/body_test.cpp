#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"

#include <gtest/gtest.h>

using namespace report;
using report::test::readFixture;

TEST(ReportBody, SavedBodiesLoadBackTheSame)
{
    Report r;
    ASSERT_TRUE(r.loadFromBytes(readFixture(QStringLiteral("kitchen_order.xml"))));
    r.setVariable(QStringLiteral("params"), Report::quoted(QStringLiteral("12.15.19")));
    const QByteArray saved = r.saveToBytes();
    // The body stays searchable text.
    EXPECT_TRUE(saved.contains(QStringLiteral("ЗАМОВЛЕННЯ").toUtf8()));
    Report again;
    ASSERT_TRUE(again.loadFromBytes(saved));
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
    EXPECT_FALSE(r.loadFromBytes({}));
    EXPECT_FALSE(r.loadFromBytes("  \n"));
    EXPECT_TRUE(r.isEmpty());
    const char* broken[] = {
        "not xml at all",
        "<other/>",
        "<report><page width='10' left='5' right='5'/></report>",
        "<report><page><band kind='sideways'/></page></report>",
        "<report><page><band kind='data'><text font-size='-1'/></band></page></report>",
        "<report><page><band kind='data'><text x='abc'/></band></page></report>",
        "<report><dataset><sql>select 1</sql></dataset></report>",
        "<report><variable name='a'>1</variable>",
    };
    for (const char* b : broken)
        EXPECT_THROW(r.loadFromBytes(b), BodyError) << b;
}
