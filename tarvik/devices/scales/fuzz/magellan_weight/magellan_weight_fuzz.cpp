// Fuzz target of the Magellan 9300i weight reply: five digits and the carriage return (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const double w = MagellanWeight(bytes);
    if (w == -1)
        return 0;
    require(reading(w, 99.999));
    require(bytes.size() >= 10 && bytes[9] == '\r');
    return 0;
}
