// The one place where column types become ADO type codes and defined sizes, as the
// ODBC provider of the design reports them: from ODBC SQL types for a data source,
// and from MySQL column descriptions for a direct session, so both agree.
#pragma once

#include "db/field_info.h"

// An ODBC column: SQL type, column size and decimal digits (SQLDescribeCol), and
// whether it is unsigned.
[[nodiscard]] FieldInfo adoFieldFromOdbc(const QString& name, int sqlType,
                                         unsigned long long columnSize, int decimalDigits,
                                         bool isUnsigned);

// A MySQL column as Connector/C describes it (MYSQL_FIELD type, flags, length in
// bytes of the result character set, decimals, and that set's max bytes a char).
[[nodiscard]] FieldInfo adoFieldFromMysql(const QString& name, int mysqlType, unsigned flags,
                                          unsigned long long length, unsigned decimals,
                                          bool binaryCharset, unsigned maxBytesPerChar);
