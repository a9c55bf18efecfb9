#pragma once
// What the two halves of the scripter share: the failure that loses a chunk, the step
// named in a rethrown error, the test for an execute block and the bookkeeping statements.
#include <QRegularExpression>
#include <QString>

#include <exception>
#include <stdexcept>

namespace saveno::scripter {

// A failure that leaves the open chunk's transaction in an unknown state.
class ChunkLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void rethrowWithStep(const char* where, const QString& step, const std::exception& e)
{
    throw std::runtime_error(
        (QString::fromLatin1(where) + QLatin1Char('(') + step + QStringLiteral("): ") + QString::fromUtf8(e.what()))
            .toStdString());
}

// A block's ":NAME"s are its own variables, not parameters to bind, and "?" cannot
// stand inside it: a block runs as it was received.
inline bool isExecuteBlock(const QString& script)
{
    static const QRegularExpression re(QStringLiteral("^\\s*execute\\s+block\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(script).hasMatch();
}

inline constexpr const char* kMarkSentSql =
    "execute procedure RPL_MARK_SENT(:FIRST_ID, :LAST_ID, :DB_OFFSET, :SESSION_KEY)";
inline constexpr const char* kDropSentSql = "execute procedure RPL_DROP_SENT(:FIRST_ID, :LAST_ID, :SESSION_KEY)";
inline constexpr const char* kLastIdsSql =
    "select LAST_TABLE_ID_RECEIVED, LAST_TABLE_ID_TO from RPL_LAST_ID where DB_OFFSET = :DB_OFFSET or :ANY_PEER = 1";

} // namespace saveno::scripter
