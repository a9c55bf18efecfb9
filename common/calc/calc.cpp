/*
 * Evaluates a text with + - * / and parentheses in fixed-point arithmetic, without floating point.
 * CalcExpressionScaled unifies the decimal separators and hands the text to an Evaluator, whose
 * next() cuts it into tokens while expression(), term(), factor() and primary() call each other in
 * order of precedence. Values are 64-bit integers in units of 10^-places, and intermediate results
 * are 128 bits wide. Each of these methods expects the current token to be the first one of its
 * part and leaves the first token after it. An empty text gives 0.
 */
#include "common/calc/calc.h"

#include <QLocale>

#include <cstdint>
#include <limits>

namespace tarvik {

namespace {

// End and Other both come with an empty token, which reads as 0, and neither is stepped over.
enum class TokenKind { End, Delimiter, Number, Other };

bool isDelimiter(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/') ||
           c == QLatin1Char('(') || c == QLatin1Char(')');
}

// A fixed-point value in units of 10^-places.
struct Fixed {
    std::int64_t raw = 0;
};

// Brings the wide result of an addition, subtraction or negation back to 64 bits, or throws
// instead of wrapping.
std::int64_t checked(Int128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw ArithmeticError("fixed-point overflow");
    return static_cast<std::int64_t>(v);
}

// Reads a decimal number exactly: digits, one separator, an optional exponent, blanks only
// around it. The value is rounded to `places` decimals, ties to even.
Fixed parseNumber(const QString& token, QChar separator, int places)
{
    const QString t = token.trimmed();
    if (t.isEmpty())
        return Fixed();
    Int128 mantissa = 0;
    int fractionDigits = 0;
    bool seenSeparator = false;
    bool anyDigit = false;
    int exponent = 0;
    int i = 0;
    const int n = static_cast<int>(t.size());
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            anyDigit = true;
            // Digits beyond what the 64-bit scaled range can hold only matter for the overflow check.
            if (mantissa < (Int128(1) << 100)) {
                mantissa = mantissa * 10 + (c.unicode() - '0');
                if (seenSeparator)
                    ++fractionDigits;
            } else if (!seenSeparator) {
                // A whole-number digit that is no longer stored still multiplies the value by ten;
                // a dropped fraction digit changes nothing here.
                ++exponent;
            }
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        throw CalcConversionError(QStringLiteral("'%1' is not a valid number").arg(token).toStdString());
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        bool negativeExp = false;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            negativeExp = t.at(i++) == QLatin1Char('-');
        int e = 0;
        const int digitsStart = i;
        // The cap keeps a long exponent from overflowing int.
        for (; i < n && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i)
            e = std::min(e * 10 + (t.at(i).unicode() - '0'), 100000);
        if (i == digitsStart)
            throw CalcConversionError(QStringLiteral("'%1' is not a valid number").arg(token).toStdString());
        exponent += negativeExp ? -e : e;
    }
    if (i != n)
        throw CalcConversionError(QStringLiteral("'%1' is not a valid number").arg(token).toStdString());
    // Zero needs no scaling, whatever its exponent.
    if (mantissa == 0)
        return Fixed();
    // value = mantissa * 10^(exponent - fractionDigits); scaled by 10^places.
    int shift = exponent - fractionDigits + places;
    if (shift >= 0) {
        for (; shift > 0; --shift) {
            mantissa *= 10;
            // Checked after every step, so the mantissa cannot outgrow 128 bits however large the
            // exponent is.
            if (mantissa > (Int128(1) << 64))
                throw ArithmeticError("fixed-point overflow");
        }
        return Fixed{divRoundHalfEven(mantissa, 1)};
    }
    Int128 den = 1;
    for (; shift < 0 && den < (Int128(1) << 110); ++shift)
        den *= 10;
    // The loop stopped at its limit: the divisor is at least 2^110 and the mantissa below 2^104,
    // so the quotient is under one half and rounds to 0.
    if (shift < 0)
        return Fixed(); // far below the last place
    return Fixed{divRoundHalfEven(mantissa, den)};
}

// Recursive descent over the text; one instance per evaluation, so evaluation is re-entrant.
class Evaluator {
public:
    Evaluator(QString text, QChar separator, int places) : m_text(std::move(text)), m_separator(separator), m_places(places)
    {
        for (int i = 0; i < places; ++i)
            m_scale *= 10;
        // Loads the first token; expression() relies on it.
        next();
    }

