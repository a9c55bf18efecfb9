#pragma once
// What the Maria-301's cheque, return and cash document share: the units the server
// takes, the pieces of a large count and the line texts of the receipt's bottom.
#include "common/money/money.h"

#include <QString>

#include <cmath>
#include <vector>

namespace tarvik::fiscal {

// Currency units in kopecks, halves to the even neighbour.
inline qint64 MariaKopecks(double units)
{
    return static_cast<qint64>(std::nearbyint(units * 100));
}
inline qint64 MariaKopecks(Money m)
{
    return divRoundHalfEven(m.raw(), Money::Scale / 100);
}
inline qint64 MariaThousandths(Money m)
{
    return divRoundHalfEven(m.raw(), Money::Scale / 1000);
}

// The server takes at most 99.999 a line: a larger count goes as pieces of 99.000 and
// one last piece with the rest, all adding up to the count.
inline std::vector<qint64> MariaPieces(qint64 thousandths)
{
    std::vector<qint64> pieces;
    while (thousandths > 99999) {
        pieces.push_back(99000);
        thousandths -= 99000;
    }
    pieces.push_back(thousandths);
    return pieces;
}

// The article lookup name: the Ukrainian "і" and "І" as the Latin letters.
inline QString MariaLookupName(QString name)
{
    return name.replace(QChar(0x0456), QLatin1Char('i')).replace(QChar(0x0406), QLatin1Char('I'));
}

// The trimmed label followed by `blanks` blanks, with the amount ("0.00") put in so that it
// ends at character `endsAt`.
inline QString MariaAmountLine(const QString& label, double amount, int blanks, int endsAt)
{
    QString text = label.trimmed() + QString(blanks, QLatin1Char(' '));
    const QString a = QString::number(amount, 'f', 2);
    const qsizetype at = std::max<qsizetype>(0, std::min<qsizetype>(text.size(), endsAt - a.size()));
    text.insert(at, a);
    return text;
}

// The text of "salefailed" with the line's code, name, count and price; a text without
// the places for them gets them after it, so that the operator still sees the line.
QString MariaSaleFailed(const QString& code, const QString& name, const QString& count, const QString& price);

} // namespace tarvik::fiscal
