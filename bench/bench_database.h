#pragma once
#include "bench/bench_config.h"
#include "common/fbsql/connection.h"

#include <QFile>
#include <QString>

#include <stdexcept>

namespace tarvik::bench {

// Copies the template database built from db/ to path; SYSDBA parameters of the copy,
// opened embedded.
inline fbsql::ConnectParams copyTemplateDatabase(const QString& path)
{
    if (!QFile::copy(QStringLiteral(TARVIK_BENCH_DB_TEMPLATE), path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    fbsql::ConnectParams p;
    p.database = path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

}  // namespace tarvik::bench
