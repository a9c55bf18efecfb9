#pragma once
#include "common/fbsql/connection.h"

#include <QString>

#include <cstdint>

namespace mirellon {

// One run of an SQL request task: the statement of its SDL_SQL_REQUEST row on a
// connection of its own.
struct TExecSQLTextThread {
    fbsql::ConnectParams DB;
    std::int64_t SDLID = 0;
    QString SQLText;

    void Execute();
};

} // namespace mirellon
