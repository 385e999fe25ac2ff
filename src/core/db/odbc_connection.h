// The data-access connection of the design over unixODBC: opened from an ADO-style
// connection string ("PROVIDER=MSDASQL;dsn=NAME;"), with a command timeout, its
// state and connection string, the tables schema and forward-only recordsets.
// Owns its ODBC environment and connection handles. Main thread only.
#pragma once

#include "db/field_info.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class OdbcRecordset;

// One row of the tables schema: the table name and its type ("TABLE", "VIEW", ...).
struct SchemaTable {
    QString name;
    QString type;
};

class OdbcConnection {
public:
    // ADO's numbers for using an object in the wrong state.
    static constexpr long ObjectClosed = 3704;
    static constexpr long ObjectOpen = 3705;
    static constexpr int defaultLoginTimeout = 15; // seconds, ADO's ConnectionTimeout

    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // ADO State: open = 1, closed = 0.
    [[nodiscard]] int state() const { return isOpen() ? 1 : 0; }
    [[nodiscard]] bool isOpen() const;

    // The connection string as set (kept after a failed open, as ADO keeps it).
    [[nodiscard]] const QString& connectionString() const { return m_connectionString; }
    // Throws ObjectOpen while open.
    void setConnectionString(const QString& text);

    // Seconds each statement may run (SQL_ATTR_QUERY_TIMEOUT); 0 = no limit.
    int commandTimeout = 30;
    int loginTimeout = defaultLoginTimeout;

    // Opens with the connection string: its PROVIDER entry is the provider's own and
    // is dropped, every other entry goes to the driver manager (SQLDriverConnect).
    void open();
    void close();

    // The database the connection works in (SQL_ATTR_CURRENT_CATALOG); empty when
    // the driver has no catalogs.
    [[nodiscard]] QString currentCatalog() const;

    // The tables schema of the current catalog, in the driver's order.
    [[nodiscard]] std::vector<SchemaTable> tables() const;

    // Runs a statement; maxRows > 0 asks the driver to return at most that many rows.
    [[nodiscard]] std::unique_ptr<OdbcRecordset> execute(const QString& statement,
                                                         long maxRows = 0) const;

    // The ODBC connection string for SQLDriverConnect, from an ADO-style one.
    [[nodiscard]] static QString driverConnectionString(const QString& adoConnectionString);

    struct Impl;

private:
    void requireOpen() const;

    std::unique_ptr<Impl> m_impl;
    QString m_connectionString;
};

// A forward-only recordset over one executed statement: its fields (name, ADO type
// code, defined size) and its rows as texts. Closing releases the statement.
class OdbcRecordset {
public:
    ~OdbcRecordset();
    OdbcRecordset(const OdbcRecordset&) = delete;
    OdbcRecordset& operator=(const OdbcRecordset&) = delete;

    [[nodiscard]] const FieldList& fields() const { return m_fields; }
    [[nodiscard]] int fieldCount() const { return static_cast<int>(m_fields.size()); }

    // Moves to the next row; false at the end. Values of the current row by position
    // (SQL NULL reads as the empty text; isNull tells it apart).
    [[nodiscard]] bool next();
    [[nodiscard]] QString value(int column) const;
    [[nodiscard]] bool isNull(int column) const;

    [[nodiscard]] bool isOpen() const;
    void close();

    struct Impl;
    explicit OdbcRecordset(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
    FieldList m_fields;
    QStringList m_row;
    std::vector<bool> m_nulls;
};
