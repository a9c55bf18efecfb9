#pragma once
#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace tarvik {

// A value that cannot be converted to the type asked for.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text in Windows-1251; a character the code page lacks becomes "?".
QByteArray ToCp1251(const QString& text);
// Windows-1251 bytes as text; a byte the code page leaves unassigned becomes U+FFFD.
QString FromCp1251(const QByteArray& bytes);

// The text as a JSON string literal in double quotes. Besides the backslash, the quote and
// "/", line breaks, tabs and every other character below 0x20 are escaped, so the result
// is always valid JSON.
QString EscapeJSONText(const QString& text);

inline int BoolToIntFlag(bool b)
{
    return b ? 1 : 0;
}
inline std::uint8_t BoolToByteFlag(bool b)
{
    return b ? 1 : 0;
}

// 0 for Null; otherwise the integer value (ConversionError for text that is no integer).
int VarToIntOrZero(const QVariant& v);
std::int64_t VarToFBIDOrZero(const QVariant& v);

// Card data read as single bytes of the Cyrillic code page: codes 192-255 become А..я.
QString CyrillicFromAnsi(const QString& text);

// The variant's text is a number as the invariant reader takes it.
bool IsNumberVariant(const QVariant& v);
// The text converts to a date-time in the workstation's regional settings.
bool IsDateTimeText(const QString& text);

// A date typed in the short form of the regional settings ("01.12.26" or "01.12.2026"
// under uk_UA): day, month and year in the form's order, between any separators. A year
// of four digits is taken as typed; one of two digits is the year with those last
// digits within fifty years of today's (in 2026 "26" is 2026, "76" 1976, "75" 2075). A
// form that names its months is read by the locale itself. An invalid date for text
// that is no date.
QDate RegionalDate(const QString& text, const QLocale& locale, const QDate& today = QDate::currentDate());

// x rounded to n decimals, ties to the even neighbour.
long double RoundToDecimals(int n, long double x);
// x truncated to n decimals, then rounded one digit at a time (half away from zero) down to k.
long double RoundByDigits(int n, int k, long double x);

// "Surname F. M.", or "First Middle" without a surname.
QString ShortPersonName(const QString& surname, const QString& firstName, const QString& patronymic);

// A component name without its copy index: "edName_2" gives "edName".
QString RemoveNameIndex(const QString& name);

// Weekday names as entries 1-7 of the message "daysofweek" split at ","; entry 0 is unused.
using DayNames = std::array<QString, 8>;
DayNames SplitWeekdayNames(const QString& daysOfWeekText);
// The days of a bit mask as "Mon-Wed,Fri". With bit0Last the week runs from bit 1 to bit 6
// and then bit 0 (entry 7); otherwise from bit 0 (entry 1) to bit 6 (entry 7).
QString DaysMaskToText(int mask, const DayNames& names, bool bit0Last = true);

// The key of the noun form for a number (key1 for 1, key234 for 2-4, keyRest for 0 and 5-20
// after dropping leading digits while above 20); text becomes that key's message. A negative
// number leaves text as it is.
using MessageLookup = std::function<QString(const QString& key)>;
void PluralMessage(std::int64_t number, const QString& key1, const QString& key234, QString& text,
                   const QString& keyRest, const MessageLookup& message);

// The first match of a Perl-compatible expression in the text, empty when none.
// An invalid expression raises std::invalid_argument.
QString RegExMatchText(const QString& expression, const QString& text);
QString RegExFirstMatch(const QString& text, const QString& expression);
// The text after the first match of start and before the first match of end that follows.
QString ExtractBetweenRegEx(const QString& text, const QString& start, const QString& end);
// Columns that forms hide (ids, document state, movement ends), never in a program started with -debug.
bool IsSystemColumn(const QString& fieldName);

// "-word" among the program's parameters, in any letter case, with nothing after it.
bool CmdLineSwitchPresent(const QString& word, const QStringList& arguments);
bool CmdLineSwitchPresent(const QString& word);
inline bool HasCommandLineSwitch(const QString& word)
{
    return CmdLineSwitchPresent(word);
}

// A message text with its "%s"-style places (%s %d %u %x %f %g %e %n %m) filled from the
// values in order. Texts from the database pass here, so nothing else is read from them:
// any other "%" stays as it is, and a place without a value too.
QString FormatMessageArgs(const QString& format, const QVariantList& args);

// String helpers.
int PosFrom(const QString& sub, const QString& text, int start);
QString StringReplaceAll(const QString& text, const QString& oldText, const QString& newText);
// Replaces the first occurrence until none is left; mode 0 ignores letter case, 1 keeps it.
// A new text containing the old one is replaced once per occurrence, never in a loop.
QString StringReplaceMode(const QString& text, const QString& oldText, const QString& newText, int mode);
QString QuoteSQLText(const QString& text);
QString DeleteFirstOccurrence(const QString& sub, const QString& text);
QString NextExcelColumn(QString& column, int count);
QChar GetDecimalSeparator();

// Variants, integers and bits.
inline int VarToIntDef(const QVariant& v)
{
    return VarToIntOrZero(v);
}
inline QVariant VarIfThen(bool condition, const QVariant& a, const QVariant& b)
{
    return condition ? a : b;
}
QVariant VarMax(const QVariant& a, const QVariant& b);
QVariant VarMin(const QVariant& a, const QVariant& b);
inline bool IntToBool(int v)
{
    return v != 0;
}
inline int BoolToInt(bool b)
{
    return b ? 1 : 0;
}
bool IsBitSet(int value, int n);
void SetBitValue(int& value, int n, bool on);
int PowerOfTwo(int n);

} // namespace tarvik
