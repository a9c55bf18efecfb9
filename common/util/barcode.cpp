#include "common/util/barcode.h"

#include <algorithm>

namespace tarvik {

int BarcodeCheckDigit(const QString& digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (!digits.at(i).isDigit())
            return -1;
        // Positions counted from 1: odd ones weigh 1, even ones 3.
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return (10 - sum % 10) % 10;
}

QString MakeBarcode(const QString& prefix, const QString& code, int length, bool autoCheckSum)
{
    const qsizetype width = std::max<qsizetype>(0, length - prefix.size());
    // A code longer than its room keeps its last characters, so that numbers made in
    // sequence keep distinct barcodes as long as the room allows.
    QString body = code.right(width);
    if (body.size() < width)
        body = QString(width - body.size(), QLatin1Char('0')) + body;
    QString result = prefix + body;
    if (autoCheckSum) {
        const int check = BarcodeCheckDigit(result);
        if (check >= 0)
            result += QString::number(check);
    }
    return result;
}

} // namespace tarvik
