#pragma once
#include <QString>

#include <exception>

namespace tarvik::ppd {

// The database and account of the main connection, as an exchange captures it.
struct TConnData {
    QString DBName;
    QString UserName;
    QString Password;
    QString CharSet;
    QString Role;
};

// The state of the one exchange that runs at a time (GUI thread only).
TConnData& PPDConnection();
// "OK", "simple" or "notsimple" on success; otherwise every logged text, each with CR LF.
QString& PPDResultText();
// The error text the script runner gave back.
QString& PPDScriptError();

// Fills PPDConnection from the main connection and clears the result text.
void CapturePPDConnection();

// The key text of the exchange: the global setting PPD_KEY_TEXT, its default when it is
// empty. A setting that is not 16 characters with codes below 256 raises: the server
// would read nothing the workstation sends.
QString PPDKeyText();

// The folder the exchange leaves its traffic copies and "errors.log" in: the working
// folder unless a caller chose another.
QString PPDWorkFolder();
void setPPDWorkFolder(const QString& folder);
// Writes a traffic copy into the work folder, readable by its owner only.
void SavePPDFile(const QString& name, const QByteArray& bytes);

// Appends the text (and the exception's message after a line break) to the result text
// and one dated line to "errors.log".
void LogPPDError(const std::exception* e, const QString& text);
inline void LogPPDError(const QString& text)
{
    LogPPDError(nullptr, text);
}

// The text of a message key in the user's language (the key itself when it has none).
QString PPDMessage(const QString& key);

} // namespace tarvik::ppd
