/*
 * Turns logged column rows into the text of insert, update, delete and accumulating statements.
 * Rows of an insert can first be unpacked from one packed text and filled up with null columns,
 * and then go to the builder. The builders append to one growing string, write a separator after
 * every item and cut the last one off before the next clause starts. Values stand in the text as
 * literals, while a blob that is not null stands as ":NAME" with its bytes in BlobsList, so text
 * and list have to grow in the same order.
 */
#include "saveno/script_text.h"

#include "common/fbsql/sql_time.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <stdexcept>

namespace saveno {

// Tests before cutting, so a list that got no items keeps its opening bracket.
void TScript::RemoveLastComma()
{
    if (Script.endsWith(QLatin1Char(',')))
        Script.chop(1);
}

// Cuts the five characters of " and " unchecked, so it may be called only right after that text
// was appended.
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

namespace {

// An empty string does not count as null: it becomes '' in the statement.
bool isNullValue(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// Appends text enclosed in single quotes, every quote inside doubled.
void appendQuoted(QString& out, QStringView text)
{
    out += QLatin1Char('\'');
    qsizetype from = 0;
    // Each pass copies up to and including the next quote and then adds a second one, so O'Brien
    // becomes 'O''Brien'.
    for (qsizetype q = text.indexOf(QLatin1Char('\'')); q >= 0; q = text.indexOf(QLatin1Char('\''), from)) {
        out += text.sliced(from, q + 1 - from);
        out += QLatin1Char('\'');
        from = q + 1;
    }
    out += text.sliced(from);
    out += QLatin1Char('\'');
}

// Appends what GetValue gives without making it first: a batch builds thousands.
void appendValue(QString& out, const QVariant& value, bool quote)
{
    if (isNullValue(value)) {
        out += QLatin1String("null");
        return;
    }
    // A string is read in place inside the variant, without a copy. For other types the converted
    // text needs a variable of its own, because the reference below points to it.
    const QString converted = value.typeId() == QMetaType::QString ? QString() : value.toString();
    const QString& text =
        value.typeId() == QMetaType::QString ? *static_cast<const QString*>(value.constData()) : converted;
    if (quote)
        appendQuoted(out, text);
    else
        out += text;
}

} // namespace

QString GetValue(const QVariant& value, bool quote)
{
    QString out;
    appendValue(out, value, quote);
    return out;
}

// The order of the tests decides: a row with both a time and a date gives the time. A timestamp or
// time that cannot be converted falls through to the next test instead of raising.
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

void appendDateValue(QString& out, const TTimeValue& row)
{
    if (isNullValue(row.timestamp) && isNullValue(row.time) && isNullValue(row.date))
        out += QLatin1String("null");
    else
        out += GetDateValue(row);
}

// Room for a statement of these rows: names (some twice), values, quotes, separators.
qsizetype roomFor(const QString& table, const std::vector<TFieldValue>& fields, const std::vector<TFieldValue>& keys,
                  std::size_t others)
{
    // An estimate only, which spares reallocations: a number in column ID counts 2*2+8+24 = 36
    // characters. Doubled quotes are not counted; the string simply grows if the room is too
    // small.
    qsizetype n = table.size() + 48 + 48 * static_cast<qsizetype>(others);
    for (const auto* rows : {&fields, &keys})
        for (const TFieldValue& f : *rows) {
            n += 2 * f.name.size() + 8;
            n += f.value.typeId() == QMetaType::QString ? static_cast<const QString*>(f.value.constData())->size() : 24;
        }
    return n;
}

void addKeys(TScript& s, const std::vector<TFieldValue>& keys)
{
    for (const TFieldValue& k : keys) {
        s.Script += k.name;
        s.Script += QLatin1String(" = ");
        appendValue(s.Script, k.value, true);
        s.Script += QLatin1String(" and ");
    }
    // Without keys no " and " was written, and the cut would eat the end of the caller's text.
    if (!keys.empty())
        s.DeleteLastAnd();
}

} // namespace

namespace {

// The rows of names in that order, a logged row where there is one and a null one where
// not; the logged rows of other names after them. Logged rows come in the layout's
// order, so each is found at the cursor.
template <class Row> void completeRows(const std::vector<QString>& names, std::vector<Row>& logged)
{
    // No names means no known order, so the logged rows stay exactly as they are.
    if (names.empty())
        return;
    std::vector<Row> rows;
    rows.reserve(std::max(names.size(), logged.size()));
    std::vector<bool> taken(logged.size(), false);
    // Returns logged.size() for "not found". Skipping taken rows lets two logged rows of one name
    // serve two places and keeps a moved-out row from being used again.
    auto find = [&](const QString& name, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (!taken[i] && logged[i].name == name)
                return i;
        return logged.size();
    };
    std::size_t cursor = 0;
    for (const QString& name : names) {
        // With names A, B, C and logged rows A, C: A is found at 0 and the cursor moves to 1, B is
        // found nowhere and gets a null row, C is found at 1. The second search, before the
        // cursor, serves only rows logged out of order.
        std::size_t at = find(name, cursor, logged.size());
        if (at == logged.size())
            at = find(name, 0, cursor);
        if (at < logged.size()) {
            taken[at] = true;
            rows.push_back(std::move(logged[at]));
            // A row found behind the cursor must not pull it back, or later searches would start
            // among rows already used.
            cursor = std::max(cursor, at + 1);
        } else {
            Row null{};
            null.name = name;
            rows.push_back(std::move(null));
        }
    }
    for (std::size_t i = 0; i < logged.size(); ++i)
        if (!taken[i])
            rows.push_back(std::move(logged[i]));
    logged = std::move(rows);
}

} // namespace

void CompleteInsertRows(const TInsertLayout& layout, std::vector<TFieldValue>& fields, std::vector<TTimeValue>& times,
                        std::vector<TBlobValue>& blobs)
{
    completeRows(layout.values, fields);
    completeRows(layout.times, times);
    completeRows(layout.blobs, blobs);
}

// A value is either "-" for null or its length in UTF-8 bytes, a colon and the bytes. For three
// names "2:ab-0:" gives "ab", null and an empty string.
std::vector<TFieldValue> UnpackInsertValues(QByteArrayView packed, const std::vector<QString>& names)
{
    std::vector<TFieldValue> rows;
    rows.reserve(names.size());
    qsizetype at = 0;
    const qsizetype end = packed.size();
    // Takes the position by reference, so the message shows where reading stopped.
    auto fail = [&] {
        throw std::runtime_error(QStringLiteral("Packed insert values unreadable at byte %1 of %2 for %3 columns")
                                     .arg(at)
                                     .arg(end)
                                     .arg(names.size())
                                     .toStdString());
    };
    for (const QString& name : names) {
        if (at >= end)
            fail();
        if (packed[at] == '-') {
            rows.push_back({name, QVariant()});
            ++at;
            continue;
        }
        qsizetype len = 0, digits = 0;
        // Six digits at most keep the length below a million, so it cannot overflow. A seventh
        // digit stands where the colon is expected and fails below.
        while (at < end && packed[at] >= '0' && packed[at] <= '9' && digits < 6) {
            len = len * 10 + (packed[at] - '0');
            ++at;
            ++digits;
        }
        // The end is tested before the colon is read. In "5:abc" only 5-1-1 = 3 bytes follow the
        // colon, fewer than 5, so it fails before slicing past the end.
        if (digits == 0 || at >= end || packed[at] != ':' || len > end - at - 1)
            fail();
        ++at;
        rows.push_back({name, QString::fromUtf8(packed.sliced(at, len))});
        at += len;
    }
    // Bytes left over mean more values than names, which would otherwise be dropped silently.
    if (at != end)
        fail();
    return rows;
}

// The column list and the value list must run through fields, times and blobs in the same order,
// since only the position ties a value to its column.
TScript GetInsertScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TTimeValue>& times, const std::vector<TBlobValue>& blobs)
{
    TScript s;
    QString& t = s.Script;
    t.reserve(roomFor(table, fields, {}, times.size() + blobs.size()));
    t += QLatin1String("insert into ");
    t += table;
    t += QLatin1Char('(');
    for (const TFieldValue& f : fields)
        (t += f.name) += QLatin1Char(',');
    for (const TTimeValue& d : times)
        (t += d.name) += QLatin1Char(',');
    for (const TBlobValue& b : blobs)
        (t += b.name) += QLatin1Char(',');
    s.RemoveLastComma();
    t += QLatin1String(") values (");
    for (const TFieldValue& f : fields) {
        appendValue(t, f.value, true);
        t += QLatin1Char(',');
    }
    for (const TTimeValue& d : times) {
        appendDateValue(t, d);
        t += QLatin1Char(',');
    }
    for (const TBlobValue& b : blobs) {
        // A null blob is written into the text and adds nothing to BlobsList, so the list has one
        // entry per ":NAME", not per blob row.
        if (!b.value) {
            t += QLatin1String("null,");
        } else {
            t += QLatin1Char(':');
            t += b.name;
            t += QLatin1Char(',');
            s.BlobsList.push_back(*b.value);
        }
    }
    s.RemoveLastComma();
    t += QLatin1Char(')');
    return s;
}

