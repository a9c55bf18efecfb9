#pragma once
#include <QString>

namespace quoril {

// The deployment's default database password, used when "kelvo.ini" names none.
#ifndef QUORIL_DEFAULT_DB_PASSWORD
#define QUORIL_DEFAULT_DB_PASSWORD "plumtree"
#endif

// The settings file of the program folder; a missing file or key takes its default.
struct KelvoSettings {
    QString comPortName;
    QString host = QStringLiteral("127.0.0.1");
    int port = 5556;
    QString dbPath;
    QString dbUser = QStringLiteral("sysdba");
    QString dbPassword = QStringLiteral(QUORIL_DEFAULT_DB_PASSWORD);
    QString dbRole;
    QString codeAppendix;
    // Printed at the head of a top-up check.
    QString venueName = QStringLiteral("Ночной клуб Savrelle");

    static KelvoSettings Read(const QString& iniPath);
};

// The service's own settings file, and the one it reads when that is missing. Beside
// the replication service, which reads "kelvo.ini" too (with an account of its own), the
// access-control service keeps its settings in its own file.
inline constexpr const char* kOwnSettingsFileName = "quoril.ini";
inline constexpr const char* kSettingsFileName = "kelvo.ini";

// The settings file of the program folder: "quoril.ini" when it is there, else "kelvo.ini".
QString SettingsFilePath(const QString& programDir);

} // namespace quoril
