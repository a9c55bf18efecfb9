/*
 * Turns the current row of a query into one semicolon-separated export line, and the bytes of an
 * import file back into fields. On the way out each column becomes text by its field type, loses
 * its separators and joins a line that is then encoded with its line end. On the way in the bytes
 * are decoded first, then cut into lines, then into fields that are taken by index. Nothing is
 * kept between calls.
 */
#include "tarvik/warehouse/exchange_1c_lines.h"

#include "common/dataset/query.h"
#include "common/fbsql/sql_time.h"
#include "common/util/text.h"

#include <QStringDecoder>

namespace tarvik {

namespace {

// With a comma locale "12.50" leaves as "12,50"; Split1CLine turns it back into "12.50" on import.
QString withDecimalSeparator(QString text, const QLocale& locale)
{
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QDateTime dateTimeOf(const QVariant& v)
{
    if (v.typeId() == qMetaTypeId<fbsql::SqlTimestamp>())
        return v.value<fbsql::SqlTimestamp>().toDateTime();
    return v.toDateTime();
}

QTime timeOf(const QVariant& v)
{
    if (v.typeId() == qMetaTypeId<fbsql::SqlTime>())
        return v.value<fbsql::SqlTime>().toTime();
    return v.toTime();
}

// One value as the data layer shows it under the regional settings.
QString valueText(dataset::Query& query, int i, const QLocale& locale)
{
    dataset::Field f = query.field(i);
    // Null must leave before the switch, whose Numeric branch dereferences the decimal it gets.
    if (f.isNull())
        return {};
    switch (f.type()) {
    case dataset::FieldType::Numeric:
        return withDecimalSeparator(dataset::decimalToString(*f.asDecimal()), locale);
    case dataset::FieldType::Float:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
        return withDecimalSeparator(QString::number(f.asDouble(), 'g', 15), locale);
    case dataset::FieldType::SmallInt:
    case dataset::FieldType::Integer:
    case dataset::FieldType::BigInt:
        return QString::number(f.asInt64());
    case dataset::FieldType::Date:
        return locale.toString(f.asVariant().toDate(), QLocale::ShortFormat);
    case dataset::FieldType::Time:
        return locale.toString(timeOf(f.asVariant()), QLocale::ShortFormat);
    case dataset::FieldType::Timestamp: {
        const QDateTime dt = dateTimeOf(f.asVariant());
        return locale.toString(dt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               locale.toString(dt.time(), QLocale::ShortFormat);
    }
    case dataset::FieldType::Boolean:
        return f.asBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return f.asString();
    }
}

} // namespace

QString Format1CLine(dataset::Query& query, const QLocale& locale)
{
    QString line;
    for (int i = 0; i < query.fieldCount(); ++i) {
        QString v = valueText(query, i, locale);
        // Replaced before the separator is added, so a line holds exactly one ";" for each column.
        line += v.replace(QLatin1Char(';'), QLatin1Char('_'));
        line += QLatin1Char(';');
    }
    return line;
}

QByteArray Encode1CLine(const QString& line)
{
    return ToCp1251(line) + QByteArrayLiteral("\r\n");
}

QStringList Read1CFileLines(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The byte order is given here because the mark that tells it is cut off before decoding.
        QStringDecoder decode(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decode(bytes.mid(2));
    } else {
        text = FromCp1251(bytes);
    }
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one end; otherwise "a\r\nb" would give an empty line between the two.
        // Blank lines stay: "a\n\nb" gives three.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QStringList Split1CLine(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(';'));
    for (QString& f : fields) {
        f = f.trimmed();
        const qsizetype comma = f.indexOf(QLatin1Char(','));
        if (comma >= 0)
            f[comma] = QLatin1Char('.');
    }
    return fields;
}

bool Get1CField(const QStringList& fields, int index, QString& text)
{
    text.clear();
    // Must come before the range test, which lets an index equal to the size through to at(). With
    // three fields, 3 throws and 4 gives false.
    if (index == fields.size())
        throw E1CLineFields();
    if (index < 0 || index > fields.size())
        return false;
    text = fields.at(index);
    return true;
}

} // namespace tarvik
