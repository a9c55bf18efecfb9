/*
 * Each database call here is a small body of bind, execute and fetch steps, handed as a lambda to
 * run, which picks the transaction and may run the body twice. The first-row and all-row calls
 * share firstValue, executeFirst and everyRow, so the read-only attempt, the retry and the commit
 * live in one place. Bodies copy what they need out of the statement before they return, because
 * run ends a private transaction right after. The character set functions at the end also open and
 * close the connection itself.
 */
#include "common/sql/sql_helpers.h"

#include "common/fbsql/blob.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"

#include <algorithm>

using fbsql::Connection;
using fbsql::Statement;
using fbsql::Transaction;
using fbsql::TransactionSet;

namespace {

std::unique_ptr<Transaction> makeTransaction(Connection& db, TransactionSet set)
{
    return std::make_unique<Transaction>(db, set, Transaction::EndAction::Commit);
}

// Which private transaction a call without a transaction of the caller's gets.
enum class Access {
    Auto,   // read-only for a select (read-write once the server refused it read-only)
    Write,  // always read-write
    Read,   // always read-only
};

// The code is looked for in the whole list, since an error can carry several engine codes and this
// one need not be the first.
bool refusedAsReadOnly(const fbsql::Error& e)
{
    const auto codes = e.engineCodes();
    return std::find(codes.begin(), codes.end(), fbsql::kReadOnlyTransaction) != codes.end();
}

// Runs body(statement) in the caller's transaction, or in a private one that is committed
// at the end (and rolled back when the call leaves by an error). The statement comes from
// the connection's cache. A select that only reads runs read-only; one the server refuses
// there (a selectable procedure that writes) runs again read-write, and its cached form
// remembers that, so the refusal is paid once.
template <class Body>
auto run(Connection& db, const QString& sql, Transaction* given, Access access, Body body)
{
    // With the caller's transaction, access plays no part: nothing is committed or rolled back
    // here, and a read-only refusal goes to the caller without a second run.
    if (given) {
        given->start();
        Statement st(db, *given, sql, Statement::Prepare::Cached);
        return body(st);
    }
    // Auto starts read-only even for an insert, because whether the SQL is a select is known only
    // once the statement has been prepared, and preparing needs a transaction.
    Transaction first(db, access == Access::Write ? TransactionSet::Write : TransactionSet::Read);
    Statement st(db, first, sql, Statement::Prepare::Cached);
    const bool readOnly = access == Access::Read || (access == Access::Auto && st.isSelect() && !st.knownToWrite());
    if (readOnly && access == Access::Read) {
        auto result = body(st);
        first.commit();
        return result;
    }
    if (readOnly) {
        try {
            // Covers the read-only attempt alone: it goes out of scope before the second run,
            // whose errors are reported as usual.
            fbsql::ExpectedError quiet(fbsql::kReadOnlyTransaction);
            auto result = body(st);
            first.commit();
            return result;
        } catch (const fbsql::Error& e) {
            // Any other error, such as a bad value, goes on to the caller; without this test every
            // failing select would be run twice.
            if (!refusedAsReadOnly(e))
                throw;
        }
        // From here the body runs again from its beginning, so it must keep its results in locals.
        // The rows everyRow had gathered before the refusal are dropped with its list and not
        // doubled.
        st.setKnownToWrite();
        first.rollback();
    }
    // True for Access::Write only. An Auto call that is no plain read still holds the read-only
    // transaction and goes on to the switch below.
    if (first.set() == TransactionSet::Write) {
        auto result = body(st);
        first.commit();
        return result;
    }
    Transaction write(db, TransactionSet::Write);
    // The prepared statement is moved to the new transaction, so it need not be prepared a second
    // time.
    st.setTransaction(write);
    // The read-only one only prepared the statement.
    first.commit();
    auto result = body(st);
    write.commit();
    return result;
}

// The count is checked before the first bind. With two parameters, one value raises the error,
// while three values bind the first two. Only firstValue passes skipLists as true; the other
// callers hand a list to bind like any other value.
void bindValues(Statement& st, const TParams& params, bool skipLists)
{
    if (params.size() < st.paramCount())
        fbsql::raise(fbsql::Error::client(QStringLiteral("The statement has %1 parameters but %2 values were given")
                                              .arg(st.paramCount())
                                              .arg(params.size())));
    for (int i = 0; i < st.paramCount(); ++i) {
        if (skipLists && params[i].typeId() == QMetaType::QVariantList)
            continue;
        st.bind(i, params[i]);
    }
}

// Runs a statement and fetches its first row when it is a select.
bool executeFirst(Statement& st)
{
    // For a statement that is not a select the fetch is not tried, so false means either "no row"
    // or "not a select".
    st.execute();
    return st.isSelect() && st.fetch();
}

QVariant firstValue(Connection& db, const QString& sql, const TParams& params, Transaction* tr,
                    Access access = Access::Auto)
{
    return run(db, sql, tr, access, [&](Statement& st) {
        bindValues(st, params, true);
        QVariant result;
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0);
        // The value has been copied by now. Rows after the first are left unread, so the cursor is
        // closed here, before run commits.
        st.closeCursor();
        return result;
    });
}

