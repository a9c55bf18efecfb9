#include "common/fbsql/sql_params.h"

#include <QHash>

namespace fbsql {

namespace {
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}
}  // namespace

ParsedSql parseParameters(const QString& sql)
{
    ParsedSql out;
    out.sql.reserve(sql.size());
    const int n = static_cast<int>(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted string or identifier; a doubled quote stays inside it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int end = j < n ? j + 1 : n;
            out.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            const int end = j < 0 ? n : j;
            out.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            const int end = j < 0 ? n : j + 2;
            out.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.sql += QLatin1Char('?');
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

QStringList parameterNames(const QString& sql)
{
    // Data sets open the same few texts over and over, and parsing one costs far more
    // than finding it. Long texts (scripts) are not kept, and the store starts over once
    // it is full, so it stays small.
    constexpr qsizetype kLongestKept = 4096;
    constexpr qsizetype kMostKept = 256;
    thread_local QHash<QString, QStringList> known;
    const auto it = known.constFind(sql);
    if (it != known.cend())
        return it.value();
    QStringList names = parseParameters(sql).names;
    if (sql.size() <= kLongestKept) {
        if (known.size() >= kMostKept)
            known.clear();
        known.insert(sql, names);
    }
    return names;
}

}  // namespace fbsql
