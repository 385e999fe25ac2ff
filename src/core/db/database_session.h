// DatabaseSession: the one database connection of the run. Its kind is decided, as
// everywhere in the design, by the data-access connection string: non-empty means an
// ODBC data source, empty means a direct MySQL server reached through cMysql.
// Main thread only. Every failure throws OstrafelError.
#pragma once

#include "db/field_info.h"

#include <QString>
#include <QStringList>
#include <memory>

class CMysql;
class OdbcConnection;

enum class SessionKind { DataSource, DirectMySql };

// How the field types of a direct session are reported: as the cMysql adapter does
// (text type 8, reported length), or mapped from the MySQL column types to the ADO
// codes and character sizes an ODBC provider would give.
enum class FieldTypes { AsReported, AdoMapped };

class DatabaseSession {
public:
    DatabaseSession();
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    [[nodiscard]] SessionKind kind() const;
    [[nodiscard]] QString connectionString() const;

    // Closes the data-access connection if open, sets the command timeout to 60 s
    // and opens it with the composed string "PROVIDER=MSDASQL;dsn=NAME;".
    void openDataSource(const QString& composedConnectionString);
    // Closes the data-access connection and empties its connection string; the
    // session kind becomes DirectMySql.
    void closeDataSource();
    [[nodiscard]] bool dataSourceOpen() const;

    // Names of the tables of type "TABLE" (exact) of the connection's current
    // catalog, in the order the driver returns them.
    [[nodiscard]] QStringList dataSourceTables();

    // The columns of a table. DataSource: the fields of "select * from " + tableExpr
    // (tableExpr as the caller built it, possibly quoted). DirectMySql: cMysql
    // list_fields(tableExpr, "%"). The name is checked first (ensureSafeName).
    [[nodiscard]] FieldList tableFields(const QString& tableExpr,
                                        FieldTypes types = FieldTypes::AsReported);

    [[nodiscard]] CMysql& mysql();

    // The fields of "select * from " + tableExpr on the data-access connection,
    // whatever the session kind (some commands of the design read it directly and
    // fail with ADO's "closed" error in a direct session). Name checked first.
    [[nodiscard]] FieldList dataSourceFields(const QString& tableExpr);
    // The data-access connection itself, for statements other than field lists.
    [[nodiscard]] OdbcConnection& dataSource();

    // Seconds a data-source statement may run; set before each open.
    static constexpr int commandTimeoutSeconds = 60;

private:
    std::unique_ptr<OdbcConnection> m_odbc;
    std::unique_ptr<CMysql> m_mysql;
    QString m_connectionString;
};

// The names of the machine's ODBC data sources, trimmed, blanks skipped, in the
// driver manager's order. Empty when no ODBC environment can be had.
[[nodiscard]] QStringList listDataSourceNames();
