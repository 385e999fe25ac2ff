/*
 * Wraps MariaDB Connector/C behind CMysql and turns every listing and query into a ResultRecordset
 * of space-trimmed text values. Impl owns the one client handle and at most one held MYSQL_RES.
 * Each new result passed to hold frees the previous one, so build copies every value into QStrings
 * before returning. connect must run first: it recreates the handle, applies the timeouts, the
 * utf8mb4 charset and the local-infile refusal, then records success in connected. select_db and
 * query re-raise a failed connect's own error, and column sizes are turned from bytes into
 * characters through the charset's maximum bytes per character.
 */
#include "c_mysql.h"

#include "ado_types.h"
#include "common/ostrafel_error.h"

#include <errmsg.h>
#include <mysql.h>

namespace {

// The charset number this code treats as binary: maxBytesPerChar gives 1 for it, and listFieldsAdo
// passes it on as binaryCharset.
constexpr unsigned kBinaryCharset = 63;

// The adapter's text rule: trimmed of leading and trailing spaces, null as empty.
QString fromClient(const char* bytes, unsigned long length)
{
    // A NULL column value arrives as a null pointer and becomes the empty string, so NULL and ''
    // cannot be told apart afterwards.
    if (bytes == nullptr)
        return {};
    QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(length));
    qsizetype begin = 0, end = text.size();
    // Only the plain space is trimmed, unlike QString::trimmed: "  ab \t " becomes "ab \t",
    // because the trailing loop stops at the tab.
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// For NUL-terminated client strings such as mysql_error and field names without a length; a null
// pointer gives the empty string.
QString fromClient(const char* text)
{
    return text ? fromClient(text, qstrlen(text)) : QString();
}

unsigned maxBytesPerChar(unsigned charsetnr)
{
    if (charsetnr == kBinaryCharset)
        return 1;
    // An unknown charset number or a zero char_maxlen falls back to 1, so declaredLength never
    // divides by zero.
    const MARIADB_CHARSET_INFO* info = mariadb_get_charset_by_nr(charsetnr);
    return info != nullptr && info->char_maxlen > 0 ? info->char_maxlen : 1;
}

// The length a column was declared with: the client counts text columns in bytes
// of the result character set, ADO in characters.
long long declaredLength(const MYSQL_FIELD& field)
{
    // Integer division, for example a utf8mb4 VARCHAR(50) reported as 200 bytes gives 200 / 4 = 50
    // characters.
    return static_cast<long long>(field.length / maxBytesPerChar(field.charsetnr));
}

struct Endpoint {
    QByteArray host; // empty: the library's default (the local socket)
    unsigned port = 0;
};

// "host" or "host:port". A port means TCP; "localhost" would make the library use
// the socket and ignore the port, so it becomes the loopback address.
Endpoint parseEndpoint(const QString& text)
{
    QString host = text.trimmed();
    unsigned port = 0;
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    // A port is split off only at a single colon that is not the first character. "db:3307" gives
    // host "db" and port 3307. Text with two colons, such as an IPv6 address, stays whole as the
    // host, and "db:abc" or "db:0" also stay whole, with port 0.
    if (colon > 0 && host.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        if (ok && p > 0 && p <= 65535) {
            port = p;
            host = host.left(colon);
        }
    }
    if (port != 0 && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        host = QStringLiteral("127.0.0.1");
    return {host.toUtf8(), port};
}

} // namespace

struct CMysql::Impl {
    MYSQL* conn = nullptr;
    // The one result still owned and not yet freed; hold replaces it, and the destructor, connect
    // and free_result release it.
    MYSQL_RES* held = nullptr;
    bool connected = false;
    unsigned connectTimeout = 10;
    unsigned readTimeout = 10;
    unsigned writeTimeout = 10;

    // Skips freeing when the same pointer is held again, which avoids a double free; hold(nullptr)
    // only releases what is held.
    void hold(MYSQL_RES* result)
    {
        if (held != nullptr && held != result)
            mysql_free_result(held);
        held = result;
    }

