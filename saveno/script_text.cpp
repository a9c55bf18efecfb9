#include "saveno/script_text.h"

#include "common/fbsql/sql_time.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

namespace saveno {

void TScript::RemoveLastComma()
{
    if (Script.endsWith(QLatin1Char(',')))
        Script.chop(1);
}

void TScript::DeleteLastAnd()
{
    Script.chop(5);
}

QString IDsToStr(const TIDs& ids)
{
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(ids.size()));
    for (std::int64_t id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

QString GetValue(const QVariant& value, bool quote)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    QString text = value.toString();
    if (!quote)
        return text;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString GetDateValue(const TTimeValue& row)
{
    // ISO forms to the server's 1/10000 s: every Firebird server reads them back unchanged.
    auto quoted = [](const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); };
    std::int32_t days = 0;
    std::uint32_t ticks = 0;
    if (row.timestamp.isValid() && !row.timestamp.isNull() && fbsql::timestampOf(row.timestamp, days, ticks))
        return quoted(fbsql::timestampLiteral(days, ticks));
    if (row.time.isValid() && !row.time.isNull() && fbsql::timeTicksOf(row.time, ticks))
        return quoted(fbsql::timeLiteral(ticks));
    if (row.date.isValid() && !row.date.isNull())
        return quoted(row.date.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    return QStringLiteral("null");
}

namespace {

void addKeys(TScript& s, const std::vector<TFieldValue>& keys)
{
    for (const TFieldValue& k : keys)
        s.Add(k.name + QStringLiteral(" = ") + GetValue(k.value, true) + QStringLiteral(" and "));
    if (!keys.empty())
        s.DeleteLastAnd();
}

}  // namespace

TScript GetInsertScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TTimeValue>& times, const std::vector<TBlobValue>& blobs)
{
    TScript s;
    s.Add(QStringLiteral("insert into ") + table + QLatin1Char('('));
    for (const TFieldValue& f : fields)
        s.Add(f.name + QLatin1Char(','));
    for (const TTimeValue& t : times)
        s.Add(t.name + QLatin1Char(','));
    for (const TBlobValue& b : blobs)
        s.Add(b.name + QLatin1Char(','));
    s.RemoveLastComma();
    s.Add(QStringLiteral(") values ("));
    for (const TFieldValue& f : fields)
        s.Add(GetValue(f.value, true) + QLatin1Char(','));
    for (const TTimeValue& t : times)
        s.Add(GetDateValue(t) + QLatin1Char(','));
    for (const TBlobValue& b : blobs) {
        if (!b.value) {
            s.Add(QStringLiteral("null,"));
        } else {
            s.Add(QLatin1Char(':') + b.name + QLatin1Char(','));
            s.BlobsList.push_back(*b.value);
        }
    }
    s.RemoveLastComma();
    s.Add(QStringLiteral(")"));
    return s;
}

TScript GetUpdateScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TFieldValue>& keys, const std::vector<TTimeValue>& times,
                        const std::vector<TBlobValue>& blobs)
{
    TScript s;
    s.Add(QStringLiteral("update ") + table + QStringLiteral(" set "));
    for (const TFieldValue& f : fields)
        s.Add(f.name + QStringLiteral(" = ") + GetValue(f.value, true) + QLatin1Char(','));
    for (const TTimeValue& t : times)
        s.Add(t.name + QStringLiteral(" = ") + GetDateValue(t) + QLatin1Char(','));
    for (const TBlobValue& b : blobs) {
        if (!b.value) {
            s.Add(b.name + QStringLiteral(" = null,"));
        } else {
            s.Add(b.name + QStringLiteral(" = :") + b.name + QLatin1Char(','));
            s.BlobsList.push_back(*b.value);
        }
    }
    s.RemoveLastComma();
    s.Add(QStringLiteral(" where "));
    addKeys(s, keys);
    return s;
}

TScript GetDeleteScript(const QString& table, const std::vector<TFieldValue>& keys)
{
    TScript s;
    s.Add(QStringLiteral("delete from ") + table + QStringLiteral(" where "));
    addKeys(s, keys);
    return s;
}

TScript GetAccummScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TFieldValue>& keys, const std::vector<TTimeValue>& times)
{
    auto added = [](const TFieldValue& f) { return f.name.endsWith(QLatin1Char('+')); };
    auto plainName = [&](const TFieldValue& f) { return added(f) ? f.name.chopped(1) : f.name; };

    TScript s;
    s.Add(QStringLiteral("update or insert into ") + table + QLatin1Char('('));
    for (const TFieldValue& k : keys)
        s.Add(k.name + QLatin1Char(','));
    for (const TFieldValue& f : fields)
        s.Add(plainName(f) + QLatin1Char(','));
    for (const TTimeValue& t : times)
        s.Add(t.name + QLatin1Char(','));
    s.RemoveLastComma();
    s.Add(QStringLiteral(") values ("));
    for (const TFieldValue& k : keys)
        s.Add(GetValue(k.value, true) + QLatin1Char(','));
    int alias = 0;
    for (const TFieldValue& f : fields) {
        if (!added(f)) {
            s.Add(GetValue(f.value, true) + QLatin1Char(','));
            continue;
        }
        const QString n = QString::number(++alias);
        QString where;
        for (const TFieldValue& k : keys)
            where += k.name + QLatin1Char('=') + GetValue(k.value, true) + QStringLiteral(" and ");
        if (!keys.empty())
            where.chop(5);
        s.Add(GetValue(f.value, false) + QStringLiteral("+(select coalesce(sum(S") + n + QLatin1Char('.')
              + plainName(f) + QStringLiteral("),0) from ") + table + QStringLiteral(" S") + n
              + QStringLiteral(" where ") + where + QStringLiteral("),"));
    }
    for (const TTimeValue& t : times)
        s.Add(GetDateValue(t) + QLatin1Char(','));
    s.RemoveLastComma();
    s.Add(QStringLiteral(") matching ("));
    for (const TFieldValue& k : keys)
        s.Add(k.name + QLatin1Char(','));
    s.RemoveLastComma();
    s.Add(QStringLiteral(")"));
    return s;
}

}  // namespace saveno
