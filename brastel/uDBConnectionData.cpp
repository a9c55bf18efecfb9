/*
 * Fills the connection settings from "print.ini"; the constructor only builds the path, and the
 * getters hold defaults until GetDataFromIni has run.
 */
#include "brastel/uDBConnectionData.h"

#include "common/ini/ini_file.h"

#include <QDir>

namespace brastel {

TDBConnectionData::TDBConnectionData(QString folder) : FFileName(QDir(folder).filePath(QStringLiteral("print.ini")))
{
}

bool TDBConnectionData::GetDataFromIni()
{
    const tarvik::IniFile ini = tarvik::IniFile::load(FFileName);
    const QString c = QStringLiteral("connection");
    FDBFile = ini.value(c, QStringLiteral("db"));
    FCharSet = ini.value(c, QStringLiteral("charset"));
    FLogin = ini.value(c, QStringLiteral("login"));
    FPassword = ini.value(c, QStringLiteral("password"));
    FRole = ini.value(c, QStringLiteral("role"));
    bool ok = false;
    const int port = ini.value(QStringLiteral("mobile"), QStringLiteral("listen")).toInt(&ok);
    // A value that is missing or not an integer gives 8221; an integer is taken without a range
    // check.
    FPort = ok ? port : 8221;
    return true;
}

} // namespace brastel
