// The template-free "Delete" and "Update" pages: a self-contained PHP page that
// connects with the recorded connection settings, runs one statement through PHP's
// mysql_* functions and sends the browser on to the table's page.
#pragma once

#include <QString>
#include <QStringList>

struct ConnectionSettings;

enum class StatementPageKind { Delete, Update };

// The fixed fifteen-line header with its placeholders "Tablexxx", "server_name",
// "user_name", "pwd_name" and "database_name", each line ending in CR LF.
[[nodiscard]] QString StatementPageHeader();

// The page. table is CurrentTable as stored; fieldNames in collection order.
// Connection values are written into the page's PHP strings escaped, so a value
// holding a quote, backslash or $ reaches mysql_connect unchanged.
[[nodiscard]] QString statementPage(StatementPageKind kind, const QString& table,
                                    const QStringList& fieldNames, const QString& keyFieldList,
                                    const QString& keyCondition,
                                    const ConnectionSettings& settings);
