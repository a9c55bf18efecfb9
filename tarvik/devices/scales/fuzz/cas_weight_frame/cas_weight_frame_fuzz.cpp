// Fuzz target of the CAS weight frame our own weighing server reads: whole, checked, a plain number (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"
#include "tarvik/devices/scales/serial_scale_servers.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const std::optional<TCasWeightFrame> f = ParseCasWeightFrame(bytes);
    if (!f)
        return 0;
    require(reading(std::fabs(f->kilograms), 999999));
    require(bytes.contains(QByteArray("\x01\x02", 2)));
    return 0;
}
