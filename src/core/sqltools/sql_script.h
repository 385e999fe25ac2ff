// The SQL script of the "gDUZa" command: drop and create statements for the chosen
// database kind, then the PHP update statement of the table. Pure functions over the
// field list, so the button, the CLI and the tests share them.
#pragma once

#include "db/field_info.h"
#include "sqltools/column_types.h"

#include <QString>

class ErrorReporter;

// OptCreatedb index to kind; an index outside 0..3 (nothing chosen) gives MySQL, so a
// script always has a kind.
[[nodiscard]] DatabaseKind databaseKindFor(int optCreatedb);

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
