#pragma once
// The escape frames of the EMAR Tempo 3 and the Posnet XL2 Online: ESC "P", parameters
// separated by ";", a two-character command, its arguments (texts ended by CR, numbers
// by "/"), two upper-case hexadecimal characters of the check byte (255 exclusive-or
// every byte after ESC "P") and ESC "\". The status request alone goes without the check
// characters. The printer answers each frame with its error number before a "Z".
#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>

namespace tarvik::fiscal {

inline constexpr char kEsc = 27;
inline constexpr char kCr = 13;

// The two check characters of the bytes after ESC "P".
QByteArray EmarCheckSum(const QByteArray& body);
// ESC "P" + body + check characters + ESC "\".
QByteArray EmarFrame(const QByteArray& body);
// A number argument's text: the shortest general form, at most 15 significant digits,
// "," for the decimal point.
QByteArray EmarNumber(double v);
// A text argument in the ANSI code page, cut to `maxBytes`.
QByteArray EmarText(const QString& text, int maxBytes);

QByteArray EmarStatusRequestFrame();
QByteArray EmarErrorModeFrame();
QByteArray EmarStartTransactionFrame();
// The buyer's tax number: the EMAR's "100;1$z" with at most 10 bytes, the Posnet's "0$N"
// with at most 30.
QByteArray EmarBuyerTaxNumberFrame(const QString& taxNumber);
QByteArray PosnetBuyerTaxNumberFrame(const QString& taxNumber);
// Tax group 1-7 gives the letters A-G; any other a zero byte.
QByteArray EmarSaleLineFrame(std::uint8_t lineNumber, const QString& name, double discount, double price,
                             std::uint8_t taxGroup, double quantity);
QByteArray EmarCloseTransactionFrame(double total, double cash, double card, double bank, double credit, double change);
QByteArray EmarCancelTransactionFrame();
QByteArray EmarCashInFrame(double sum);
QByteArray EmarCashOutFrame(double sum);
QByteArray EmarDayReportFrame();
QByteArray EmarPeriodicReportFrame(bool full, const QDate& from, const QDate& to);

// What the bytes received after a frame say.
struct EmarAnswer {
    // Something came and no answer frame is left unfinished (an ESC "P" without its
    // ESC "\" waits for the rest).
    bool complete = false;
    // A "Z" was found: bytes without one are no answer of the printer.
    bool hasZ = false;
    // The digits that end two bytes before the first "Z" ("0" is success; may be empty).
    QByteArray errorNumber;
    bool success() const { return complete && hasZ && errorNumber == "0"; }
    // Whether the bytes are an answer at all: a "Z" with an error number before it.
    // Anything else says nothing of what the printer did with the frame.
    bool wellFormed() const { return complete && hasZ && !errorNumber.isEmpty(); }
};
EmarAnswer EmarScanAnswer(const QByteArray& received);

// The bytes as the event viewer shows them: decimal values each followed by a blank, and
// the characters with CR as "<CR>", ESC as "<ESC>".
QString EmarBytesDecimal(const QByteArray& bytes);
QString EmarBytesText(const QByteArray& bytes, bool readForm);

} // namespace tarvik::fiscal
