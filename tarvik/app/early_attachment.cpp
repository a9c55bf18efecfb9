#include "tarvik/app/early_attachment.h"

#include "tarvik/app/stop_signals.h"

#include "common/fbsql/client.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QScopeGuard>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace tarvik {

namespace {

struct Early {
    fbsql::ConnectParams params;
    std::unique_ptr<fbsql::Connection> connection;
    std::future<void> attached;
};

std::optional<Early> g_early;
// The attachment the last taker had, until it is let go.
std::unique_ptr<fbsql::Connection> g_left;
// Attachments being detached on threads of their own.
std::vector<std::future<void>> g_leaving;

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
    for (std::future<void>& f : g_leaving)
        f.get();
    g_leaving.clear();
}

void leaveOnThread(std::unique_ptr<fbsql::Connection> c)
{
    // Leaving an attachment frees its statements, caches and locks: nobody waits for it.
    std::erase_if(g_leaving, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    g_leaving.push_back(std::async(std::launch::async, [c = std::move(c)]() mutable { c.reset(); }));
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
        // The engine's first attachment put its signal handlers in place.
        const auto takeBack = qScopeGuard([] { StopSignals::takeBack(); });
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
    // The one db had stays until it is let go: its detach would compete with the
    // taker's first work on the new one.
    auto leaving = std::make_unique<fbsql::Connection>();
    if (db.isOpen())
        leaving->adopt(db);
    db.adopt(*e.connection);
    if (leaving->isOpen()) {
        LetLeftAttachmentGo();
        g_left = std::move(leaving);
    }
    return true;
}

void LetLeftAttachmentGo()
{
    if (g_left)
        leaveOnThread(std::move(g_left));
}

void DetachOnThread(fbsql::Connection& c)
{
    if (!c.isOpen())
        return;
    auto leaving = std::make_unique<fbsql::Connection>();
    leaving->adopt(c);
    leaveOnThread(std::move(leaving));
}

void DropEarlyAttachment()
{
    LetLeftAttachmentGo();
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
