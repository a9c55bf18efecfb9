/*
 * Builds the byte frames of the printer commands and reads the bytes that come back; it touches no
 * port and keeps no state. Each command builder joins parameters, command and arguments through
 * body, and EmarFrame adds the opening, check and closing bytes; only the status request is
 * written out whole. EmarScanAnswer works the other way and looks at everything received so far,
 * so it can be called again as more bytes arrive. The last two functions turn bytes into text for
 * the event viewer.
 */
#include "tarvik/fiscal/serial/emar_frames.h"

#include "common/util/text.h"

#include <cmath>

namespace tarvik::fiscal {

namespace {

// The arguments stay a QByteArray because they may hold a zero byte, which would end a plain C
// string; the command is a literal without one.
QByteArray body(const QByteArray& params, const char* command, const QByteArray& args = {})
{
    return params + QByteArray(command) + args;
}

QByteArray num(double v)
{
    return EmarNumber(v) + '/';
}

QByteArray twoDigitYear(const QDate& d)
{
    return QByteArray::number(d.year() % 100);
}

} // namespace

QByteArray EmarCheckSum(const QByteArray& bytes)
{
    // Worked example: "3#e" gives FF ^ 33 = CC, CC ^ 23 = EF, EF ^ 65 = 8A, so the two characters
    // are "8A". An empty body gives "FF".
    std::uint8_t check = 255;
    for (const char c : bytes)
        check ^= static_cast<std::uint8_t>(c);
    // Values below 16 print as one digit, so 10 is padded to "0A"; the frame needs exactly two
    // characters here.
    return QByteArray::number(check, 16).toUpper().rightJustified(2, '0');
}

QByteArray EmarFrame(const QByteArray& b)
{
    return QByteArray("\x1bP") + b + EmarCheckSum(b) + QByteArray("\x1b\\");
}

QByteArray EmarNumber(double v)
{
    if (!std::isfinite(v))
        v = 0;
    // Fifteen digits hide binary rounding: 0.1 * 3 is sent as "0,3", not as "0,30000000000000004".
    QByteArray t = QByteArray::number(v, 'g', 15);
    t.replace('.', ',');
    return t;
}

QByteArray EmarText(const QString& text, int maxBytes)
{
    // The cut comes after the conversion, so the limit counts bytes; the code page has one byte
    // per character, and no character is split.
    return ToCp1251(text).left(maxBytes);
}

QByteArray EmarStatusRequestFrame()
{
    return QByteArray("\x1bP0#n\x1b\\");
}

QByteArray EmarErrorModeFrame()
{
    return EmarFrame(body("3", "#e"));
}

QByteArray EmarStartTransactionFrame()
{
    return EmarFrame(body("0", "$h"));
}

QByteArray EmarBuyerTaxNumberFrame(const QString& taxNumber)
{
    return EmarFrame(body("100;1", "$z", EmarText(taxNumber, 10) + kCr));
}

QByteArray PosnetBuyerTaxNumberFrame(const QString& taxNumber)
{
    return EmarFrame(body("0", "$N", EmarText(taxNumber, 30) + kCr));
}

QByteArray EmarSaleLineFrame(std::uint8_t lineNumber, const QString& name, double discount, double price,
                             std::uint8_t taxGroup, double quantity)
{
    QByteArray params = QByteArray::number(lineNumber);
    // The extra parameter and the extra amount at the end of the arguments belong together: both
    // depend on the same test, and a frame must have both or neither.
    if (discount != 0)
        params += ";1";
    QByteArray args = EmarText(name, 40) + kCr + EmarNumber(quantity) + kCr;
    args += taxGroup >= 1 && taxGroup <= 7 ? static_cast<char>('A' + taxGroup - 1) : '\0';
    args += '/' + num(price) + num(price * quantity);
    if (discount != 0)
        args += num(std::fabs(discount));
    return EmarFrame(body(params, "$l", args));
}

QByteArray EmarCloseTransactionFrame(double total, double cash, double card, double bank, double credit, double change)
{
    // The two arrays run in parallel, and a part counts only when it is above zero. The count and
    // the loop below must use the same test, or the announced number of payments would not match
    // the codes and amounts that follow.
    const double parts[] = {cash, card, bank, credit};
    const char* codes[] = {"0", "1", "2", "5"};
    int count = 0;
    for (const double p : parts)
        count += p > 0 ? 1 : 0;
    QByteArray params =
        "0;2;0;0;0;0;0;1;" + QByteArray::number(count) + ';' + (change > 0 ? "1;" : "0;") + (cash > 0 ? "1;" : "0;");
    QByteArray amounts;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] > 0) {
            params += QByteArray(codes[i]) + ';';
            amounts += num(parts[i]);
        }
    }
    params += '0';
    // These are empty texts, each just its closing CR, and their number grows with the payments:
    // 13 for two of them.
    QByteArray args(6 + count + 5, kCr);
    // For total 80, cash 50, card 30 and change 20 the parameters are
    // "0;2;0;0;0;0;0;1;2;1;1;0;1;0" and the numbers "80/0/0/70/50/30/0/0/0/": 70 is the cash
    // before change, 50 the cash kept.
    args += num(total) + num(0) + num(0) + num(cash + change) + amounts + num(0) + num(0) + num(0);
    return EmarFrame(body(params, "$y", args));
}

