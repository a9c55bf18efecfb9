#pragma once
#include <QString>

namespace quoril {

// The deployment's default database password, used when "kelvo.ini" names none.
#ifndef QUORIL_DEFAULT_DB_PASSWORD
#define QUORIL_DEFAULT_DB_PASSWORD "plumtree"
#endif

// "kelvo.ini" of the program folder; a missing file or key takes its default.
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

inline constexpr const char* kSettingsFileName = "kelvo.ini";

} // namespace quoril
