#include "common/sql/sql_helpers.h"

#include "common/fbsql/blob.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"

using fbsql::Connection;
using fbsql::Statement;
using fbsql::Transaction;
using fbsql::TransactionSet;

namespace {

std::unique_ptr<Transaction> makeTransaction(Connection& db, TransactionSet set)
{
    return std::make_unique<Transaction>(db, set, Transaction::EndAction::Commit);
}

// The caller's transaction, or a private one that commit() ends and that otherwise rolls
// back when the call leaves by an error.
class CallTransaction {
public:
    CallTransaction(Connection& db, Transaction* given, TransactionSet set = TransactionSet::Write)
    {
        if (given) {
            m_tr = given;
        } else {
            m_own.emplace(db, set);
            m_tr = &*m_own;
        }
        m_tr->start();
    }
    Transaction& get() { return *m_tr; }
    void commit()
    {
        if (m_own && m_own->isActive())
            m_own->commit();
    }

private:
    std::optional<Transaction> m_own;
    Transaction* m_tr = nullptr;
};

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
    st.execute();
    return st.isSelect() && st.fetch();
}

QVariant firstValue(Connection& db, const QString& sql, const TParams& params, Transaction* tr,
                    TransactionSet set = TransactionSet::Write)
{
    CallTransaction call(db, tr, set);
    QVariant result;
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, true);
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0);
    }
    call.commit();
    return result;
}

// Every row of a select, each read by `take`.
template <class Take>
auto everyRow(Connection& db, const QString& sql, const TParams& params, Transaction* tr, Take take)
{
    CallTransaction call(db, tr);
    QList<decltype(take(std::declval<const Statement&>()))> out;
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, false);
        st.execute();
        while (st.fetch())
            out << take(st);
    }
    call.commit();
    return out;
}

} // namespace

std::unique_ptr<Transaction> CreateWriteTransaction(Connection& db)
{
    return makeTransaction(db, TransactionSet::Write);
}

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
    CallTransaction call(db, tr);
    QString result;
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, false);
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0).toString();
    }
    call.commit();
    return result;
}

int DBSelectRow(Connection& db, const QString& sql, const TParams& params, TParams& row, Transaction* tr)
{
    CallTransaction call(db, tr);
    int count = 0;
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, false);
        if (executeFirst(st)) {
            row = st.row();
            count = 1;
        } else {
            row = TParams(st.columnCount());
        }
    }
    call.commit();
    return count;
}

QVariant DBExecProcedure(Connection& db, const QString& procedureName, const TParams& params, Transaction* tr)
{
    QString sql = QStringLiteral("execute procedure ") + procedureName;
    if (!params.isEmpty()) {
        QStringList names;
        for (int i = 0; i < params.size(); ++i)
            names << QStringLiteral(":param%1").arg(i);
        sql += QLatin1Char('(') + names.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    CallTransaction call(db, tr);
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, false);
        st.execute();
    }
    call.commit();
    return {};
}

QVariant DBExecWithBlob(Connection& db, const QString& sql, const std::optional<QByteArray>& bytes, Transaction* tr)
{
    if (!bytes)
        return {};
    CallTransaction call(db, tr);
    QVariant result;
    {
        Statement st(db, call.get(), sql);
        if (st.paramCount() > 0)
            st.bind(0, *bytes);
        if (executeFirst(st) && st.columnCount() > 0)
            result = st.value(0);
    }
    call.commit();
    return result;
}

std::unique_ptr<QBuffer> DBSelectBlob(Connection& db, const QString& sql, const TParams& params, Transaction* tr)
{
    CallTransaction call(db, tr);
    std::unique_ptr<QBuffer> result;
    {
        Statement st(db, call.get(), sql);
        bindValues(st, params, false);
        if (executeFirst(st) && st.columnCount() > 0) {
            if (const auto id = st.blobId(0)) {
                result = std::make_unique<QBuffer>();
                result->setData(fbsql::blob::read(call.get(), *id));
                result->open(QIODevice::ReadOnly);
            } else if (!st.isNull(0)) {
                fbsql::raise(fbsql::Error::client(QStringLiteral("The first column of the select is not a blob")));
            }
        }
    }
    call.commit();
    return result;
}

int DBSelectColumn(Connection& db, const QString& sql, const TParams& params, TParams& column, Transaction* tr)
{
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
    const QVariant id =
        firstValue(db, QStringLiteral("SELECT ID FROM GEN_ID_EX(:NAME, :STEP)"), {generatorName, step}, nullptr);
    if (!id.isValid() || id.isNull())
        fbsql::raise(fbsql::Error::client(QStringLiteral("GEN_ID_EX gave no id for %1").arg(generatorName)));
    return id.toLongLong();
}

QDate DBServerDate(Connection& db)
{
    return firstValue(db, QStringLiteral("select current_date from rdb$database"), {}, nullptr, TransactionSet::Read)
        .toDate();
}

QTime DBServerTime(Connection& db)
{
    return firstValue(db, QStringLiteral("select current_time from rdb$database"), {}, nullptr, TransactionSet::Read)
        .toTime();
}

QDateTime DBServerDateTime(Connection& db)
{
    return firstValue(db, QStringLiteral("select DATE_TIME from GET_CURR_DATE_TIME"), {}, nullptr, TransactionSet::Read)
        .toDateTime();
}

QString DBGetCharset(Connection& db)
{
    QString result;
    try {
        if (!db.isOpen())
            db.open();
        const QVariant v = DBExecValue(db, QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE"));
        if (v.isValid() && !v.isNull())
            result = v.toString();
    } catch (...) {
        // The error hook has dealt with it already; the fallback below applies.
    }
    try {
        db.close();
    } catch (...) {
    }
    return result.isEmpty() ? QStringLiteral("UNICODE_FSS") : result;
}

QString CutNameIndex(const QString& name)
{
    return tarvik::RemoveNameIndex(name);
}
