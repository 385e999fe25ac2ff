/*
 * Wraps the ODBC driver manager as an ADO-style connection and a forward-only recordset. open()
 * allocates one environment on first use, then a connection handle, and connects with the ADO
 * string minus its PROVIDER entry; close() drops the shared liveness token before it frees the
 * connection. Each statement handle made by tables() or execute() goes to an OdbcRecordset
 * together with a weak_ptr to that token, so the recordset can tell whether its connection has
 * disconnected since. The recordset describes its columns when it is built, and next() fetches
 * each row as UTF-8 text, chunk by chunk, into a cache that value() and isNull() read.
 */
#include "odbc_connection.h"

#include "ado_types.h"
#include "odbc_handle.h"

namespace {

// The number and source go into the error unchanged. ObjectOpen gets the "open" message and any
// other number gets the "closed" one.
OstrafelError adoStateError(long number)
{
    return OstrafelError(
        number, QStringLiteral("ADODB.Connection"),
        number == OdbcConnection::ObjectOpen
            ? QStringLiteral("Operation is not allowed when the object is open.")
            : QStringLiteral("Operation is not allowed when the object is closed."));
}

// Splits "key=value;key={va;lue};" into pairs; braces protect separators as in ODBC.
std::vector<std::pair<QString, QString>> splitConnectionString(const QString& text)
{
    // Example: "PROVIDER=MSDASQL;dsn=a;pwd={x;y}" gives ("PROVIDER","MSDASQL"), ("dsn","a"),
    // ("pwd","{x;y}"). The braces stay in the value.
    std::vector<std::pair<QString, QString>> pairs;
    QString part;
    // Counts the braces still open, so a ';' only splits at depth 0. A '}' with no open brace
    // counts as plain text.
    int depth = 0;
    auto flush = [&] {
        const QString entry = part.trimmed();
        part.clear();
        // Empty pieces, such as those from ";;" or a trailing ';', add no pair.
        if (entry.isEmpty())
            return;
        // Only the first '=' splits, so a value may itself hold '='. The key is trimmed, but the
        // value keeps its inner spacing. An entry without '=' becomes a key with an empty value.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0)
            pairs.emplace_back(entry, QString());
        else
            pairs.emplace_back(entry.left(eq).trimmed(), entry.mid(eq + 1));
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && depth > 0)
            --depth;
        if (c == QLatin1Char(';') && depth == 0)
            flush();
        else
            part += c;
    }
    // Picks up a last entry that has no closing ';'.
    flush();
    return pairs;
}

} // namespace

struct OdbcConnection::Impl {
    // Allocated on the first open and kept across close and open. Only the connection handle is
    // dropped by close().
    OdbcHandle env;
    // Null while closed. isOpen() tests exactly this.
    OdbcHandle dbc;
    // Recordsets watch this: the driver manager frees a connection's statements
    // when it disconnects, so a recordset must not free its handle afterwards.
    std::shared_ptr<int> liveToken;
};

struct OdbcRecordset::Impl {
    OdbcHandle stmt;
    // Expires as soon as the connection that made stmt closes or is destroyed.
    std::weak_ptr<int> connectionToken;
};

OdbcConnection::OdbcConnection() : m_impl(std::make_unique<Impl>()) {}

OdbcConnection::~OdbcConnection()
{
    // Expires the token before the connection is freed, so recordsets that outlive this object do
    // not free statements that the disconnect already freed.
    close();
}

bool OdbcConnection::isOpen() const
{
    return static_cast<bool>(m_impl->dbc);
}

void OdbcConnection::setConnectionString(const QString& text)
{
    if (isOpen())
        throw adoStateError(ObjectOpen);
    m_connectionString = text;
}

// Example: "PROVIDER=MSDASQL;dsn=NAME;" gives "dsn=NAME;". The key match ignores case. Every kept
// entry is written again with a trailing ';', and a bare key becomes "key=;".
QString OdbcConnection::driverConnectionString(const QString& adoConnectionString)
{
    QString result;
    for (const auto& [key, value] : splitConnectionString(adoConnectionString)) {
        if (key.compare(QLatin1String("PROVIDER"), Qt::CaseInsensitive) == 0)
            continue;
        result += key + QLatin1Char('=') + value + QLatin1Char(';');
    }
    return result;
}

