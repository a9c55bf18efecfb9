#include "tarvik/controls/grid_sort.h"

#include "common/dataset/query.h"

#include <QStringList>

namespace tarvik {

namespace {
const QLatin1String kOrderBy("order by");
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
    const bool hasOrderBy = selectText.contains(kOrderBy, Qt::CaseInsensitive);
    if (marks.isEmpty()) {
        if (!hasOrderBy)
            return selectText;
        return selectText.left(selectText.indexOf(kOrderBy, 0, Qt::CaseInsensitive));
    }
    const QString clause = SortClause(marks);
    if (!hasOrderBy) {
        QString text = selectText;
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        return text + clause;
    }
    QStringList lines = selectText.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.contains(kOrderBy, Qt::CaseInsensitive))
            line = clause;
    }
    return lines.join(QLatin1Char('\n'));
}

void SetSqlKeepParams(dataset::Query& query, const QString& sql)
{
    if (sql == query.sql())
        return;
    const QStringList names = query.paramNames();
    QVariantList values;
    for (int i = 0; i < query.paramCount(); ++i)
        values.append(query.param(i));
    query.setSql(sql);
    if (query.paramNames() == names)
        query.setParams(values);
}

}  // namespace tarvik
