// Fuzz target of the MG-T787TL's answers and of the documents the separate fiscal service
// logs: the error text read from an answer and the password masking (libFuzzer).
#include "tarvik/fiscal/http/uKelvoFiscalService.h"
#include "tarvik/fiscal/http/uMG_787TL_JSON.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)tarvik::fiscal::TMG_787TL_JSON::ErrorText(text);
    (void)tarvik::fiscal::MaskJsonPassword(text);
    return 0;
}
