/*
 * Separates the values in SQL statements from their text, so that statements differing only in
 * values share one shape. ParameterizeScript scans a statement and yields the shape, with "?" for
 * each value taken out, and the values in order. ShapeMatcher goes the other way: given a known
 * shape, it compares a further script with the text between the marks and collects the literals
 * into a LiteralTexts, without a full scan. Both must treat quotes and introducers alike, or the
 * two ways would give different values for the same script.
 */
#include "saveno/script_params.h"


namespace saveno {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The amount of an accumulate statement is followed by this text (see GetAccummScript).
const QLatin1String kAmountTail("+(select coalesce(sum(");

} // namespace

// One pass from left to right, with a branch for each kind of token. For "set a='x''y' where
// b=:ID" the shape is "set a=? where b=:ID", and the parameters are the value x'y and an entry
// marked true for the name. An unclosed quote or an introducer returns the script whole, without
// parameters.
ParameterizedScript ParameterizeScript(const QString& script)
{
    ParameterizedScript out;
    const QChar* s = script.constData();
    const qsizetype n = script.size();
    const bool accumulate = script.startsWith(QLatin1String("update or insert into "), Qt::CaseInsensitive);
    // The text is copied into the shape in runs: s[copied, i) is still to be copied.
    qsizetype copied = 0;
    qsizetype i = 0;
    // The character just before i as the shape will have it: from the run not copied yet or, right
    // after a replacement, the "?" at the end of the shape.
    auto lastShapeChar = [&] { return i > copied ? s[i - 1] : (out.shape.isEmpty() ? QChar() : out.shape.back()); };
    auto replace = [&](qsizetype end, QString value) {
        if (out.shape.isEmpty())
            out.shape.reserve(n);
        out.shape += QStringView(s + copied, i - copied);
        out.shape += QLatin1Char('?');
        out.params.push_back({false, std::move(value)});
        out.changed = true;
        copied = end;
    };
    QChar lastSignificant;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'')) {
            QString value;
            qsizetype from = i + 1;
            qsizetype j = script.indexOf(QLatin1Char('\''), from);
            // A doubled quote stands for one.
            while (j >= 0 && j + 1 < n && s[j + 1] == QLatin1Char('\'')) {
                // Takes the run with the first quote of the pair and skips the second.
                value += QStringView(s + from, j + 1 - from);
                from = j + 2;
                j = script.indexOf(QLatin1Char('\''), from);
            }
            if (j < 0)
                return ParameterizedScript{script, {}, false};
            // A character-set introducer (_UTF8'x') belongs to its literal.
            if (isNameChar(lastShapeChar()))
                return ParameterizedScript{script, {}, false};
            if (value.isEmpty())
                value = QString(s + from, j - from);
            else
                value += QStringView(s + from, j - from);
            replace(j + 1, std::move(value));
            lastSignificant = QLatin1Char('?');
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            // A quoted name stays in the shape; it is skipped whole so that an apostrophe or "--"
            // inside it starts nothing.
            qsizetype j = script.indexOf(QLatin1Char('"'), i + 1);
            while (j >= 0 && j + 1 < n && s[j + 1] == QLatin1Char('"'))
                j = script.indexOf(QLatin1Char('"'), j + 2);
            if (j < 0)
                return ParameterizedScript{script, {}, false};
            lastSignificant = QLatin1Char('"');
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            const qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            // Comments stay in the shape and leave lastSignificant alone, so a sign after a
            // comment is still judged by the token before it.
            i = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && (s[i + 1].isLetter() || s[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(s[j]))
                ++j;
            // The name stays in the shape and does not count as a change; its entry keeps the
            // parameters in the order of their places.
            out.params.push_back({true, {}});
            lastSignificant = QLatin1Char(':');
            i = j;
        } else if (accumulate && (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && s[i + 1].isDigit())) &&
                   !isNameChar(lastShapeChar()) &&
                   (c != QLatin1Char('-') || lastSignificant == QLatin1Char('(') ||
                    lastSignificant == QLatin1Char(','))) {
            qsizetype j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
                    ++k;
                // An exponent counts only with digits: "1e5" is taken whole, while in "1ex" the
                // number ends after the 1.
                if (k < n && s[k].isDigit()) {
                    while (k < n && s[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            // Only the amount in front of the sum is taken out; other numbers, keys for instance,
            // stay in the shape.
            if (QStringView(s + j, n - j).startsWith(kAmountTail, Qt::CaseInsensitive) &&
                (j >= n || !isNameChar(s[j]))) {
                replace(j, QString(s + i, j - i));
                lastSignificant = QLatin1Char('?');
            } else {
                lastSignificant = s[j - 1];
            }
            i = j;
        } else {
            if (!c.isSpace())
                lastSignificant = c;
            ++i;
        }
    }
    // Nothing was copied yet when nothing was replaced; otherwise the text after the last value is
    // still due.
    if (!out.changed)
        out.shape = script;
    else
        out.shape += QStringView(s + copied, n - copied);
    return out;
}

// Values lie one after another in one buffer. Spans hold offset and length rather than pointers,
// so they stay right when the buffer moves.
void LiteralTexts::append(QStringView value)
{
    const qsizetype at = bytes.size();
    const char16_t* u = value.utf16();
    const qsizetype n = value.size();
    qsizetype ascii = 0;
    while (ascii < n && u[ascii] < 0x80)
        ++ascii;
    if (ascii == n) {
        // The usual value: its characters are its bytes.
        bytes.resize(at + n);
        char* out = bytes.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = static_cast<char>(u[i]);
    } else {
        // As the text of a bound value is made, so that a value is the same either way
        // (a lone surrogate becomes "?").
        bytes += value.toUtf8();
    }
    spans.emplace_back(at, bytes.size() - at);
}

ShapeMatcher::ShapeMatcher(QString shape) : m_shape(std::move(shape))
{
    for (qsizetype k = m_shape.indexOf(QLatin1Char('?')); k >= 0; k = m_shape.indexOf(QLatin1Char('?'), k + 1)) {
        m_marks.push_back(k);
        // A literal after a name is an introducer's: the scanner leaves such text alone.
        m_never = m_never || (k > 0 && isNameChar(m_shape[k - 1]));
    }
}

// Shape "a=? and b=?" and script "a='x' and b='y'" match with the texts x and y. A mark where the
// script has no quote, such as a bare amount, is no match. The texts are appended to what the
// caller already holds, and a failure takes back only those added here.
bool ShapeMatcher::matches(QStringView script, LiteralTexts& texts) const
{
    if (m_never)
        return false;
    const qsizetype bytesBefore = texts.bytes.size();
    const std::size_t spansBefore = texts.spans.size();
    auto fail = [&] {
        texts.bytes.truncate(bytesBefore);
        texts.spans.resize(spansBefore);
        return false;
    };
    const QChar quote = QLatin1Char('\'');
    const QStringView shape(m_shape);
    const qsizetype n = script.size();
    qsizetype i = 0; // in script
    qsizetype k = 0; // in shape
    QString unquoted;
    for (const qsizetype mark : m_marks) {
        // The text up to the next "?" is the same in both. The shape holds no quote,
        // comment or name parameter, so none of them stands in the script outside its
        // literals either.
        const qsizetype run = mark - k;
        // The length test comes first: it keeps the slices in range and leaves at least one
        // character for the opening quote.
        if (n - i <= run || script.sliced(i, run) != shape.sliced(k, run) || script[i + run] != quote)
            return fail();
        qsizetype from = i + run + 1;
        qsizetype j = script.indexOf(quote, from);
        bool doubled = false;
        while (j >= 0 && j + 1 < n && script[j + 1] == quote) {
            if (!doubled)
                unquoted.clear();
            doubled = true;
            unquoted += script.sliced(from, j + 1 - from);
            from = j + 2;
            j = script.indexOf(quote, from);
        }
        if (j < 0)
            return fail();
        // Only a value with doubled quotes needs the detour through unquoted; others are appended
        // straight from the script.
        if (doubled) {
            unquoted += script.sliced(from, j - from);
            texts.append(unquoted);
        } else {
            texts.append(script.sliced(from, j - from));
        }
        i = j + 1;
        k = mark + 1;
    }
    // The rest after the last literal must agree to the end; for a shape without marks that is the
    // whole text.
    if (n - i != shape.size() - k || script.sliced(i) != shape.sliced(k))
        return fail();
    return true;
}

} // namespace saveno
