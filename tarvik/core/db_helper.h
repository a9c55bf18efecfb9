#pragma once
#include "common/fbsql/connection.h"

#include <QString>

#include <memory>

namespace tarvik {

// Separate connections of the administrative actions, opened from the settings file.
struct TuDBHelper {
    // A new open connection to the settings file's database; user, password and role
    // that are empty come from the file. None when the connection fails; with showError
    // the failure is shown ("cantconnecttodb" with the driver's text).
    static std::unique_ptr<fbsql::Connection> GetDBFromIni(const QString& iniFilePath, const QString& user,
                                                           const QString& pass, const QString& role, bool showError);
};

}  // namespace tarvik
