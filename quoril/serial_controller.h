#pragma once
#include "quoril/com_port.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace quoril {

// The serial card controller: "<id><1|2>;<card>?" commands in, byte answers out.
class TKSKD3 {
public:
    using TTryAccessEvent = std::function<void(const QString& id, const QString& card, bool& allow)>;

    // kind: 0 turnstile, 1 door. Throws SerialPortError when the port cannot be opened.
    TKSKD3(const QString& portName, int kind);
    // A controller on no port: its answers are only logged (for feeding it bytes directly).
    explicit TKSKD3(int kind);
    ~TKSKD3();

    // Bytes as they come from the port; public so that the frame parser can be fed directly.
    void Receive(const QByteArray& bytes);
    // The answer bytes for a command's id, direction and decision; empty when none is sent.
    static QByteArray Answer(char id, bool entry, bool allow, bool door);

    TTryAccessEvent FOnEnterTry;
    TTryAccessEvent FOnExitTry;

private:
    void handleCommand(const QByteArray& command);
    std::unique_ptr<TComPort> FCom;
    QByteArray CommandStr;
    bool m_door = false;
};

} // namespace quoril
