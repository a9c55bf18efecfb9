#pragma once
#include "common/money/money.h"

#include <QString>
#include <QStringList>

namespace tarvik {

// Writes an amount in words from the rule lines of one language and currency
// ("Hndr=", "Twen=", "Ten=", "One=", "Thou=", "Mill=", "Bill=", "Currency=", "Cop=" with
// ";"-separated items). Amounts above 999 999 999 999.99 give 18 asterisks. A negative
// amount is written as its magnitude: the rules carry no word for the sign.
QString AmountInWords(const QStringList& rules, Money amount);

} // namespace tarvik
