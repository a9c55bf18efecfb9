// Fuzz target of the CAS ER second answer: the digits around the separator after an "S" (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const double w = CasErWeight(answerOf(bytes), NoWeight);
    if (bytes.size() < 9) {
        require(w == NoWeight);
        return 0;
    }
    require(w == -1 || reading(w, 999.999));
    return 0;
}
