/*
 * Does fixed-point money arithmetic by widening 64-bit raw values to 128 bits, computing there and
 * narrowing back with a range check. Products, quotients and decimal rounding share one
 * half-to-even division, while conversion from double rounds on its own.
 */
#include "common/money/money.h"

#include <cmath>
#include <limits>

namespace tarvik {

namespace {

std::int64_t checked(Int128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw ArithmeticError("fixed-point overflow");
    return static_cast<std::int64_t>(v);
}

} // namespace

std::int64_t divRoundHalfEven(Int128 num, Int128 den)
{
    if (den == 0)
        throw ArithmeticError("division by zero");
    // A positive divisor lets the sign of num alone decide the rounding direction below.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den; // truncated toward zero
    Int128 r = num % den; // same sign as num
    const Int128 twice = (r < 0 ? -r : r) * 2;
    // 7/2 gives q 3, r 1: a tie with odd q, so 4. For 5/2, q is already even and stays 2. The step
    // takes its sign from num because q may be 0, as in -2/3, which gives -1.
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += (num < 0) ? -1 : 1;
    return checked(q);
}

Money Money::fromUnits(std::int64_t units)
{
    return fromRaw(checked(static_cast<Int128>(units) * Scale));
}

Money Money::fromDouble(double value)
{
    const double scaled = std::nearbyint(value * Scale);
    // The limit lies just under 2^63, so the cast below can't overflow; NaN and infinity are
    // refused too.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        throw ArithmeticError("fixed-point overflow");
    return fromRaw(static_cast<std::int64_t>(scaled));
}

Money Money::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    // The step is 10^(4 - decimals) raw units: for 2 decimals it is 100, so raw 9950 becomes 99.5
    // steps, then 100, then raw 10000.
    Int128 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    return fromRaw(checked(static_cast<Int128>(divRoundHalfEven(m_raw, step)) * step));
}

Money Money::operator+(Money other) const
{
    return fromRaw(checked(static_cast<Int128>(m_raw) + other.m_raw));
}

Money Money::operator-(Money other) const
{
    return fromRaw(checked(static_cast<Int128>(m_raw) - other.m_raw));
}

Money Money::operator-() const
{
    return fromRaw(checked(-static_cast<Int128>(m_raw)));
}

Money Money::operator*(Money other) const
{
    // The raw product carries Scale twice, so one is divided out.
    return fromRaw(divRoundHalfEven(static_cast<Int128>(m_raw) * other.m_raw, Scale));
}

Money Money::operator/(Money other) const
{
    return fromRaw(divRoundHalfEven(static_cast<Int128>(m_raw) * Scale, other.m_raw));
}

QString Money::toPlainString(QChar decimalSeparator) const
{
    const bool negative = m_raw < 0;
    // Widened before negating, as the lowest 64-bit value has no positive counterpart.
    const Int128 magnitude = negative ? -static_cast<Int128>(m_raw) : static_cast<Int128>(m_raw);
    const auto whole = static_cast<unsigned long long>(magnitude / Scale);
    auto frac = static_cast<unsigned>(magnitude % Scale);
    QString text = QString::number(whole);
    if (frac != 0) {
        // Raw 500 pads to "0500" and trims to "05", giving 0.05.
        QString digits = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += decimalSeparator + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace tarvik
