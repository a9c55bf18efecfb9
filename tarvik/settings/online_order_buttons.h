#pragma once
// The global options form's buttons of the online ordering service: connection test, full
// upload and deletion of the service's orders, each answered by "success" or "error".
#include "common/fbsql/connection.h"

#include <QWidget>

namespace tarvik {

void addOnlineOrderButtons(QWidget* page, fbsql::Connection& db);

} // namespace tarvik
