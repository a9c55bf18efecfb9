#include "tarvik/core/scope_options.h"

#include "common/fbexception/fbexception.h"
#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"

namespace tarvik {

namespace {

QString scopeTable(int scope)
{
    switch (scope) {
    case osGlobal: return QStringLiteral("CFG_GLOBAL_OPTIONS");
    case osUser: return QStringLiteral("SEC_USERS");
    case osWorkstation: return QStringLiteral("SEC_WORKSTATIONS");
    default: break;
    }
    RaiseFBError(QStringLiteral("Unknown option scope %1").arg(scope));
}

// The column name enters the statement text, so it must name a column of the table in
// the database's own catalogue; its stored spelling is what is used.
QString checkedColumn(int scope, const QString& columnName)
{
    const QVariant found = SqlExecValue(
        QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and "
                       "trim(RDB$FIELD_NAME) = upper(:F)"),
        {scopeTable(scope), columnName.trimmed()});
    if (!found.isValid() || found.isNull())
        RaiseFBError(QStringLiteral("Unknown option column %1").arg(columnName));
    return QLatin1Char('"') + found.toString() + QLatin1Char('"');
}

}  // namespace

QVariant ReadScopeOption(int scope, const QString& columnName)
{
    const QString c = checkedColumn(scope, columnName);
    switch (scope) {
    case osGlobal:
        return SqlExecValue(QStringLiteral("select %1 from cfg_global_options where id = :id").arg(c), {1});
    case osUser:
        return SqlExecValue(QStringLiteral("select su.%1 from sec_users su, sys_sessions ss where ss.id = "
                                           "current_connection and ss.user_id = su.id")
                                .arg(c));
    default:
        return SqlExecValue(QStringLiteral("select sw.%1 from sec_workstations_list sw, sys_sessions ss where ss.id = "
                                           "current_connection and ss.ws_id = sw.id")
                                .arg(c));
    }
}

// The working role only reads the option rows: the database sets the column, after
// checking it names one and that the session may set it.
void WriteScopeOption(int scope, const QString& columnName, const QVariant& value)
{
    scopeTable(scope);
    SqlExecValue(QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(:SCOPE, :COLUMN_NAME, :VAL)"),
                 {scope, columnName.trimmed(), value});
}

void TCustomOptions::ReadOptions()
{
    m_names.clear();
    m_values.clear();
    m_changed.clear();
    QString sql;
    TParams params;
    switch (OptionKind) {
    case opGlobal:
        sql = QStringLiteral("select * from cfg_global_options where id = :id");
        params = {id};
        break;
    case opUser:
        sql = QStringLiteral("select su.* from sec_users su, sys_sessions ss where ss.id = current_connection and "
                             "ss.user_id = su.id");
        break;
    case opWS:
        sql = QStringLiteral("select sw.* from sec_workstations_list sw, sys_sessions ss where ss.id = "
                             "current_connection and ss.ws_id = sw.id");
        break;
    }
    auto tr = CreateMainWriteTransaction();
    const auto q = SqlOpenQuery(sql, params, tr.get());
    for (int i = 0; i < q->fieldCount(); ++i) {
        m_names << q->fieldDef(i).name;
        m_values << (q->isEmpty() ? QVariant() : q->field(i).asVariant());
        m_changed << false;
    }
}

int TCustomOptions::column(const QString& key) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    RaiseFBError(QStringLiteral("Field '%1' not found").arg(key));
}

QVariant TCustomOptions::GetOption(const QString& key) const
{
    return m_values.at(column(key));
}

void TCustomOptions::SetOption(const QString& key, const QVariant& Value)
{
    const int i = column(key);
    m_values[i] = Value;
    m_changed[i] = true;
}

void TCustomOptions::WriteOptions()
{
    // Columns left as they were read are the row's own already; the rest are set one by
    // one in one transaction, so either all of them are stored or none.
    auto tr = CreateMainWriteTransaction();
    for (int i = 0; i < m_names.size(); ++i)
        if (m_changed.at(i))
            SqlExecValue(QStringLiteral("execute procedure SYS_SCOPE_OPTION_SET(:SCOPE, :COLUMN_NAME, :VAL)"),
                         {int(OptionKind), m_names.at(i), m_values.at(i)}, tr.get());
    tr->commit();
    for (bool& c : m_changed)
        c = false;
}

}  // namespace tarvik
