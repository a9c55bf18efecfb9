#include "common/fbexception/db_error_translation.h"

#include <optional>

namespace {

// Engine codes the translation tells apart.
constexpr unsigned kIoError = 335544344;         // I/O error opening the database file
constexpr unsigned kConnectRejected = 335544831; // access to the database denied
constexpr unsigned kShutdown = 335544528;        // database shut down
constexpr unsigned kNetworkError = 335544721;    // network request could not be completed
// What Firebird 3 reports to an attachment whose database is shut down or whose
// attachment is ended under it, and on the next calls through the dead link.
constexpr unsigned kAttachmentShutdown = 335544856; // connection shutdown
constexpr unsigned kNetReadError = 335544726;       // error reading data from the connection
constexpr unsigned kNetWriteError = 335544727;      // error writing data to the connection
constexpr unsigned kConnectionLost = 335544741;     // connection lost to database

bool isLostConnection(unsigned code)
{
    return code == kShutdown || code == kNetworkError || code == kAttachmentShutdown || code == kNetReadError ||
           code == kNetWriteError || code == kConnectionLost;
}
constexpr unsigned kDsqlError = 335544569;    // dynamic SQL error
constexpr unsigned kLockConflict = 335544345; // lock conflict on a no-wait transaction

// Positions below count from 1 as the server's texts are described: from(s, a, b) is the
// part from position a up to, not including, position b; nothing when out of range.
std::optional<QString> part(const QString& s, qsizetype from, qsizetype to)
{
    if (from < 1 || to < from || to - 1 > s.size())
        return std::nullopt;
    return s.mid(from - 1, to - from);
}

qsizetype pos(const QString& s, const QString& word)
{
    return s.indexOf(word) + 1; // 0 when absent
}

// The text from position `from` up to the next `stop`, nothing when there is no stop.
std::optional<QString> upTo(const QString& s, qsizetype from, QChar stop)
{
    if (from < 1 || from > s.size())
        return std::nullopt;
    const qsizetype end = s.indexOf(stop, from - 1);
    if (end < 0)
        return std::nullopt;
    return s.mid(from - 1, end - (from - 1));
}

std::optional<QString> keyText(const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    return GetMessageText(*key);
}

std::optional<QString> withTail(const QString& key, const std::optional<QString>& tail)
{
    if (!tail)
        return std::nullopt;
    return GetMessageText(key) + QLatin1Char(' ') + *tail;
}

// The message of a server error by the translation table; nothing for the generic row.
std::optional<QString> serverMessage(const fbsql::Error& e, UFBException& x)
{
    const QString& t = e.text();
    const unsigned code = e.engineCode();
    switch (e.sqlCode()) {
    case -902:
        if (code == kIoError || code == kConnectRejected) {
            const QString head = QStringLiteral("Could not connect to database: ");
            const qsizetype p = pos(t, QStringLiteral("Error while"));
            if (p == 0)
                return head;
            // Firebird 3 writes 'I/O error during "open" operation for file "PATH"': the
            // part shown is the quoted file name up to the line break before "Error while".
            const qsizetype file = pos(t, QStringLiteral("for file "));
            const auto tail = part(t, file > 0 ? file + 9 : 1, p - 2);
            return tail ? std::optional(head + *tail) : std::nullopt;
        }
        if (code == kDsqlError) {
            const qsizetype p = pos(t, QStringLiteral("procedure"));
            if (p == 0)
                return std::nullopt;
            return withTail(QStringLiteral("inputparamsmismatch"), part(t, p + 10, t.size() + 1));
        }
        return std::nullopt;
    case -901:
        if (code == kLockConflict) {
            x.Code = ecDeadLock;
            return GetMessageText(QStringLiteral("lockconfict"));
        }
        x.Code = ecExecErr;
        return GetMessageText(QStringLiteral("errorexecsql"));
    case -836:
        x.Code = ecRAISE_ERROR;
        return RaisedErrorUserText(t);
    case -803: {
        // violation of PRIMARY or UNIQUE KEY constraint "NAME" on table "T"
        const auto name = upTo(t, 48, QLatin1Char('"'));
        if (!name)
            return std::nullopt;
        x.Code = name->startsWith(QLatin1String("PK_")) ? ecPK : ecUNQ;
        return GetMessageText(QStringLiteral("er") + *name);
    }
    case -625: {
        // validation error for column "T"."C", value "*** null ***": the key is erT.C.
        x.Code = ecNull;
        const auto column = upTo(t, 29, QLatin1Char(','));
        if (!column)
            return std::nullopt;
        return keyText(QStringLiteral("er") + QString(*column).remove(QLatin1Char('"')));
    }
    case -530:
        return QStringLiteral("SQLCode = %1\r\nIBErrorCode = %2\r\n%3\r\n\r\n").arg(e.sqlCode()).arg(code).arg(t);
    case -297: {
        // Operation violates CHECK constraint NAME on view or table T
        x.Code = ecCHK;
        const auto name = upTo(t, 37, QLatin1Char(' '));
        return name ? keyText(QStringLiteral("er") + *name) : std::nullopt;
    }
    case -206: {
        // ...Column unknown CR LF NAME CR LF At line ...
        const qsizetype at = pos(t, QStringLiteral("At line"));
        if (at < 3)
            return std::nullopt;
        return withTail(QStringLiteral("unknowncolumn"),
                        part(t, pos(t, QStringLiteral("Column unknown")) + 16, at - 2));
    }
    case -204:
        x.Code = ecUnknTable;
        if (const qsizetype p = pos(t, QStringLiteral("Table unknown")); p > 0)
            return withTail(QStringLiteral("erunknowntable"), part(t, p + 15, pos(t, QStringLiteral("At line")) - 2));
        if (const qsizetype p = pos(t, QStringLiteral("Procedure unknown")); p > 0)
            return withTail(QStringLiteral("erunknownprocedure"), part(t, p + 19, t.size() + 1));
        return std::nullopt;
    case -104:
        x.Code = ecSQLError;
        return GetMessageText(QStringLiteral("errorsql"));
    default:
        return std::nullopt;
    }
}

std::optional<QString> permissionMessage(const fbsql::Error& e, UFBException& x)
{
    if (e.sqlCode() != -551)
        return std::nullopt;
    const QString& t = e.text();
    x.Code = ecNoGrants;
    if (const qsizetype p = pos(t, QStringLiteral("to PROCEDURE")); p > 0)
        return withTail(QStringLiteral("nograntsforprocedure"), part(t, p + 13, t.size() + 1));
    if (const qsizetype p = pos(t, QStringLiteral("to TABLE")); p > 0)
        return withTail(QStringLiteral("nograntsfortable"), part(t, p + 9, t.size() + 1));
    return QLatin1Char(' ') + t;
}

} // namespace

