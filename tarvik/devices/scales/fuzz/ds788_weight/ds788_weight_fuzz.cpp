// Fuzz target of the DIGI DS-788 weight reply: digits around the decimal point in their places (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const std::optional<double> w = Ds788Weight(answerOf(bytes));
    if (!w)
        return 0;
    require(reading(*w, 999.999));
    require(bytes.size() >= 10 && bytes.size() <= Ds788MaxReply);
    require(bytes[6] == '.' || bytes[6] == ',');
    for (int i = 7; i < 10; ++i)
        require(isDigit(static_cast<std::uint8_t>(bytes[i])));
    return 0;
}
