// Fuzz target of the PPD answer reader: the document parser and the journal readers with
// their script builders (libFuzzer).
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool folder = [] {
        tarvik::ppd::setPPDWorkFolder(QDir::tempPath());
        return true;
    }();
    (void)folder;
    try {
        tarvik::ppd::ReadPPDJournalsOffline(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const std::exception&) {
        // Refused answers are an outcome, not a fault.
    }
    return 0;
}
