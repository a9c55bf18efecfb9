#pragma once
#include "common/money/money.h"

#include <QChar>
#include <QString>
#include <stdexcept>

namespace tarvik {

// A number token of an expression that is not a valid number.
class CalcConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Evaluates +, -, *, / and parentheses over four-decimal fixed-point values, each step
// rounded to four places with ties to even. Both "," and "." are read as the decimal
// separator when the workstation's separator is one of them. Evaluation stops at a token
// that is neither a number nor an operator; what follows the outermost expression is
// ignored. Raises CalcConversionError for a malformed number and ArithmeticError for a
// division by zero or an overflow.
Money CalcExpression(const QString& text, QChar decimalSeparator);
// The same with the workstation's decimal separator.
Money CalcExpression(const QString& text);
// The same evaluation in fixed point of `places` decimals (0 to 9; quantities use 6),
// each step rounded to them: the result in units of 10^-places.
std::int64_t CalcExpressionScaled(const QString& text, int places, QChar decimalSeparator);

} // namespace tarvik
