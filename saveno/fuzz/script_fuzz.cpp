// Fuzz target of the parameter scanner that a peer's statements pass (libFuzzer).
#include "saveno/script_params.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    saveno::ParameterizeScript(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
