/*
 * Runs SQL whose ":NAME" parameters are filled from a map, either collecting the rows or only
 * executing. The shared binder fills the parameters between constructing a statement and executing
 * it. No commit happens here, so ending the transaction stays with the caller.
 */
#include "tarvik/crm/crm_sql.h"

#include "common/fbsql/statement.h"
#include "tarvik/core/main_sql.h"

namespace tarvik::crm {

namespace {

void bindNamed(fbsql::Statement& st, const QVariantMap& params)
{
    for (const QString& name : st.textParamNames()) {
        QVariant v;
        // A plain lookup in the map is case-sensitive, so the keys are scanned instead: a
        // parameter "Id" finds the key "ID". With no match the empty variant is bound.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                v = it.value();
                break;
            }
        st.bindByName(name, v);
    }
}

}  // namespace

QList<QVariantMap> SelectMaps(fbsql::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    fbsql::Statement st(tr.connection(), tr, sql);
    bindNamed(st, params);
    st.execute();
    QList<QVariantMap> rows;
    while (st.fetch()) {
        QVariantMap row;
        // Keys are upper-cased, so callers look up "START_" whatever case the select uses; of two
        // columns with one alias, the later wins.
        for (int c = 0; c < st.columnCount(); ++c)
            row.insert(st.column(c).alias.toUpper(), st.value(c));
        rows << row;
    }
    return rows;
}

void ExecNamed(fbsql::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    fbsql::Statement st(tr.connection(), tr, sql);
    bindNamed(st, params);
    st.execute();
}

QHash<int, QString> StoredSql(const QString& formName, const QString& queryName)
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select SQL_TYPE, SQL_TEXT from SYS_SQL where FORM_NAME = :FORM_NAME and QUERY_NAME = "
                                 ":QUERY_NAME"),
                  {formName, queryName}, rows);
    QHash<int, QString> out;
    for (const QVariantList& r : std::as_const(rows))
        out.insert(r.value(0).toInt(), r.value(1).toString());
    return out;
}

}  // namespace tarvik::crm
