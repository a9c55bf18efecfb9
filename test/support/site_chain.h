/*
 * Drives scripts/chain.sh as a child process and looks at the result from outside: through SQL
 * attachments, the saveno logs and the pid files. A SiteChain picks its ports when built but
 * starts nothing; the test calls run with a command of the script, and the destructor calls it
 * with "stop". The script learns its folder, ports and passwords from the environment alone, and
 * params() builds the matching connection from the same members. The free functions below work on
 * such parameters and open an attachment for each statement.
 */
#pragma once
// The chain of scripts/chain.sh stood up for a test on free ports: a central and two
// sites, each on a Firebird server of its own, with a saveno beside each. Stopped with
// the object.
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "test/support/free_port.h"
#include "test/support/test_config.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantList>
#include <QXmlStreamReader>

#include <sys/types.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace tarvik::test {

// Waits up to the limit for the condition, looking every 100 ms.
inline bool waitForCondition(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The steady clock keeps the limit right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A last look counts a condition that came true during the final sleep. With a limit of 0 the
    // loop is skipped and this is the one check made.
    return condition();
}

// The SYSDBA and working account's passwords the tests give the chain's servers.
inline constexpr const char* kChainSysdba = "chain-sysdba-secret";
inline constexpr const char* kChainWork = "chain-work-secret";
// Seconds the central waits for a silent site.
inline constexpr int kChainPeerTimeout = 4;

struct SiteChain {
    // The folder outlives the destructor's body, since members are destroyed after it, so "stop"
    // still finds the files of the chain there.
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-chain-XXXXXX")};
    std::vector<std::uint16_t> fbPorts;
    std::uint16_t savenoPort = 0;
    // Standard output and errors of the latest run, mixed in the order they came; each run
    // replaces it.
    QString output;
    // The login account's password on the three servers (empty: one the script makes).
    QString loginPassword;

