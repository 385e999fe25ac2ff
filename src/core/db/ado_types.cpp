/*
 * Turns a column's type, as reported by ODBC or by the MySQL client library, into a FieldInfo with
 * an ADO type number and a defined size. Both paths end in makeField, which uses the fixed storage
 * size of fixed-length types instead of the column size. The ODBC path looks the SQL type up in a
 * table that holds a signed and an unsigned ADO type per row. The MySQL path switches on the field
 * type and counts lengths in characters. Types neither path knows become Variant.
 */
#include "ado_types.h"

#include <mysql.h>
#include <sql.h>
#include <sqlext.h>

#include <array>

namespace {

// Storage sizes ADO reports as DefinedSize for the fixed-length types (the size of
// the OLE DB type); every other type reports its column size.
constexpr long long fixedSizeOf(int adoType)
{
    // Zero, for every unlisted type, tells makeField to keep the column size.
    switch (adoType) {
    case AdoType::TinyInt:
    case AdoType::UnsignedTinyInt:
        return 1;
    case AdoType::SmallInt:
    case AdoType::UnsignedSmallInt:
    case AdoType::Boolean:
        return 2;
    case AdoType::Integer:
    case AdoType::UnsignedInt:
    case AdoType::Single:
        return 4;
    case AdoType::BigInt:
    case AdoType::UnsignedBigInt:
    case AdoType::Double:
        return 8;
    case AdoType::DBDate:
    case AdoType::DBTime:
        return 6;
    case AdoType::DBTimeStamp:
    case AdoType::Guid:
        return 16;
    default:
        return 0;
    }
}

// The signed and unsigned ADO types differ only in the integer rows.
struct OdbcTypeRow {
    int sqlType;
    int adoSigned;
    int adoUnsigned;
};

// ODBC SQL type -> ADO DataTypeEnum, as the MSDASQL provider maps them. Decimal and
// numeric report their precision as the defined size (the column size).
constexpr std::array<OdbcTypeRow, 25> kOdbcTypes{{
    {SQL_CHAR, AdoType::Char, AdoType::Char},
    {SQL_VARCHAR, AdoType::VarChar, AdoType::VarChar},
    {SQL_LONGVARCHAR, AdoType::LongVarChar, AdoType::LongVarChar},
    {SQL_WCHAR, AdoType::WChar, AdoType::WChar},
    {SQL_WVARCHAR, AdoType::VarWChar, AdoType::VarWChar},
    {SQL_WLONGVARCHAR, AdoType::LongVarWChar, AdoType::LongVarWChar},
    {SQL_DECIMAL, AdoType::Numeric, AdoType::Numeric},
    {SQL_NUMERIC, AdoType::Numeric, AdoType::Numeric},
    {SQL_SMALLINT, AdoType::SmallInt, AdoType::UnsignedSmallInt},
    {SQL_INTEGER, AdoType::Integer, AdoType::UnsignedInt},
    {SQL_REAL, AdoType::Single, AdoType::Single},
    {SQL_FLOAT, AdoType::Double, AdoType::Double},
    {SQL_DOUBLE, AdoType::Double, AdoType::Double},
    {SQL_BIT, AdoType::Boolean, AdoType::Boolean},
    {SQL_TINYINT, AdoType::TinyInt, AdoType::UnsignedTinyInt},
    {SQL_BIGINT, AdoType::BigInt, AdoType::UnsignedBigInt},
    {SQL_BINARY, AdoType::Binary, AdoType::Binary},
    {SQL_VARBINARY, AdoType::VarBinary, AdoType::VarBinary},
    {SQL_LONGVARBINARY, AdoType::LongVarBinary, AdoType::LongVarBinary},
    {SQL_TYPE_DATE, AdoType::DBDate, AdoType::DBDate},
    {SQL_DATE, AdoType::DBDate, AdoType::DBDate},
    {SQL_TYPE_TIME, AdoType::DBTime, AdoType::DBTime},
    {SQL_TIME, AdoType::DBTime, AdoType::DBTime},
    {SQL_TYPE_TIMESTAMP, AdoType::DBTimeStamp, AdoType::DBTimeStamp},
    {SQL_TIMESTAMP, AdoType::DBTimeStamp, AdoType::DBTimeStamp},
}};

FieldInfo makeField(const QString& name, int adoType, long long columnSize)
{
    const long long fixed = fixedSizeOf(adoType);
    // Integer with column size 10 gives 4; VarChar with column size 50 keeps 50.
    return FieldInfo{name, adoType, fixed != 0 ? fixed : columnSize};
}

} // namespace

