#pragma once
// The pivot of a report cube: the rows of its statement grouped by the row and column
// fields of the user's scheme, each cell holding the measures of its rows; filters keep
// only chosen values of a field. The scheme is what the cube window stores and reloads.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

namespace dataset {
class Query;
}

namespace tarvik::reports {

enum class CubeAggregate { Sum, Count, Min, Max, Average };

struct CubeMeasure {
    QString field;
    CubeAggregate aggregate = CubeAggregate::Sum;
    bool operator==(const CubeMeasure&) const = default;
};

struct CubeScheme {
    QStringList rows;
    QStringList columns;
    std::vector<CubeMeasure> measures;
    // A field's allowed values (as texts); a field without an entry is not filtered.
    std::map<QString, QStringList> filters;

    bool isEmpty() const { return rows.isEmpty() && columns.isEmpty() && measures.empty() && filters.empty(); }
    bool operator==(const CubeScheme&) const = default;
    QByteArray toBytes() const;
    // An empty or unreadable stream gives the empty scheme.
    static CubeScheme fromBytes(const QByteArray& bytes);
};

// The rows of a cube's statement, read once.
struct CubeData {
    QStringList fields;
    std::vector<std::vector<QVariant>> rows;
    int fieldIndex(const QString& name) const { return static_cast<int>(fields.indexOf(name)); }
    static CubeData fromQuery(dataset::Query& q);
};

struct CubePivot {
    std::vector<QStringList> rowKeys;    // one per pivot row, a value per row field
    std::vector<QStringList> columnKeys; // one per pivot column, a value per column field
    int measureCount = 0;
    // values[(row * columns + column) * measures + measure]; an empty cell is Null.
    std::vector<QVariant> values;
    QVariant value(int row, int column, int measure) const;
    // Totals over every row and column of a measure.
    QVariant total(int measure) const { return m_totals.value(measure); }

    QVariantList m_totals;
};

CubePivot BuildCubePivot(const CubeData& data, const CubeScheme& scheme);
// The source rows of one pivot cell (the drill-down), in their order.
std::vector<int> CubeCellRows(const CubeData& data, const CubeScheme& scheme, const CubePivot& pivot, int row,
                              int column);

} // namespace tarvik::reports
