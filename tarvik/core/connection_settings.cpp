#include "tarvik/core/connection_settings.h"

#include "common/ini/ini_file.h"

namespace tarvik {

ConnectionSettings readConnectionSettings(const QString& path)
{
    ConnectionSettings s;
    const IniFile ini = IniFile::load(path);
    const QString c = QStringLiteral("connection");
    s.db = ini.value(c, QStringLiteral("db"));
    s.login = ini.value(c, QStringLiteral("login"));
    s.password = ini.value(c, QStringLiteral("password"));
    s.role = ini.value(c, QStringLiteral("role"));
    s.charset = ini.value(c, QStringLiteral("charset"), s.charset);
    {
        bool ok = false;
        const int idle = ini.value(c, QStringLiteral("statement_idle_seconds")).toInt(&ok);
        if (ok && idle > 0)
            s.statementIdleSeconds = idle;
    }
    if (ini.contains(QStringLiteral("hardware"), QStringLiteral("code_appendix"))) {
        bool ok = false;
        const int v = ini.value(QStringLiteral("hardware"), QStringLiteral("code_appendix")).toInt(&ok);
        if (ok && v >= 0 && v < 100)
            s.codeAppendix = v;
        else
            s.codeAppendixInvalid = true;
    }
    return s;
}

QString codeAppendixMessage()
{
    return QStringLiteral("Parameter \"code_appendix\" must be between 0 and 99.\r\n\"0\" loaded");
}

fbsql::ConnectParams loginParams(const ConnectionSettings& s)
{
    fbsql::ConnectParams p;
    p.database = s.db;
    p.user = s.login;
    p.password = s.password;
    p.role = s.role;
    return p;
}

}  // namespace tarvik