    SiteChain()
    {
        // UnusedListenPort lets go of a port before returning it, so two calls may give the same
        // one. The set drops such repeats until four different ports are held.
        std::set<std::uint16_t> taken;
        while (taken.size() < 4)
            taken.insert(UnusedListenPort());
        // A set is read in ascending order, so the highest port goes to saveno: of 20100, 21000,
        // 25000 and 31000 the servers get the first three and savenoPort is 31000.
        fbPorts.assign(taken.begin(), taken.end());
        savenoPort = fbPorts.back();
        fbPorts.pop_back();
    }
    ~SiteChain() { run(QStringLiteral("stop")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A lock folder set for the test process itself is not handed on to the script and the
        // servers it starts.
        env.remove(QStringLiteral("FIREBIRD_LOCK"));
        env.insert(QStringLiteral("TARVIK_CHAIN_DIR"), dir.path());
        env.insert(QStringLiteral("TARVIK_CHAIN_FB_PORTS"), QStringLiteral("%1 %2 %3").arg(fbPorts[0]).arg(fbPorts[1]).arg(fbPorts[2]));
        env.insert(QStringLiteral("TARVIK_CHAIN_PORT"), QString::number(savenoPort));
        env.insert(QStringLiteral("TARVIK_CHAIN_FROM"), QStringLiteral(TARVIK_TEST_DB_TEMPLATE));
        env.insert(QStringLiteral("TARVIK_CHAIN_PERIOD"), QStringLiteral("1"));
        env.insert(QStringLiteral("TARVIK_CHAIN_PEER_TIMEOUT"), QString::number(kChainPeerTimeout));
        env.insert(QStringLiteral("TARVIK_CHAIN_BATCH"), QStringLiteral("20"));
        env.insert(QStringLiteral("TARVIK_RUN_BUILD"), QStringLiteral(TARVIK_TEST_BINARY_DIR));
        env.insert(QStringLiteral("TARVIK_RUN_NO_BUILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ISC_PASSWORD"), QLatin1String(kChainSysdba));
        env.insert(QStringLiteral("TARVIK_WORK_PASSWORD"), QLatin1String(kChainWork));
        if (!loginPassword.isEmpty())
            env.insert(QStringLiteral("TARVIK_LOGIN_PASSWORD"), loginPassword);
        return env;
    }
    // Runs one command of the script to its end and returns its exit code, or -1 when it crashed
    // or was killed for taking longer than ten minutes. What it printed is then in output.
    int run(const QString& command)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(TARVIK_TEST_SOURCE_DIR "/scripts/chain.sh"), {command});
        if (!p.waitForFinished(600000)) {
            p.kill();
            // The killed process has to be waited for, so that its exit status and remaining
            // output can be read below.
            p.waitForFinished();
        }
        output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // 0 is the central, 1 is "site2" and 2 is "site3"; the same index picks the port in fbPorts.
    static QString name(int i) { return i == 0 ? QStringLiteral("central") : QStringLiteral("site%1").arg(i + 1); }
    fbsql::ConnectParams params(int i, bool working) const
    {
        fbsql::ConnectParams p;
        p.database = QStringLiteral("127.0.0.1/%1:%2/%3/%3.fdb").arg(fbPorts[i]).arg(dir.path(), name(i));
        p.user = working ? QStringLiteral("TARVIK_USER") : QStringLiteral("SYSDBA");
        p.password = QLatin1String(working ? kChainWork : kChainSysdba);
        p.role = working ? QStringLiteral("R_TARVIK") : QString();
        return p;
    }
    // Joins the log files in name order. A missing folder gives an empty text, and a file that
    // cannot be opened is passed over.
    QString savenoLog(int i) const
    {
        QString all;
        const QDir d(QStringLiteral("%1/%2/saveno/Log").arg(dir.path(), name(i)));
        for (const QString& f : d.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
            QFile file(d.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }
    // Gives 0 when the pid file is absent or holds no number. Check for that before sending a
    // signal: kill with pid 0 reaches the caller's own process group.
    pid_t savenoPid(int i) const
    {
        QFile f(QStringLiteral("%1/%2/saveno.pid").arg(dir.path(), name(i)));
        return f.open(QIODevice::ReadOnly) ? static_cast<pid_t>(f.readAll().trimmed().toLongLong()) : 0;
    }
};

// Every row of a statement run on an attachment of its own, committed.
inline std::vector<QVariantList> chainRows(const fbsql::ConnectParams& p, const QString& sql,
                                           const QVariantList& params = {})
{
    fbsql::Connection db(p);
    db.open();
    // A write transaction lets the same helper run changes as well as queries; a statement without
    // result columns gives an empty list.
    fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    std::vector<QVariantList> rows;
    if (st.columnCount() > 0)
        while (st.fetch()) {
            QVariantList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i);
            rows.push_back(row);
        }
    // The rows are read out in full before the commit, which ends the cursor they come from.
    tr.commit();
    return rows;
}

// The central's day report ("Виторг за день"), row of one subdivision, through the
// report's own data set: its cheques and their paid sum in kopecks.
inline std::pair<qlonglong, qlonglong> chainDayReport(const fbsql::ConnectParams& central, const QString& subdivision)
{
    const auto body = chainRows(central, QStringLiteral("select BODY from REP_REPORTS where NAME = 'Виторг за день'"));
    // -1 tells a missing report from a report without a row for the subdivision, which gives 0 and
    // 0.
    if (body.empty())
        return {-1, -1};
    QXmlStreamReader xml(body.front().value(0).toString());
    QString sql;
    bool inSubdivs = false;
    while (!xml.atEnd() && sql.isEmpty()) {
        xml.readNext();
        // Each dataset element sets the flag anew, so an sql element counts only after the start
        // of "subdivs" and before that of another dataset.
        if (xml.isStartElement() && xml.name() == QLatin1String("dataset"))
            inSubdivs = xml.attributes().value(QLatin1String("name")) == QLatin1String("subdivs");
        else if (inSubdivs && xml.isStartElement() && xml.name() == QLatin1String("sql"))
            sql = xml.readElementText();
    }
    // Column 0 is compared with the subdivision, 1 is the cheque count and 3 the sum. Rounding
    // matters: 0.29 * 100 is 28.999... as a double, and cutting it off would lose a kopeck.
    for (const QVariantList& r : chainRows(central, sql))
        if (r.value(0).toString() == subdivision)
            return {r.value(1).toLongLong(), std::llround(r.value(3).toDouble() * 100)};
    return {0, 0};
}

}  // namespace tarvik::test
