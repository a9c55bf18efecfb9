// Fuzz target of the BDU150C reply as it is collected over reads: 16 bytes ended by CR and a blank (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    // The bytes arrive in two reads, split where the input says.
    const qsizetype cut = bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes[0]) % bytes.size();
    QByteArray reply;
    Bdu150cCollect(reply, answerOf(bytes.mid(1, cut)));
    Bdu150cCollect(reply, answerOf(bytes.mid(1 + cut)));
    require(reply.size() <= 16 && !reply.contains('\0'));
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const double w = Bdu150cWeight(reply, separator);
        if (w == NoWeight)
            continue;
        require(reading(w, 9999999) && w > 0);
        require(reply.size() == 16 && reply[14] == '\r' && reply[15] == ' ');
    }
    return 0;
}