    [[nodiscard]] OstrafelError error(const char* source) const
    {
        // Reads the client's current errno and message, so it must be called right after the
        // failing call, before another client call overwrites them.
        return OstrafelError(static_cast<long>(mysql_errno(conn)), QString::fromLatin1(source),
                             fromClient(mysql_error(conn)));
    }

    // Takes ownership of result through hold, types every column BStr with its length in
    // characters, and copies each row of the stored result.
    ResultRecordset build(MYSQL_RES* result)
    {
        hold(result);
        ResultRecordset rs;
        const unsigned count = mysql_num_fields(result);
        for (unsigned i = 0; i < count; ++i) {
            const MYSQL_FIELD* field = mysql_fetch_field(result);
            // Stops early if the client yields fewer field descriptions than mysql_num_fields
            // announced.
            if (field == nullptr)
                break;
            rs.columns.push_back({fromClient(field->name, field->name_length), AdoType::BStr,
                                  declaredLength(*field)});
        }
        // Rows are read only up to the number of columns actually described, so row[j] never goes
        // past them.
        const auto width = static_cast<unsigned>(rs.columns.size());
        while (MYSQL_ROW row = mysql_fetch_row(result)) {
            const unsigned long* lengths = mysql_fetch_lengths(result);
            QStringList values;
            values.reserve(width);
            for (unsigned j = 0; j < width; ++j)
                values << fromClient(row[j], lengths ? lengths[j] : qstrlen(row[j]));
            rs.rows.push_back(std::move(values));
        }
        return rs;
    }
};

CMysql::CMysql() : m_impl(std::make_unique<Impl>())
{
    // mysql_init can return null; last_errno then reports CR_OUT_OF_MEMORY and last_error the
    // empty string.
    m_impl->conn = mysql_init(nullptr);
}

CMysql::~CMysql()
{
    // The held result is freed before its connection is closed.
    m_impl->hold(nullptr);
    if (m_impl->conn != nullptr)
        mysql_close(m_impl->conn);
}

void CMysql::setTimeouts(unsigned connectSeconds, unsigned readSeconds, unsigned writeSeconds)
{
    // Only stored here: connect hands the library pointers to these fields, so new values take
    // effect from the next connect.
    m_impl->connectTimeout = connectSeconds;
    m_impl->readTimeout = readSeconds;
    m_impl->writeTimeout = writeSeconds;
}

bool CMysql::connected() const
{
    return m_impl->connected;
}

void CMysql::connect(const QString& host, const QString& user, const QString& password)
{
    // Each connect starts from a fresh client object; the previous one is closed.
    m_impl->hold(nullptr);
    if (m_impl->conn != nullptr)
        mysql_close(m_impl->conn);
    // Cleared before anything can fail, so an early return after a failed mysql_init leaves the
    // object marked not connected.
    m_impl->connected = false;
    m_impl->conn = mysql_init(nullptr);
    MYSQL* conn = m_impl->conn;
    if (conn == nullptr)
        return;
    // Without these Connector/C waits for ever on a server that accepts and never
    // answers, and the window would freeze with it.
    mysql_optionsv(conn, MYSQL_OPT_CONNECT_TIMEOUT, &m_impl->connectTimeout);
    mysql_optionsv(conn, MYSQL_OPT_READ_TIMEOUT, &m_impl->readTimeout);
    mysql_optionsv(conn, MYSQL_OPT_WRITE_TIMEOUT, &m_impl->writeTimeout);
    // Matches the toUtf8/fromUtf8 conversions used for every text sent and received.
    mysql_optionsv(conn, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The program never loads client files into the server; a server must not be
    // able to ask for them.
    unsigned localInfile = 0;
    mysql_optionsv(conn, MYSQL_OPT_LOCAL_INFILE, &localInfile);

    const Endpoint endpoint = parseEndpoint(host);
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    // A null host lets the library pick its default, and port 0 means the library's default port.
    // No database is given here; select_db chooses it afterwards.
    m_impl->connected =
        mysql_real_connect(conn, endpoint.host.isEmpty() ? nullptr : endpoint.host.constData(),
                           userBytes.constData(), passwordBytes.constData(), nullptr, endpoint.port,
                           nullptr, 0) != nullptr;
}

void CMysql::select_db(const QString& name)
{
    // After a failed connect the connect's own error is the one worth showing
    // ("Access denied ...", "Can't connect ..."), not a later "server has gone away".
    if (!m_impl->connected && mysql_errno(m_impl->conn) != 0)
        throw m_impl->error("cMysql::select_db");
    // A connected client with a bad name fails here with the server's own error.
    if (mysql_select_db(m_impl->conn, name.toUtf8().constData()) != 0)
        throw m_impl->error("cMysql::select_db");
}

QStringList CMysql::list_dbs(const QString& pattern)
{
    QStringList names;
    if (!m_impl->connected)
        return names;
    MYSQL_RES* result = mysql_list_dbs(m_impl->conn, pattern.toUtf8().constData());
    if (result == nullptr)
        return names;
    m_impl->hold(result);
    const unsigned width = mysql_num_fields(result);
    // Every column of every row is appended, so the result comes back as one flat list of names.
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (unsigned j = 0; j < width; ++j)
            names << fromClient(row[j], lengths ? lengths[j] : qstrlen(row[j]));
    }
    return names;
}

std::optional<ResultRecordset> CMysql::list_tables(const QString& pattern)
{
    if (!m_impl->connected)
        return std::nullopt;
    MYSQL_RES* result = mysql_list_tables(m_impl->conn, pattern.toUtf8().constData());
    if (result == nullptr)
        return std::nullopt;
    // The result stays held until the next listing, query, connect or free_result.
    return m_impl->build(result);
}

std::optional<ResultRecordset> CMysql::list_fields(const QString& table, const QString& pattern)
{
    if (!m_impl->connected)
        return std::nullopt;
    MYSQL_RES* result =
        mysql_list_fields(m_impl->conn, table.toUtf8().constData(), pattern.toUtf8().constData());
    if (result == nullptr)
        return std::nullopt;
    return m_impl->build(result);
}

std::optional<FieldList> CMysql::listFieldsAdo(const QString& table, const QString& pattern)
{
    if (!m_impl->connected)
        return std::nullopt;
    MYSQL_RES* result =
        mysql_list_fields(m_impl->conn, table.toUtf8().constData(), pattern.toUtf8().constData());
    if (result == nullptr)
        return std::nullopt;
    // Held for the whole loop, so the field descriptions stay valid while they are read.
    m_impl->hold(result);
    FieldList fields;
    const unsigned count = mysql_num_fields(result);
    for (unsigned i = 0; i < count; ++i) {
        const MYSQL_FIELD* f = mysql_fetch_field(result);
        if (f == nullptr)
            break;
        // The raw byte length and the bytes per character are passed separately, and
        // adoFieldFromMysql does its own size conversion.
        fields.push_back(adoFieldFromMysql(fromClient(f->name, f->name_length), f->type, f->flags,
                                           f->length, f->decimals, f->charsetnr == kBinaryCharset,
                                           maxBytesPerChar(f->charsetnr)));
    }
    return fields;
}

std::optional<ResultRecordset> CMysql::query(const QString& statement)
{
    if (!m_impl->connected && mysql_errno(m_impl->conn) != 0)
        throw m_impl->error("cMysql::query");
    const QByteArray bytes = statement.toUtf8();
    if (mysql_real_query(m_impl->conn, bytes.constData(),
                         static_cast<unsigned long>(bytes.size())) != 0)
        throw m_impl->error("cMysql::query");
    // The whole result is buffered on the client before build walks it.
    MYSQL_RES* result = mysql_store_result(m_impl->conn);
    if (result == nullptr) {
        // No result set is normal for UPDATE and the like; a failed store is not.
        if (mysql_field_count(m_impl->conn) != 0)
            throw m_impl->error("cMysql::query");
        return std::nullopt;
    }
    return m_impl->build(result);
}

unsigned CMysql::last_errno() const
{
    // Without a client handle, the out-of-memory code is the only cause this code can have.
    return m_impl->conn != nullptr ? mysql_errno(m_impl->conn) : CR_OUT_OF_MEMORY;
}

QString CMysql::last_error() const
{
    return m_impl->conn != nullptr ? fromClient(mysql_error(m_impl->conn)) : QString();
}

void CMysql::free_result()
{
    m_impl->hold(nullptr);
}
