/*
 * Converts, searches and formats text and variant values for a Qt program, along with dates,
 * rounding, bit masks and Windows-1251 bytes. The functions keep no state between calls: what
 * varies comes from the arguments, the system locale or the command line. Regular-expression calls
 * run through one chain, in which the text becomes UTF-8, PCRE2 finds byte offsets in it and the
 * slice found is turned back into a QString. The integer conversions share one 64-bit routine, and
 * the two variant pickers share one comparison. Values that cannot be converted or compared and
 * expressions that do not compile raise exceptions, while a failed search or an unreadable date
 * gives an empty or invalid result.
 */
#include "common/util/text.h"

// Must stand before the include of pcre2.h, which picks its function names by it; 8 selects the
// byte-wide library, hence the UTF-8 conversions further down.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarvik {

QString EscapeJSONText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        // JSON allows a bare slash as well, so this escape changes the spelling and not the value.
        case '/':
            out += QLatin1String("\\/");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

namespace {

// Null and invalid variants count as 0. Floating values are rounded, booleans mapped directly, and
// the other types go through their text, so the text "12.5" throws although the double 12.5 is
// accepted.
std::int64_t variantToInt64(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Casting a double outside the int64 range is undefined behaviour. The limit lies a little
        // below 2^63 (about 9.223e18), and isfinite catches NaN, which the size comparison would
        // let through.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            throw ConversionError("value out of the integer range");
        // Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        return static_cast<std::int64_t>(std::nearbyint(d));
    }
    // Needs its own case because the text of a boolean is "true" or "false", which toLongLong
    // refuses.
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        break;
    }
    bool ok = false;
    // Spaces around the number are tolerated, but an empty text fails the conversion and throws;
    // it does not count as Null.
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()).toStdString());
    return n;
}

} // namespace

int VarToIntOrZero(const QVariant& v)
{
    const std::int64_t n = variantToInt64(v);
    // Checked before the cast, so 3000000000 throws instead of wrapping to a negative number.
    if (n > INT32_MAX || n < INT32_MIN)
        throw ConversionError("value out of the 32-bit integer range");
    return static_cast<int>(n);
}

std::int64_t VarToFBIDOrZero(const QVariant& v)
{
    return variantToInt64(v);
}

QString CyrillicFromAnsi(const QString& text)
{
    QString out = text;
    // The offset 848 carries 192 to 1040 (U+0410) and 255 to 1103 (U+044F). Characters outside
    // 192-255 stay as they are, so text that is already Cyrillic is not shifted again.
    for (QChar& c : out)
        if (c.unicode() >= 192 && c.unicode() <= 255)
            c = QChar(c.unicode() + 848);
    return out;
}

// Scans by hand for leading spaces, a sign, digits with an optional point and an optional
// exponent. The point is "." whatever the locale. "5." and ".5" pass; "." and "1e" do not.
bool IsNumberVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    const QString t = v.toString();
    qsizetype i = 0;
    const qsizetype n = t.size();
    // Checks the bound itself, so the scan may call it with a position at the end of the text.
    auto digit = [&](qsizetype p) { return p < n && t.at(p) >= QLatin1Char('0') && t.at(p) <= QLatin1Char('9'); };
    while (i < n && t.at(i) == QLatin1Char(' '))
        ++i;
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    bool anyDigit = false;
    while (digit(i)) {
        ++i;
        anyDigit = true;
    }
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (digit(i)) {
            ++i;
            anyDigit = true;
        }
    }
    // At least one digit is needed on either side of the point, which refuses "", "-" and ".".
    if (!anyDigit)
        return false;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    // Whatever is left over refuses the text, trailing spaces included: " 12" is a number and "12
    // " is not.
    return i == n;
}

