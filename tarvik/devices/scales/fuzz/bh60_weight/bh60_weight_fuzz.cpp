// Fuzz target of the BH-60-1D-A frame from "<": six digits and a status with bit 2 (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    QByteArray frame;
    Bh60Collect(frame, bytes);
    require(frame.size() <= 10);
    const double w = Bh60Weight(frame);
    if (w == NoWeight)
        return 0;
    require(reading(w, 999999) && w > 0);
    require(frame.size() == 10 && (static_cast<std::uint8_t>(frame[8]) & 0x04));
    return 0;
}