// Every row of a select, each read by `take`.
template <class Take>
auto everyRow(Connection& db, const QString& sql, const TParams& params, Transaction* tr, Take take)
{
    return run(db, sql, tr, Access::Auto, [&](Statement& st) {
        // The element type follows from what take returns, so one template serves both single
        // values and whole rows.
        QList<decltype(take(std::declval<const Statement&>()))> out;
        bindValues(st, params, false);
        st.execute();
        while (st.fetch())
            out << take(st);
        return out;
    });
}

} // namespace

std::unique_ptr<Transaction> CreateWriteTransaction(Connection& db)
{
    return makeTransaction(db, TransactionSet::Write);
}

// Uses the same parameter set as CreateWriteTransaction.
std::unique_ptr<Transaction> CreateDefaultTransaction(Connection& db)
{
    return makeTransaction(db, TransactionSet::Write);
}

std::unique_ptr<Transaction> CreateReadTransaction(Connection& db)
{
    return makeTransaction(db, TransactionSet::Read);
}

std::unique_ptr<Transaction> CreateSnapshotTransaction(Connection& db)
{
    return makeTransaction(db, TransactionSet::Snapshot);
}

QVariant DBExecValue(Connection& db, const QString& sql, const TParams& params, Transaction* tr)
{
    return firstValue(db, sql, params, tr);
}

QString DBSelectString(Connection& db, const QString& sql, const TParams& params, Transaction* tr)
{
    return run(db, sql, tr, Access::Auto, [&](Statement& st) {
        bindValues(st, params, false);
        QString result;
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0).toString();
        st.closeCursor();
        return result;
    });
}

int DBSelectRow(Connection& db, const QString& sql, const TParams& params, TParams& row, Transaction* tr)
{
    return run(db, sql, tr, Access::Auto, [&](Statement& st) {
        bindValues(st, params, false);
        int count = 0;
        if (executeFirst(st)) {
            row = st.row();
            count = 1;
        } else {
            // The caller's old contents are replaced here too: a select of three columns without a
            // row leaves three Nulls, so indexes 0 to 2 stay valid.
            row = TParams(st.columnCount());
        }
        st.closeCursor();
        return count;
    });
}

QVariant DBExecProcedure(Connection& db, const QString& procedureName, const TParams& params, Transaction* tr)
{
    QString sql = QStringLiteral("execute procedure ") + procedureName;
    if (!params.isEmpty()) {
        QStringList names;
        for (int i = 0; i < params.size(); ++i)
            names << QStringLiteral(":param%1").arg(i);
        // Two values give "execute procedure NAME(:param0,:param1)"; without values the
        // parentheses are left out.
        sql += QLatin1Char('(') + names.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return run(db, sql, tr, Access::Write, [&](Statement& st) {
        bindValues(st, params, false);
        st.execute();
        // run stores the body's result in a variable, so the body has to return something even
        // when there is nothing to report.
        return QVariant();
    });
}

QVariant DBExecWithBlob(Connection& db, const QString& sql, const std::optional<QByteArray>& bytes, Transaction* tr)
{
    // Only a missing value stops the call; an empty byte array still runs the statement.
    if (!bytes)
        return {};
    return run(db, sql, tr, Access::Write, [&](Statement& st) {
        // Binds directly and not through bindValues, so there is no count check and a statement
        // without parameters runs as well.
        if (st.paramCount() > 0)
            st.bind(0, *bytes);
        QVariant result;
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0);
        st.closeCursor();
        return result;
    });
}