QDate RegionalDate(const QString& text, const QLocale& locale, const QDate& today)
{
    const QString t = text.trimmed();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Also catches "MMMM". The digit scan below could not read a month name, so the locale parses
    // the text here and the two-digit year rule does not apply.
    if (format.contains(QStringLiteral("MMM")))
        return locale.toDate(t, QLocale::ShortFormat);
    // The order of day, month and year in the form.
    QString order;
    // Keeps the first appearance of each letter: "dd.MM.yyyy" gives "dMy" and "M/d/yy" gives
    // "Mdy".
    for (const QChar c : format)
        if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !order.contains(c))
            order += c;
    if (order.size() != 3)
        return {};
    QStringList fields;
    QString digits;
    // The added space closes the last run of digits, which would otherwise never reach the fields.
    for (const QChar c : t + QLatin1Char(' ')) {
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            continue;
        }
        // Separators in a row are skipped once a field exists, so "01. 12. 26" still gives three
        // fields.
        if (!digits.isEmpty())
            fields << digits;
        else if (fields.isEmpty() || c.isDigit())
            return {}; // a leading separator or a digit of another script
        digits.clear();
    }
    if (fields.size() != 3)
        return {};
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& f = fields[i];
        // An overlong run of digits that overflows reads as 0, but the length checks below turn it
        // away in any case.
        const int v = f.toInt();
        switch (order.at(i).toLatin1()) {
        case 'd':
            if (f.size() > 2)
                return {};
            day = v;
            break;
        case 'M':
            if (f.size() > 2)
                return {};
            month = v;
            break;
        default:
            if (f.size() == 4) {
                year = v;
            } else if (f.size() == 2) {
                // The year ending in these digits nearest today's, within fifty years of it.
                year = today.year() - today.year() % 100 + v;
                // Moves the year into the hundred years from today's minus 50 to today's plus 49,
                // so each pair of digits has one meaning. With today in 2080, "20" starts as 2020,
                // falls below 2030 and becomes 2120, while "30" stays 2030.
                if (year > today.year() + 49)
                    year -= 100;
                else if (year < today.year() - 50)
                    year += 100;
            } else {
                return {};
            }
        }
    }
    // QDate itself judges the combination: 31 February or month 13 gives an invalid date.
    return QDate(year, month, day);
}

bool IsDateTimeText(const QString& text)
{
    const QLocale locale = QLocale::system();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Tried first because it accepts separators other than the locale's own.
    if (RegionalDate(t, locale).isValid())
        return true;
    // The locale must match the whole text in its short or long form; a time without a date is
    // enough.
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (locale.toDateTime(t, format).isValid() || locale.toDate(t, format).isValid() ||
            locale.toTime(t, format).isValid())
            return true;
    }
    return false;
}

long double RoundToDecimals(int n, long double x)
{
    // With n = 2, 0.125 is scaled to 12.5, goes to the even 12 and comes back as 0.12. The tie
    // rule is that of the current floating-point rounding mode, to even by default.
    const long double scale = std::pow(10.0L, n);
    return std::nearbyint(x * scale) / scale;
}

// Can differ from rounding once. With n = 3 and k = 1, 1.2465 is cut to 1246, the 6 lifts it to
// 125, the 5 lifts that to 13, and the result is 1.3, where a single rounding gives 1.2.
long double RoundByDigits(int n, int k, long double x)
{
    const long double scaled = x * std::pow(10.0L, n);
    // The scaled value has to fit a long long, so x times 10^n must stay below about 9.2e18 in
    // size.
    auto v = static_cast<long long>(std::trunc(scaled));
    for (int i = 0; i < n - k; ++i) {
        // The remainder takes the sign of v, which is why both -5 and 5 are tested.
        const long long d = v % 10;
        if (d > -5 && d < 5)
            v /= 10;
        else
            v = (scaled < 0 ? v - 10 : v + 10) / 10;
    }
    long double result = static_cast<long double>(v);
    for (int i = 0; i < k; ++i)
        result /= 10;
    return result;
}

QString ShortPersonName(const QString& surname, const QString& firstName, const QString& patronymic)
{
    if (surname.isEmpty()) {
        // With one of the two names missing, the join returns the other without a stray space.
        if (firstName.isEmpty() || patronymic.isEmpty())
            return firstName + patronymic;
        return firstName + QLatin1Char(' ') + patronymic;
    }
    QString s = surname;
    if (!firstName.isEmpty())
        s += QLatin1Char(' ') + firstName.left(1) + QLatin1Char('.');
    if (!patronymic.isEmpty())
        s += QLatin1Char(' ') + patronymic.left(1) + QLatin1Char('.');
    return s;
}

// Cuts one trailing group of digits and the underscore before it: "a_1_2" gives "a_1". "edName2"
// and "edName_" come back whole, as each lacks one of the two parts.
QString RemoveNameIndex(const QString& name)
{
    qsizetype i = name.size();
    while (i > 0 && name.at(i - 1) >= QLatin1Char('0') && name.at(i - 1) <= QLatin1Char('9'))
        --i;
    if (i < name.size() && i > 0 && name.at(i - 1) == QLatin1Char('_'))
        return name.left(i - 1);
    return name;
}

