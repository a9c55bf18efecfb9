// Fuzz target of what the printers behind the command bridge answer: the answer line
// and the MINI-FP6's error texts (libFuzzer).
#include "common/fiscal_link/ecr_link.h"
#include "common/fiscal_link/mini_fp6_errors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tarvik::fiscal::EcrAnswer a = tarvik::fiscal::parseEcrAnswer(bytes);
    (void)tarvik::fiscal::MiniFP6ErrorText(a.result);
    return 0;
}
