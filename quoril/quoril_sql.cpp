#include "quoril/quoril_sql.h"

namespace quoril::QuorilSqlHelpers {

std::unique_ptr<fbsql::Transaction> NewTransaction(fbsql::Connection& db, bool readOnly)
{
    auto tr = std::make_unique<fbsql::Transaction>(
        db, readOnly ? fbsql::TransactionSet::Read : fbsql::TransactionSet::Write);
    tr->start();
    return tr;
}

QVariant Exec(fbsql::Connection& db, const QString& sql, const QVariantList& values, fbsql::Transaction* tr)
{
    std::unique_ptr<fbsql::Transaction> own;
    if (!tr) {
        own = NewTransaction(db);
        tr = own.get();
    }
    QVariant first;
    {
        fbsql::Statement st(db, *tr, sql);
        st.bindAll(values);
        st.execute();
        if (st.columnCount() > 0 && st.fetch())
            first = st.value(0);
    }
    if (own)
        own->commit();
    return first;
}

Query::Query(fbsql::Connection& db, const QString& sql, const QVariantList& values)
    : m_tr(NewTransaction(db, true))
{
    m_st = std::make_unique<fbsql::Statement>(db, *m_tr, sql);
    m_st->bindAll(values);
    m_st->execute();
}

} // namespace quoril::QuorilSqlHelpers
