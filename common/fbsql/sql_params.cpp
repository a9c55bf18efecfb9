/*
 * Turns ":NAME" parameters into the "?" marks the server takes and lists the names in order.
 * parseParameters() does this in one pass over the text, and parsedParameters() puts a per-thread
 * store in front of it so that repeated statements are not parsed again.
 */
#include "common/fbsql/sql_params.h"

#include <QHash>

#include <list>
#include <utility>

namespace fbsql {

namespace {
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
// Digits and "$" may continue a name but not start one: ":RDB$ID" is read whole, while the colon
// of ":1" is plain text.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}
}  // namespace

// A name is listed once per occurrence, so names line up with the marks made from them: "X = :A or
// Y = :A" becomes "X = ? or Y = ?" with A, A. A "?" already in the text is copied and adds no
// name.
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
            // With no closing quote the rest of the text is copied as it stands, so no parameter
            // is found in it.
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

namespace {

// The texts a thread parsed last, the most recently used first.
class ParsedStore {
public:
    static constexpr qsizetype kLongestKept = 4096;
    static constexpr std::size_t kMostKept = 256;

    ParsedSql get(const QString& sql)
    {
        const auto it = m_index.constFind(sql);
        if (it != m_index.cend()) {
            // splice moves the node without invalidating iterators, so the index entry stays
            // right.
            m_lru.splice(m_lru.begin(), m_lru, it.value());
            return m_lru.front().second;
        }
        ParsedSql parsed = parseParameters(sql);
        // Long texts are parsed at each call and never kept, which bounds the memory of a store.
        if (sql.size() > kLongestKept)
            return parsed;
        if (m_lru.size() >= kMostKept) {
            // The index entry goes first, because its key is read from the node that pop_back()
            // destroys.
            m_index.remove(m_lru.back().first);
            m_lru.pop_back();
        }
        m_lru.emplace_front(sql, parsed);
        m_index.insert(sql, m_lru.begin());
        return parsed;
    }

private:
    using List = std::list<std::pair<QString, ParsedSql>>;
    List m_lru;
    QHash<QString, List::iterator> m_index;
};

}  // namespace

ParsedSql parsedParameters(const QString& sql)
{
    // One store per thread needs no lock; the result is returned by value, so callers cannot
    // change what is kept.
    thread_local ParsedStore store;
    return store.get(sql);
}

QStringList parameterNames(const QString& sql)
{
    return parsedParameters(sql).names;
}

}  // namespace fbsql
