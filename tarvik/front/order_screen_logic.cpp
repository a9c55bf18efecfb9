/*
 * Pure calculations for the order screen, working on plain values without touching widgets or the
 * database. The paging functions pull a step back after the row count or layout changes, and the
 * text functions build fixed-width display lines and short numbers. Only TScannerBuffer keeps
 * state between calls, collecting bytes until a code is long enough.
 */
#include "tarvik/front/order_screen_logic.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvik {

int ChequeButtonsPerPage(int stripWidth)
{
    return stripWidth > 0 ? stripWidth / kChequeButtonSlot : 0;
}

int ClampChequeStep(int step, int perPage, int rowCount)
{
    // With 5 buttons a page and 10 cheques, step 2 would start at row 10, past the last one, and
    // falls back to 1.
    while (step > 0 && step * perPage >= rowCount)
        --step;
    return step;
}

int ClampGoodsStep(int step, int cols, int rows, int goodsCount)
{
    const int page = cols * rows;
    // Each step scrolls one row of cols goods. With 4 columns, 3 rows and 14 goods, step 3 drops
    // to 1, where goods 5 to 16 have room.
    while (step > 0 && goodsCount <= page + cols * (step - 1))
        --step;
    return step < 0 ? 0 : step;
}

TWeightBarcode ParseWeightBarcode(const QString& code, const QString& pattern, const QString& mask)
{
    TWeightBarcode r;
    r.code = code;
    if (pattern.isEmpty())
        return r;
    const QRegularExpression re(pattern);
    if (!re.isValid() || !re.match(code).hasMatch())
        return r;
    const QString m = mask.toUpper();
    QString goods;
    QString weight;
    // Mask and code are read position by position, and other mask letters skip their character.
    // Mask XCCCWWWW over 21230750 gives goods 123 and weight 0750, a count of 0.75.
    for (int i = 0; i < std::min(m.size(), code.size()); ++i) {
        if (m[i] == QLatin1Char('C'))
            goods += code[i];
        else if (m[i] == QLatin1Char('W'))
            weight += code[i];
    }
    bool ok = false;
    const qlonglong w = weight.toLongLong(&ok);
    r.code = goods;
    r.count = (ok ? static_cast<double>(w) : 1000.0) / 1000.0;
    r.weighed = true;
    return r;
}

bool TScannerBuffer::feed(const QByteArray& bytes, int codeLength, QString& code)
{
    for (const char c : bytes)
        m_buffer += QChar(static_cast<unsigned char>(c));
    // The length is tested on the raw buffer, line breaks included, and the whole buffer comes
    // out, even when it is longer than codeLength.
    if (m_buffer.size() < codeLength)
        return false;
    code = m_buffer;
    code.remove(QLatin1Char('\r'));
    code.remove(QLatin1Char('\n'));
    m_buffer.clear();
    return true;
}

namespace {

// "###############0.00": two decimals; "0.00##": two to four.
QString money2(double v)
{
    return QString::number(v, 'f', 2);
}

QString money24(double v)
{
    QString s = QString::number(v, 'f', 4);
    // Stops at two decimals: 1.5000 becomes 1.50, while 1.2345 stays whole.
    while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char('.')) < s.size() - 3)
        s.chop(1);
    return s;
}

// A name left and a sum right in a line of 20.
QString line20(QString name, const QString& sum)
{
    // Keeps at least four blanks before the sum: a sum of 6 characters leaves 10 for the name.
    if (name.size() + sum.size() + 4 > 20)
        name = name.left(std::max(0, 16 - static_cast<int>(sum.size())));
    return name.leftJustified(20 - sum.size(), QLatin1Char(' '), true) + sum;
}

}  // namespace

QString GoodsDisplayText(int fiscalType, const QString& name, double count, double price, double chequeTotal,
                         const QString& totalCaption)
{
    if (fiscalType == 8 || fiscalType == 9)
        return line20(name, QLatin1Char(' ') + money2(count * price)) +
               line20(totalCaption, QLatin1Char(' ') + money2(chequeTotal));
    if (fiscalType == 11)
        return name.left(20) + QLatin1Char('\n') + QString::number(price);
    const QString sum = QLatin1Char(' ') + money24(price);
    QString first;
    QString rest;
    if (name.size() <= 16) {
        first = name.leftJustified(16);
    } else {
        first = name.left(16);
        // The name's remainder shares the second line with the price: " 5.00" leaves it 11 of the
        // 16 places.
        rest = name.mid(16).trimmed().left(std::max(0, 16 - static_cast<int>(sum.size())));
    }
    return first + QLatin1Char('|') + rest.leftJustified(16 - sum.size()) + sum;
}

QString CountText(double count)
{
    QString s = QString::number(count, 'f', 4);
    // The loop ends once the point is gone, so 10.0000 becomes 10 and not 1.
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

int ChequeSumLeft(int faceWidth, double sum)
{
    // Truncated, not rounded: 149.90 counts three characters, so a face 180 wide gives 180 - 33 -
    // 30 = 117.
    const auto whole = static_cast<qlonglong>(std::trunc(sum));
    return faceWidth - 11 * static_cast<int>(QString::number(whole).size()) - 30;
}

}  // namespace tarvik
