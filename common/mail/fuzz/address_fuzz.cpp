// Fuzz target of the address-list reader and the header encoder (libFuzzer).
#include "common/mail/mail_mime.h"

#include <cstddef>
#include <cstdint>

// Reads the input as UTF-8 and crashes on purpose when a rule is broken, since a trap is what the
// fuzzer records as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& a : tarvik::ParseAddressList(text))
        if (a.contains(QLatin1Char('\r')) || a.contains(QLatin1Char('\n')))
            __builtin_trap();
    const QByteArray word = tarvik::EncodeHeaderWord(text);
    // A fold is CR LF and a blank, so equal counts mean that no line feed stands outside a fold.
    if (word.count('\n') != word.count("\r\n "))
        __builtin_trap();
    return 0;
}
