// Fuzz target of the report file reader (libFuzzer): every input is read or refused, and
// what is read writes back in both forms and reads again the same.
#include "tarvik/reports/report_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const tarvik::ReportFile file =
            tarvik::ReadReportPacket(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (const QByteArray& again : {tarvik::ReportPacketXml(file), tarvik::ReportPacketBinary(file)}) {
            const tarvik::ReportFile back = tarvik::ReadReportPacket(again);
            if (back.body != file.body)
                std::abort();
        }
    } catch (const tarvik::ReportFileError&) {
    }
    return 0;
}
