#include "quoril/serial_controller.h"

#include "quoril/quoril_log.h"

namespace quoril {

namespace {
// Bytes of longer than this without a "?" are no command: the oldest are dropped (the
// last kKeepAfterNoise kept, which may begin a command) so that a controller sending
// noise cannot grow the buffer without end.
constexpr qsizetype kMaxCommand = 64;
constexpr qsizetype kKeepAfterNoise = 32;

// Where the command at the end of what was received begins: noise before it (bytes of a
// broken line, never ended by "?") is no part of it. A command opens with its id, "1" or
// "2" and ";"; the last such opening is taken, since a card holds no ";".
qsizetype commandStart(const QByteArray& received)
{
    for (qsizetype i = received.size() - 3; i >= 0; --i)
        if (received.at(i + 2) == ';' && (received.at(i + 1) == '1' || received.at(i + 1) == '2'))
            return i;
    if (received.endsWith("#?"))
        return received.size() - 2;
    return 0;
}

QString hexList(const QByteArray& bytes)
{
    QString s;
    for (const char c : bytes)
        s += QStringLiteral(" %1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

QString charList(const QByteArray& bytes)
{
    QString s;
    for (const char c : bytes)
        s += QLatin1Char(' ') + QChar(static_cast<unsigned char>(c));
    return s;
}
} // namespace

TKSKD3::TKSKD3(const QString& portName, int kind) : m_door(kind == 1)
{
    FCom = std::make_unique<TComPort>(portName, 9600);
    FCom->OnRead = [this](const QByteArray& bytes) { Receive(bytes); };
}

TKSKD3::TKSKD3(int kind) : m_door(kind == 1) {}

TKSKD3::~TKSKD3() = default;

void TKSKD3::Receive(const QByteArray& bytes)
{
    for (const char c : bytes) {
        CommandStr.append(c);
        if (c == '?') {
            const qsizetype start = commandStart(CommandStr);
            if (start > 0)
                Log(QStringLiteral("case command dropped, bytes = [%1]").arg(hexList(CommandStr.left(start))));
            const QByteArray command = CommandStr.mid(start);
            CommandStr.clear();
            handleCommand(command);
        } else if (CommandStr.size() > kMaxCommand) {
            const qsizetype drop = CommandStr.size() - kKeepAfterNoise;
            Log(QStringLiteral("case command dropped, bytes = [%1]").arg(hexList(CommandStr.left(drop))));
            CommandStr.remove(0, drop);
        }
    }
}

QByteArray TKSKD3::Answer(char id, bool entry, bool allow, bool door)
{
    if (!allow && door)
        return {};
    QByteArray a("\xFF\xFF\xFF\xFF", 4);
    a.append(id);
    a.append(id);
    a.append(allow ? (entry ? '>' : '<') : (entry ? ')' : '('));
    a.append('?');
    if (allow && door)
        a.append('\x01');
    return a;
}

void TKSKD3::handleCommand(const QByteArray& command)
{
    Log(QStringLiteral("case command = \"%1\"").arg(QString::fromLatin1(command)));
    Log(QStringLiteral("case command bytes = [%1]").arg(hexList(command)));
    if (command == "#?") {
        Log(QStringLiteral("error"));
        return;
    }
    if (command.size() < 3 || command.at(2) != ';')
        return;
    const QString card = QString::fromLatin1(command.mid(3, 10)).remove(QLatin1Char('?'));
    const char id = command.at(0);
    const QString idText(QChar(static_cast<unsigned char>(id)));
    bool allow = false;
    bool entry = true;
    if (command.at(1) == '1') {
        if (FOnEnterTry)
            FOnEnterTry(idText, card, allow);
    } else if (command.at(1) == '2') {
        entry = false;
        if (FOnExitTry)
            FOnExitTry(idText, card, allow);
    } else {
        return;
    }
    const QByteArray answer = Answer(id, entry, allow, m_door);
    if (answer.isEmpty())
        return;
    if (FCom) {
        try {
            FCom->Write(answer + answer + answer);
        } catch (const std::exception& e) {
            Log(QString::fromUtf8(e.what()));
        }
    }
    Log(QStringLiteral("Send bytes = [%1]").arg(hexList(answer)));
    Log(QStringLiteral("Send = %1").arg(charList(answer)));
}

} // namespace quoril
