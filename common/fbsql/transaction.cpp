/*
 * Wraps one Firebird transaction whose handle also serves as its state: null means inactive.
 * Asking for the handle starts the transaction on demand, commit and rollback clear it, and the
 * retaining forms leave it in place. Ending an inactive transaction does nothing.
 */
#include "common/fbsql/transaction.h"

#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"

namespace fbsql {

namespace {
// The parameter blocks of the three sets, made once: a transaction is started often.
struct Tpb {
    // Points into a static array, so the block stays valid after tpbFor returns.
    const unsigned char* bytes;
    unsigned length;
};

Tpb tpbFor(TransactionSet set)
{
    // With nowait a lock conflict is reported at once instead of holding up the caller.
    static constexpr unsigned char kWrite[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version,
                                               isc_tpb_nowait};
    static constexpr unsigned char kRead[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version,
                                              isc_tpb_nowait, isc_tpb_read};
    static constexpr unsigned char kSnapshot[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    switch (set) {
    case TransactionSet::Write:
        return {kWrite, sizeof kWrite};
    case TransactionSet::Read:
        return {kRead, sizeof kRead};
    case TransactionSet::Snapshot:
        return {kSnapshot, sizeof kSnapshot};
    }
    // Reached only by a value outside the three enumerators; length 1 passes just the version
    // byte.
    return {kWrite, 1};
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
    // The handle is still set here only if commit or rollback threw, so the reference is given
    // back by hand.
    if (m_handle)
        m_handle->release();
}

void Transaction::start()
{
    if (m_handle)
        return;
    auto* att = m_connection->handle();
    const Tpb tpb = tpbFor(m_set);
    guarded([&] {
        Status st;
        // If startTransaction throws, the assignment is skipped and the object stays inactive.
        m_handle = att->startTransaction(st.get(), tpb.length, tpb.bytes);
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
    // Runs only once guarded has returned. If it throws, the handle stays set, so the transaction
    // still counts as active and the destructor applies the end action.
    m_handle = nullptr;
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        return;
    guarded([&] {
        Status st;
        // The handle is kept, so later statements go on in the same transaction without another
        // start.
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
