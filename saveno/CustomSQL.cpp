#include "saveno/CustomSQL.h"

#include <exception>

namespace saveno::SavenoSqlHelpers {

std::unique_ptr<fbsql::Transaction> NewTransaction(fbsql::Connection& db)
{
    return std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write);
}

QString DatabaseCharset(fbsql::Connection& db)
{
    const bool wasOpen = db.isOpen();
    QString result;
    try {
        if (!wasOpen)
            db.open();
        result = Execute(db, QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE")).toString();
    } catch (const std::exception&) {
        result.clear();
    }
    if (!wasOpen)
        db.close();
    return result;
}

std::int64_t GeneratorValue(fbsql::Connection& db, const QString& generator)
{
    return Execute(db, QStringLiteral("select gen_id(") + generator + QStringLiteral(",1) as ID from RDB$DATABASE"))
        .toLongLong();
}

QVariant ExecuteIn(fbsql::Transaction& tr, const QString& sql, const QVariantList& params)
{
    fbsql::Statement st(tr.connection(), tr, sql);
    st.bindAll(params);
    st.execute();
    if (st.columnCount() > 0 && st.fetch())
        return st.value(0);
    return {};
}

QVariant Execute(fbsql::Connection& db, const QString& sql, const QVariantList& params)
{
    auto tr = NewTransaction(db);
    QVariant v = ExecuteIn(*tr, sql, params);
    tr->commit();
    return v;
}

std::unique_ptr<Query> OpenQuery(fbsql::Connection& db, const QString& sql, const QVariantList& params)
{
    auto q = std::make_unique<Query>();
    q->tr = NewTransaction(db);
    q->st = std::make_unique<fbsql::Statement>(db, *q->tr, sql);
    q->st->bindAll(params);
    q->st->execute();
    return q;
}

}  // namespace saveno::SavenoSqlHelpers
