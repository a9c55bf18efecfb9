/*
 * Picks the settings file of a program folder and reads it over the defaults that a KelvoSettings
 * starts with.
 */
#include "quoril/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace quoril {

QString SettingsFilePath(const QString& programDir)
{
    const QDir dir(programDir);
    const QString own = dir.filePath(QLatin1String(kOwnSettingsFileName));
    return QFile::exists(own) ? own : dir.filePath(QLatin1String(kSettingsFileName));
}

KelvoSettings KelvoSettings::Read(const QString& iniPath)
{
    KelvoSettings s;
    if (!QFile::exists(iniPath))
        return s;
    QSettings ini(iniPath, QSettings::IniFormat);
    // The default stands in for an absent key only; a key that is there with nothing after "="
    // gives an empty text.
    const auto str = [&](const char* key, const QString& def) {
        return ini.value(QLatin1String(key), def).toString();
    };
    s.comPortName = str("tourniquet1/comportname", s.comPortName);
    s.host = str("tourniquet2/host", s.host);
    bool ok = false;
    // toInt gives 0 on failure, so its flag decides: with "abc" or no key the port stays 5556.
    const int port = ini.value(QStringLiteral("tourniquet2/port")).toString().toInt(&ok);
    if (ok)
        s.port = port;
    s.dbPath = str("connection/db", s.dbPath);
    s.dbUser = str("connection/login", s.dbUser);
    s.dbPassword = str("connection/password", s.dbPassword);
    s.dbRole = str("connection/role", s.dbRole);
    s.codeAppendix = str("hardware/code_appendix", s.codeAppendix);
    s.venueName = str("check/venue", s.venueName);
    return s;
}

} // namespace quoril
