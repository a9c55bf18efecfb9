// Fuzz target of the settings-file reader (libFuzzer).
#include "common/ini/ini_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The explicit length keeps zero bytes inside the input; a plain C string would end at the
    // first one.
    const tarvik::IniFile ini =
        tarvik::IniFile::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    (void)ini.value(QStringLiteral("connection"), QStringLiteral("db"));
    return 0;
}