void OdbcConnection::open()
{
    if (isOpen())
        throw adoStateError(ObjectOpen);
    // SQL_OV_ODBC3 must be set on the environment before a connection is allocated under it. If
    // that setting fails, the local handle is freed and m_impl->env stays empty, so the next open
    // tries again.
    if (!m_impl->env) {
        OdbcHandle env = OdbcHandle::allocate(SQL_HANDLE_ENV, nullptr);
        checkOdbc(SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                  env, QStringLiteral("SQLSetEnvAttr"));
        m_impl->env = std::move(env);
    }
    OdbcHandle dbc = OdbcHandle::allocate(SQL_HANDLE_DBC, &m_impl->env);
    // Not every driver honours a login timeout; a refusal is no reason to fail.
    SQLSetConnectAttr(dbc.get(), SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(qMax(0, loginTimeout))),
                      SQL_IS_UINTEGER);
    // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a dialog.
    const QByteArray text = toOdbcText(driverConnectionString(m_connectionString));
    const SQLRETURN rc = SQLDriverConnect(
        dbc.get(), nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostics live on the handle, so they are read before the handle is freed.
        OstrafelError error = odbcError(SQL_HANDLE_DBC, dbc.get(), QStringLiteral("Open"));
        // Not connected: free without the disconnect reset() would try.
        SQLFreeHandle(SQL_HANDLE_DBC, dbc.release());
        throw error;
    }
    // The handle is stored only on success, so after a failure isOpen() stays false and the
    // connection string is kept. Each open gets a fresh token, so recordsets from an earlier
    // session stay expired.
    m_impl->dbc = std::move(dbc);
    m_impl->liveToken = std::make_shared<int>(0);
}

void OdbcConnection::close()
{
    m_impl->liveToken.reset();
    m_impl->dbc.reset();
}

void OdbcConnection::requireOpen() const
{
    if (!isOpen())
        throw adoStateError(ObjectClosed);
}

QString OdbcConnection::currentCatalog() const
{
    requireOpen();
    char buffer[1024] = {};
    SQLINTEGER length = 0;
    // Passes one byte less than the buffer, and the reported length is clamped to 1023. A failed
    // call gives an empty catalog rather than an error.
    const SQLRETURN rc = SQLGetConnectAttr(m_impl->dbc.get(), SQL_ATTR_CURRENT_CATALOG, buffer,
                                           sizeof buffer - 1, &length);
    if (!SQL_SUCCEEDED(rc))
        return {};
    const qsizetype n = clampLength(length, sizeof buffer);
    return fromOdbcText(buffer, n).trimmed();
}

std::vector<SchemaTable> OdbcConnection::tables() const
{
    requireOpen();
    // Restricted to the connection's own database: without a catalog the MariaDB
    // driver lists every database the user may see, information_schema included.
    const QString catalog = currentCatalog();
    const QByteArray catalogBytes = toOdbcText(catalog);
    auto impl = std::make_unique<OdbcRecordset::Impl>();
    // The token goes with the statement so that the rowset's close knows whether the statement
    // still needs freeing.
    impl->stmt = OdbcHandle::allocate(SQL_HANDLE_STMT, &m_impl->dbc);
    impl->connectionToken = m_impl->liveToken;
    SQLCHAR* catalogArg =
        catalog.isEmpty() ? nullptr
                          : reinterpret_cast<SQLCHAR*>(const_cast<char*>(catalogBytes.constData()));
    checkOdbc(SQLTables(impl->stmt.get(), catalogArg, catalogArg ? SQL_NTS : 0, nullptr, 0, nullptr,
                        0, nullptr, 0),
              impl->stmt, QStringLiteral("SQLTables"));
    OdbcRecordset rowset(std::move(impl));
    std::vector<SchemaTable> result;
    // SQLTables returns TABLE_CAT, TABLE_SCHEM, TABLE_NAME and TABLE_TYPE. value() counts from 0,
    // so value(2) is the name and value(3) the type. The local rowset frees the statement on
    // return.
    while (rowset.next())
        result.push_back({rowset.value(2), rowset.value(3)});
    return result;
}

std::unique_ptr<OdbcRecordset> OdbcConnection::execute(const QString& statement, long maxRows) const
{
    requireOpen();
    auto impl = std::make_unique<OdbcRecordset::Impl>();
    impl->stmt = OdbcHandle::allocate(SQL_HANDLE_STMT, &m_impl->dbc);
    impl->connectionToken = m_impl->liveToken;
    SQLHSTMT stmt = impl->stmt.get();
    // Optional features: a driver that cannot limit time or rows still runs it.
    SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(qMax(0, commandTimeout))),
                   SQL_IS_UINTEGER);
    // A maxRows of 0 or less leaves the driver's default in place. A negative commandTimeout is
    // sent as 0, which means no limit.
    if (maxRows > 0)
        SQLSetStmtAttr(stmt, SQL_ATTR_MAX_ROWS,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(maxRows)),
                       SQL_IS_UINTEGER);
    const QByteArray text = toOdbcText(statement);
    const SQLRETURN rc = SQLExecDirect(
        stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())), SQL_NTS);
    // SQL_NO_DATA comes from a searched UPDATE or DELETE that touched no rows, and is not an
    // error. A statement without a result set describes zero columns, so next() returns false at
    // once.
    if (rc != SQL_NO_DATA)
        checkOdbc(rc, impl->stmt, QStringLiteral("SQLExecDirect"));
    return std::make_unique<OdbcRecordset>(std::move(impl));
}