QString RaisedErrorUserText(const QString& serverText)
{
    const QString& t = serverText;
    const qsizetype start = pos(t, QStringLiteral("RAISE$ERROR")) + 13;
    qsizetype end = pos(t, QStringLiteral("At procedure")) - 2;
    if (end <= 0)
        end = pos(t, QStringLiteral("At trigger")) - 2;
    if (end <= 0)
        end = t.size() + 1;
    QString rest = part(t, start, std::max(start, end)).value_or(QString());

    QString result;
    for (;;) {
        const qsizetype c = rest.indexOf(QLatin1String("[%"));
        if (c < 0)
            break;
        const qsizetype d = rest.indexOf(QLatin1String("%]"), c + 2);
        if (d < 0)
            break; // an unclosed literal stays part of the last key
        result += GetMessageText(rest.left(c));
        result += rest.mid(c + 2, d - c - 2);
        rest = rest.mid(d + 2);
    }
    if (!rest.isEmpty())
        result += GetMessageText(rest);
    return result;
}

TranslatedDbError TranslateDbError(const fbsql::Error& e)
{
    TranslatedDbError r{UFBException(ecPK, e.text(), QString(), true), false};
    const QString& t = e.text();
    if (e.kind() == fbsql::Error::Kind::Server && e.sqlCode() == -902 && isLostConnection(e.engineCode())) {
        r.connectionLost = true;
        r.error.setMessage(t);
        r.error.NativMessage.clear();
        return r;
    }
    std::optional<QString> msg;
    try {
        if (e.kind() == fbsql::Error::Kind::Server)
            msg = serverMessage(e, r.error);
        else if (e.kind() == fbsql::Error::Kind::Permission)
            msg = permissionMessage(e, r.error);
        if (!msg)
            msg = GetMessageText(QStringLiteral("error"));
    } catch (...) {
        msg.reset();
    }
    r.error.setMessage(msg ? *msg : t);
    return r;
}
