// Fuzz target of the frames the Posnet XL2 Online and the EMAR Tempo 3 are sent: any tax
// number, goods name and amounts make a frame that starts with ESC "P", ends with ESC "\",
// carries the check characters of its body and keeps its texts within their lengths
// (libFuzzer).
#include "tarvik/fiscal/serial/emar_frames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkFrame(const QByteArray& frame, qsizetype maxBody)
{
    using namespace tarvik::fiscal;
    if (frame.size() < 6 || !frame.startsWith("\x1bP") || !frame.endsWith("\x1b\\"))
        std::abort();
    const QByteArray body = frame.mid(2, frame.size() - 6);
    if (body.size() > maxBody || frame.mid(frame.size() - 4, 2) != EmarCheckSum(body))
        std::abort();
    // A text may hold ESC: the printer finds the frame's end by its last two bytes.
}

double amount(const std::uint8_t* p)
{
    std::int32_t raw = 0;
    std::memcpy(&raw, p, sizeof raw);
    return raw / 100.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvik::fiscal;
    if (size < 17)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 16), static_cast<qsizetype>(size - 16));
    checkFrame(PosnetBuyerTaxNumberFrame(text), 4 + 30);
    checkFrame(EmarBuyerTaxNumberFrame(text), 8 + 10);
    const double a = amount(data), b = amount(data + 4), c = amount(data + 8);
    checkFrame(EmarSaleLineFrame(data[12], text, a, b, data[13], c), 250);
    checkFrame(EmarCloseTransactionFrame(a, b, c, a, b, c), 400);
    checkFrame(EmarCashInFrame(a), 2 + 25);
    return 0;
}
