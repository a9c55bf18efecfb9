#pragma once
#include "common/fbsql/fb_api.h"

namespace fbsql {

class Connection;

// The three parameter sets the programs use:
//   Write    read_committed, rec_version, nowait (read-write by the server's default)
//   Read     read_committed, rec_version, nowait, read
//   Snapshot read, concurrency, wait
enum class TransactionSet { Write, Read, Snapshot };

// A transaction on one connection, created inactive and started on first use.
// What the destructor does with a transaction that is still active is its end action:
// roll back unless told otherwise. Destructors never throw.
class Transaction {
public:
    enum class EndAction { Rollback, Commit };

    Transaction(Connection& connection, TransactionSet set, EndAction endAction = EndAction::Rollback);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Connection& connection() const { return *m_connection; }
    TransactionSet set() const { return m_set; }
    void setEndAction(EndAction a) { m_endAction = a; }

    void start();
    bool isActive() const { return m_handle != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    // The started transaction (starts it when inactive).
    Firebird::ITransaction* handle();

private:
    Connection* m_connection;
    TransactionSet m_set;
    EndAction m_endAction;
    Firebird::ITransaction* m_handle = nullptr;
};

}  // namespace fbsql
