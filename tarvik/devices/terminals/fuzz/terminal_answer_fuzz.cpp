// Fuzz target of what the bank terminals answer: the JSON answers of the TCP and
// WebSocket terminals (read by text search) and the tag-message bodies (libFuzzer). The
// first byte picks the reader: 'T' a tag body, anything else a JSON answer.
#include "tarvik/devices/terminals/json_session.h"
#include "tarvik/devices/terminals/tag_terminal.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] == 'T') {
        tarvik::terminals::tags::Parse(bytes);
        return 0;
    }
    const QString answer = QString::fromUtf8(bytes);
    tarvik::terminals::JsonSession s;
    s.FindResult(answer);
    s.ParseTransaction(answer, true);
    s.ParseTransaction(answer, false);
    tarvik::terminals::JsonSession::ParseMerchantList(answer);
    return 0;
}
