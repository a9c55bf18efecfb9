#pragma once
// The tag-message bank terminal (terminal type 1): for each sale or return the program
// opens a TCP server port and the vendor's link application on the workstation connects
// to it, announces a session, takes the operation and reports the result in
// length-prefixed frames of tags.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

namespace tarvik::terminals {

namespace tags {
inline constexpr char STX = 0x02, ACK = 0x06, EOT = 0x04, DC4 = 0x14, FS = 0x1C;
using Tag = std::pair<QByteArray, QByteArray>;
// The tags of a received message body (which starts with STX): the bytes after STX but
// the last two; a tag is name "=" value, cut at ":", and counts only when an FS follows.
QList<Tag> Parse(const QByteArray& body);
// A frame: the 16-bit length, most significant byte first, then the body.
QByteArray Frame(const QByteArray& body);
// Approved response codes.
bool Approved(const QByteArray& code);
} // namespace tags

class TInpasBankTerminal {
public:
    static bool PayByTerminal(Money Sum, int Port, TTerminalTransaction& transactionInfo, std::uint8_t& ErrorType,
                              bool ShowProgress, const QString& ConnectCaption, const QString& PayCaption,
                              const QString& FopName);
    static bool ReturnByTerminal(Money Sum, int Port, const QString& ACode, const QString& RRN,
                                 std::uint8_t& ErrorType, bool ShowProgress, const QString& ConnectCaption,
                                 const QString& ReturnCaption, const QString& FopName);
};

} // namespace tarvik::terminals
