#include "tarvik/app/early_attachment.h"

#include "common/fbsql/client.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <future>
#include <memory>
#include <optional>

namespace tarvik {

namespace {

struct Early {
    fbsql::ConnectParams params;
    std::unique_ptr<fbsql::Connection> connection;
    std::future<void> attached;
};

std::optional<Early> g_early;
// The attachment a taker had, detached on a thread of its own.
std::future<void> g_leaving;

bool sameParams(const fbsql::ConnectParams& a, const fbsql::ConnectParams& b)
{
    return a.database == b.database && a.user == b.user && a.password == b.password && a.role == b.role &&
           a.charset == b.charset;
}

// Waits for the attach; a failure is left to whoever asks again.
void settle(Early& e)
{
    try {
        e.attached.get();
    } catch (...) {
    }
}

void settleLeaving()
{
    if (g_leaving.valid())
        g_leaving.get();
}

}  // namespace

void StartEarlyAttachment(const fbsql::ConnectParams& params, const QStringList& prepare)
{
    DropEarlyAttachment();
    // The client library (and the engine's folder it finds) is set up on this thread.
    fbsql::Client::instance();
    auto connection = std::make_unique<fbsql::Connection>(params);
    fbsql::Connection* c = connection.get();
    std::future<void> attached = std::async(std::launch::async, [c, prepare] {
        // The error windows belong to the main thread: the error is raised there.
        const fbsql::HeldErrors held;
        c->open();
        if (prepare.isEmpty())
            return;
        try {
            fbsql::Transaction tr(*c, fbsql::TransactionSet::Read);
            for (const QString& sql : prepare)
                fbsql::Statement st(*c, tr, sql, fbsql::Statement::Prepare::Cached);
        } catch (const fbsql::Error&) {
        }
    });
    g_early.emplace(Early{params, std::move(connection), std::move(attached)});
}

bool TakeEarlyAttachment(fbsql::Connection& db, const fbsql::ConnectParams& params)
{
    if (!g_early)
        return false;
    Early e = std::move(*g_early);
    g_early.reset();
    if (!sameParams(e.params, params)) {
        settle(e);
        return false;
    }
    try {
        e.attached.get();
    } catch (const fbsql::Error& error) {
        fbsql::raise(error);
    }
    // Leaving an attachment frees its statements, caches and locks: the one db had goes
    // on a thread of its own once db holds the new one, and the taker goes on meanwhile.
    auto leaving = std::make_unique<fbsql::Connection>();
    if (db.isOpen())
        leaving->adopt(db);
    db.adopt(*e.connection);
    if (leaving->isOpen()) {
        settleLeaving();
        g_leaving = std::async(std::launch::async, [l = std::move(leaving)]() mutable { l.reset(); });
    }
    return true;
}

void DropEarlyAttachment()
{
    settleLeaving();
    if (!g_early)
        return;
    Early e = std::move(*g_early);
    g_early.reset();
    settle(e);
    try {
        e.connection->close();
    } catch (...) {
    }
}

}  // namespace tarvik
