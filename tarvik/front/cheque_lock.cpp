/*
 * Marks a cheque as held by writing the connection id into its row, and reads or clears that mark.
 * Each database step uses a short transaction of its own, so the mark is visible to other
 * workstations at once and no row stays locked while the user works. TakeCheque decides who gets
 * the cheque; IsChequeBusy and HoldsCheque just report the state at the moment of the call. When a
 * foreign transaction blocks the release, a timer repeats it.
 */
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/front_values.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <chrono>

namespace tarvik {

using namespace front_values;

bool IsWriteConflict(const fbsql::Error& e)
{
    constexpr unsigned kDeadlock = 335544336;
    constexpr unsigned kLockConflict = 335544345;
    constexpr unsigned kUpdateConflict = 335544451;
    const auto codes = e.engineCodes();
    // An error can carry several codes, and one of the three among them is enough.
    return std::any_of(codes.begin(), codes.end(), [](unsigned c) {
        return c == kDeadlock || c == kLockConflict || c == kUpdateConflict;
    });
}

bool IsChequeBusy(fbsql::Connection& db, std::int64_t chequeId)
{
    if (chequeId == 0)
        return false;
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr,
                        QStringLiteral("select C.IS_BUSY_HID from JOR_CHECKS C where C.ID = :ID and coalesce(C.IS_BUSY_HID, 0) <> 0 "
                                       "and exists(select 1 "
                                       "from MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = C.IS_BUSY_HID)"));
    st.bindAll({id(chequeId)});
    st.execute();
    // The query leaves out empty marks and marks of dead connections, so no row means that nobody
    // holds the cheque.
    if (!st.fetch())
        return false;
    const QVariant holder = st.row().value(0);
    tr.commit();
    if (holder.isNull())
        return false;
    const qlonglong h = holder.toLongLong();
    return h != 0 && h != db.connectionId();
}

bool TakeCheque(fbsql::Connection& db, std::int64_t chequeId)
{
    if (chequeId == 0)
        return false;
    const qlonglong me = db.connectionId();
    fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
    try {
        fbsql::Statement st(db, tr,
                            QStringLiteral("update JOR_CHECKS C set C.IS_BUSY_HID = :ME where C.ID = :ID and "
                                           "(coalesce(C.IS_BUSY_HID, 0) = 0 or C.IS_BUSY_HID = :ME2 or not exists("
                                           "select 1 from MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = "
                                           "C.IS_BUSY_HID))"));
        // ME and ME2 are two names for the same connection id, bound by position.
        st.bindAll({me, id(chequeId), me});
        st.execute();
        // The condition and the write are one statement, so no other connection can slip in
        // between. Zero rows means that a live connection holds the cheque or that it does not
        // exist.
        const bool taken = st.affectedRows() == 1;
        tr.commit();
        return taken;
    } catch (const fbsql::Error& e) {
        // A conflict means that another transaction is at the row right now, which is an ordinary
        // "not taken"; other errors go on to the caller.
        if (!IsWriteConflict(e))
            throw;
        return false;
    }
}

bool HoldsCheque(fbsql::Connection& db, std::int64_t chequeId)
{
    if (chequeId == 0)
        return false;
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr, QStringLiteral("select IS_BUSY_HID from JOR_CHECKS where ID = :ID"));
    st.bindAll({id(chequeId)});
    st.execute();
    const bool ours = st.fetch() && !st.row().value(0).isNull() && st.row().value(0).toLongLong() == db.connectionId();
    tr.commit();
    return ours;
}

void FreeCheque(fbsql::Connection& db, std::int64_t chequeId)
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
    fbsql::Statement st(db, tr, QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = :session_id where ID = :ID"));
    // Writes 0 without asking whose mark it is, unlike freeOwnCheque, which compares the holder
    // first.
    st.bindAll({QVariant::fromValue<qlonglong>(0), id(chequeId)});
    st.execute();
    tr.commit();
}

namespace {

// Frees the cheque when this connection holds it. False while another transaction holds
// the row; true when the mark is gone or belongs to someone else.
bool freeOwnCheque(fbsql::Connection& db, std::int64_t chequeId, qlonglong me)
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
    try {
        fbsql::Statement st(db, tr,
                            QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = 0 where ID = :ID and IS_BUSY_HID = :ME"));
        st.bindAll({id(chequeId), me});
        st.execute();
        tr.commit();
        // Also reached when no row matched: the mark is then no longer ours, and there is nothing
        // left to retry.
        return true;
    } catch (const fbsql::Error& e) {
        if (!IsWriteConflict(e))
            throw;
        return false;
    }
}

}  // namespace

void FreeChequeWhenRowIsFree(std::function<fbsql::Connection*()> connection, std::int64_t chequeId)
{
    fbsql::Connection* db = connection ? connection() : nullptr;
    if (!db || chequeId == 0 || !QCoreApplication::instance())
        return;
    // Remembered at the start, because a reconnect gives another id and the old mark then no
    // longer counts.
    const qlonglong me = db->connectionId();
    // Owned by the application, so the retries outlive the window that asked for them.
    auto* retry = new QTimer(QCoreApplication::instance());
    retry->setInterval(std::chrono::milliseconds(250));
    QObject::connect(retry, &QTimer::timeout, retry, [retry, connection = std::move(connection), chequeId, me] {
        // Starts as true so that a missing connection, a changed one or an exception ends the
        // retries; a false from freeOwnCheque is what leads to another try 250 ms later.
        bool done = true;
        try {
            fbsql::Connection* c = connection();
            if (c && c->connectionId() == me)
                done = freeOwnCheque(*c, chequeId, me);
        } catch (const std::exception&) {
            // A connection that fails is gone with its mark: the mark counts only while
            // its connection lives.
        }
        if (done) {
            retry->stop();
            // The timer is inside its own signal here, so it is deleted later from the event loop
            // and not at once.
            retry->deleteLater();
        }
    });
    retry->start();
}

}  // namespace tarvik
