// Fuzz target of the Magellan scanner-scale stream: every frame is a weight, a barcode or refused (libFuzzer).
#include "tarvik/devices/scales/fuzz/frame_fuzz.h"

using namespace tarvik::devices::scales;
using namespace tarvik::devices::scales::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    // The stream arrives in two deliveries, split where the input says.
    const qsizetype cut = bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes[0]) % bytes.size();
    MagellanStream stream;
    std::vector<MagellanStream::Event> events = stream.feed(bytes.mid(1, cut));
    for (const MagellanStream::Event& e : stream.feed(bytes.mid(1 + cut)))
        events.push_back(e);
    for (const MagellanStream::Event& e : events) {
        const bool refused = !e.refused.isEmpty();
        if (e.isWeight) {
            require(refused ? e.weight < 0 : reading(e.weight, 99.999));
            require(e.barcode.isEmpty());
            continue;
        }
        require(refused == e.barcode.isEmpty());
        if (refused)
            continue;
        require(e.barcode.size() == 13);
        for (const char c : e.barcode)
            require(isDigit(static_cast<std::uint8_t>(c)));
        require(WithEan13Check(e.barcode.left(12)) == e.barcode);
    }
    return 0;
}
