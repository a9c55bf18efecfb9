#include "common/fbsql/transaction.h"

#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"

#include <vector>

namespace fbsql {

namespace {
std::vector<unsigned char> tpbFor(TransactionSet set)
{
    switch (set) {
    case TransactionSet::Write:
        return {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    case TransactionSet::Read:
        return {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait, isc_tpb_read};
    case TransactionSet::Snapshot:
        return {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    }
    return {isc_tpb_version3};
}
}  // namespace

Transaction::Transaction(Connection& connection, TransactionSet set, EndAction endAction)
    : m_connection(&connection), m_set(set), m_endAction(endAction)
{
}

Transaction::~Transaction()
{
    if (!m_handle)
        return;
    try {
        Status st;
        if (m_endAction == EndAction::Commit)
            m_handle->commit(st.get());
        else
            m_handle->rollback(st.get());
        m_handle = nullptr;
    } catch (...) {
        // The connection may be gone already; the server undoes the work then.
    }
    if (m_handle)
        m_handle->release();
}

void Transaction::start()
{
    if (m_handle)
        return;
    auto* att = m_connection->handle();
    const auto tpb = tpbFor(m_set);
    guarded([&] {
        Status st;
        m_handle = att->startTransaction(st.get(), static_cast<unsigned>(tpb.size()), tpb.data());
    });
}

Firebird::ITransaction* Transaction::handle()
{
    start();
    return m_handle;
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    guarded([&] {
        Status st;
        m_handle->commit(st.get());
    });
    m_handle = nullptr;
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        return;
    guarded([&] {
        Status st;
        m_handle->commitRetaining(st.get());
    });
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    guarded([&] {
        Status st;
        m_handle->rollback(st.get());
    });
    m_handle = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!m_handle)
        return;
    guarded([&] {
        Status st;
        m_handle->rollbackRetaining(st.get());
    });
}

}  // namespace fbsql
