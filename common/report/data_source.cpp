/*
 * Runs a report's statements and holds their rows in memory. SqlDataSource::open takes its
 * transaction from the DatabaseLink, fetches all rows and hands them to setRows, after which field
 * reads them at the cursor without the database.
 */
#include "common/report/data_source.h"

#include "common/fbsql/statement.h"

namespace report {

DatabaseLink::DatabaseLink(fbsql::Connection& connection) : m_connection(&connection)
{
}

DatabaseLink::~DatabaseLink() = default;

fbsql::Transaction& DatabaseLink::defaultTransaction()
{
    // The host's transaction wins; the link's own is created at the first call that needs it and
    // then kept.
    if (m_default)
        return *m_default;
    if (!m_own)
        m_own = std::make_unique<fbsql::Transaction>(*m_connection, fbsql::TransactionSet::Write,
                                                     fbsql::Transaction::EndAction::Commit);
    return *m_own;
}

bool DataSource::field(const QString& name, QVariant& out) const
{
    // The first name that matches wins, and out stays untouched when none does.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0) {
            out = eof() ? QVariant() : m_rows[static_cast<std::size_t>(m_cursor)].value(i);
            return true;
        }
    }
    return false;
}

void DataSource::setRows(QStringList fields, std::vector<QVariantList> rows)
{
    m_fields = std::move(fields);
    m_rows = std::move(rows);
    m_cursor = 0;
    m_open = true;
}

void DataSource::setClosed()
{
    m_fields.clear();
    m_rows.clear();
    m_cursor = 0;
    m_open = false;
}

void SqlDataSource::open(DatabaseLink& link, const std::vector<std::pair<QString, QVariant>>& params)
{
    fbsql::Transaction& tr = link.defaultTransaction();
    // A transaction started here is left active when open returns.
    if (!tr.isActive())
        tr.start();
    fbsql::Statement st(link.connection(), tr, m_sql);
    for (const auto& [name, value] : params)
        st.bindByName(name, value);
    st.execute();
    QStringList fields;
    std::vector<QVariantList> rows;
    if (st.isSelect() || st.columnCount() > 0) {
        for (int i = 0; i < st.columnCount(); ++i)
            fields << st.column(i).alias;
        while (st.fetch())
            rows.push_back(st.row());
    }
    // Rows are stored only now, so an exception above leaves the former rows and cursor in place.
    setRows(std::move(fields), std::move(rows));
}

} // namespace report
