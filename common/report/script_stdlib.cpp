// The functions every report script may call.
#include "common/report/script.h"

#include "common/fbsql/sql_time.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <functional>

namespace report {

namespace {

using Fn = std::function<QVariant(const QVariantList&)>;

// One callable entry of the table. The bounds are inclusive, and callStandardFunction checks them
// before it runs fn, so the lambdas below index a[0], a[1] and a[2] without a size check of their
// own.
struct StdFunction {
    const char* declaration;
    int minArgs;
    int maxArgs;
    Fn fn;
};

// Gives int, qsizetype and qint64 results one variant type, so whole results of these functions
// look alike to the operators in value.
QVariant whole(qint64 v)
{
    return QVariant::fromValue<qint64>(v);
}

// QVariantList::value returns an invalid variant for an index past the end, which toText turns
// into empty text.
QString text(const QVariantList& a, int i)
{
    return value::toText(a.value(i));
}

// Number format patterns "0.00", "0.###", "#,##0.00": "0" after the point is a place always
// written, "#" one written only when it is not a trailing zero; a "," asks for thousands
// groups.
QString formatFloat(const QString& format, double d)
{
    const qsizetype dot = format.indexOf(QLatin1Char('.'));
    const QString frac = dot < 0 ? QString() : format.mid(dot + 1);
    // "0.0##" gives places 3 and fixed 1. Digits before the point are not counted, so they do not
    // pad the number.
    const int places = static_cast<int>(frac.count(QLatin1Char('0')) + frac.count(QLatin1Char('#')));
    const int fixed = static_cast<int>(frac.count(QLatin1Char('0')));
    // The rounding happens here, at the full number of places; what follows only removes zeros or
    // adds spaces.
    QString s = QString::number(d, 'f', places);
    if (places > fixed) {
        // keep is the length with just the fixed places. For 1.5 and "0.0##" the text is "1.500"
        // and keep is 3, which leaves "1.5".
        qsizetype keep = s.size() - (places - fixed);
        while (s.size() > keep && s.endsWith(QLatin1Char('0')))
            s.chop(1);
        // With no fixed places the point may be left over: 2 in "0.###" goes from "2.000" to "2."
        // and then to "2".
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (format.contains(QLatin1Char(','))) {
        const qsizetype point = s.indexOf(QLatin1Char('.'));
        const qsizetype intEnd = point < 0 ? s.size() : point;
        // A minus sign is not a digit to be grouped; counting from 1 keeps "-123" from becoming "-
        // 123".
        const qsizetype intStart = s.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Goes from right to left, so that an inserted space does not move the places still to
        // come: "1234567.89" becomes "1234 567.89", then "1 234 567.89".
        for (qsizetype i = intEnd - 3; i > intStart; i -= 3)
            s.insert(i, QLatin1Char(' '));
    }
    return s;
}

// Date format letters of report scripts (dd, mm, yyyy, hh, nn, ss) in Qt's terms.
QString formatDateTime(const QString& format, const QDateTime& dt)
{
    // The pattern is translated run by run. The letters differ where months and minutes meet:
    // "dd.mm.yyyy hh:nn" becomes "dd.MM.yyyy hh:mm". Letters without a meaning here are put in
    // quotes, so that Qt copies them instead of reading them as its own format letters.
    QString qt;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i).toLower();
        qsizetype n = 1;
        // The run is matched without regard to case, so "Dd" is one run of two.
        while (i + n < format.size() && format.at(i + n).toLower() == c)
            ++n;
        const QString run(n, c);
        if (c == QLatin1Char('d'))
            qt += QString(n, QLatin1Char('d'));
        else if (c == QLatin1Char('m'))
            qt += QString(n, QLatin1Char('M'));
        else if (c == QLatin1Char('y'))
            qt += QString(n, QLatin1Char('y'));
        else if (c == QLatin1Char('h'))
            qt += QString(n, QLatin1Char('h'));
        else if (c == QLatin1Char('n'))
            qt += QString(n, QLatin1Char('m'));
        else if (c == QLatin1Char('s'))
            qt += QString(n, QLatin1Char('s'));
        else if (c == QLatin1Char('z'))
            qt += QString(n, QLatin1Char('z'));
        else if (c.isLetter())
            qt += QLatin1Char('\'') + format.mid(i, n) + QLatin1Char('\'');
        else
            qt += format.mid(i, n);
        // Stops on the last character of the run; the loop's own ++i then steps to the next run.
        i += n - 1;
    }
    // The C locale keeps day and month names in English, whatever the settings of the machine.
    return QLocale::c().toString(dt, qt);
}

// Dates of the arguments as wall-clock values (value::toDateTime); texts are read without
// the local zone, so that a time the zone skips is still read as written.
QDateTime asDateTime(const QVariant& v)
{
    if (value::isDate(v))
        return value::toDateTime(v);
    if (value::isText(v)) {
        const QString t = value::toText(v).trimmed();
        // Both patterns are ten characters long, and the text before the time must fit one of them
        // completely.
        for (const char* f : {"dd.MM.yyyy", "yyyy-MM-dd"}) {
            const QString df = QLatin1String(f);
            const QDate d = QDate::fromString(t.left(df.size()), df);
            if (!d.isValid())
                continue;
            const QString rest = t.mid(df.size()).trimmed();
            if (rest.isEmpty())
                return QDateTime(d, QTime(0, 0), Qt::UTC);
            // The seconds are required: "01.02.2024 10:30" fits neither pattern and ends in the
            // error below.
            const QTime tm = QTime::fromString(rest, QStringLiteral("hh:mm:ss"));
            // Since rest was trimmed, the character after the date is checked in t itself; a time
            // glued to the date is refused. It exists, because rest is not empty.
            if (tm.isValid() && t.at(df.size()) == QLatin1Char(' '))
                return QDateTime(d, tm, Qt::UTC);
        }
        throw ScriptError(QStringLiteral("'%1' is not a valid date").arg(value::toText(v)));
    }
    // Days since 30 December 1899, as numbers of dates are counted.
    const double d = value::toDouble(v);
    const qint64 days = static_cast<qint64>(std::floor(d));
    return QDateTime(QDate(1899, 12, 30).addDays(days), QTime(0, 0), Qt::UTC)
        .addMSecs(static_cast<qint64>(std::llround((d - static_cast<double>(days)) * 86400000.0)));
}

// Built on the first call and unchanged afterwards. The keys are upper case, and
// callStandardFunction looks names up the same way, which makes them case-insensitive.
const QHash<QString, StdFunction>& table()
{
    static const QHash<QString, StdFunction> t = [] {
        QHash<QString, StdFunction> h;
        auto add = [&h](const char* name, const char* decl, int minA, int maxA, Fn fn) {
            // insert replaces an entry with the same key, so adding a name twice, even in another
            // case, would silently keep the later one.
            h.insert(QString::fromLatin1(name).toUpper(), StdFunction{decl, minA, maxA, std::move(fn)});
        };
        // toWhole cuts a fraction off, so 3.7 gives "3".
        add("IntToStr", "function IntToStr(i: Integer): String", 1, 1,
            [](const QVariantList& a) { return QVariant(QString::number(value::toWhole(a[0]))); });
        add("FloatToStr", "function FloatToStr(e: Extended): String", 1, 1,
            [](const QVariantList& a) { return QVariant(value::toText(QVariant(value::toDouble(a[0])))); });
        // Stricter than value::toWhole: the trimmed text must be a whole number, so "1.5" raises
        // here instead of being cut to 1.
        add("StrToInt", "function StrToInt(s: String): Integer", 1, 1, [](const QVariantList& a) {
            bool ok = false;
            const qint64 v = text(a, 0).trimmed().toLongLong(&ok);
            if (!ok)
                throw ScriptError(QStringLiteral("'%1' is not a valid integer value").arg(text(a, 0)));
            return whole(v);
        });
        // The argument becomes text first, so a date raises an error here instead of giving its
        // day number.
        add("StrToFloat", "function StrToFloat(s: String): Extended", 1, 1,
            [](const QVariantList& a) { return QVariant(value::toDouble(QVariant(text(a, 0)))); });
        add("FormatFloat", "function FormatFloat(Fmt: String; Value: Extended): String", 2, 2,
            [](const QVariantList& a) { return QVariant(formatFloat(text(a, 0), value::toDouble(a[1]))); });
        add("VarToStr", "function VarToStr(v: Variant): String", 1, 1,
            [](const QVariantList& a) { return QVariant(text(a, 0)); });
        add("Length", "function Length(s: Variant): Integer", 1, 1, [](const QVariantList& a) {
            // A list gives its number of items; other values are measured as the text a report
            // shows, so Length(1234) is 4.
            if (a[0].metaType().id() == QMetaType::QVariantList)
                return whole(a[0].toList().size());
            return whole(text(a, 0).size());
        });
        add("Copy", "function Copy(s: String; From, Count: Integer): String", 3, 3, [](const QVariantList& a) {
            const QString s = text(a, 0);
            // Positions count from 1. A start below 1 is moved to 1 without shortening the count:
            // Copy('abc', 0, 2) gives "ab".
            const qint64 from = std::max<qint64>(1, value::toWhole(a[1]));
            const qint64 count = value::toWhole(a[2]);
            // After this check from - 1 is a valid index and count is positive, as mid takes a
            // negative length to mean the whole rest. A count past the end is cut by mid.
            if (count <= 0 || from > s.size())
                return QVariant(QString());
            return QVariant(s.mid(static_cast<qsizetype>(from - 1), static_cast<qsizetype>(count)));
        });
        // indexOf gives -1 for a text not found, so adding 1 yields both the 1-based position and
        // 0 for "not there".
        add("Pos", "function Pos(SubStr, s: String): Integer", 2, 2,
            [](const QVariantList& a) { return whole(text(a, 1).indexOf(text(a, 0)) + 1); });
        add("Trim", "function Trim(s: String): String", 1, 1,
            [](const QVariantList& a) { return QVariant(text(a, 0).trimmed()); });
        add("UpperCase", "function UpperCase(s: String): String", 1, 1,
            [](const QVariantList& a) { return QVariant(text(a, 0).toUpper()); });
        add("LowerCase", "function LowerCase(s: String): String", 1, 1,
            [](const QVariantList& a) { return QVariant(text(a, 0).toLower()); });
        add("StringOfChar", "function StringOfChar(c: Char; Count: Integer): String", 2, 2, [](const QVariantList& a) {
            const QString c = text(a, 0);
            // The limit keeps a wrong count in a script from asking for a huge string; a negative
            // count gives empty text.
            const qint64 n = std::clamp<qint64>(value::toWhole(a[1]), 0, 100000);
            return QVariant(c.isEmpty() ? QString() : QString(static_cast<qsizetype>(n), c.at(0)));
        });
        // Keeps the low 16 bits, so 65601 gives the same character as 65.
        add("Chr", "function Chr(i: Integer): Char", 1, 1, [](const QVariantList& a) {
            return QVariant(QString(QChar(static_cast<char16_t>(value::toWhole(a[0]) & 0xFFFF))));
        });
        add("Ord", "function Ord(c: Char): Integer", 1, 1, [](const QVariantList& a) {
            const QString s = text(a, 0);
            return whole(s.isEmpty() ? 0 : s.at(0).unicode());
        });
        // 2.5 gives 2 and 3.5 gives 4. nearbyint follows the current floating-point rounding mode,
        // so this holds while the default mode is set.
        add("Round", "function Round(e: Extended): Integer", 1, 1, [](const QVariantList& a) {
            // Halves go to the even neighbour, as the money rules of the system do.
            return whole(static_cast<qint64>(std::nearbyint(value::toDouble(a[0]))));
        });
        add("Trunc", "function Trunc(e: Extended): Integer", 1, 1,
            [](const QVariantList& a) { return whole(static_cast<qint64>(std::trunc(value::toDouble(a[0])))); });
        // Cuts toward zero like Trunc, but the result stays a floating number and need not fit 64
        // bits.
        add("Int", "function Int(e: Extended): Extended", 1, 1,
            [](const QVariantList& a) { return QVariant(std::trunc(value::toDouble(a[0]))); });
        // The sign stays with the fraction: -2.75 gives -0.75, so Int and Frac add up to the value
        // again.
        add("Frac", "function Frac(e: Extended): Extended", 1, 1, [](const QVariantList& a) {
            const double d = value::toDouble(a[0]);
            return QVariant(d - std::trunc(d));
        });
        add("Abs", "function Abs(e: Variant): Variant", 1, 1, [](const QVariantList& a) {
            // Whole numbers stay whole and keep all their digits; other values go through double.
            if (value::isWhole(a[0]))
                return whole(std::llabs(a[0].toLongLong()));
            return QVariant(std::fabs(value::toDouble(a[0])));
        });
        // Both values arrive already computed; this just picks one and returns it with its type
        // unchanged.
        add("IIF", "function IIF(Expr: Boolean; TrueValue, FalseValue: Variant): Variant", 3, 3,
            [](const QVariantList& a) { return value::toBool(a[0]) ? a[1] : a[2]; });
        add("VarIsNull", "function VarIsNull(v: Variant): Boolean", 1, 1,
            [](const QVariantList& a) { return QVariant(value::isNull(a[0])); });
        // A plain date, not a date-time, so that the difference of two such values is a whole
        // number of days.
        add("Date", "function Date: TDateTime", 0, 0,
            [](const QVariantList&) { return QVariant(QDate::currentDate()); });
        add("Now", "function Now: TDateTime", 0, 0,
            [](const QVariantList&) { return QVariant(fbsql::wallClockNow()); });
        add("Time", "function Time: TDateTime", 0, 0, [](const QVariantList&) {
            // The time sits on day 0 of the day count, so as a number it is the bare fraction of a
            // day: 18:00 is 0.75.
            return QVariant(QDateTime(QDate(1899, 12, 30), QTime::currentTime(), Qt::UTC));
        });
        add("DateToStr", "function DateToStr(e: Extended): String", 1, 1, [](const QVariantList& a) {
            return QVariant(asDateTime(a[0]).date().toString(QStringLiteral("dd.MM.yyyy")));
        });
        add("TimeToStr", "function TimeToStr(e: Extended): String", 1, 1, [](const QVariantList& a) {
            return QVariant(asDateTime(a[0]).time().toString(QStringLiteral("hh:mm:ss")));
        });
        // Writes the time even at midnight, where value::toText would show the date alone.
        add("DateTimeToStr", "function DateTimeToStr(e: Extended): String", 1, 1, [](const QVariantList& a) {
            return QVariant(asDateTime(a[0]).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        });
        // The argument is read as text, so a bare day number raises an error. A time in the text
        // must be valid but is then dropped.
        add("StrToDate", "function StrToDate(s: String): TDateTime", 1, 1,
            [](const QVariantList& a) { return QVariant(asDateTime(QVariant(text(a, 0))).date()); });
        add("FormatDateTime", "function FormatDateTime(Fmt: String; DateTime: TDateTime): String", 2, 2,
            [](const QVariantList& a) { return QVariant(formatDateTime(text(a, 0), asDateTime(a[1]))); });
        // A fraction of Days is cut off first, so a plain date stays a plain date and a date-time
        // keeps its time of day.
        add("IncDay", "function IncDay(d: TDateTime; Days: Integer): TDateTime", 2, 2,
            [](const QVariantList& a) { return value::add(a[0], QVariant::fromValue<qint64>(value::toWhole(a[1]))); });
        add("YearOf", "function YearOf(d: TDateTime): Integer", 1, 1,
            [](const QVariantList& a) { return whole(asDateTime(a[0]).date().year()); });
        add("MonthOf", "function MonthOf(d: TDateTime): Integer", 1, 1,
            [](const QVariantList& a) { return whole(asDateTime(a[0]).date().month()); });
        add("DayOf", "function DayOf(d: TDateTime): Integer", 1, 1,
            [](const QVariantList& a) { return whole(asDateTime(a[0]).date().day()); });
        return h;
    }();
    return t;
}

} // namespace

// Returns false, with result untouched, just for an unknown name, so the caller can tell that from
// a failed call. A wrong number of arguments or a value that cannot be converted raises
// ScriptError instead.
bool callStandardFunction(const QString& name, const QVariantList& args, QVariant& result)
{
    const auto it = table().constFind(name.toUpper());
    if (it == table().constEnd())
        return false;
    if (args.size() < it->minArgs || args.size() > it->maxArgs)
        throw ScriptError(QStringLiteral("Wrong number of arguments for '%1'").arg(name));
    result = it->fn(args);
    return true;
}

// A hash has no fixed order, so the list is sorted. As each declaration starts with "function",
// this amounts to sorting by name.
QStringList standardFunctionDeclarations()
{
    QStringList out;
    for (const StdFunction& f : table())
        out << QString::fromLatin1(f.declaration);
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace report
