// Fuzz target of the MK-TB21 weight reply: two bytes of grams behind a status with bit 7 (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const double w = MkTb21Weight(answerOf(bytes));
    if (w == NoWeight)
        return 0;
    require(reading(w, 65.535));
    require(bytes.size() >= 5 && (static_cast<std::uint8_t>(bytes[0]) & 0x80));
    return 0;
}
