#pragma once
#include <QList>
#include <QString>

namespace dataset {
class Query;
}

namespace tarvik {

// One sort-marked column of a grid, in the order the user marked them.
struct SortMark {
    QString fieldName;
    bool descending = false;
};

// The "order by" clause for the marks: "order by NAME, PRICE desc".
QString SortClause(const QList<SortMark>& marks);

// Writes the marks into a select text. Without marks everything from "order by" to the
// end is cut; with marks every line holding "order by" is replaced by the clause, or the
// clause becomes a new last line. Matching ignores case; field names go in unqualified.
QString ChangeSortMarkingText(const QString& selectText, const QList<SortMark>& marks);

// Replaces the statement text of a query, keeping its parameter values when the new
// text has the same parameters.
void SetSqlKeepParams(dataset::Query& query, const QString& sql);

}  // namespace tarvik