std::unique_ptr<QBuffer> DBSelectBlob(Connection& db, const QString& sql, const TParams& params, Transaction* tr)
{
    return run(db, sql, tr, Access::Auto, [&](Statement& st) {
        bindValues(st, params, false);
        std::unique_ptr<QBuffer> result;
        if (executeFirst(st) && st.columnCount() > 0) {
            if (const auto id = st.blobId(0)) {
                result = std::make_unique<QBuffer>();
                // The blob is read through the statement's current transaction, which after a
                // retry is the read-write one, and before that transaction ends. The data must be
                // set before open, as QBuffer ignores setData while it is open.
                result->setData(fbsql::blob::read(st.transaction(), *id));
                result->open(QIODevice::ReadOnly);
            } else if (!st.isNull(0)) {
                fbsql::raise(fbsql::Error::client(QStringLiteral("The first column of the select is not a blob")));
            }
        }
        st.closeCursor();
        return result;
    });
}

int DBSelectColumn(Connection& db, const QString& sql, const TParams& params, TParams& column, Transaction* tr)
{
    // The caller's list is assigned only after run has returned, so a failed call leaves it as it
    // was.
    column = everyRow(db, sql, params, tr,
                      [](const Statement& st) { return st.columnCount() > 0 ? st.value(0) : QVariant(); });
    return static_cast<int>(column.size());
}

int DBSelectRows(Connection& db, const QString& sql, const TParams& params, TResults& rows, Transaction* tr)
{
    rows = everyRow(db, sql, params, tr, [](const Statement& st) { return st.row(); });
    return static_cast<int>(rows.size());
}

std::int64_t DBGenID(Connection& db, const QString& generatorName, int step)
{
    // Always a transaction of its own: an id taken is never given back by a roll-back.
    // The name is a bound value; GEN_ID_EX checks it against the catalogue.
    const QVariant id = firstValue(db, QStringLiteral("SELECT ID FROM GEN_ID_EX(:NAME, :STEP)"), {generatorName, step},
                                   nullptr, Access::Write);
    // toLongLong would turn a missing or Null id into 0, which a caller could take for a real one.
    if (!id.isValid() || id.isNull())
        fbsql::raise(fbsql::Error::client(QStringLiteral("GEN_ID_EX gave no id for %1").arg(generatorName)));
    return id.toLongLong();
}

QDate DBServerDate(Connection& db)
{
    // Access::Read means that there is no read-write retry; rdb$database is used because it holds
    // exactly one row.
    return firstValue(db, QStringLiteral("select current_date from rdb$database"), {}, nullptr, Access::Read)
        .toDate();
}

QTime DBServerTime(Connection& db)
{
    return firstValue(db, QStringLiteral("select current_time from rdb$database"), {}, nullptr, Access::Read)
        .toTime();
}

QDateTime DBServerDateTime(Connection& db)
{
    return firstValue(db, QStringLiteral("select DATE_TIME from GET_CURR_DATE_TIME"), {}, nullptr, Access::Read)
        .toDateTime();
}

QString DBGetCharset(Connection& db)
{
    QString result;
    try {
        if (!db.isOpen())
            db.open();
        // The system column is padded with blanks, hence the trim.
        const QVariant v = DBExecValue(db, QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE"));
        if (v.isValid() && !v.isNull())
            result = v.toString();
    } catch (...) {
        // The error hook has dealt with it already; the fallback below applies.
    }
    // Closing has its own try so that an error here does not lose the name already read.
    try {
        db.close();
    } catch (...) {
    }
    return result.isEmpty() ? QStringLiteral("UNICODE_FSS") : result;
}

QString DBOpenWithCharset(Connection& db, fbsql::Transaction* within)
{
    // Stands outside the try below, so a failure to attach is not mistaken for an unreadable
    // character set.
    if (!db.isOpen())
        db.open();
    QString charset;
    try {
        charset = DBExecValue(db, QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE"), {}, within)
                      .toString();
    } catch (const fbsql::Error&) {
        // The error hook has dealt with it; the fallback below applies.
    }
    if (charset.isEmpty())
        charset = QStringLiteral("UNICODE_FSS");
    // Case is ignored, so "utf8" against "UTF8" costs no second attachment. The fallback is
    // compared too: if the read failed on a connection opened with UTF8, it attaches again with
    // UNICODE_FSS.
    if (charset.compare(db.params().charset, Qt::CaseInsensitive) != 0) {
        // The transaction belongs to the attachment about to be closed, so it is ended first.
        if (within && within->isActive())
            within->rollback();
        fbsql::ConnectParams p = db.params();
        p.charset = charset;
        db.close();
        db.setParams(p);
        db.open();
    }
    return charset;
}

QString CutNameIndex(const QString& name)
{
    return tarvik::RemoveNameIndex(name);
}
