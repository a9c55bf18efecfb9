#pragma once
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

// The kind of a database or program error.
enum TUErrorCode : std::uint8_t {
    ecPK,          // primary key violation, and every error without a kind of its own
    ecUNQ,         // unique key violation
    ecNull,        // a null in a not-null column
    ecCHK,         // check constraint violation
    ecRAISE_ERROR, // raised by a procedure or trigger through RAISE$ERROR
    ecSQLError,    // SQL error (SQL code -104)
    ecExecErr,     // execution error (SQL code -901 other than a lock conflict)
    ecNoGrants,    // missing permission
    ecUnknTable,   // unknown table or procedure
    ecDeadLock,    // lock conflict
};

// The program's own error: a message for the user and the technical detail behind it.
class UFBException : public std::exception {
public:
    UFBException(TUErrorCode code, QString nativMessage, QString msg, bool processed);
    // Message and detail both msg, kind ecPK, not processed.
    explicit UFBException(const QString& msg);

    TUErrorCode Code;
    QString NativMessage;
    bool Processed;

    const QString& message() const { return m_message; }
    void setMessage(const QString& msg);
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

// Where message texts come from: the dialogs component sets it once the messages are
// loaded. Without one, a key is its own text.
using MessageTextProvider = std::function<QString(const QString& key)>;
void setMessageTextProvider(MessageTextProvider provider);
// The text of a message key (the key itself when it has none).
QString GetMessageText(const QString& key);
// The text of a message key, or the fallback where the texts have none for it.
QString GetMessageTextOr(const QString& key, const QString& fallback);

// Raises UFBException (kind ecPK, processed): the message is msg, or the text of msgKey
// when msg is empty; the detail is detail, or the text of detailKey when detail is empty.
[[noreturn]] void RaiseFBError(const QString& msg, const QString& msgKey = QString(), const QString& detail = QString(),
                               const QString& detailKey = QString());
