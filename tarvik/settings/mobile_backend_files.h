#pragma once
// The first mobile back end's settings: its own config.ini, the connection files it is
// given (print.ini of the print utility, config.ini) and the two XML files of its web
// application whose connection entries the program sets.
#include <QByteArray>
#include <QString>

namespace tarvik {

struct FirstBackendSettings {
    QString db;
    QString login;
    QString password;
    QString charset;
};

// [settings] of the back end's config.ini; missing keys give "127.0.0.1/3050:C:\DB.fdb",
// "SYSDBA", the engine administrator password and "UNICODE_FSS".
FirstBackendSettings ReadFirstBackendConfig(const QByteArray& text);
// [connection] of a workstation settings file (db, login, password; charset "UNICODE_FSS"
// when missing).
FirstBackendSettings ReadConnectionFile(const QByteArray& text);
// The section with db, login, password and charset, lines ended by CR LF, 8-bit text.
QByteArray FirstBackendIni(const QString& section, const FirstBackendSettings& s);

// web.xml with init-param/param-value of the second servlet set to the back end's
// resources folder; empty and the parser's reason in error when the file does not parse.
QByteArray FirstBackendWebXml(const QByteArray& xml, const QString& backendDir, QString& error);
// persistence.xml with the connection url (jdbc:firebirdsql:// and the JDBC address), user,
// password and character encoding ("UTF-8" for UNICODE_FSS, "Cp1251" for WIN1251) set.
QByteArray FirstBackendPersistenceXml(const QByteArray& xml, const FirstBackendSettings& s, QString& error);

} // namespace tarvik