DayNames SplitWeekdayNames(const QString& text)
{
    DayNames names;
    QString rest = text;
    for (int entry = 1; entry <= 7; ++entry) {
        // The seventh entry takes all that is left, further commas included. With fewer than seven
        // names the later entries stay empty, and spaces around a name are kept.
        const qsizetype comma = entry < 7 ? rest.indexOf(QLatin1Char(',')) : -1;
        if (comma < 0) {
            names[static_cast<std::size_t>(entry)] = rest;
            break;
        }
        names[static_cast<std::size_t>(entry)] = rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    return names;
}

QString DaysMaskToText(int mask, const DayNames& names, bool bit0Last)
{
    if (mask == 0)
        return {};
    // Display position -> (bit, name entry).
    int bits[7];
    int entries[7];
    for (int p = 0; p < 7; ++p) {
        // Only the bit order depends on the flag: position 6 reads bit 0 when it comes last and
        // bit 6 otherwise. The name entry is the position plus one either way.
        if (bit0Last) {
            bits[p] = p < 6 ? p + 1 : 0;
            entries[p] = p + 1;
        } else {
            bits[p] = p;
            entries[p] = p + 1;
        }
    }
    // The bound is tested before the array is read, since the run search below asks for positions
    // 7 and 8.
    auto set = [&](int p) { return p < 7 && (mask & (1 << bits[p])) != 0; };
    QStringList items;
    for (int p = 0; p < 7;) {
        if (!set(p)) {
            ++p;
            continue;
        }
        // Three or more days in a row become a range; two stay separate items. With bit0Last, mask
        // 46 (bits 1, 2, 3 and 5) sets positions 0, 1, 2 and 4, giving one range and one single
        // day. A run does not wrap from the last day to the first.
        if (set(p + 1) && set(p + 2)) {
            int last = p + 2;
            while (set(last + 1))
                ++last;
            items << names[static_cast<std::size_t>(entries[p])] + QLatin1Char('-') +
                         names[static_cast<std::size_t>(entries[last])];
            p = last + 1;
        } else {
            items << names[static_cast<std::size_t>(entries[p])];
            ++p;
        }
    }
    return items.join(QLatin1Char(','));
}

void PluralMessage(std::int64_t number, const QString& key1, const QString& key234, QString& text,
                   const QString& keyRest, const MessageLookup& message)
{
    if (number < 0)
        return;
    QString written = QString::number(number);
    // Dropping one digit at a time keeps 11-14 apart from 1-4: 112 stops at 12 and takes keyRest,
    // while 121 passes 21, stops at 1 and takes key1. 100 becomes "00", read as 0.
    while (written.toLongLong() > 20)
        written.remove(0, 1);
    const long long reduced = written.toLongLong();
    const QString& key = reduced == 1 ? key1 : (reduced >= 2 && reduced <= 4 ? key234 : keyRest);
    text = message(key);
}

namespace {

// The two deleters let unique_ptr free the PCRE2 objects on each way out of the match function,
// the early return without a match included.
struct CodeDeleter {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDeleter {
    void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};

// Position and length (in bytes of the UTF-8 text) of the first match, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> firstMatch(const QString& expression, const QByteArray& subject)
{
    const QByteArray pattern = expression.toUtf8();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // PCRE2_UTF makes the bytes count as characters, and PCRE2_UCP makes classes such as \w and \d
    // go by Unicode properties, so Cyrillic letters count as word characters.
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), static_cast<PCRE2_SIZE>(pattern.size()),
                      PCRE2_UTF | PCRE2_UCP, &errorCode, &errorOffset, nullptr));
    if (!code) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        // The offset counts bytes of the UTF-8 pattern, so after Cyrillic letters it is larger
        // than the character position.
        throw std::invalid_argument("regular expression error at " + std::to_string(errorOffset) + ": " +
                                    reinterpret_cast<const char*>(buffer));
    }
    std::unique_ptr<pcre2_match_data, MatchDeleter> match(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.constData()),
                               static_cast<PCRE2_SIZE>(subject.size()), 0, 0, match.get(), nullptr);
    // A negative code covers both "no match" and errors during matching, such as a limit reached;
    // callers see either as no match.
    if (rc < 0)
        return std::nullopt;
    // The vector belongs to the match data and is freed with it, so the two offsets are turned
    // into plain numbers before returning.
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
    return std::make_pair(static_cast<std::size_t>(ov[0]), static_cast<std::size_t>(ov[1] - ov[0]));
}

} // namespace

