// Fuzz target of the JADEVER answer: grams in bytes 1 to 6 of 17 (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const double w = JadeverWeight(bytes);
    if (bytes.size() < 17)
        require(w == 0);
    require(reading(w, 999.999));
    return 0;
}
