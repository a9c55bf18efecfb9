// The cheque lock on the server: workstations logged in as different users under the
// working account, a holder that is killed, and two takes at the same moment.
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/front/cheque_lock.h"
#include "test/support/temp_database.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Tests who may hold a cheque when several connections want it, using a real server and separate
// attachments. Each test gets its connection parameters from the AUTHORISE procedure, then takes,
// checks and frees cheque 501 through the lock functions. The mark itself is the connection id in
// JOR_CHECKS.IS_BUSY_HID, which is read back over a further connection. A mark counts only while
// its connection is alive, so one test kills a separate holder process, and another races two
// threads for the same cheque.
constexpr std::int64_t kCheque = 501;

// Runs one statement in its own write transaction and commits it. The rows are fetched into the
// vector before the commit, so callers can use them after the transaction has ended.
std::vector<QVariantList> run(fbsql::Connection& c, const QString& sql, const QVariantList& params = {})
{
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    fbsql::Statement st(c, tr, sql);
    st.bindAll(params);
    st.execute();
    std::vector<QVariantList> rows;
    while (st.fetch())
        rows.push_back(st.row());
    tr.commit();
    return rows;
}

class ChequeLock : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override
    {
        fbsql::Connection sys(db.serverParams());
        sys.open();
        run(sys, QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (?, '12')"), {qlonglong(kCheque)});
    }

    // The account AUTHORISE hands the user after a login through the login account.
    fbsql::ConnectParams workAccountOf(const char* login)
    {
        fbsql::ConnectParams p;
        p.database = db.serverDatabase();
        p.user = QStringLiteral("TARVIK_LOGIN");
        p.password = QStringLiteral(TARVIK_TEST_LOGIN_PASSWORD);
        p.role = QStringLiteral("R_TARVIK_LOGIN");
        fbsql::Connection c(p);
        c.open();
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayLiteral(TARVIK_TEST_DEMO_PASSWORD), QCryptographicHash::Md5).toHex());
        const auto rows = run(c,
                              QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE, USER_ID from AUTHORISE(?, ?, 0, "
                                             "'DEMO-WORKSTATION')"),
                              {QString::fromLatin1(login), digest});
        EXPECT_EQ(rows.size(), 1u);
        // at(0) throws on an empty result, so the unchecked indexing below is reached only when a
        // row came back.
        EXPECT_FALSE(rows.at(0).at(0).toString().isEmpty()) << login;
        fbsql::ConnectParams w;
        w.database = db.serverDatabase();
        w.user = rows[0][0].toString();
        w.password = rows[0][1].toString();
        w.role = rows[0][2].toString();
        return w;
    }

    // Reads over a fresh connection, so it sees only what the lock functions have committed. A
    // null column turns into 0, which is why a freed cheque compares equal to 0.
    qlonglong storedHolder()
    {
        fbsql::Connection sys(db.serverParams());
        sys.open();
        return run(sys, QStringLiteral("select IS_BUSY_HID from JOR_CHECKS where ID = ?"), {qlonglong(kCheque)})
            .at(0)
            .at(0)
            .toLongLong();
    }
};

TEST_F(ChequeLock, WorkstationsOfDifferentUsersSeeEachOthersLock)
{
    const fbsql::ConnectParams cashier = workAccountOf("cashier");
    const fbsql::ConnectParams admin = workAccountOf("admin");
    // One working account for every user: the monitoring table shows every holder.
    EXPECT_EQ(cashier.user, admin.user);
    fbsql::Connection a(cashier);
    fbsql::Connection b(admin);
    a.open();
    b.open();
    EXPECT_FALSE(IsChequeBusy(b, kCheque));
    ASSERT_TRUE(TakeCheque(a, kCheque));
    // The whole 64-bit connection id is stored, in a bigint column.
    EXPECT_EQ(storedHolder(), a.connectionId());
    // Field type 16 is Firebird's 64-bit integer. A 32-bit column could not hold connection ids
    // above 2147483647.
    EXPECT_EQ(run(b, QStringLiteral("select F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS RF join RDB$FIELDS F on "
                                    "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'JOR_CHECKS' "
                                    "and RF.RDB$FIELD_NAME = 'IS_BUSY_HID'"))
                  .at(0)
                  .at(0)
                  .toInt(),
              16);
    EXPECT_TRUE(IsChequeBusy(b, kCheque));
    EXPECT_FALSE(IsChequeBusy(a, kCheque)) << "the holder never locks itself out";
    EXPECT_FALSE(TakeCheque(b, kCheque));
    EXPECT_TRUE(TakeCheque(a, kCheque)) << "taking one's own cheque again succeeds";
    EXPECT_FALSE(IsChequeBusy(b, 0));

    // Writing false frees the cheque whoever held it.
    FreeCheque(b, kCheque);
    EXPECT_EQ(storedHolder(), 0);
    EXPECT_FALSE(IsChequeBusy(b, kCheque));
    // The same pair again with the roles swapped, so the lock does not depend on which user came
    // first.
    ASSERT_TRUE(TakeCheque(b, kCheque));
    EXPECT_TRUE(IsChequeBusy(a, kCheque));
    EXPECT_FALSE(TakeCheque(a, kCheque));
}

