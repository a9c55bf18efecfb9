// Fuzz target of the import's CSV line splitter (libFuzzer): any line splits, and a line
// without the quote character gives one field more than it has delimiters.
#include "tarvik/reports/user_exchange/user_imports.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList fields = tarvik::reports::SplitCsvLine(line, QLatin1Char(';'), QLatin1Char('"'));
    if (!line.contains(QLatin1Char('"')) && fields.size() != line.count(QLatin1Char(';')) + 1)
        std::abort();
    return 0;
}
