#pragma once
#include "common/money/money.h"

#include <QString>
#include <QStringList>

namespace tarvik {

// Writes an amount in words from the rule lines of one language and currency
// ("Hndr=", "Twen=", "Ten=", "One=", "Thou=", "Mill=", "Bill=", "Currency=", "Cop=" with
// ";"-separated items). Amounts above 999 999 999 999.99 give 18 asterisks. A negative
// amount is written as its magnitude after the word of the line "Minus=" ("мінус"), or
// after a minus sign when the rules have no such word: the sign is never lost. An
// amount written as zero (-0.004, or -0.5 without kopeck words) gets no sign.
QString AmountInWords(const QStringList& rules, Money amount);

} // namespace tarvik
