/*
 * Rewrites the closing sort order of a select statement to follow the columns marked in a grid.
 * TrailingOrderBy scans the text once and reports where the clause starts and ends, SortClause
 * builds the new clause, and ChangeSortMarkingText joins the two with the rest of the statement.
 * SetSqlKeepParams then puts a changed text into a query without losing its parameter values.
 */
#include "tarvik/controls/grid_sort.h"

#include "common/dataset/query.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace tarvik {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The whitespace-separated keyword pair at i ("order" blanks "by"); the end past it or -1.
qsizetype keywordPairAt(const QString& s, qsizetype i, QLatin1String first, QLatin1String second)
{
    // The word boundary checks here and at the end reject "border by" and "order byte". "ORDER
    // BY" at 0 gives 9, while "orderby" fails for want of a blank.
    if (i > 0 && isWordChar(s[i - 1]))
        return -1;
    if (s.mid(i, first.size()).compare(first, Qt::CaseInsensitive) != 0)
        return -1;
    qsizetype j = i + first.size();
    const qsizetype blanks = j;
    while (j < s.size() && s[j].isSpace())
        ++j;
    if (j == blanks || s.mid(j, second.size()).compare(second, Qt::CaseInsensitive) != 0)
        return -1;
    j += second.size();
    return j < s.size() && isWordChar(s[j]) ? -1 : j;
}

}  // namespace

// For "select A from T order by B rows 10" this gives start 16 and end 27, where "rows" begins.
// While the clause is open, end equals the text length; a later "order by" outside brackets
// replaces an earlier one.
OrderByClause TrailingOrderBy(const QString& sql)
{
    OrderByClause found;
    int depth = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stands for a literal one and does not close the string; an
            // unterminated string runs to the end of the text.
            for (++i; i < n; ++i) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? n : close + 1;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Kept from going negative, as a surplus closing bracket would otherwise hide a later
            // clause.
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && found.start >= 0 && found.end == n) {
            // What may follow the order of a select ends the clause.
            for (const auto& [a, b] : {std::pair{QLatin1String("rows"), QLatin1String("")},
                                       std::pair{QLatin1String("offset"), QLatin1String("")},
                                       std::pair{QLatin1String("fetch"), QLatin1String("")},
                                       std::pair{QLatin1String("for"), QLatin1String("update")},
                                       std::pair{QLatin1String("with"), QLatin1String("lock")}}) {
                const bool single = b.size() == 0;
                const bool at = single ? ((i == 0 || !isWordChar(sql[i - 1])) &&
                                          sql.mid(i, a.size()).compare(a, Qt::CaseInsensitive) == 0 &&
                                          (i + a.size() >= n || !isWordChar(sql[i + a.size()])))
                                       : keywordPairAt(sql, i, a, b) >= 0;
                if (at) {
                    found.end = i;
                    break;
                }
            }
        }
        if (depth == 0 && i < n && (sql[i] == QLatin1Char('o') || sql[i] == QLatin1Char('O'))) {
            const qsizetype past = keywordPairAt(sql, i, QLatin1String("order"), QLatin1String("by"));
            if (past >= 0) {
                found.start = i;
                found.end = n;
                // Steps to the last character of "by", so that the loop's increment continues
                // right behind it.
                i = past - 1;
            }
        }
    }
    return found;
}

QString SortClause(const QList<SortMark>& marks)
{
    QString clause;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        clause += QLatin1Char(' ') + marks[i].fieldName;
        if (marks[i].descending)
            clause += QStringLiteral(" desc");
        if (i + 1 < marks.size())
            clause += QLatin1Char(',');
    }
    return QStringLiteral("order by") + clause;
}

QString ChangeSortMarkingText(const QString& selectText, const QList<SortMark>& marks)
{
    const OrderByClause order = TrailingOrderBy(selectText);
    QString head = order.start < 0 ? selectText : selectText.left(order.start);
    // What follows the clause keeps the blank or line break before it.
    qsizetype end = order.end;
    // Moves the end back over whitespace, so the tail above becomes " rows 10" with its blank.
    while (order.start >= 0 && end > order.start && selectText[end - 1].isSpace())
        --end;
    const QString tail = order.start < 0 ? QString() : selectText.mid(end);
    // Without marks only the old clause is cut out; a text that had none is returned untouched.
    if (marks.isEmpty())
        return order.start < 0 ? selectText : head + tail;
    while (head.endsWith(QLatin1Char(' ')) || head.endsWith(QLatin1Char('\t')))
        head.chop(1);
    // The line break also keeps the new clause out of a "--" comment that ends the head.
    if (!head.isEmpty() && !head.endsWith(QLatin1Char('\n')))
        head += QLatin1Char('\n');
    QString text = head + SortClause(marks);
    // A tail can start without a blank, as in "order by (A)rows 5", and would then run into the
    // last field name.
    if (!tail.isEmpty())
        text += tail.front().isSpace() ? tail : QLatin1Char(' ') + tail;
    return text;
}

void SetSqlKeepParams(dataset::Query& query, const QString& sql)
{
    if (sql == query.sql())
        return;
    // Names and values are read before setSql(), while the query still holds the old statement.
    const QStringList names = query.paramNames();
    QVariantList values;
    for (int i = 0; i < query.paramCount(); ++i)
        values.append(query.param(i));
    query.setSql(sql);
    // Values are matched by position, so they are put back only if the names agree in number,
    // order and spelling.
    if (query.paramNames() == names)
        query.setParams(values);
}

}  // namespace tarvik
