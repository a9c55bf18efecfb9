#pragma once
// Small helpers of the database tests: run a statement, read its rows.
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QCryptographicHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace tarvik::test {

using Rows = std::vector<QVariantList>;

inline Rows query(fbsql::Connection& c, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(c, tr, sql);
    st.bindAll(params);
    st.execute();
    Rows rows;
    while (st.fetch())
        rows.push_back(st.row());
    return rows;
}

// One statement in a transaction of its own, committed.
inline Rows run(fbsql::Connection& c, const QString& sql, const QVariantList& params = {})
{
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    Rows r = query(c, tr, sql, params);
    tr.commit();
    return r;
}

inline QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The text of a statement's error, empty when it ran.
inline QString errorOf(fbsql::Connection& c, const QString& sql, const QVariantList& params = {})
{
    try {
        run(c, sql, params);
    } catch (const fbsql::Error& e) {
        return e.text();
    }
    return {};
}

}  // namespace tarvik::test