    Fixed expression()
    {
        Fixed left = term();
        while (isDelim('+') || isDelim('-')) {
            const bool plus = isDelim('+');
            next();
            const Fixed right = term();
            // Both operands are widened first, since their sum may not fit in 64 bits before
            // checked() looks at it.
            left.raw = checked(plus ? Int128(left.raw) + right.raw : Int128(left.raw) - right.raw);
        }
        return left;
    }

private:
    bool isDelim(char c) const { return m_kind == TokenKind::Delimiter && m_token == QLatin1Char(c); }

    // Works from left to right and rounds after each step. With four places 1/3 is 10000 * 10000 /
    // 30000 = 3333, and multiplying that by 3 gives 9999, which is 0.9999.
    Fixed term()
    {
        Fixed left = factor();
        while (isDelim('*') || isDelim('/')) {
            const bool mul = isDelim('*');
            next();
            const Fixed right = factor();
            // A product of two scaled values carries the scale twice, so it is divided out once; a
            // quotient loses it, so the dividend is multiplied by it beforehand.
            left.raw = mul ? divRoundHalfEven(Int128(left.raw) * right.raw, m_scale)
                           : divRoundHalfEven(Int128(left.raw) * m_scale, right.raw);
        }
        return left;
    }

    // Takes one sign at most, and it binds tighter than * and /, so "2*-3" is -6. A second sign
    // reaches parseNumber as a token and is refused.
    Fixed factor()
    {
        bool negate = false;
        if (isDelim('+') || isDelim('-')) {
            negate = isDelim('-');
            next();
        }
        const Fixed value = primary();
        // Negated in 128 bits, because the smallest 64-bit value has no positive counterpart.
        return negate ? Fixed{checked(-Int128(value.raw))} : value;
    }

    Fixed primary()
    {
        if (isDelim('(')) {
            next();
            const Fixed value = expression();
            next(); // the closing parenthesis, or whatever stands in its place
            return value;
        }
        // The end of the text and an unknown token read as an empty number (0); a stray
        // operator is a malformed number.
        const Fixed value = parseNumber(m_token, m_separator, m_places);
        // A delimiter has already thrown in parseNumber, so in practice only a number is stepped
        // over.
        if (m_kind != TokenKind::End && m_kind != TokenKind::Other)
            next();
        return value;
    }

    void next()
    {
        const int n = static_cast<int>(m_text.size());
        // Only the blank is skipped; a tab is an unknown character and ends the evaluation.
        while (m_pos < n && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
        if (m_pos >= n) {
            m_kind = TokenKind::End;
            m_token.clear();
            return;
        }
        const QChar c = m_text.at(m_pos);
        if (isDelimiter(c)) {
            m_kind = TokenKind::Delimiter;
            m_token = c;
            ++m_pos;
            return;
        }
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            const int start = m_pos;
            // A number runs to the next delimiter, not to the next blank. "1 2" is therefore one
            // token, which parseNumber refuses, while blanks at its end are trimmed there.
            while (m_pos < n && !isDelimiter(m_text.at(m_pos)))
                ++m_pos;
            m_kind = TokenKind::Number;
            m_token = m_text.mid(start, m_pos - start);
            return;
        }
        // Evaluation ends here: the position stays and the token is empty.
        m_kind = TokenKind::Other;
        m_token.clear();
    }

    QString m_text;
    QChar m_separator;
    int m_places;
    Int128 m_scale = 1;
    int m_pos = 0;
    QString m_token;
    TokenKind m_kind = TokenKind::End;
};

} // namespace

std::int64_t CalcExpressionScaled(const QString& text, int places, QChar decimalSeparator)
{
    if (places < 0 || places > 9)
        throw ArithmeticError("unsupported number of decimal places");
    QString normalised = text;
    // "1.5" and "1,5" become the same number. "1.234,5" then holds two equal separators and is
    // refused, so grouping marks are not accepted.
    if (decimalSeparator == QLatin1Char(','))
        normalised.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (decimalSeparator == QLatin1Char('.'))
        normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    Evaluator evaluator(normalised, decimalSeparator, places);
    return evaluator.expression().raw;
}

Money CalcExpression(const QString& text, QChar decimalSeparator)
{
    // Four places match the raw units of Money: "10/4" gives 25000, which is 2.5.
    return Money::fromRaw(CalcExpressionScaled(text, 4, decimalSeparator));
}

Money CalcExpression(const QString& text)
{
    // Taken from the application's default locale, with a point if the locale gives none.
    const QString point = QLocale().decimalPoint();
    return CalcExpression(text, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}

} // namespace tarvik