TScript GetUpdateScript(const QString& table, const std::vector<TFieldValue>& fields,
                        const std::vector<TFieldValue>& keys, const std::vector<TTimeValue>& times,
                        const std::vector<TBlobValue>& blobs)
{
    TScript s;
    QString& t = s.Script;
    t.reserve(roomFor(table, fields, keys, times.size() + blobs.size()));
    t += QLatin1String("update ");
    t += table;
    t += QLatin1String(" set ");
    for (const TFieldValue& f : fields) {
        t += f.name;
        t += QLatin1String(" = ");
        // Numbers are quoted too, which lets ParameterizeScript take them out: ID 7 is written as
        // '7' and the server converts it.
        appendValue(t, f.value, true);
        t += QLatin1Char(',');
    }
    for (const TTimeValue& d : times) {
        t += d.name;
        t += QLatin1String(" = ");
        appendDateValue(t, d);
        t += QLatin1Char(',');
    }
    for (const TBlobValue& b : blobs) {
        t += b.name;
        if (!b.value) {
            t += QLatin1String(" = null,");
        } else {
            t += QLatin1String(" = :");
            t += b.name;
            t += QLatin1Char(',');
            s.BlobsList.push_back(*b.value);
        }
    }
    // The comma has to go before " where " is appended, as only the very end of the text is looked
    // at.
    s.RemoveLastComma();
    t += QLatin1String(" where ");
    addKeys(s, keys);
    return s;
}