TEST_F(ChequeLock, AKilledHolderLeavesNoLockBehind)
{
    const fbsql::ConnectParams work = workAccountOf("waiter");
    QProcess holder;
    // The holder runs as a process of its own, since killing it must end the connection without
    // any destructor or FreeCheque being run.
    holder.start(QStringLiteral(TARVIK_LOCK_HOLDER),
                 {work.database, work.user, work.password, work.role, QString::number(kCheque)});
    ASSERT_TRUE(holder.waitForStarted());
    // The holder prints its line only after connecting and trying the cheque, so waiting for
    // output also waits for the lock.
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    const QString line = QString::fromLatin1(holder.readLine()).trimmed();
    ASSERT_TRUE(line.startsWith(QLatin1String("taken "))) << line.toStdString();
    // The id follows the six characters of "taken ", so "taken 42" gives 42.
    EXPECT_EQ(storedHolder(), line.mid(6).toLongLong());

    fbsql::Connection b(workAccountOf("cashier"));
    b.open();
    EXPECT_TRUE(IsChequeBusy(b, kCheque));
    EXPECT_FALSE(TakeCheque(b, kCheque));

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    // The server drops the attachment when its socket closes; nobody clears the column.
    QElapsedTimer t;
    t.start();
    bool busy = true;
    // The assignment in the condition is intended: it keeps the last answer for the check after
    // the loop. The server may notice the lost connection late, so the test polls every 50 ms for
    // up to 20 seconds.
    while ((busy = IsChequeBusy(b, kCheque)) && t.elapsed() < 20000)
        QThread::msleep(50);
    EXPECT_FALSE(busy);
    EXPECT_EQ(storedHolder(), line.mid(6).toLongLong()) << "the mark is still there, it just counts no more";
    // The old id is still in the column, so this take has to replace a mark whose connection is
    // gone.
    EXPECT_TRUE(TakeCheque(b, kCheque));
}

TEST_F(ChequeLock, OfTwoSimultaneousTakesExactlyOneWins)
{
    const fbsql::ConnectParams work = workAccountOf("cashier");
    fbsql::Connection a(work);
    fbsql::Connection b(work);
    a.open();
    b.open();
    for (int round = 0; round < 25; ++round) {
        // A latch can't be reset, so each round makes a new one. Both threads wait on it and call
        // TakeCheque as close together as possible.
        std::latch start(2);
        std::atomic<int> wins{0};
        auto take = [&](fbsql::Connection& c) {
            start.arrive_and_wait();
            if (TakeCheque(c, kCheque))
                ++wins;
        };
        // std::thread copies its arguments, so std::ref is needed to hand over the connection
        // itself. Each thread works on its own connection.
        std::thread ta(take, std::ref(a));
        std::thread tb(take, std::ref(b));
        ta.join();
        tb.join();
        ASSERT_EQ(wins.load(), 1) << "round " << round;
        const qlonglong h = storedHolder();
        EXPECT_TRUE(h == a.connectionId() || h == b.connectionId());
        // Freeing through a works even when b won, because FreeCheque clears the mark of any
        // holder. Without it, the next round would start with the cheque taken.
        FreeCheque(a, kCheque);
    }
}

}  // namespace
