/*
 * Writes a query's current record back with the SQL text kept for each kind of statement. apply()
 * chooses the transaction, binds the parameters by name, executes, copies returned columns into
 * the record, checks the number of affected rows and commits last if asked to.
 */
#include "common/dataset/update_sql.h"

#include "common/dataset/query.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

namespace dataset {

namespace {
const QLatin1String kOldPrefix("OLD_");

const char* kindName(UpdateSql::Kind kind)
{
    switch (kind) {
    case UpdateSql::Kind::Insert:
        return "insert";
    case UpdateSql::Kind::Modify:
        return "modify";
    case UpdateSql::Kind::Delete:
        return "delete";
    case UpdateSql::Kind::Refresh:
        return "refresh";
    }
    return "";
}
}  // namespace

fbsql::Transaction& UpdateSql::transactionFor(Query& query) const
{
    // A transaction set on this object wins over the query's own.
    if (m_tr)
        return *m_tr;
    if (!query.transaction())
        fbsql::raise(fbsql::Error::client(QStringLiteral("The query has no transaction")));
    return *query.transaction();
}

void UpdateSql::bindFromRecord(fbsql::Statement& st, Query& query)
{
    const QStringList& names = st.paramNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // The plain name is tried first, so a field whose own name starts with OLD_ binds its
        // current value.
        int f = query.fieldIndex(name);
        if (f >= 0) {
            st.bind(i, storageToParam(query.fieldDef(f), query.currentCell(f)));
            continue;
        }
        // For example, OLD_ID finds no field of that name, loses its prefix and binds the old
        // value of ID.
        if (name.startsWith(kOldPrefix, Qt::CaseInsensitive)) {
            f = query.fieldIndex(name.mid(kOldPrefix.size()));
            if (f >= 0) {
                st.bind(i, storageToParam(query.fieldDef(f), query.oldCell(f)));
                continue;
            }
        }
        // A name that matches no field in either form is bound as null.
        st.bind(i, QVariant());
    }
}

std::int64_t UpdateSql::apply(Kind kind, Query& query)
{
    const QString& text = sql(kind);
    if (text.trimmed().isEmpty())
        fbsql::raise(fbsql::Error::client(QStringLiteral("The query has no %1 statement").arg(kindName(kind))));
    fbsql::Transaction& tr = transactionFor(query);
    fbsql::Statement st(query.connection(), tr, text, fbsql::Statement::Prepare::Cached);
    bindFromRecord(st, query);
    st.execute();
    // "returning" values (a key the server made) go into the record.
    if (kind != Kind::Delete && st.columnCount() > 0 && st.fetch())
        query.readRecordFrom(st);
    std::int64_t rows = 0;
    // Selects and procedures skip the count, so they return 0 without being taken for a missing
    // record.
    if (!st.isSelect() && !st.isExecProcedure()) {
        rows = st.affectedRows();
        // Nothing changed means the record is gone or its key moved: saying the post
        // worked would lose the user's changes.
        if (rows == 0 && (kind == Kind::Modify || kind == Kind::Delete))
            fbsql::raise(fbsql::Error::client(
                QStringLiteral("The record was not found: someone else changed or deleted it")));
    }
    // Reached only if nothing above raised, so a record that was not found leaves the transaction
    // uncommitted.
    if (m_autoCommit) {
        // Retaining keeps the select's cursor open when it shares the transaction.
        if (&tr == query.transaction())
            tr.commitRetaining();
        else
            tr.commit();
    }
    return rows;
}

}  // namespace dataset
