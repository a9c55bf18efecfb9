#include "tarvik/core/scope_options.h"

#include "common/fbexception/fbexception.h"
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

}  // namespace tarvik
