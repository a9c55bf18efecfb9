/*
 * Turns the rows of a query into a cross table and keeps its layout as JSON. CubeData::fromQuery
 * copies the query into memory; BuildCubePivot filters those rows, groups them by the texts of the
 * row and column fields, and aggregates each measure per cell and in total. CubeCellRows goes the
 * other way, from a cell back to its source rows, and shares prepare, passes and keyOf with the
 * build so that both group alike. A scheme names its fields, and names the data does not have are
 * tolerated throughout.
 */
#include "tarvik/reports/user_exchange/cube_pivot.h"

#include "common/dataset/query.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace tarvik::reports {

namespace {

// toBytes indexes this table by the value of CubeAggregate and fromBytes casts the index back, so
// the order must follow the enum. The texts are part of the stored scheme: changing one makes
// measures saved under the old name lose their aggregate.
const char* const AggregateNames[] = {"sum", "count", "min", "max", "avg"};

QJsonArray toArray(const QStringList& l)
{
    QJsonArray a;
    for (const QString& s : l)
        a.append(s);
    return a;
}

// A missing key or a value that is not an array gives an empty list.
QStringList fromArray(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& x : v.toArray())
        l << x.toString();
    return l;
}

// Null and empty text become the same key, so they fall into one group and match the same filter
// entry.
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Keys sort as numbers where both are numbers, else as texts.
bool keyLess(const QStringList& a, const QStringList& b)
{
    // The first differing part decides. "2" comes before "10" because both are numbers, while "10"
    // and "9a" are compared as texts.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i])
            continue;
        bool okA = false, okB = false;
        const double x = a[i].toDouble(&okA), y = b[i].toDouble(&okB);
        if (okA && okB)
            return x < y;
        return a[i].localeAwareCompare(b[i]) < 0;
    }
    return a.size() < b.size();
}

// Running figures of one measure, for one cell or for the whole table. Nulls are skipped: 4, null
// and 10 give count 2, sum 14 and average 7. A text that is not a number adds 0 but is still
// counted, so Count also works on text fields.
struct Accumulator {
    double sum = 0;
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
    qint64 count = 0;
    void add(const QVariant& v)
    {
        if (v.isNull() || !v.isValid())
            return;
        const double d = v.toDouble();
        sum += d;
        min = std::min(min, d);
        max = std::max(max, d);
        ++count;
    }
    QVariant result(CubeAggregate a) const
    {
        // Count is answered before the check for no values, so it gives 0 where the other
        // aggregates give Null. The check also keeps Average from dividing by zero.
        if (a == CubeAggregate::Count)
            return count;
        if (count == 0)
            return {};
        switch (a) {
        case CubeAggregate::Sum:
            return sum;
        case CubeAggregate::Min:
            return min;
        case CubeAggregate::Max:
            return max;
        case CubeAggregate::Average:
            return sum / static_cast<double>(count);
        default:
            return {};
        }
    }
};

// The scheme's field names resolved to column indexes once, so that the loops over the data need
// no lookup by name.
struct Prepared {
    std::vector<int> rowFields, columnFields, measureFields;
    std::vector<std::pair<int, QStringList>> filters;
};

// Unknown row, column and filter fields are dropped, so such a filter restricts nothing. Measures
// are kept with a negative index instead, because measureFields must stay parallel to
// scheme.measures.
Prepared prepare(const CubeData& data, const CubeScheme& scheme)
{
    Prepared p;
    for (const QString& f : scheme.rows)
        if (data.fieldIndex(f) >= 0)
            p.rowFields.push_back(data.fieldIndex(f));
    for (const QString& f : scheme.columns)
        if (data.fieldIndex(f) >= 0)
            p.columnFields.push_back(data.fieldIndex(f));
    for (const CubeMeasure& m : scheme.measures)
        p.measureFields.push_back(data.fieldIndex(m.field));
    for (const auto& [field, allowed] : scheme.filters)
        if (data.fieldIndex(field) >= 0)
            p.filters.push_back({data.fieldIndex(field), allowed});
    return p;
}

