// The SQL script of the "gDUZa" command: drop and create statements for the chosen
// database kind, then the PHP update statement of the table. Pure functions over the
// field list, so the button, the CLI and the tests share them.
#pragma once

#include "db/field_info.h"

#include <QString>

class ErrorReporter;

// The OptCreatedb choice. Every kind writes a script its own server accepts.
enum class DatabaseKind { MySql = 0, SqlServer = 1, Oracle = 2, Access = 3 };

// OptCreatedb index to kind; an index outside 0..3 (nothing chosen) gives MySQL.
[[nodiscard]] DatabaseKind databaseKindFor(int optCreatedb);

// The kind code DBType takes: "msql", "mssql", "oracle", "access".
[[nodiscard]] QString kindCode(DatabaseKind kind);

// The column type text that follows the column name. Character columns (ADO 129,
// 130, 200, 202) read "varchar(n) NOT NULL default ''" for "msql", " [varchar] (n)"
// for "mssql" and "varchar(n)" for an unknown code; every other type gets its
// nearest type name on that server.
[[nodiscard]] QString DBType(const FieldInfo& field, const QString& kindCode);

struct ScriptOptions {
    DatabaseKind kind = DatabaseKind::MySql;
    bool drop = true;   // chkCreatedb(0) "คำสั่ง Drop Table"
    bool create = true; // chkCreatedb(1) "คำสั่ง Create Table"
};

// The whole script. table is CurrentTable as stored (a name QuoteIdentifier wrapped
// is unwrapped for the data-definition statements); keyFieldList and keyCondition as
// the field list built them. When a reporter is given, a DBType failure is reported
// as "Halmore"/"DBType" and the column gets an empty type text.
[[nodiscard]] QString sqlScript(const QString& table, const FieldList& fields,
                                const QString& keyFieldList, const QString& keyCondition,
                                const ScriptOptions& options, ErrorReporter* reporter = nullptr);

// "$sql = \"update T set a = '$a', b = '$b'  where KC\";" without line breaks: the
// update statement the script and the template-free update page share.
[[nodiscard]] QString phpUpdateStatement(const QString& table, const QStringList& fieldNames,
                                         const QString& keyCondition);

// CurrentTable without the quotes QuoteIdentifier may have put around it.
[[nodiscard]] QString bareTableName(const QString& table);
