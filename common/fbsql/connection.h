#pragma once
#include "common/fbsql/fb_api.h"

#include <QString>
#include <cstdint>

namespace fbsql {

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
    Connection() = default;
    explicit Connection(ConnectParams params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setParams(ConnectParams params) { m_params = std::move(params); }
    const ConnectParams& params() const { return m_params; }

    void open();
    void close();
    bool isOpen() const { return m_attachment != nullptr; }

    // Creates the database described by the parameters and keeps it attached.
    void create(int pageSize = 8192, const QString& defaultCharset = QStringLiteral("UTF8"));
    // Drops the attached database (the file is deleted).
    void drop();

    Firebird::IAttachment* handle() const;
    // CURRENT_CONNECTION of this attachment, read once after it opened.
    std::int64_t connectionId() const { return m_connectionId; }
    // Counts the attachments made by this object; statements prepared under an earlier
    // one cannot be used on the current one.
    std::uint64_t generation() const { return m_generation; }

private:
    void attach(bool create, int pageSize, const QString& defaultCharset);
    Firebird::IXpbBuilder* buildDpb(bool forCreate, int pageSize, const QString& defaultCharset) const;
    void readConnectionId();

    ConnectParams m_params;
    Firebird::IAttachment* m_attachment = nullptr;
    std::int64_t m_connectionId = 0;
    std::uint64_t m_generation = 0;
};

}  // namespace fbsql