TScript GetDeleteScript(const QString& table, const std::vector<TFieldValue>& keys)
{
    TScript s;
    s.Script.reserve(roomFor(table, {}, keys, 0));
    s.Script += QLatin1String("delete from ");
    s.Script += table;
    s.Script += QLatin1String(" where ");
    addKeys(s, keys);
    return s;
}

// A field name ending in "+" is added to the stored value, others replace it. Table T, key ID 7
// and QTY+ 5 give: update or insert into T(ID,QTY) values ('7',5+(select coalesce(sum(S1.QTY),0)
// from T S1 where ID='7')) matching (ID). A stored 10 becomes 15; without a row the sum is 0 and 5
// is inserted.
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
    // Numbers the subselects S1, S2 and so on, one for each added field; replaced fields use up no
    // number.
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
        // The amount stays unquoted, being an operand of the sum. ParameterizeScript recognises it
        // by the wording around it, so a change to this text has to be made there as well.
        s.Add(GetValue(f.value, false) + QStringLiteral("+(select coalesce(sum(S") + n + QLatin1Char('.') +
              plainName(f) + QStringLiteral("),0) from ") + table + QStringLiteral(" S") + n +
              QStringLiteral(" where ") + where + QStringLiteral("),"));
    }
    for (const TTimeValue& t : times)
        s.Add(GetDateValue(t) + QLatin1Char(','));
    s.RemoveLastComma();
    // The server looks for the existing row by the key columns alone: found, it is updated,
    // otherwise a new one is inserted.
    s.Add(QStringLiteral(") matching ("));
    for (const TFieldValue& k : keys)
        s.Add(k.name + QLatin1Char(','));
    s.RemoveLastComma();
    s.Add(QStringLiteral(")"));
    return s;
}

} // namespace saveno
