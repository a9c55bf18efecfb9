#include "quoril/serial_controller.h"

#include "quoril/quoril_log.h"

namespace quoril {

namespace {
// Bytes of longer than this without a "?" are no command: they are dropped so that a
// controller sending noise cannot grow the buffer without end.
constexpr qsizetype kMaxCommand = 64;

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
            const QByteArray command = CommandStr;
            CommandStr.clear();
            handleCommand(command);
        } else if (CommandStr.size() > kMaxCommand) {
            Log(QStringLiteral("case command dropped, bytes = [%1]").arg(hexList(CommandStr)));
            CommandStr.clear();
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
