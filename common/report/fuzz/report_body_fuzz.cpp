// Fuzz target of the report body and prepared report readers (libFuzzer): every input is
// read or refused.
#include "common/report/prepared.h"
#include "common/report/report_body.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const report::ReportBody body =
            report::parseBody(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        (void)report::writeBody(body);
    } catch (const report::BodyError&) {
    }
    try {
        (void)report::writePrepared(
            report::parsePrepared(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    } catch (const report::BodyError&) {
    }
    return 0;
}
