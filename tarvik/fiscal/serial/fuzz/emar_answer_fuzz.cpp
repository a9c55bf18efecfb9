// Fuzz target of what the EMAR Tempo 3 and the Posnet XL2 Online answer: the bytes arrive
// in pieces as the driver reads them, and every piece is scanned for the answer's error
// number (libFuzzer). A success must be an answer without "Z" or with error number 0.
#include "tarvik/fiscal/serial/emar_frames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvik::fiscal;
    if (size == 0)
        return 0;
    // The first byte sets the size of the pieces, as reads of 1 to 16 bytes.
    const std::size_t piece = data[0] % 16 + 1;
    QByteArray received;
    for (std::size_t at = 1; at < size; at += piece) {
        received +=
            QByteArray(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(std::min(piece, size - at)));
        const EmarAnswer a = EmarScanAnswer(received);
        if (a.success() && a.hasZ && a.errorNumber != "0")
            std::abort();
        if (a.errorNumber.size() > received.size())
            std::abort();
        EmarBytesText(received, true);
        EmarBytesDecimal(received);
        if (a.complete)
            received.clear();
    }
    return 0;
}
