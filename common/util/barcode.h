#pragma once
#include <QString>

namespace tarvik {

// A barcode of `length` characters: the prefix, then the code's last (length - prefix
// length) characters, left-padded with "0"; with the flag a check digit follows (digits
// weigh 1 and 3 from the left, the digit completes a multiple of 10).
QString MakeBarcode(const QString& prefix, const QString& code, int length, bool autoCheckSum);

// The check digit of a digit string as MakeBarcode appends it; -1 for a non-digit.
int BarcodeCheckDigit(const QString& digits);

} // namespace tarvik