// A row must satisfy every filter. A filter with an empty list of allowed texts lets no row
// through.
bool passes(const Prepared& p, const std::vector<QVariant>& row)
{
    for (const auto& [field, allowed] : p.filters)
        if (!allowed.contains(textOf(row[static_cast<std::size_t>(field)])))
            return false;
    return true;
}

// Without fields the key is an empty list, equal for all rows: a scheme without column fields
// therefore gets a single column.
QStringList keyOf(const std::vector<int>& fields, const std::vector<QVariant>& row)
{
    QStringList key;
    key.reserve(static_cast<qsizetype>(fields.size()));
    for (int f : fields)
        key << textOf(row[static_cast<std::size_t>(f)]);
    return key;
}

} // namespace

QByteArray CubeScheme::toBytes() const
{
    QJsonObject o;
    o[QStringLiteral("rows")] = toArray(rows);
    o[QStringLiteral("columns")] = toArray(columns);
    QJsonArray ms;
    for (const CubeMeasure& m : measures)
        ms.append(QJsonObject{{QStringLiteral("field"), m.field},
                              {QStringLiteral("aggregate"), QString::fromLatin1(AggregateNames[static_cast<int>(m.aggregate)])}});
    o[QStringLiteral("measures")] = ms;
    QJsonObject fs;
    for (const auto& [field, allowed] : filters)
        fs[field] = toArray(allowed);
    o[QStringLiteral("filters")] = fs;
    o[QStringLiteral("fieldOrder")] = static_cast<int>(fieldOrder);
    o[QStringLiteral("splitFields")] = static_cast<int>(splitFields);
    o[QStringLiteral("customOrder")] = toArray(customOrder);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Bytes that are not a JSON object give a default scheme rather than an error.
CubeScheme CubeScheme::fromBytes(const QByteArray& bytes)
{
    CubeScheme s;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return s;
    const QJsonObject o = doc.object();
    s.rows = fromArray(o.value(QStringLiteral("rows")));
    s.columns = fromArray(o.value(QStringLiteral("columns")));
    for (const QJsonValue& v : o.value(QStringLiteral("measures")).toArray()) {
        CubeMeasure m;
        m.field = v.toObject().value(QStringLiteral("field")).toString();
        const QString a = v.toObject().value(QStringLiteral("aggregate")).toString();
        // An unknown aggregate name leaves the measure's default in place. The bound is the number
        // of entries in AggregateNames and has to grow with it.
        for (int i = 0; i < 5; ++i)
            if (a == QLatin1String(AggregateNames[i]))
                m.aggregate = static_cast<CubeAggregate>(i);
        if (!m.field.isEmpty())
            s.measures.push_back(m);
    }
    const QJsonObject fs = o.value(QStringLiteral("filters")).toObject();
    for (auto it = fs.begin(); it != fs.end(); ++it)
        s.filters[it.key()] = fromArray(it.value());
    // Settings out of range (a newer or damaged stream) keep the defaults.
    if (const int order = o.value(QStringLiteral("fieldOrder")).toInt(); order >= 0 && order <= 3)
        s.fieldOrder = static_cast<CubeFieldOrder>(order);
    // A missing number reads as 0, which is in range and is therefore taken.
    if (const int split = o.value(QStringLiteral("splitFields")).toInt(); split >= 0 && split <= 2)
        s.splitFields = static_cast<CubeSplitFields>(split);
    s.customOrder = fromArray(o.value(QStringLiteral("customOrder")));
    return s;
}

CubeData CubeData::fromQuery(dataset::Query& q)
{
    CubeData d;
    for (int i = 0; i < q.fieldCount(); ++i)
        d.fields << q.fieldDef(i).name;
    // All records are fetched first so that recordCount covers the whole result. Cells are stored
    // in the order of fields, which lets a field's index address its value in any row.
    q.fetchAll();
    d.rows.reserve(static_cast<std::size_t>(q.recordCount()));
    for (int r = 0; r < q.recordCount(); ++r) {
        std::vector<QVariant> row;
        row.reserve(static_cast<std::size_t>(d.fields.size()));
        for (int c = 0; c < d.fields.size(); ++c)
            row.push_back(q.cellValue(r, c));
        d.rows.push_back(std::move(row));
    }
    return d;
}

// Values lie row by row, then column by column, with the measures of a cell side by side. With 3
// columns and 2 measures, row 1, column 2, measure 1 is at (1 * 3 + 2) * 2 + 1 = 11. Only this
// final index is checked, so column and measure must be within their own ranges.
QVariant CubePivot::value(int row, int column, int measure) const
{
    const std::size_t i = (static_cast<std::size_t>(row) * columnKeys.size() + static_cast<std::size_t>(column)) *
                              static_cast<std::size_t>(measureCount) +
                          static_cast<std::size_t>(measure);
    return i < values.size() ? values[i] : QVariant();
}

// Works in two steps: rows are gathered under keys numbered in order of arrival, then the keys are
// sorted and the cells moved to their sorted places. Sorting has to wait until all keys are known.
CubePivot BuildCubePivot(const CubeData& data, const CubeScheme& scheme)
{
    const Prepared p = prepare(data, scheme);
    CubePivot pivot;
    pivot.measureCount = static_cast<int>(scheme.measures.size());
    QHash<QStringList, int> rowIndex, columnIndex;
    std::vector<QStringList> rowKeys, columnKeys;
    // Cells by (row, column) index pair while the keys are gathered in arrival order.
    QHash<qint64, std::vector<Accumulator>> cells;
    std::vector<Accumulator> totals(scheme.measures.size());
    for (const std::vector<QVariant>& row : data.rows) {
        if (!passes(p, row))
            continue;
        const QStringList rk = keyOf(p.rowFields, row), ck = keyOf(p.columnFields, row);
        auto ri = rowIndex.constFind(rk);
        if (ri == rowIndex.cend()) {
            ri = rowIndex.insert(rk, static_cast<int>(rowKeys.size()));
            rowKeys.push_back(rk);
        }
        auto ci = columnIndex.constFind(ck);
        if (ci == columnIndex.cend()) {
            ci = columnIndex.insert(ck, static_cast<int>(columnKeys.size()));
            columnKeys.push_back(ck);
        }
        // The two arrival numbers are packed into one hash key, the row in the upper 32 bits: row
        // 1, column 2 is 4294967298. A new cell starts as an empty vector and gets its
        // accumulators just below.
        std::vector<Accumulator>& acc = cells[(static_cast<qint64>(*ri) << 32) | static_cast<qint64>(*ci)];
        if (acc.empty())
            acc.resize(scheme.measures.size());
        for (std::size_t m = 0; m < scheme.measures.size(); ++m) {
            const int f = p.measureFields[m];
            // A measure without a known field takes 1 for each row, so its count and its sum are
            // both the number of rows.
            const QVariant v = f >= 0 ? row[static_cast<std::size_t>(f)] : QVariant(1);
            acc[m].add(v);
            // Totals are built from the rows and not from the cells, which matters for averages:
            // cells holding 2, 4 and 9 alone average 3 and 9, but the total is 15 / 3 = 5, not 6.
            totals[m].add(v);
        }
    }
    // Sorted keys, and where each key of arrival order went.
    auto order = [](const std::vector<QStringList>& keys) {
        std::vector<int> idx(keys.size());
        for (std::size_t i = 0; i < idx.size(); ++i)
            idx[i] = static_cast<int>(i);
        std::sort(idx.begin(), idx.end(), [&](int a, int b) { return keyLess(keys[a], keys[b]); });
        return idx;
    };
    // The order lists map a sorted place to an arrival number; the place lists below are the
    // inverse, needed to move the cells. Keys arriving as b, c, a give the order 2, 0, 1 and the
    // places 1, 2, 0.
    const std::vector<int> rowOrder = order(rowKeys), columnOrder = order(columnKeys);
    std::vector<int> rowPlace(rowKeys.size()), columnPlace(columnKeys.size());
    for (std::size_t i = 0; i < rowOrder.size(); ++i) {
        rowPlace[static_cast<std::size_t>(rowOrder[i])] = static_cast<int>(i);
        pivot.rowKeys.push_back(rowKeys[static_cast<std::size_t>(rowOrder[i])]);
    }
    for (std::size_t i = 0; i < columnOrder.size(); ++i) {
        columnPlace[static_cast<std::size_t>(columnOrder[i])] = static_cast<int>(i);
        pivot.columnKeys.push_back(columnKeys[static_cast<std::size_t>(columnOrder[i])]);
    }
    // Combinations of keys that no row has stay Null, for Count as well.
    pivot.values.resize(pivot.rowKeys.size() * pivot.columnKeys.size() * scheme.measures.size());
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const int r = rowPlace[static_cast<std::size_t>(it.key() >> 32)];
        const int c = columnPlace[static_cast<std::size_t>(it.key() & 0xffffffff)];
        for (std::size_t m = 0; m < scheme.measures.size(); ++m)
            pivot.values[(static_cast<std::size_t>(r) * pivot.columnKeys.size() + static_cast<std::size_t>(c)) *
                             scheme.measures.size() +
                         m] = it.value()[m].result(scheme.measures[m].aggregate);
    }
    // If no row passed the filters, there are no cells, yet each measure still has a total: 0 for
    // Count, Null for the others.
    for (std::size_t m = 0; m < scheme.measures.size(); ++m)
        pivot.m_totals << totals[m].result(scheme.measures[m].aggregate);
    return pivot;
}

