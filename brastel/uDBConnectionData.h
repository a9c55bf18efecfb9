#pragma once
#include <QString>

namespace brastel {

// The connection of the print utility from "print.ini" beside the program: [connection]
// db, charset, login, password, role, and [mobile] listen (read, not used). A missing
// file or key reads as its default.
class TDBConnectionData {
public:
    explicit TDBConnectionData(QString folder);
    bool GetDataFromIni();

    const QString& DBFile() const { return FDBFile; }
    const QString& CharSet() const { return FCharSet; }
    const QString& Login() const { return FLogin; }
    const QString& Password() const { return FPassword; }
    const QString& Role() const { return FRole; }
    int Port() const { return FPort; }

private:
    QString FCharSet, FRole, FDBFile, FPassword, FLogin;
    QString FFileName;
    int FPort = 8221;
};

} // namespace brastel
