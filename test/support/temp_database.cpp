/*
 * Gives a test a Firebird database of its own by copying a template file into a fresh temporary
 * folder. The copy can be reached in two ways: opened directly as a file, or through the server
 * named in the environment. Template, server and password come from environment variables, and a
 * missing template or a failed copy throws from the constructor.
 */
#include "test/support/temp_database.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QFile>
#include <QProcessEnvironment>

#include <stdexcept>

namespace tarvik::test {

namespace {
// An unset variable gives an empty string, the same as one set to nothing.
QString env(const char* name)
{
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
}
}  // namespace

TempDatabase::TempDatabase() : m_dir(QStringLiteral("/tmp/tarvik-test-XXXXXX"))
{
    const QString tmpl = env("TARVIK_TEST_DB_TEMPLATE");
    if (tmpl.isEmpty() || !QFile::exists(tmpl))
        throw std::runtime_error("TARVIK_TEST_DB_TEMPLATE does not name the template database");
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(tmpl, m_path))
        throw std::runtime_error("cannot copy the template database");
    // QFile::copy takes over the template's permissions, so a read-only template would otherwise
    // give a database that cannot be written.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

TempDatabase::~TempDatabase() = default;

QString TempDatabase::server()
{
    return env("TARVIK_TEST_FB_SERVER");
}

QString TempDatabase::sysdbaPassword()
{
    return env("TARVIK_TEST_SYSDBA_PASSWORD");
}

QString TempDatabase::writeServerSettingsFile() const
{
    const QString ini = dir() + QStringLiteral("/tarvik.ini");
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the settings file of the test database");
    // Both values go in with one arg call, so a percent sign followed by a digit in the password
    // stays as it is.
    f.write(QStringLiteral("[connection]\ndb=%1\nlogin=SYSDBA\npassword=%2\n")
                .arg(serverDatabase(), sysdbaPassword())
                .toUtf8());
    return ini;
}

QString TempDatabase::serverDatabase() const
{
    // With the server "localhost" this is localhost:<folder>/test.fdb, Firebird's host:path form.
    return server() + QLatin1Char(':') + m_path;
}

// Without a host the client library opens the file in this process, so no password is set.
fbsql::ConnectParams TempDatabase::embeddedParams() const
{
    fbsql::ConnectParams p;
    p.database = m_path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

fbsql::ConnectParams TempDatabase::serverParams() const
{
    fbsql::ConnectParams p;
    p.database = serverDatabase();
    p.user = QStringLiteral("SYSDBA");
    p.password = sysdbaPassword();
    return p;
}

// Uses a new embedded attachment for each call and commits, so changes made by the statement stay.
// The row is empty when the statement is no select or finds nothing.
QVariantList TempDatabase::firstRow(const QString& sql, const QVariantList& params) const
{
    fbsql::Connection c(embeddedParams());
    c.open();
    fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
    fbsql::Statement st(c, tr, sql);
    st.bindAll(params);
    st.execute();
    QVariantList row;
    if (st.isSelect() && st.fetch())
        row = st.row();
    tr.commit();
    return row;
}

QString sourcePath(const QString& relative)
{
    return env("TARVIK_SOURCE_DIR") + QLatin1Char('/') + relative;
}

}  // namespace tarvik::test
