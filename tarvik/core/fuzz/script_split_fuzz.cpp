// Fuzz target of the SQL script splitter of the script runner (libFuzzer).
#include "tarvik/core/script_runner.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& s : tarvik::SplitSqlScript(text))
        if (s.trimmed().isEmpty())
            __builtin_trap();
    return 0;
}
