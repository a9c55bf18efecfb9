// Fuzz target of the language-pack reader (libFuzzer).
#include "common/lng/lng_pack.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        tarvik::ReadLngPack(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const tarvik::LngPackError&) {
    }
    return 0;
}
