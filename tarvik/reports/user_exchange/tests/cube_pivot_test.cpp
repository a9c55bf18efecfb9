// The pivot of the report cubes over a small set of rows whose sums are worked out by hand.
#include "tarvik/reports/user_exchange/cube_pivot.h"

#include <gtest/gtest.h>

using namespace tarvik::reports;

namespace {

CubeData sales()
{
    CubeData d;
    d.fields = {QStringLiteral("GOODS"), QStringLiteral("DAY_"), QStringLiteral("SUM_")};
    const struct {
        const char* goods;
        const char* day;
        double sum;
    } rows[] = {{"tea", "01", 10}, {"coffee", "01", 30}, {"tea", "02", 5}, {"tea", "01", 2.5}, {"cake", "02", 12}};
    for (const auto& r : rows)
        d.rows.push_back({QString::fromLatin1(r.goods), QString::fromLatin1(r.day), r.sum});
    return d;
}

} // namespace

TEST(CubePivot, RowsColumnsAndMeasuresGroupAsWorkedOut)
{
    const CubeData data = sales();
    CubeScheme s;
    s.rows << QStringLiteral("GOODS");
    s.columns << QStringLiteral("DAY_");
    s.measures = {{QStringLiteral("SUM_"), CubeAggregate::Sum}, {QStringLiteral("SUM_"), CubeAggregate::Count}};
    const CubePivot p = BuildCubePivot(data, s);
    ASSERT_EQ(p.rowKeys.size(), 3u);
    EXPECT_EQ(p.rowKeys[0], QStringList{QStringLiteral("cake")});
    EXPECT_EQ(p.rowKeys[2], QStringList{QStringLiteral("tea")});
    ASSERT_EQ(p.columnKeys.size(), 2u);
    const struct {
        int row, column, measure;
        QVariant expected;
    } cells[] = {
        {2, 0, 0, 12.5}, {2, 0, 1, qint64(2)}, {2, 1, 0, 5.0}, {1, 0, 0, 30.0}, {1, 1, 0, QVariant()}, {0, 1, 0, 12.0},
        {1, 1, 1, QVariant()},
    };
    for (const auto& c : cells)
        EXPECT_EQ(p.value(c.row, c.column, c.measure), c.expected) << c.row << ',' << c.column << ',' << c.measure;
    EXPECT_DOUBLE_EQ(p.total(0).toDouble(), 59.5);
    EXPECT_EQ(p.total(1).toLongLong(), 5);
    // The drill-down of tea on day 01: its two rows, in their order.
    EXPECT_EQ(CubeCellRows(data, s, p, 2, 0), (std::vector<int>{0, 3}));

    // A filter keeps only the chosen values; min, max and average of what is left.
    s.columns.clear();
    s.filters[QStringLiteral("GOODS")] = {QStringLiteral("tea")};
    s.measures = {{QStringLiteral("SUM_"), CubeAggregate::Min},
                  {QStringLiteral("SUM_"), CubeAggregate::Max},
                  {QStringLiteral("SUM_"), CubeAggregate::Average}};
    const CubePivot f = BuildCubePivot(data, s);
    ASSERT_EQ(f.rowKeys.size(), 1u);
    EXPECT_DOUBLE_EQ(f.value(0, 0, 0).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(f.value(0, 0, 1).toDouble(), 10);
    EXPECT_DOUBLE_EQ(f.value(0, 0, 2).toDouble(), 17.5 / 3);
}

TEST(CubePivot, TheSchemeReadsBackAndADamagedStreamIsTheEmptyScheme)
{
    CubeScheme s;
    s.rows << QStringLiteral("GOODS");
    s.columns << QStringLiteral("DAY_");
    s.measures = {{QStringLiteral("SUM_"), CubeAggregate::Average}};
    s.filters[QStringLiteral("DAY_")] = {QStringLiteral("01"), QStringLiteral("O'Brien")};
    EXPECT_EQ(CubeScheme::fromBytes(s.toBytes()), s);
    for (const QByteArray& bad : {QByteArray(), QByteArray("{\"rows\":"), QByteArray("[1,2]")})
        EXPECT_TRUE(CubeScheme::fromBytes(bad).isEmpty()) << bad.constData();
    // A scheme naming fields the statement no longer has shows every row in one cell.
    CubeScheme gone;
    gone.rows << QStringLiteral("NO_SUCH");
    gone.measures = {{QStringLiteral("SUM_"), CubeAggregate::Sum}};
    const CubePivot p = BuildCubePivot(sales(), gone);
    ASSERT_EQ(p.rowKeys.size(), 1u);
    EXPECT_DOUBLE_EQ(p.value(0, 0, 0).toDouble(), 59.5);
}

TEST(CubePivot, TheFieldListFollowsItsOrderAndSplitsOffTheUsedFields)
{
    CubeData d;
    d.fields = {QStringLiteral("GOODS"), QStringLiteral("day_"), QStringLiteral("CNT"), QStringLiteral("SUM_")};
    struct Case {
        CubeFieldOrder order;
        CubeSplitFields split;
        QStringList custom;
        QStringList expected;
    };
    const Case cases[] = {
        {CubeFieldOrder::ByDataSet, CubeSplitFields::Default, {}, {"GOODS", "day_", "CNT", "SUM_"}},
        {CubeFieldOrder::ByFieldName, CubeSplitFields::Default, {}, {"CNT", "day_", "GOODS", "SUM_"}},
        {CubeFieldOrder::ByFieldCaption, CubeSplitFields::Default, {}, {"CNT", "day_", "GOODS", "SUM_"}},
        // Names the statement lost are dropped; fields the order misses follow it.
        {CubeFieldOrder::Custom, CubeSplitFields::Default, {"SUM_", "GONE", "GOODS"}, {"SUM_", "GOODS", "day_", "CNT"}},
        // GOODS is a row and SUM_ a measure.
        {CubeFieldOrder::ByDataSet, CubeSplitFields::Begin, {}, {"GOODS", "SUM_", "day_", "CNT"}},
        {CubeFieldOrder::ByFieldName, CubeSplitFields::End, {}, {"CNT", "day_", "GOODS", "SUM_"}},
        {CubeFieldOrder::ByDataSet, CubeSplitFields::End, {}, {"day_", "CNT", "GOODS", "SUM_"}},
    };
    for (const Case& c : cases) {
        CubeScheme s;
        s.rows << QStringLiteral("GOODS");
        s.measures = {{QStringLiteral("SUM_"), CubeAggregate::Sum}};
        s.fieldOrder = c.order;
        s.splitFields = c.split;
        s.customOrder = c.custom;
        EXPECT_EQ(CubeFieldList(d, s), c.expected) << static_cast<int>(c.order) << '/' << static_cast<int>(c.split);
        // The settings come back with the scheme; a stream without them has the defaults.
        EXPECT_EQ(CubeScheme::fromBytes(s.toBytes()), s);
    }
    EXPECT_EQ(CubeScheme::fromBytes(R"({"rows":["GOODS"],"fieldOrder":9})").fieldOrder, CubeFieldOrder::ByDataSet);
}