namespace {

// The text of the first match, or nothing (an empty match is still a match).
std::optional<QString> matchedText(const QString& expression, const QString& text)
{
    // The offsets found are byte positions, so the slice must be cut from this same array. Cutting
    // the QString would miss, since a Cyrillic letter takes two bytes here and one unit there.
    const QByteArray subject = text.toUtf8();
    const auto m = firstMatch(expression, subject);
    if (!m)
        return std::nullopt;
    return QString::fromUtf8(subject.constData() + m->first, static_cast<qsizetype>(m->second));
}

} // namespace

QString RegExMatchText(const QString& expression, const QString& text)
{
    // No match and an empty match both look empty here; callers that must tell them apart use
    // matchedText.
    return matchedText(expression, text).value_or(QString());
}

QString RegExFirstMatch(const QString& text, const QString& expression)
{
    return RegExMatchText(expression, text);
}

// An empty start expression keeps the text from its beginning, and an empty end expression keeps
// it to its end. With start "sum=" and end ";", "sum=15;" shrinks to "15;" and then to "15".
QString ExtractBetweenRegEx(const QString& text, const QString& start, const QString& end)
{
    QString result = text;
    if (!start.isEmpty()) {
        const auto matched = matchedText(start, result);
        if (!matched)
            return {};
        result.remove(0, result.indexOf(*matched) + matched->size());
    }
    if (!end.isEmpty()) {
        // Searches the shortened text, so an end mark standing before the start match does not
        // count.
        const auto matched = matchedText(end, result);
        if (!matched)
            return {};
        result.truncate(result.indexOf(*matched));
    }
    return result;
}

bool IsSystemColumn(const QString& fieldName)
{
    if (HasCommandLineSwitch(QStringLiteral("debug")))
        return false;
    // "_ID" has no anchors and matches anywhere in the name, as in "DOC_ID_OLD"; the others must
    // match the full name.
    static const char* const patterns[] = {
        "_ID", "^ID$", "^SUBDIVISION_FROM$", "^SUBDIVISION_TO$", "^EMPLOYEE_FROM$", "^EMPLOYEE_TO$", "^DOC_STATE$"};
    // The patterns are upper case and matched case-sensitively, so the name is raised first.
    const QString upper = fieldName.toUpper();
    for (const char* p : patterns)
        if (!RegExMatchText(QLatin1String(p), upper).isEmpty())
            return true;
    return false;
}

