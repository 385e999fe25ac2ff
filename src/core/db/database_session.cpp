/*
 * Holds an ODBC connection and a CMysql client for the whole run and chooses between them by the
 * ODBC connection string: non-empty means a data source, empty means direct MySQL. openDataSource
 * and closeDataSource set and clear that string, so they also switch what tableFields reads. Field
 * lists come from a one-row select on the data source or from the MySQL field listing, and a
 * missing MySQL listing is turned into an OstrafelError. listDataSourceNames enumerates ODBC data
 * sources through an environment handle of its own.
 */
#include "database_session.h"

#include "c_mysql.h"
#include "common/ostrafel_error.h"
#include "odbc_connection.h"
#include "odbc_handle.h"
#include "quote_identifier.h"

#include <errmsg.h>

DatabaseSession::DatabaseSession()
    : m_odbc(std::make_unique<OdbcConnection>()), m_mysql(std::make_unique<CMysql>())
{
}

DatabaseSession::~DatabaseSession() = default;

SessionKind DatabaseSession::kind() const
{
    return m_odbc->connectionString().isEmpty() ? SessionKind::DirectMySql
                                                : SessionKind::DataSource;
}

QString DatabaseSession::connectionString() const
{
    return m_odbc->connectionString();
}

void DatabaseSession::openDataSource(const QString& composedConnectionString)
{
    // Reopening closes the previous connection first, so only one data source is open at a time.
    if (m_odbc->isOpen())
        m_odbc->close();
    // The timeout is set before the open so it applies to the new connection.
    m_odbc->commandTimeout = commandTimeoutSeconds;
    m_odbc->setConnectionString(composedConnectionString);
    m_odbc->open();
}

void DatabaseSession::closeDataSource()
{
    m_odbc->close();
    m_odbc->setConnectionString(QString());
}

bool DatabaseSession::dataSourceOpen() const
{
    return m_odbc->isOpen();
}

QStringList DatabaseSession::dataSourceTables()
{
    QStringList names;
    // The type is compared exactly, so entries of any other type are left out.
    for (const SchemaTable& t : m_odbc->tables())
        if (t.type == QLatin1String("TABLE"))
            names << t.name;
    return names;
}

FieldList DatabaseSession::dataSourceFields(const QString& tableExpr)
{
    // The name is checked before it is concatenated into SQL text.
    ensureSafeName(tableExpr, QStringLiteral("Ostrafel"));
    // Only the field collection is wanted: one row is plenty.
    auto rs = m_odbc->execute(QStringLiteral("select * from ") + tableExpr, 1);
    FieldList fields = rs->fields();
    // Closed right away; only the field descriptions are kept.
    rs->close();
    return fields;
}

FieldList DatabaseSession::tableFields(const QString& tableExpr, FieldTypes types)
{
    if (kind() == SessionKind::DataSource)
        return dataSourceFields(tableExpr);

    ensureSafeName(tableExpr, QStringLiteral("Ostrafel"));
    std::optional<FieldList> fields;
    if (types == FieldTypes::AdoMapped) {
        fields = m_mysql->listFieldsAdo(tableExpr, QStringLiteral("%"));
    } else if (auto rs = m_mysql->list_fields(tableExpr, QStringLiteral("%"))) {
        fields = std::move(rs->columns);
    }
    // Both listings return nothing when the client is not connected or the server refuses the
    // listing.
    if (!fields) {
        // The client has no field list: say why (no such table, not connected).
        const unsigned number = m_mysql->last_errno();
        // With no client error, for example when connect was never called, the failure is reported
        // as the server having gone away.
        throw OstrafelError(number != 0 ? static_cast<long>(number) : CR_SERVER_GONE_ERROR,
                            QStringLiteral("cMysql::list_fields"),
                            number != 0 ? m_mysql->last_error()
                                        : QStringLiteral("Not connected to a MySQL server."));
    }
    return std::move(*fields);
}

CMysql& DatabaseSession::mysql()
{
    return *m_mysql;
}

OdbcConnection& DatabaseSession::dataSource()
{
    return *m_odbc;
}

QStringList listDataSourceNames()
{
    QStringList names;
    OdbcHandle env;
    try {
        env = OdbcHandle::allocate(SQL_HANDLE_ENV, nullptr);
    } catch (const OstrafelError&) {
        return names; // no ODBC environment: an empty list, silently
    }
    // The ODBC version must be declared on the environment before SQLDataSources may be called on
    // it.
    SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLCHAR name[1024] = {};
        SQLCHAR description[1024] = {};
        SQLSMALLINT nameLength = 0, descriptionLength = 0;
        const SQLRETURN rc = SQLDataSources(env.get(), direction, name, sizeof name, &nameLength,
                                            description, sizeof description, &descriptionLength);
        // Switched before the success check, so every call after the first continues the
        // enumeration; SQL_NO_DATA then ends the loop.
        direction = SQL_FETCH_NEXT;
        // A long description only truncates (SQL_SUCCESS_WITH_INFO): keep going.
        if (!SQL_SUCCEEDED(rc))
            break;
        const qsizetype n = clampLength(nameLength, sizeof name);
        const QString text = fromOdbcText(reinterpret_cast<const char*>(name), n);
        // Names that are blank after trimming are skipped, and the others are stored trimmed.
        if (!text.trimmed().isEmpty())
            names << text.trimmed();
    }
    return names;
}
