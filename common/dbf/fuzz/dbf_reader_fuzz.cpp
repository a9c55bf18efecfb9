// Fuzz target of the DBF reader (libFuzzer): every input is read or refused with the
// reader's own error, and every value of what is read can be asked for.
#include "common/dbf/dbf_reader.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const dbf::Reader r(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (int rec = 0; rec < r.recordCount() && rec < 64; ++rec)
            for (int f = 0; f < static_cast<int>(r.fields().size()); ++f)
                (void)r.value(rec, f);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
