#pragma once
// A private Firebird server on a free port of 127.0.0.1 for the figures over TCP, started
// from scripts/fbenv.sh with a random SYSDBA password and stopped with the object. A
// database copied for it stays a file of this user, which the server (run by it) opens.
#include "bench/bench_config.h"
#include "common/fbsql/connection.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>

namespace tarvik::bench {

struct PrivateServer {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-server-XXXXXX")};
    QString script = QStringLiteral(TARVIK_BENCH_SOURCE_DIR "/scripts/fbenv.sh");
    QString address;  // "127.0.0.1/port"
    QString sysdbaPassword;
    bool running = false;

    static QString secret() { return QUuid::createUuid().toString(QUuid::Id128).left(20); }

    bool start()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        const quint16 port = probe.serverPort();
        probe.close();
        sysdbaPassword = secret();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ISC_PASSWORD"), sysdbaPassword);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral("bash"), {script, QStringLiteral("server-start"), dir.path(), QString::number(port),
                                         QStringLiteral(TARVIK_BENCH_UDR_DIR)});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return false;
        running = true;
        address = QStringLiteral("127.0.0.1/%1").arg(port);
        return true;
    }
    // SYSDBA over the server of a database file the embedded parameters name.
    fbsql::ConnectParams overTcp(fbsql::ConnectParams p) const
    {
        p.database = address + QLatin1Char(':') + p.database;
        p.user = QStringLiteral("SYSDBA");
        p.password = sysdbaPassword;
        return p;
    }
    ~PrivateServer()
    {
        if (running)
            QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("server-stop"), dir.path()});
    }
};

}  // namespace tarvik::bench
