// Fuzz target of the report language's compiler (libFuzzer): every text compiles or is
// refused with a ScriptError.
#include "common/report/script.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    report::Script script;
    try {
        script.compile(text);
    } catch (const report::ScriptError&) {
    }
    try {
        report::Expression e(text);
    } catch (const report::ScriptError&) {
    }
    return 0;
}
