// Fuzz target of the component-stream reader behind stored fonts and pictures (libFuzzer).
#include "tarvik/core/component_stream.h"
#include "tarvik/core/picture_helpers.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        tarvik::ReadComponentStream(bytes);
    } catch (const tarvik::ComponentStreamError&) {
    }
    tarvik::PictureFromComponentStream(bytes);
    return 0;
}
