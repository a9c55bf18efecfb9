// Fuzz target of what serial scales answer: every weight frame parser and the
// scanner-scale's stream (libFuzzer).
#include "tarvik/devices/scales/scale_frames.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tarvik::devices::scales::ParseEveryFrame(bytes);
    return 0;
}