QByteArray EmarCancelTransactionFrame()
{
    return EmarFrame(body("0;1;0", "$e"));
}

QByteArray EmarCashInFrame(double sum)
{
    return EmarFrame(body("", "#i", num(sum)));
}

QByteArray EmarCashOutFrame(double sum)
{
    return EmarFrame(body("", "#d", num(sum)));
}

QByteArray EmarDayReportFrame()
{
    return EmarFrame(body("0", "#r"));
}

QByteArray EmarPeriodicReportFrame(bool full, const QDate& from, const QDate& to)
{
    // A full report from 5 January 2024 to 31 March 2024 has the parameters "24;1;5;24;3;31;0"; no
    // part is padded with zeros.
    const QByteArray params = twoDigitYear(from) + ';' + QByteArray::number(from.month()) + ';' +
                              QByteArray::number(from.day()) + ';' + twoDigitYear(to) + ';' +
                              QByteArray::number(to.month()) + ';' + QByteArray::number(to.day()) + ';' +
                              (full ? "0" : "1");
    return EmarFrame(body(params, "#o"));
}

EmarAnswer EmarScanAnswer(const QByteArray& received)
{
    EmarAnswer a;
    if (received.isEmpty())
        return a;
    // An answer frame whose end has not come yet: the rest is still on the line.
    const qsizetype start = received.lastIndexOf("\x1bP");
    a.complete = start < 0 || received.indexOf("\x1b\\", start + 2) >= 0;
    const qsizetype z = received.indexOf('Z');
    a.hasZ = z >= 0;
    if (!a.hasZ)
        return a;
    // Walks back from two bytes before the "Z", since one byte stands between the number and the
    // "Z"; prepending keeps the digits in order. "12#Z" gives "12", and a "Z" among the first two
    // bytes gives an empty number.
    for (qsizetype i = z - 2; i >= 0; --i) {
        const char c = received[i];
        if (c < '0' || c > '9')
            break;
        a.errorNumber.prepend(c);
    }
    return a;
}

QString EmarBytesDecimal(const QByteArray& bytes)
{
    QString s;
    for (const char c : bytes)
        s += QString::number(static_cast<std::uint8_t>(c)) + QLatin1Char(' ');
    return s;
}

QString EmarBytesText(const QByteArray& bytes, bool readForm)
{
    // The read form drops zero bytes, while the sent form keeps them. The length is passed to
    // fromLatin1 because a single char has no terminator.
    QString s;
    for (const char c : bytes) {
        if (c == kCr)
            s += QStringLiteral("<CR> ");
        else if (c == kEsc)
            s += readForm ? QStringLiteral("<ESC>") : QStringLiteral("<ESC> ");
        else if (c == 0 && readForm)
            continue;
        else
            s += QString::fromLatin1(&c, 1) + QLatin1Char(' ');
    }
    return s;
}

} // namespace tarvik::fiscal