// Returns indexes into data.rows, in data order. The keys are computed again and compared with
// those of the pivot, so data and scheme must be the ones it was built from. A position outside
// the pivot gives an empty list.
std::vector<int> CubeCellRows(const CubeData& data, const CubeScheme& scheme, const CubePivot& pivot, int row,
                              int column)
{
    std::vector<int> out;
    if (row < 0 || column < 0 || row >= static_cast<int>(pivot.rowKeys.size()) ||
        column >= static_cast<int>(pivot.columnKeys.size()))
        return out;
    const Prepared p = prepare(data, scheme);
    const QStringList& rk = pivot.rowKeys[static_cast<std::size_t>(row)];
    const QStringList& ck = pivot.columnKeys[static_cast<std::size_t>(column)];
    for (std::size_t i = 0; i < data.rows.size(); ++i)
        if (passes(p, data.rows[i]) && keyOf(p.rowFields, data.rows[i]) == rk && keyOf(p.columnFields, data.rows[i]) == ck)
            out.push_back(static_cast<int>(i));
    return out;
}

QStringList CubeFieldList(const CubeData& data, const CubeScheme& scheme)
{
    QStringList fields = data.fields;
    switch (scheme.fieldOrder) {
    case CubeFieldOrder::ByDataSet: break;
    case CubeFieldOrder::ByFieldName:
    case CubeFieldOrder::ByFieldCaption:
        // Both orders compare the field names without regard to case; names equal in that sense
        // keep their data set order.
        std::stable_sort(fields.begin(), fields.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        break;
    case CubeFieldOrder::Custom: {
        QStringList ordered;
        // Names not in the data and repeats are skipped, and fields the custom order leaves out
        // follow in data set order. Fields A, B, C with the custom order C, X, C give C, A, B.
        for (const QString& f : scheme.customOrder)
            if (fields.contains(f) && !ordered.contains(f))
                ordered << f;
        for (const QString& f : fields)
            if (!ordered.contains(f))
                ordered << f;
        fields = ordered;
        break;
    }
    }
    if (scheme.splitFields == CubeSplitFields::Default)
        return fields;
    // A field that is used only in a filter does not count as used here.
    const auto used = [&scheme](const QString& f) {
        return scheme.rows.contains(f) || scheme.columns.contains(f) ||
               std::any_of(scheme.measures.begin(), scheme.measures.end(),
                           [&f](const CubeMeasure& m) { return m.field == f; });
    };
    // Both parts keep the order made above. With A, B, C, D and B and D in use, Begin gives B, D,
    // A, C, and the other setting gives A, C, B, D.
    QStringList inUse, others;
    for (const QString& f : fields)
        (used(f) ? inUse : others) << f;
    return scheme.splitFields == CubeSplitFields::Begin ? inUse + others : others + inUse;
}

} // namespace tarvik::reports
