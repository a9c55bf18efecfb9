#pragma once
#include <QChar>
#include <QString>

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace tarvik {

__extension__ typedef __int128 Int128;

// An overflow or a division by zero in fixed-point arithmetic.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// num / den rounded to the nearest integer, ties to the even neighbour. Raises
// ArithmeticError for a zero divisor or a result outside 64 bits. Every rounding of
// money in the system goes through here.
std::int64_t divRoundHalfEven(Int128 num, Int128 den);

// A 64-bit count of ten-thousandths of the currency unit.
class Money {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t raw)
    {
        Money m;
        m.m_raw = raw;
        return m;
    }
    static Money fromUnits(std::int64_t units);
    // The nearest value in ten-thousandths, ties to even (for the few places that convert on purpose).
    static Money fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    // Whole units, the fraction dropped toward zero.
    constexpr std::int64_t units() const { return m_raw / Scale; }
    // The value rounded to `decimals` (0-4) places, ties to even.
    Money rounded(int decimals) const;

    // Exact arithmetic; products and quotients are rounded to four places, ties to even.
    // Every operation raises ArithmeticError when the result leaves the 64-bit range.
    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    Money operator*(Money other) const;
    Money operator/(Money other) const;

    constexpr auto operator<=>(const Money&) const = default;

    // Plain decimal text with the given separator, no thousands separators, trailing
    // zeros (and a bare separator) dropped: 2.5, -0.3333, 14.
    QString toPlainString(QChar decimalSeparator = QLatin1Char('.')) const;

private:
    std::int64_t m_raw = 0;
};

} // namespace tarvik
