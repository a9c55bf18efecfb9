// Fuzz target of the Gercules P frame from "<" to ">": ten bytes with a clear status (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    QByteArray frame;
    GerculesCollect(frame, bytes);
    const double w = GerculesWeight(frame);
    if (w == NoWeight)
        return 0;
    require(reading(w, 9999.99));
    require(frame.size() == 10 && !(static_cast<std::uint8_t>(frame[8]) & 0x28));
    return 0;
}
