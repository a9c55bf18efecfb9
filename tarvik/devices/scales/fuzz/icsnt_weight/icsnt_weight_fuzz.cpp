// Fuzz target of the ICS_NT weight reply: bytes 5, 4, ".", 3, 2, 1 as a plain decimal (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const double w = IcsNtWeight(answerOf(bytes));
    if (w == NoWeight)
        return 0;
    require(reading(w, 99.999));
    require(bytes.size() >= 6);
    for (int i = 0; i < 3; ++i)
        require(isDigit(static_cast<std::uint8_t>(bytes[i])) || bytes[i] == ' ');
    return 0;
}
