#pragma once
#include "saveno/script_text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace saveno::wire {

// A frame is a big-endian uint32 byte count and that many payload bytes; inside the
// payload integers are little-endian and texts UTF-16LE after their length in code units.
enum Kind : std::uint8_t { kAsk = 0, kScripts = 1, kResult = 2, kKeepAlive = 3 };

// Largest payload a peer accepts. A sender keeps its batches below it.
inline constexpr std::uint32_t kMaxFrameSize = 64u * 1024u * 1024u;

// A payload that does not hold what its kind promises.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Message {
    std::uint8_t kind = kKeepAlive;
    std::int32_t senderOffset = 0;  // ask, scripts, result
    TIDs ids;                       // ask
    TScriptsList scripts;           // scripts
    std::uint8_t errorFlag = 0;     // result
    QString text;                   // result
};

QByteArray encodeAsk(std::int32_t senderOffset, const TIDs& ids);
QByteArray encodeScripts(std::int32_t senderOffset, const TScriptsList& scripts);
QByteArray encodeResult(std::int32_t senderOffset, std::uint8_t errorFlag, const QString& text);
QByteArray encodeKeepAlive();

// Bytes one script takes inside a scripts payload.
std::size_t encodedSize(const TScript& script);

// The four-byte size prefix followed by the payload.
QByteArray frame(const QByteArray& payload);

// Parses one payload. A kind outside the four comes back with only its kind set.
// Throws FormatError for an empty or truncated payload or a negative length.
Message decode(const QByteArray& payload);

}  // namespace saveno::wire
