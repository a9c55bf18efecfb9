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

// How the field list of the cube window is ordered, and where the fields the pivot uses
// stand in it.
enum class CubeFieldOrder { ByDataSet, ByFieldName, ByFieldCaption, Custom };
enum class CubeSplitFields { Default, Begin, End };

struct CubeScheme {
    QStringList rows;
    QStringList columns;
    std::vector<CubeMeasure> measures;
    // A field's allowed values (as texts); a field without an entry is not filtered.
    std::map<QString, QStringList> filters;
    CubeFieldOrder fieldOrder = CubeFieldOrder::ByDataSet;
    CubeSplitFields splitFields = CubeSplitFields::Default;
    // The user's own order of the field list (Custom).
    QStringList customOrder;

    bool isEmpty() const
    {
        return rows.isEmpty() && columns.isEmpty() && measures.empty() && filters.empty() &&
               fieldOrder == CubeFieldOrder::ByDataSet && splitFields == CubeSplitFields::Default && customOrder.isEmpty();
    }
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
// The field list as the scheme orders it. The captions of the fields are their names, so
// both sorted orders agree; a custom order keeps the fields it names in its order and
// the others after them in the statement's order.
QStringList CubeFieldList(const CubeData& data, const CubeScheme& scheme);
// The source rows of one pivot cell (the drill-down), in their order.
std::vector<int> CubeCellRows(const CubeData& data, const CubeScheme& scheme, const CubePivot& pivot, int row,
                              int column);

} // namespace tarvik::reports
