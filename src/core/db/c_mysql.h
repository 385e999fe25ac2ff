// cMysql: the program's one adapter over MariaDB Connector/C. Every listing and
// query comes back as a ResultRecordset (named text columns, trimmed values, NULL as
// the empty text). One client connection and one held result; main thread only.
// Texts travel as UTF-8 over a utf8mb4 connection; the defined size of a text
// column is in characters (the client reports bytes), as the column was declared.
#pragma once

#include "db/field_info.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CMysql {
public:
    CMysql();
    ~CMysql();
    CMysql(const CMysql&) = delete;
    CMysql& operator=(const CMysql&) = delete;

    // host is "host" or "host:port". Raises nothing: a failure is only visible through
    // last_errno() (and makes the next operation fail with its own error).
    // Connect and read timeouts are set so a silent server cannot freeze the caller.
    void connect(const QString& host, const QString& user, const QString& password);
    // Throws OstrafelError(client errno, "cMysql::select_db", client error text).
    void select_db(const QString& name);
    // Database names matching the pattern, in server order (empty when no result).
    [[nodiscard]] QStringList list_dbs(const QString& pattern);
    [[nodiscard]] std::optional<ResultRecordset> list_tables(const QString& pattern);
    // Columns with their reported lengths, no rows.
    [[nodiscard]] std::optional<ResultRecordset> list_fields(const QString& table,
                                                             const QString& pattern);
    // Throws OstrafelError(errno, "cMysql::query", text) on failure; std::nullopt for a
    // statement without a result set.
    [[nodiscard]] std::optional<ResultRecordset> query(const QString& statement);
    [[nodiscard]] unsigned last_errno() const;
    [[nodiscard]] QString last_error() const;
    void free_result();

    // Seconds allowed for the connect (and the server's greeting), each read and each
    // write; used from the next connect on. 10 s each unless set.
    void setTimeouts(unsigned connectSeconds, unsigned readSeconds, unsigned writeSeconds);
    // Whether the last connect succeeded.
    [[nodiscard]] bool connected() const;
    // list_fields with each column's MySQL type mapped to the ADO type code and
    // defined size an ODBC provider reports for it; std::nullopt as list_fields.
    [[nodiscard]] std::optional<FieldList> listFieldsAdo(const QString& table,
                                                         const QString& pattern);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};