FieldInfo adoFieldFromOdbc(const QString& name, int sqlType, unsigned long long columnSize,
                           int decimalDigits, bool isUnsigned)
{
    int ado = AdoType::Variant;
    // SQL_GUID is not in the table, so the loop below leaves Guid in place.
    if (sqlType == SQL_GUID)
        ado = AdoType::Guid;
    for (const OdbcTypeRow& row : kOdbcTypes) {
        if (row.sqlType == sqlType) {
            // The first row with this SQL type wins.
            ado = isUnsigned ? row.adoUnsigned : row.adoSigned;
            break;
        }
    }
    FieldInfo field = makeField(name, ado, static_cast<long long>(columnSize));
    // Only for decimal and numeric do the digits mean a scale the scripts must keep.
    if (ado == AdoType::Numeric && decimalDigits >= 0)
        field.numericScale = decimalDigits;
    return field;
}

FieldInfo adoFieldFromMysql(const QString& name, int mysqlType, unsigned flags,
                            unsigned long long length, unsigned decimals, bool binaryCharset,
                            unsigned maxBytesPerChar)
{
    const bool isUnsigned = (flags & UNSIGNED_FLAG) != 0;
    // Lengths arrive in bytes: 150 bytes in a set of 3 bytes per character give 50 characters.
    // Binary sets and a zero divisor keep the bytes.
    const long long chars = static_cast<long long>(
        binaryCharset || maxBytesPerChar == 0 ? length : length / maxBytesPerChar);
    auto pick = [&](int signedType, int unsignedType) {
        // pick applies the UNSIGNED flag and the character length to the integer types.
        return makeField(name, isUnsigned ? unsignedType : signedType, chars);
    };
    switch (static_cast<enum_field_types>(mysqlType)) {
    case MYSQL_TYPE_TINY:
        return pick(AdoType::TinyInt, AdoType::UnsignedTinyInt);
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_YEAR: // the MariaDB ODBC driver reports YEAR as SMALLINT
        return pick(AdoType::SmallInt, AdoType::UnsignedSmallInt);
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONG:
        return pick(AdoType::Integer, AdoType::UnsignedInt);
    case MYSQL_TYPE_LONGLONG:
        return pick(AdoType::BigInt, AdoType::UnsignedBigInt);
    case MYSQL_TYPE_FLOAT:
        // The 0 is replaced by 4 through fixedSizeOf, as 8 is for double below.
        return makeField(name, AdoType::Single, 0);
    case MYSQL_TYPE_DOUBLE:
        return makeField(name, AdoType::Double, 0);
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: {
        // The display length holds the digits, a sign unless unsigned, and a point
        // when there are decimals: what is left is the precision.
        long long precision = static_cast<long long>(length);
        // A length of 12, signed, with 2 decimals gives 12 - 1 - 1 = 10.
        if (!isUnsigned)
            --precision;
        if (decimals > 0)
            --precision;
        // A length too short would go negative; it is held at 0.
        FieldInfo field = makeField(name, AdoType::Numeric, precision > 0 ? precision : 0);
        // The scale is the reported decimals, 2 in the example above.
        field.numericScale = static_cast<int>(decimals);
        return field;
    }
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        // fixedSizeOf supplies 6 for dates and times and 16 for timestamps, so 0 is passed.
        return makeField(name, AdoType::DBDate, 0);
    case MYSQL_TYPE_TIME:
        return makeField(name, AdoType::DBTime, 0);
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return makeField(name, AdoType::DBTimeStamp, 0);
    case MYSQL_TYPE_BIT:
        // A single bit is Boolean; 10 bits become Binary of (10 + 7) / 8 = 2 bytes.
        if (length <= 1)
            return makeField(name, AdoType::Boolean, 0);
        return makeField(name, AdoType::Binary, static_cast<long long>((length + 7) / 8));
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
        // The binary flag alone tells BINARY from CHAR, VARBINARY from VARCHAR and blobs from
        // texts below.
        return makeField(name, binaryCharset ? AdoType::Binary : AdoType::Char, chars);
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_VAR_STRING:
        return makeField(name, binaryCharset ? AdoType::VarBinary : AdoType::VarChar, chars);
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_JSON:
        return makeField(name, binaryCharset ? AdoType::LongVarBinary : AdoType::LongVarChar,
                         chars);
    case MYSQL_TYPE_GEOMETRY:
        // Geometry is binary whatever the character set.
        return makeField(name, AdoType::LongVarBinary, chars);
    default:
        // Any other MySQL type becomes Variant with its character length.
        return makeField(name, AdoType::Variant, chars);
    }
}
