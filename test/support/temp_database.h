#pragma once
#include "common/fbsql/connection.h"

#include <QString>
#include <QVariantList>
#include <QTemporaryDir>

namespace tarvik::test {

// A copy of the template database built from db/, in a folder of its own that is
// removed with the object. Reachable embedded by its path or through the test server.
class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();

    const QString& path() const { return m_path; }
    // "127.0.0.1/port:path" on the private test server.
    QString serverDatabase() const;
    // SYSDBA parameters, embedded or through the server.
    fbsql::ConnectParams embeddedParams() const;
    fbsql::ConnectParams serverParams() const;
    // Writes "tarvik.ini" beside the database, naming it on the test server with the SYSDBA
    // account, and returns its path (what the start-up caches read).
    QString writeServerSettingsFile() const;
    // Runs one statement as SYSDBA on an attachment of its own and commits; the first row
    // of a select (empty otherwise).
    QVariantList firstRow(const QString& sql, const QVariantList& params = {}) const;
    // A folder beside the database for files a test writes.
    QString dir() const { return m_dir.path(); }

    static QString sysdbaPassword();
    static QString server();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Source tree path of a file, for fixtures.
QString sourcePath(const QString& relative);

}  // namespace tarvik::test
