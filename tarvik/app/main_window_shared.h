#pragma once
// What the main window's files share: reading a row or running a statement in a given
// transaction, a record id of a value, and the test of the loyalty service's use.
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>

namespace tarvik::main_window {

inline constexpr const char* kLoyaltyUsedSql =
    "select first 1 1 as USED from WS_OPTION_VALUES('KK_USE') where PARAM_VALUE in ('2', '3')";

// The first row of a select (or the outputs of a procedure), by upper-case column
// name; empty when there is no row.
inline QVariantMap selectRow(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(db, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
    QVariantMap row;
    if (st.fetch()) {
        for (int i = 0; i < st.columnCount(); ++i)
            row.insert(st.column(i).alias.toUpper(), st.isNull(i) ? QVariant() : st.value(i));
    }
    return row;
}

inline void execute(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(db, tr, sql, fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
}

inline std::int64_t asId(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toLongLong() : 0; }

// Every row of a select, each as a list of its first columns.
inline QVariantList rows(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params,
                  int columns)
{
    QVariantList out;
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    while (st.fetch()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << (st.isNull(i) ? QVariant() : st.value(i));
        out << QVariant(row);
    }
    return out;
}

inline QVariantList rows(fbsql::Connection& db, const QString& sql, const QVariantList& params, int columns)
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    return rows(db, tr, sql, params, columns);
}

} // namespace tarvik::main_window
