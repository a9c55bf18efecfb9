// Fuzz target of the replication message parser (libFuzzer).
#include "saveno/replication_wire.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        saveno::wire::decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const saveno::wire::FormatError&) {
    }
    return 0;
}