OdbcRecordset::OdbcRecordset(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    // An empty statement handle yields a recordset with no fields.
    if (!m_impl->stmt)
        return;
    SQLHSTMT stmt = m_impl->stmt.get();
    SQLSMALLINT count = 0;
    checkOdbc(SQLNumResultCols(stmt, &count), m_impl->stmt, QStringLiteral("SQLNumResultCols"));
    for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(count); ++i) {
        QByteArray name(256, '\0');
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        auto describe = [&] {
            return SQLDescribeCol(stmt, i, reinterpret_cast<SQLCHAR*>(name.data()),
                                  static_cast<SQLSMALLINT>(name.size()), &nameLength, &sqlType,
                                  &size, &digits, &nullable);
        };
        checkOdbc(describe(), m_impl->stmt, QStringLiteral("SQLDescribeCol"));
        // nameLength leaves out the terminator, so a value of 256 or more means the name was cut.
        // Example: a 300-character name resizes the buffer to 301, and the column is described
        // again.
        if (nameLength >= name.size()) {
            name.resize(nameLength + 1);
            checkOdbc(describe(), m_impl->stmt, QStringLiteral("SQLDescribeCol"));
        }
        SQLLEN isUnsigned = SQL_FALSE;
        // The result is ignored. A driver that does not answer leaves the column signed.
        SQLColAttribute(stmt, i, SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned);
        const qsizetype n = clampLength(nameLength, name.size());
        m_fields.push_back(adoFieldFromOdbc(fromOdbcText(name.constData(), n), sqlType, size,
                                            digits, isUnsigned == SQL_TRUE));
    }
}

OdbcRecordset::~OdbcRecordset()
{
    close();
}

bool OdbcRecordset::isOpen() const
{
    return m_impl && m_impl->stmt;
}

void OdbcRecordset::close()
{
    if (!isOpen())
        return;
    // The statement is released only when the token has expired, which happens once the connection
    // has disconnected.
    if (m_impl->connectionToken.expired()) {
        // The disconnect already freed the statement with its connection.
        (void)m_impl->stmt.release();
        return;
    }
    SQLCloseCursor(m_impl->stmt.get());
    m_impl->stmt.reset();
}

bool OdbcRecordset::next()
{
    // Cleared first, so after a false return value() is empty and isNull() is true for every
    // column.
    m_row.clear();
    m_nulls.clear();
    if (!isOpen() || m_fields.empty())
        return false;
    if (m_impl->connectionToken.expired())
        throw adoStateError(OdbcConnection::ObjectClosed);
    SQLHSTMT stmt = m_impl->stmt.get();
    const SQLRETURN rc = SQLFetch(stmt);
    if (rc == SQL_NO_DATA)
        return false;
    checkOdbc(rc, m_impl->stmt, QStringLiteral("SQLFetch"));
    // Columns are read in ascending order, as SQLGetData requires by default.
    for (SQLUSMALLINT i = 1; i <= m_fields.size(); ++i) {
        // Raw bytes are gathered before decoding, so a UTF-8 character split across two chunks
        // still decodes whole.
        QByteArray bytes;
        bool isNull = false;
        char chunk[4096];
        for (;;) {
            SQLLEN indicator = 0;
            // Every type is read as SQL_C_CHAR, so numbers and dates also arrive as text.
            const SQLRETURN part = SQLGetData(stmt, i, SQL_C_CHAR, chunk, sizeof chunk, &indicator);
            // SQL_NO_DATA on a later call means the value was already read in full.
            if (part == SQL_NO_DATA)
                break;
            checkOdbc(part, m_impl->stmt, QStringLiteral("SQLGetData"));
            if (indicator == SQL_NULL_DATA) {
                isNull = true;
                break;
            }
            // When the value is cut, the last byte of the chunk is the NUL, so 4095 bytes are kept
            // and the call repeats. Example: a 10000-byte value reports 10000, then 5905, both
            // cut, and then 1810 whole, giving 4095 + 4095 + 1810.
            const bool truncated =
                part == SQL_SUCCESS_WITH_INFO &&
                (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk));
            const qsizetype got = truncated ? static_cast<qsizetype>(sizeof chunk - 1)
                                            : clampLength(indicator, sizeof chunk);
            bytes.append(chunk, got);
            if (!truncated)
                break;
        }
        m_row << fromOdbcText(bytes.constData(), bytes.size());
        m_nulls.push_back(isNull);
    }
    return true;
}

QString OdbcRecordset::value(int column) const
{
    // A column outside the current row reads as the empty text.
    return column >= 0 && column < m_row.size() ? m_row[column] : QString();
}

bool OdbcRecordset::isNull(int column) const
{
    // A column out of range counts as NULL. That includes every column before the first row and
    // after the end.
    return column < 0 || column >= static_cast<int>(m_nulls.size()) ||
           m_nulls[static_cast<size_t>(column)];
}
