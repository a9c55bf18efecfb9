#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QString>
#include <QStringList>

namespace tarvik::test {

// Runs DDL as it stands (no parameter scanning) and commits it.
inline void runDdl(fbsql::Connection& c, const QStringList& statements)
{
    for (const QString& sql : statements) {
        fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
        fbsql::Statement(c, tr, sql, false).execute();
        tr.commit();
    }
}

// The helpers' database procedures, in the least form the tests need, created only where
// the schema from db/ does not have them yet.
inline void ensureHelperProcedures(fbsql::Connection& c)
{
    fbsql::Transaction tr(c, fbsql::TransactionSet::Read);
    fbsql::Statement st(c, tr,
                        QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME in "
                                       "('GEN_ID_EX', 'GET_CURR_DATE_TIME')"));
    st.execute();
    st.fetch();
    const int present = st.value(0).toInt();
    tr.commit();
    if (present == 2)
        return;
    runDdl(c,
           {QStringLiteral("create or alter procedure GEN_ID_EX (NAME varchar(63), STEP integer = 1) "
                           "returns (ID bigint) as begin "
                           "  if (exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = upper(:NAME))) then "
                           "    execute statement 'select gen_id(\"' || upper(:NAME) || '\", ' || :STEP || ') "
                           "from rdb$database' into :ID; "
                           "  suspend; end"),
            QStringLiteral("create or alter procedure GET_CURR_DATE_TIME returns (DATE_TIME timestamp) as "
                           "begin DATE_TIME = current_timestamp; suspend; end")});
}

} // namespace tarvik::test
