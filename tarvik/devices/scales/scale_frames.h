#pragma once
// The weight and price frames of the serial scales, apart from the port so that every
// frame can be checked and fuzzed. An answer is the serial class's array: element 0 a
// filler, elements 1..N the received bytes. A weight of -100 means no usable reading.
#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvik::devices::scales {

using Answer = std::vector<std::uint8_t>;
constexpr double NoWeight = -100;

Answer answerOf(const QByteArray& bytes);
// A number as a scale writes it: digits with at most one "." and blanks around them; no
// sign, no exponent, nothing else.
std::optional<double> PlainDecimal(const QByteArray& text);

double VtaWeight(const Answer& a);     // -100 unless 6 <= N < 12 and bytes 1-5 are 0-9
double IcsNtWeight(const Answer& a);   // -100 unless N >= 6 and bytes 5, 4, ".", 3, 2, 1 are a plain decimal
// Nothing when fewer than 10 or more than Ds788MaxReply bytes arrived, or the weight's
// places hold no digits around a decimal point (the caller raises).
constexpr int Ds788MaxReply = 32;
std::optional<double> Ds788Weight(const Answer& a);
double MkTb21Weight(const Answer& a);  // -100 unless N >= 5 and bit 7 of byte 1
// The CAS ER second answer; `start` is 0 or -1 after a silent enquiry.
double CasErWeight(const Answer& a, double start);
// Collects the BDU150C reply (bytes other than 00, up to 16); the weight of a complete reply.
void Bdu150cCollect(QByteArray& reply, const Answer& a);
// -100 unless bytes 4-10 are a plain decimal above 0.
double Bdu150cWeight(const QByteArray& reply, QChar decimalSeparator = QLatin1Char('.'));

// The Gercules P collector: "<" starts over, ">" ends the delivery.
void GerculesCollect(QByteArray& ans, const QByteArray& delivery);
double GerculesWeight(const QByteArray& frame);
// The BH-60-1D-A frame collector and weight.
void Bh60Collect(QByteArray& frame, const QByteArray& delivery);
double Bh60Weight(const QByteArray& frame);
// A number of the JADEVER answer: the decimal characters of bytes first..last (1-based),
// the most significant at the highest position; a byte that is no digit counts 0.
double JadeverNumber(const QByteArray& bytes, int first, int last);
// The JADEVER answer: weight in kilograms from 17 bytes; 0 otherwise.
double JadeverWeight(const QByteArray& bytes);
// The Magellan 9300i weight reply (from the first "S"): -1 unless its bytes 5 to 9 are
// digits and byte 10 ends the frame.
double MagellanWeight(const QByteArray& reply);
// Whether a scanner frame is "S08", a symbology, twelve digits and a carriage return.
bool MagellanBarcodeFrame(const QByteArray& frame);

// The scanner-scale's stream state: weights and barcodes as they complete.
class MagellanStream {
public:
    struct Event {
        bool isWeight = false;
        double weight = 0;
        QByteArray barcode;
        // The frame as it came when it is no reading (garbage, cut or over-long).
        QByteArray refused;
    };
    std::vector<Event> feed(const QByteArray& bytes);

private:
    QByteArray m_weight;
    QByteArray m_barcode;
};
// Twelve digits followed by their EAN-13 check digit.
QByteArray WithEan13Check(const QByteArray& twelve);

// Price frames.
QByteArray VtaPriceFrame(double price);     // 9 bytes; digit values
QByteArray IcsNtPriceFrame(double price);   // 9 bytes; characters
QByteArray JadeverPriceFrame(std::int64_t hundredths);
// The padded price text the VTA-60 trace shows.
QByteArray PaddedPriceText(double price);

// Runs every parser above, and the relay boards' reply rule, over the same bytes (the fuzz target and its corpus test); returns
// how many of them accepted the bytes as a reading.
int ParseEveryFrame(const QByteArray& bytes);

} // namespace tarvik::devices::scales
