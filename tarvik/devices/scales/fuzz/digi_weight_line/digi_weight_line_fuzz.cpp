// Fuzz target of the DIGI weight line our own weighing server reads: status, mode, a
// signed plain number and "kg" (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"
#include "tarvik/devices/scales/serial_scale_servers.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const std::optional<TDigiWeightLine> l = ParseDigiWeightLine(bytes);
    if (!l)
        return 0;
    require(l->status == "ST" || l->status == "US" || l->status == "OL");
    require(l->weight.size() == 8 && (l->weight[0] == QLatin1Char('+') || l->weight[0] == QLatin1Char('-')));
    const std::optional<double> v = PlainDecimal(l->weight.mid(1).toLatin1());
    require(v && reading(*v, 9999999));
    return 0;
}
