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

// The select's own closing "order by": outside brackets, strings and comments, up to a
// following rows, offset, fetch, for update or with lock. start is -1 when there is none.
struct OrderByClause {
    qsizetype start = -1;
    qsizetype end = -1;
};
OrderByClause TrailingOrderBy(const QString& sql);

// Writes the marks into a select text: the select's closing "order by" clause is replaced
// by the marks' clause (on a line of its own), or cut without marks, wherever the line
// breaks fall; an order inside a subquery stays. Matching ignores case; field names go in
// unqualified.
QString ChangeSortMarkingText(const QString& selectText, const QList<SortMark>& marks);

// Replaces the statement text of a query, keeping its parameter values when the new
// text has the same parameters.
void SetSqlKeepParams(dataset::Query& query, const QString& sql);

}  // namespace tarvik