bool CmdLineSwitchPresent(const QString& word, const QStringList& arguments)
{
    const QString wanted = QLatin1Char('-') + word;
    // Entry 0 is the program itself, so the search starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool CmdLineSwitchPresent(const QString& word)
{
    // The list comes from the application object, so switches are seen only once that object
    // exists.
    return CmdLineSwitchPresent(word, QCoreApplication::arguments());
}

QString FormatMessageArgs(const QString& format, const QVariantList& args)
{
    if (args.isEmpty())
        return format;
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The space inside the letter list is excluded by the last condition, so "% " is no place.
        // "%%" is no escape either: the first sign is copied and the second may open a place, so
        // "%%d" with 5 gives "%5".
        if (c == QLatin1Char('%') && i + 1 < format.size() && next < args.size() &&
            QStringLiteral("sdux fgenm").contains(format.at(i + 1).toLower()) && format.at(i + 1) != QLatin1Char(' ')) {
            // The value goes straight to the output and is not scanned, so a "%s" inside it stays
            // literal.
            out += args.at(next++).toString();
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Positions count from 1, and 0 means not found; a start below 1 searches from the beginning.
// Looking for "a" in "banana" from 3 gives 4.
int PosFrom(const QString& sub, const QString& text, int start)
{
    const qsizetype from = start <= 1 ? 0 : start - 1;
    const qsizetype at = text.indexOf(sub, from);
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

QString StringReplaceAll(const QString& text, const QString& oldText, const QString& newText)
{
    // QString::replace with an empty search text would insert the new text around every character.
    if (oldText.isEmpty())
        return text;
    QString out = text;
    return out.replace(oldText, newText, Qt::CaseSensitive);
}

QString StringReplaceMode(const QString& text, const QString& oldText, const QString& newText, int mode)
{
    if (oldText.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = mode == 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString out = text;
    // Tested with the same case rule as the search: in mode 0, replacing "A" by "a" has to take
    // this branch.
    if (newText.contains(oldText, cs)) {
        // Repeating would never end: every round would bring the old text back.
        return out.replace(oldText, newText, cs);
    }
    qsizetype at;
    // Searching from the beginning again also finds occurrences formed by a replacement: turning
    // two spaces into one shrinks four spaces to one, where StringReplaceAll leaves two.
    while ((at = out.indexOf(oldText, 0, cs)) >= 0)
        out.replace(at, oldText.size(), newText);
    return out;
}

// Doubles the apostrophes inside the text, so "it's" becomes "it''s"; the enclosing quotes are
// left to the caller.
QString QuoteSQLText(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString DeleteFirstOccurrence(const QString& sub, const QString& text)
{
    const qsizetype at = sub.isEmpty() ? -1 : text.indexOf(sub);
    if (at < 0)
        return text;
    QString out = text;
    return out.remove(at, sub.size());
}

// Advances the caller's variable and also returns it. Columns are held in lower-case a-z, the only
// letters that the carry and the stop test know; an empty column steps to "a" first.
QString NextExcelColumn(QString& column, int count)
{
    // "iv" is column 9 * 26 + 22 = 256, and stepping ends there however large the count.
    for (int i = 0; i < count && column != QLatin1String("iv"); ++i) {
        if (column.isEmpty()) {
            column = QStringLiteral("a");
            continue;
        }
        qsizetype p = column.size() - 1;
        // Works like a carry: "az" turns its z into a and raises the a, giving "ba". When every
        // letter was z, a new a goes in front, so "z" gives "aa".
        while (p >= 0 && column.at(p) == QLatin1Char('z')) {
            column[p] = QLatin1Char('a');
            --p;
        }
        if (p < 0)
            column.prepend(QLatin1Char('a'));
        else
            column[p] = QChar(column.at(p).unicode() + 1);
    }
    return column;
}

QChar GetDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

namespace {

// Null below everything; numbers (and numeric texts against numbers) by value; texts case-sensitively.
int compareVariants(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull() || !a.isValid();
    const bool bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    // Two texts compare by character code, so "10" is below "9", whereas the number 10 is above
    // the text "9". The result may be any signed number; callers test its sign alone.
    if (aText && bText)
        return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    if (!okA || !okB)
        throw ConversionError("variants cannot be compared");
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

QVariant VarMax(const QVariant& a, const QVariant& b)
{
    // Equal values give b. Since Null ranks lowest, the other value wins here, while VarMin
    // returns the Null.
    return compareVariants(a, b) > 0 ? a : b;
}

QVariant VarMin(const QVariant& a, const QVariant& b)
{
    return compareVariants(a, b) < 0 ? a : b;
}

bool IsBitSet(int value, int n)
{
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such
    // positions are answered before the shift.
    if (n < 0 || n > 31)
        return false;
    const auto masked = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & (1u << n));
    return masked > 0;
}

void SetBitValue(int& value, int n, bool on)
{
    if (n < 0 || n > 31)
        return;
    // The work is done unsigned so that bit 31 can be set without shifting into a sign bit;
    // positions outside 0-31 leave the value unchanged.
    auto u = static_cast<std::uint32_t>(value);
    u = on ? (u | (1u << n)) : (u & ~(1u << n));
    value = static_cast<int>(u);
}

int PowerOfTwo(int n)
{
    if (n < 0 || n >= 32)
        return 0;
    // For n = 31 the single bit is the sign bit, so the int is -2147483648; 0-30 give positive
    // powers.
    return static_cast<int>(1u << n);
}

namespace {

// Windows-1251 for 0x80-0xFF (0 where the code page has no character).
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

} // namespace

QByteArray ToCp1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Goes by UTF-16 units, one byte for each, so a character outside the basic plane becomes two
    // question marks.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x80) {
            b = static_cast<char>(u);
        } else {
            // The table index is the byte minus 0x80: U+0410 stands at index 64 and gives 0xC0.
            // The table's 0 entry cannot match, as u is at least 0x80 here.
            for (int i = 0; i < 128; ++i) {
                if (kCp1251High[i] == u) {
                    b = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        out.append(b);
    }
    return out;
}

QString FromCp1251(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // Plain char may be signed; without this cast high bytes would be negative, pass as below
        // 0x80 and miss the table.
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            out.append(QChar(u));
        else
            out.append(QChar(kCp1251High[u - 0x80] ? kCp1251High[u - 0x80] : char16_t(0xFFFD)));
    }
    return out;
}

} // namespace tarvik
