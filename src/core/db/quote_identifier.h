// QuoteIdentifier and the name check that keeps every statement the program builds
// from a name to that one statement.
#pragma once

#include <QString>

// The "Command PHP" choice of the main window (Option2 index).
enum class CommandPhp { Direct = 0, Odbc = 1, MsSqlServer = 2, Oracle = 3, Sybase = 4 };

// Wraps a reserved name ("order", exact and case-sensitive) in backquotes for
// Direct, square brackets for ODBC, nothing for the other choices.
[[nodiscard]] QString QuoteIdentifier(const QString& name, CommandPhp choice);

// Throws OstrafelError before anything is sent when a table name (possibly already
// wrapped by QuoteIdentifier) holds a statement separator, a quote or backquote that
// would end the identifier, or a comment marker.
void ensureSafeName(const QString& name, const QString& source);
