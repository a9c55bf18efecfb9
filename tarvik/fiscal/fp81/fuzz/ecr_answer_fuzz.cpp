// Fuzz target of what the MINI-FP81 family's devices answer: the answer line and the
// status numbers the driver reads from its result text (libFuzzer).
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"
#include "common/fiscal_link/ecr_link.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tarvik::fiscal::EcrAnswer a = tarvik::fiscal::parseEcrAnswer(bytes);
    double v = 0;
    tarvik::fiscal::TMiniFP81::ParseStatusNumber(a.result, v);
    return 0;
}
