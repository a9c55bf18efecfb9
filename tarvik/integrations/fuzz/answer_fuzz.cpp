// Fuzz target of the readers of the outside services' answers (libFuzzer): the JSON
// answers of the loyalty services and the ";" fields of the card service.
#include "tarvik/integrations/tests/answer_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!tarvik::test::AnswerReadersHold(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        __builtin_trap();
    return 0;
}
