#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace tarvik::bench {

// The bare path: the select read row by row through the statement alone (four columns:
// an id, a text, a decimal, a value). Returns the rows read.
inline int bareFixtureFetch(fbsql::Connection& conn, const QString& sql)
{
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Read);
    fbsql::Statement st(conn, tr, sql);
    st.execute();
    int rows = 0;
    while (st.fetch()) {
        benchmark::DoNotOptimize(st.value(0));
        benchmark::DoNotOptimize(st.value(1));
        benchmark::DoNotOptimize(st.decimal(2));
        benchmark::DoNotOptimize(st.value(3));
        ++rows;
    }
    tr.commit();
    return rows;
}

}  // namespace tarvik::bench
