// Fuzz target of the VTA-60 weight reply: six digit values, never two frames' worth (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const Answer a = answerOf(bytes);
    const double w = VtaWeight(a);
    if (w == NoWeight)
        return 0;
    require(reading(w, 99.999));
    require(bytes.size() >= 6 && bytes.size() < 12);
    for (int i = 0; i < 5; ++i)
        require(static_cast<std::uint8_t>(bytes[i]) <= 9);
    return 0;
}
