#pragma once
#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/uLogger.h"

#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace saveno::test {

// One replicating database on the private test server, with a program folder of its own
// (ini file, Log folder) and the settings a saveno instance would load for it.
struct Site {
    tarvik::test::TempDatabase db;
    QTemporaryDir dir{QStringLiteral("/tmp/saveno-site-XXXXXX")};
    fbsql::Connection conn;

    Site(bool central, int offset)
    {
        conn.setParams(db.serverParams());
        conn.open();
        exec(QStringLiteral("update or insert into CFG_GLOBAL_OPTIONS (ID, IS_CENTRAL_DB, DB_OFFSET) "
                            "values (1, :C, :O) matching (ID)"),
             {central ? 1 : 2, offset});
        if (central) {
            exec(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) "
                                "values (3, 'Shop3', 1, 3)"));
            exec(QStringLiteral("insert into RPL_REMOTE_ADDRESSES (GROUP_ID, ADDRESS) values (3, '127.0.0.1')"));
        }
    }

    // The service settings row; the exchange runs as the replication account U_REPL with
    // its role, which cannot read this row.
    void setServiceOptions(std::uint16_t port, int readTimeout, int batch, int logLevel = 1)
    {
        exec(
            QStringLiteral("update or insert into RPL_SERVICE_OPTIONS (ID, REPL_USER, REPL_PASS, REPL_ROLE, "
                           "SERVICE_HOST, SERVICE_PORT, READ_TIMEOUT, TRY_SENDING_CNT, SENDING_RECORDS_CNT, LOG_LEVEL, "
                           "DEL_SENDED) values (1, 'U_REPL', :P, 'R_REPL', '127.0.0.1', :PORT, :RT, 3, :CNT, :LL, 1) "
                           "matching (ID)"),
            {QStringLiteral(TARVIK_TEST_REPL_PASSWORD), port, readTimeout, batch, logLevel});
    }

    void writeIni(const QString& name, const QString& database) const
    {
        QFile f(QDir(dir.path()).filePath(name));
        f.open(QIODevice::WriteOnly);
        // The settings account db/create.sh makes, with the only role that reads them.
        f.write(QStringLiteral("[connection]\ndb=%1\nlogin=U_REPL_OPTIONS\npassword=%2\nrole=R_REPL_OPTIONS\n")
                    .arg(database, QStringLiteral(TARVIK_TEST_REPL_OPTIONS_PASSWORD))
                    .toUtf8());
    }

    QVariant exec(const QString& text, const QVariantList& params = {})
    {
        return SavenoSqlHelpers::Execute(conn, text, params);
    }
    qlonglong count(const QString& text, const QVariantList& params = {}) { return exec(text, params).toLongLong(); }
    // A change made here as if it came from the peer: the change log leaves it out.
    void execUnlogged(const QString& text)
    {
        auto tr = SavenoSqlHelpers::NewTransaction(conn);
        SavenoSqlHelpers::ExecuteIn(
            *tr, QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        SavenoSqlHelpers::ExecuteIn(*tr, text);
        tr->commit();
    }
    // Every row of the replicated tables, one text per row, in key order.
    QStringList rows()
    {
        QStringList out;
        auto q =
            SavenoSqlHelpers::OpenQuery(conn, QStringLiteral("select 'D' || ID || '|' || coalesce(NAME, '') || '|' || "
                                                             "coalesce(cast(QTY as varchar(30)), '') from T_RPL_DEMO "
                                                             "union all select 'S' || ID || '|' || coalesce(cast(QTY "
                                                             "as varchar(30)), '') || '|' || coalesce(LABEL, '') "
                                                             "from T_RPL_DEMO_SUM order by 1"));
        while (q->st->fetch())
            out << q->st->value(0).toString();
        return out;
    }

    // The text of every log file of the program folder (and below).
    QString logText(const QString& folder = {}) const
    {
        QString all;
        const QDir d(folder.isEmpty() ? QDir(dir.path()).filePath(QStringLiteral("Log")) : folder);
        for (const QString& f : d.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
            QFile file(d.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }
};

// A raw TCP connection to 127.0.0.1:port, from the local address "from" when given and
// with a receive buffer of that many bytes when given; -1 when it cannot be made.
inline int connectLoopback(std::uint16_t port, const char* from = nullptr, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (from) {
        sockaddr_in self{};
        self.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &self.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits up to the limit for the condition, looking every 50 ms.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(30000))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

} // namespace saveno::test
