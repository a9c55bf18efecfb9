#pragma once
#include "common/fbsql/connection.h"

#include <QString>

namespace tarvik {

// The workstation's settings file: the database and the low-privilege account that
// AUTHORISE is called with, and the appendix that tells workstations on one computer
// apart. Everything else lives in the database.
struct ConnectionSettings {
    QString db;
    QString login;
    QString password;
    QString role;
    QString charset = QStringLiteral("UNICODE_FSS");  // read, never used for connecting
    int codeAppendix = 0;
    // How long a prepared statement may stay unused before it is freed (a kept one holds
    // its procedures and tables in use); [connection] statement_idle_seconds.
    int statementIdleSeconds = 30;
    // Set when code_appendix was out of 0-99 or not a number (0 is used then).
    bool codeAppendixInvalid = false;
};

// Name of the settings file in the program folder.
inline constexpr const char* SettingsFileName = "tarvik.ini";

// Reads the file; missing keys give their defaults, a missing file gives every default.
ConnectionSettings readConnectionSettings(const QString& path);

// The text shown when code_appendix is unusable.
QString codeAppendixMessage();

// Connection parameters of the low-privilege account (the character set still unset).
fbsql::ConnectParams loginParams(const ConnectionSettings& s);

}  // namespace tarvik

