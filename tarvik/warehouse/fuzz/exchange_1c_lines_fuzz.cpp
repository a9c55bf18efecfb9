// Fuzz target of the import file reader of the accounting program's exchange (libFuzzer).
#include "tarvik/warehouse/tests/exchange_1c_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!tarvik::test::Exchange1CReaderHolds(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        __builtin_trap();
    return 0;
}
