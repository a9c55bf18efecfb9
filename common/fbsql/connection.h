#pragma once
#include "common/fbsql/fb_api.h"

#include <memory>

#include <QString>
#include <cstdint>

namespace fbsql {

class StatementCache;

// Where and as whom to attach: a file path opens the database embedded, "host:path" or
// "host/port:path" through the server.
struct ConnectParams {
    QString database;
    QString user;
    QString password;
    QString role;
    QString charset = QStringLiteral("UTF8");
};

// One attachment. Closing (or destroying) it detaches; destructors never throw.
class Connection {
public:
    Connection();
    explicit Connection(ConnectParams params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setParams(ConnectParams params) { m_params = std::move(params); }
    const ConnectParams& params() const { return m_params; }

    void open();
    void close();
    // Attaches with next, then detaches the attachment it replaces: the database stays
    // open in between, so an embedded one is not closed and read in again. When the new
    // attachment fails the old one is detached too, as close() then open() would leave it.
    void reattach(ConnectParams next);
    bool isOpen() const { return m_attachment != nullptr; }
    // Takes over other's attachment and parameters (an attachment made on another
    // thread, say) with the statements other kept for it; other is left closed. The
    // attachment this one had is detached after, as reattach does.
    void adopt(Connection& other);

    // Creates the database described by the parameters and keeps it attached.
    void create(int pageSize = 8192, const QString& defaultCharset = QStringLiteral("UTF8"));
    // Drops the attached database (the file is deleted).
    void drop();

    Firebird::IAttachment* handle() const;
    // CURRENT_CONNECTION of this attachment, asked of the server on first use.
    std::int64_t connectionId() const;
    // Counts the attachments made by this object; statements prepared under an earlier
    // one cannot be used on the current one.
    std::uint64_t generation() const { return m_generation; }

    // Prepared statements kept for this attachment; emptied when it closes.
    StatementCache& statementCache() { return *m_cache; }
    // For statements that may outlive this object: the cache while it lives.
    std::weak_ptr<StatementCache> statementCacheHandle() const { return m_cache; }
    // Statements prepared through this object (kept ones that ran again not counted).
    std::uint64_t preparedCount() const { return m_prepared; }
    void notePrepared() { ++m_prepared; }
    // Statements executed through this object (what a benchmark counts as sent).
    std::uint64_t executedCount() const { return m_executed; }
    void noteExecuted() { ++m_executed; }

private:
    void attach(bool create, int pageSize, const QString& defaultCharset);
    Firebird::IXpbBuilder* buildDpb(bool forCreate, int pageSize, const QString& defaultCharset) const;
    void dropStatements() noexcept;

    ConnectParams m_params;
    Firebird::IAttachment* m_attachment = nullptr;
    mutable std::int64_t m_connectionId = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_prepared = 0;
    std::uint64_t m_executed = 0;
    std::shared_ptr<StatementCache> m_cache;
};

}  // namespace fbsql
