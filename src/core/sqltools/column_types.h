// DBType: the column type text of one field for a database kind, and which of those
// texts are large objects that no server takes into a primary key.
#pragma once

#include "db/field_info.h"

#include <QString>

// The kind code DBType takes: "msql" (MySQL), "mssql" (SQL Server), "oracle", "access".
enum class DatabaseKind { MySql = 0, SqlServer = 1, Oracle = 2, Access = 3 };
[[nodiscard]] QString kindCode(DatabaseKind kind);

// The column type text that follows the column name. Character columns (ADO 129,
// 130, 200, 202) read "varchar(n) NOT NULL default ''" for "msql", " [varchar] (n)"
// for "mssql" and "varchar(n)" for an unknown code; every other type gets its
// nearest type name on that server.
[[nodiscard]] QString DBType(const FieldInfo& field, const QString& kindCode);

// Text, blob and the (max) types: no primary key may hold them.
[[nodiscard]] bool isLargeObjectType(const QString& typeText);
