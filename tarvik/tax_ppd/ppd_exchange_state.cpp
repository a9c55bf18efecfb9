/*
 * Holds the shared state of a PPD exchange in file-level variables: the captured connection, the
 * result text, the script error and the work folder. CapturePPDConnection belongs at the start of
 * an exchange, because it empties the result text to which LogPPDError then appends. The accessors
 * return references, so callers change the state itself. Traffic copies and the error log both go
 * to PPDWorkFolder.
 */
#include "tarvik/tax_ppd/ppd_exchange_state.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/tax_ppd/BTAES.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <stdexcept>

namespace tarvik::ppd {

namespace {
TConnData g_connection;
QString g_result;
QString g_scriptError;
QString g_folder;
} // namespace

TConnData& PPDConnection()
{
    return g_connection;
}

QString& PPDResultText()
{
    return g_result;
}

QString& PPDScriptError()
{
    return g_scriptError;
}

void CapturePPDConnection()
{
    // Reset first, so that without a main connection all fields are empty and none keeps a value
    // from an earlier capture.
    g_connection = {};
    if (fbsql::Connection* db = mainConnection()) {
        const fbsql::ConnectParams& p = db->params();
        g_connection = {p.database, p.user, p.password, p.charset, p.role};
    }
    g_result.clear();
}

QString PPDKeyText()
{
    const QString key =
        SqlExecValue(QStringLiteral("select PPD_KEY_TEXT from CFG_GLOBAL_OPTIONS where ID = 1")).toString();
    if (key.isEmpty())
        return QString::fromLatin1(kDefaultPPDKeyText);
    bool singleByte = true;
    for (QChar c : key)
        singleByte = singleByte && c.unicode() < 256;
    // Sixteen characters below 256 give the 32 hex digits of an AES-128 key, two each; a code such
    // as 0x410 would give three and shift the rest.
    if (key.size() != 16 || !singleByte)
        throw std::runtime_error("The PPD key setting must be 16 characters, each with a code below 256");
    return key;
}

QString PPDWorkFolder()
{
    return g_folder.isEmpty() ? QDir::currentPath() : g_folder;
}

void setPPDWorkFolder(const QString& folder)
{
    g_folder = folder;
}

void SavePPDFile(const QString& name, const QByteArray& bytes)
{
    QFile f(QDir(PPDWorkFolder()).filePath(name));
    // The copies hold goods, cheques and the database's name: the owner's only.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Access is narrowed before the first byte is written, so the content never lies in the file
    // under wider permissions.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(bytes);
}

void LogPPDError(const std::exception* e, const QString& text)
{
    QString t = text;
    if (e) {
        if (!t.isEmpty())
            t += QLatin1String("\r\n");
        t += QString::fromUtf8(e->what());
    }
    // The result text is extended before the file is opened, so the message reaches the caller
    // even when the log cannot be written. Text "a" with an exception "b" adds "a", CR LF, "b", CR
    // LF.
    g_result += t + QLatin1String("\r\n");
    QFile f(QDir(PPDWorkFolder()).filePath(QStringLiteral("errors.log")));
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly))
        return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    f.write((locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
             locale.toString(now.time(), QLocale::LongFormat) + QLatin1String(" ======> ") + t + QLatin1String("\r\n"))
                .toUtf8());
}

QString PPDMessage(const QString& key)
{
    if (TUDBDialogs* dlg = MainDialogs())
        return dlg->GetMessage(key);
    return key;
}
} // namespace tarvik::ppd
