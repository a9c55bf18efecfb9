/*
 * Holds one Firebird attachment together with the cache of statements prepared on it. Opening,
 * creating and reattaching all go through attach(), which builds the parameter block, raises the
 * generation and tells the cache which attachment it now serves. The paths that end an attachment
 * drop the kept statements first, while the attachment is still there to free them on. A detach
 * that fails is followed by release(), so the handle is let go either way.
 */
#include "common/fbsql/connection.h"

#include "common/fbsql/client.h"
#include "common/fbsql/prepared.h"

namespace fbsql {

// The cache is made once and stays through every close and reattach, so a handle from
// statementCacheHandle() remains good across them.
Connection::Connection() : m_cache(std::make_shared<StatementCache>()) {}

Connection::Connection(ConnectParams params)
    : m_params(std::move(params)), m_cache(std::make_shared<StatementCache>())
{
}

Connection::~Connection()
{
    if (!m_attachment)
        return;
    dropStatements();
    try {
        Status st;
        m_attachment->detach(st.get());
    } catch (...) {
        // A connection that the server already dropped cannot be detached cleanly.
        m_attachment->release();
    }
}

// The caller owns the returned builder and must dispose it. The UTF-8 tag has to match attach(),
// which passes the database path as UTF-8; empty values add no tag.
Firebird::IXpbBuilder* Connection::buildDpb(bool forCreate, int pageSize, const QString& defaultCharset) const
{
    Status st;
    auto* dpb = Client::instance().util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    auto add = [&](unsigned char tag, const QString& v) {
        if (!v.isEmpty())
            dpb->insertString(st.get(), tag, v.toUtf8().constData());
    };
    dpb->insertTag(st.get(), isc_dpb_utf8_filename);
    add(isc_dpb_user_name, m_params.user);
    add(isc_dpb_password, m_params.password);
    add(isc_dpb_sql_role_name, m_params.role);
    add(isc_dpb_lc_ctype, m_params.charset);
    if (forCreate) {
        dpb->insertInt(st.get(), isc_dpb_page_size, pageSize);
        add(isc_dpb_set_db_charset, defaultCharset);
        dpb->insertInt(st.get(), isc_dpb_sql_dialect, 3);
    }
    return dpb;
}

void Connection::open()
{
    attach(false, 0, {});
}

void Connection::create(int pageSize, const QString& defaultCharset)
{
    attach(true, pageSize, defaultCharset);
}

void Connection::attach(bool create, int pageSize, const QString& defaultCharset)
{
    if (m_attachment)
        return;
    // Done by hand instead of with guarded(), because the error must be marked as an attach
    // failure before raise() shows it to the hook.
    try {
        Status st;
        auto* dpb = buildDpb(create, pageSize, defaultCharset);
        const QByteArray db = m_params.database.toUtf8();
        auto* provider = Client::instance().provider();
        try {
            const unsigned len = dpb->getBufferLength(st.get());
            const unsigned char* buf = dpb->getBuffer(st.get());
            m_attachment = create ? provider->createDatabase(st.get(), db.constData(), len, buf)
                                  : provider->attachDatabase(st.get(), db.constData(), len, buf);
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    } catch (const Firebird::FbException& e) {
        Error error = errorFromStatus(e.getStatus());
        error.setDuringAttach(true);
        raise(std::move(error));
    }
    // Reached only on success: a failed attach leaves the generation as it was. An id of 0 means
    // that the server has not been asked yet.
    ++m_generation;
    m_connectionId = 0;
    m_cache->attached(m_generation, m_attachment);
}

std::int64_t Connection::connectionId() const
{
    if (m_connectionId != 0 || !m_attachment)
        return m_connectionId;
    // The attachment's own information, without a statement or a transaction.
    const unsigned char items[] = {isc_info_attachment_id, isc_info_end};
    unsigned char buf[32] = {};
    guarded([&] {
        Status st;
        m_attachment->getInfo(st.get(), sizeof items, items, sizeof buf, buf);
    });
    // The reply is the item byte, a two-byte length and the value, both low byte first: after the
    // item, 04 00 2A 00 00 00 gives len 4 and id 42.
    if (buf[0] == isc_info_attachment_id) {
        const auto len = static_cast<short>(isc_portable_integer(buf + 1, 2));
        m_connectionId = isc_portable_integer(buf + 3, len);
    }
    return m_connectionId;
}

// Swallows failures because the destructor calls it, and because the detach that follows must go
// ahead even when a statement cannot be freed.
void Connection::dropStatements() noexcept
{
    try {
        m_cache->detached();
    } catch (...) {
    }
}

void Connection::close()
{
    if (!m_attachment)
        return;
    dropStatements();
    Firebird::IAttachment* att = m_attachment;
    // Cleared before the detach, so a hook run by guarded() already finds the connection closed,
    // and it stays closed if the detach fails.
    m_attachment = nullptr;
    m_connectionId = 0;
    try {
        guarded([&] {
            Status st;
            att->detach(st.get());
        });
    } catch (...) {
        att->release();
        throw;
    }
}

void Connection::adopt(Connection& other)
{
    if (&other == this || !other.m_attachment)
        return;
    Firebird::IAttachment* old = m_attachment;
    if (old)
        dropStatements();
    // What other kept was prepared on the attachment that comes here: it stays usable
    // (and is freed with it).
    std::vector<std::unique_ptr<Prepared>> kept = other.m_cache->takeAll();
    // Must follow takeAll(), or the statements about to move would be freed here.
    other.dropStatements();
    m_params = other.m_params;
    m_attachment = std::exchange(other.m_attachment, nullptr);
    m_connectionId = std::exchange(other.m_connectionId, 0);
    ++m_generation;
    m_cache->attached(m_generation, m_attachment);
    // takeAll() gives the most recently used first, so putting back in reverse keeps that order:
    // A, B, C go in as C, B, A. Each takes this object's generation, since the number it carries
    // was counted by other.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        (*it)->generation = m_generation;
        m_cache->put(std::move(*it));
    }
    if (old) {
        try {
            // Without guarded(), a failure to detach the replaced attachment stays silent and
            // never reaches the hook.
            Status st;
            old->detach(st.get());
        } catch (...) {
            old->release();
        }
    }
}

void Connection::reattach(ConnectParams next)
{
    Firebird::IAttachment* old = m_attachment;
    if (old)
        dropStatements();
    // attach() returns at once while m_attachment is set, so the old pointer is put aside first.
    // The new parameters stay in place even if attaching fails.
    m_attachment = nullptr;
    m_connectionId = 0;
    m_params = std::move(next);
    const auto detachOld = [old] {
        if (!old)
            return;
        try {
            Status st;
            old->detach(st.get());
        } catch (...) {
            old->release();
        }
    };
    try {
        attach(false, 0, {});
    } catch (...) {
        detachOld();
        throw;
    }
    detachOld();
}

void Connection::drop()
{
    if (!m_attachment)
        return;
    dropStatements();
    Firebird::IAttachment* att = m_attachment;
    m_attachment = nullptr;
    guarded([&] {
        Status st;
        att->dropDatabase(st.get());
    });
}

Firebird::IAttachment* Connection::handle() const
{
    if (!m_attachment)
        raise(Error::client(QStringLiteral("Database not connected")));
    return m_attachment;
}

}  // namespace fbsql
