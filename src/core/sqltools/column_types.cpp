/*
 * Maps one ADO field description to the column type text a CREATE TABLE statement needs on MySQL,
 * SQL Server, Oracle or Access. DBType sends character columns to characterType, which sizes them
 * against the server's varchar limit. Every other column goes to the per-server switch chosen by
 * the code that kindCode produces. Decimal columns share decimalText, and sized binary types share
 * withSize. isLargeObjectType recognises the unbounded type texts these functions return by exact
 * text, so a new unbounded text must be added there too.
 */
#include "sqltools/column_types.h"

#include <QStringList>
#include <algorithm>

namespace {

bool isCharacter(int type)
{
    // LongVarChar is not one of these four, so it reaches the per-server switches rather than
    // characterType.
    return type == AdoType::Char || type == AdoType::WChar || type == AdoType::VarChar ||
           type == AdoType::VarWChar;
}

QString withSize(const char* name, long long n)
{
    // Produces "name(n)"; for example, withSize("RAW", 16) gives "RAW(16)". n is printed as given,
    // with no range check.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n);
}

// decimal(p,s) within a server's limits; an unknown scale is taken as 2 (money).
QString decimalText(const char* name, const FieldInfo& f, int maxPrecision, int maxScale)
{
    // The scale is clamped to 0..maxScale. For example, a scale of 40 under MySQL's limit of 30
    // becomes 30.
    const int scale = std::clamp(f.numericScale >= 0 ? f.numericScale : 2, 0, maxScale);
    // The precision is at least the scale (and at least 1) and at most maxPrecision, so the scale
    // never exceeds it. With MySQL's 65/30: definedSize 10 with an unknown scale gives
    // decimal(10,2), and definedSize 0 with scale 4 gives decimal(4,4).
    const long long p = std::clamp<long long>(f.definedSize, std::max(scale, 1), maxPrecision);
    return QStringLiteral("%1(%2,%3)")
        .arg(QLatin1String(name))
        .arg(p)
        .arg(std::min<long long>(scale, p));
}

// The text, blob and date types have no sizes in these names, so each kind lists only
// what differs from its class default.
QString mysqlType(const FieldInfo& f)
{
    // Only the binary and fallback branches read n. A size of 0 or below counts as small and gives
    // blob or text.
    const long long n = f.definedSize;
    switch (f.adoType) {
    case AdoType::SmallInt:
        return QStringLiteral("smallint");
    case AdoType::Integer:
        return QStringLiteral("int");
    case AdoType::Single:
        return QStringLiteral("float");
    case AdoType::Double:
        return QStringLiteral("double");
    case AdoType::Currency:
        return QStringLiteral("decimal(19,4)");
    case AdoType::TinyInt:
        return QStringLiteral("tinyint");
    case AdoType::UnsignedTinyInt:
        return QStringLiteral("tinyint unsigned");
    case AdoType::BigInt:
        return QStringLiteral("bigint");
    case AdoType::Numeric:
        return decimalText("decimal", f, 65, 30);
    case AdoType::UnsignedSmallInt:
        return QStringLiteral("smallint unsigned");
    case AdoType::UnsignedInt:
        return QStringLiteral("int unsigned");
    case AdoType::UnsignedBigInt:
        return QStringLiteral("bigint unsigned");
    case AdoType::Boolean:
        return QStringLiteral("tinyint(1)");
    case AdoType::Date:
    case AdoType::DBTimeStamp:
        return QStringLiteral("datetime");
    case AdoType::DBDate:
        return QStringLiteral("date");
    case AdoType::DBTime:
        return QStringLiteral("time");
    case AdoType::Guid:
        return QStringLiteral("char(38)"); // {8-4-4-4-12}, as ADO shows it
    case AdoType::Binary:
        // Up to 255 bytes keeps a sized binary, so a VarBinary of 16 gives varbinary(16). A size
        // of 0 or above 255 falls back to blob.
        return n > 0 && n <= 255 ? withSize("binary", n) : QStringLiteral("blob");
    case AdoType::VarBinary:
        return n > 0 && n <= 255 ? withSize("varbinary", n) : QStringLiteral("blob");
    case AdoType::LongVarBinary:
        // The thresholds are the maximum lengths of MySQL's blob and mediumblob, so 70000 bytes
        // gives mediumblob.
        return n <= 65535      ? QStringLiteral("blob")
               : n <= 16777215 ? QStringLiteral("mediumblob")
                               : QStringLiteral("longblob");
    default: // long texts, and types the provider could not name (Variant)
        // Uses the same thresholds as the blob branch. For example, 70000 gives mediumtext.
        return n <= 65535      ? QStringLiteral("text")
               : n <= 16777215 ? QStringLiteral("mediumtext")
                               : QStringLiteral("longtext");
    }
}

QString sqlServerType(const FieldInfo& f)
{
    const long long n = f.definedSize;
    // SQL Server's only unsigned integer is tinyint, so the other kinds shift to a wider type.
    // Signed TinyInt becomes smallint, UnsignedSmallInt becomes int, UnsignedInt becomes bigint,
    // and UnsignedBigInt becomes decimal(20,0), which holds twenty digits.
    switch (f.adoType) {
    case AdoType::SmallInt:
    case AdoType::TinyInt:
        return QStringLiteral("smallint");
    case AdoType::Integer:
    case AdoType::UnsignedSmallInt:
        return QStringLiteral("int");
    case AdoType::Single:
        return QStringLiteral("real");
    case AdoType::Double:
        return QStringLiteral("float");
    case AdoType::Currency:
        return QStringLiteral("money");
    case AdoType::Variant:
        return QStringLiteral("sql_variant");
    case AdoType::UnsignedTinyInt:
        return QStringLiteral("tinyint");
    case AdoType::BigInt:
    case AdoType::UnsignedInt:
        return QStringLiteral("bigint");
    case AdoType::UnsignedBigInt:
        return QStringLiteral("decimal(20,0)");
    case AdoType::Numeric:
        return decimalText("decimal", f, 38, 38);
    case AdoType::Boolean:
        return QStringLiteral("bit");
    case AdoType::Date:
    case AdoType::DBTimeStamp:
        return QStringLiteral("datetime2");
    case AdoType::DBDate:
        return QStringLiteral("date");
    case AdoType::DBTime:
        return QStringLiteral("time");
    case AdoType::Guid:
        return QStringLiteral("uniqueidentifier");
    case AdoType::Binary:
        // 8000 is the largest size binary and varbinary take before (max) is needed.
        return n > 0 && n <= 8000 ? withSize("binary", n) : QStringLiteral("varbinary(max)");
    case AdoType::VarBinary:
        return n > 0 && n <= 8000 ? withSize("varbinary", n) : QStringLiteral("varbinary(max)");
    case AdoType::LongVarBinary:
        return QStringLiteral("varbinary(max)");
    case AdoType::LongVarChar:
        return QStringLiteral("varchar(max)");
    default:
        return QStringLiteral("nvarchar(max)");
    }
}

QString oracleType(const FieldInfo& f)
{
    const long long n = f.definedSize;
    // Every integer kind becomes NUMBER with enough digits for its range: 3 for 8-bit, 5 for
    // 16-bit and 10 for 32-bit. For 64-bit it is 19 when signed and 20 when unsigned.
    switch (f.adoType) {
    case AdoType::SmallInt:
    case AdoType::UnsignedSmallInt:
        return QStringLiteral("NUMBER(5)");
    case AdoType::Integer:
    case AdoType::UnsignedInt:
        return QStringLiteral("NUMBER(10)");
    case AdoType::Single:
        return QStringLiteral("BINARY_FLOAT");
    case AdoType::Double:
        return QStringLiteral("BINARY_DOUBLE");
    case AdoType::Currency:
        return QStringLiteral("NUMBER(19,4)");
    case AdoType::TinyInt:
    case AdoType::UnsignedTinyInt:
        return QStringLiteral("NUMBER(3)");
    case AdoType::BigInt:
        return QStringLiteral("NUMBER(19)");
    case AdoType::UnsignedBigInt:
        return QStringLiteral("NUMBER(20)");
    case AdoType::Numeric:
        return decimalText("NUMBER", f, 38, 38);
    case AdoType::Boolean:
        return QStringLiteral("NUMBER(1)");
    // Oracle's DATE also keeps a time of day, so dates and times share it. DBTimeStamp gets
    // TIMESTAMP instead.
    case AdoType::Date:
    case AdoType::DBDate:
    case AdoType::DBTime:
        return QStringLiteral("DATE");
    case AdoType::DBTimeStamp:
        return QStringLiteral("TIMESTAMP");
    case AdoType::Guid:
        // Holds the sixteen bytes of a GUID, not the 38-character text form used for MySQL.
        return QStringLiteral("RAW(16)");
    case AdoType::Binary:
    case AdoType::VarBinary:
        // Sizes from 1 to 2000 keep RAW(n); larger or unknown sizes become BLOB.
        return n > 0 && n <= 2000 ? withSize("RAW", n) : QStringLiteral("BLOB");
    case AdoType::LongVarBinary:
        return QStringLiteral("BLOB");
    default:
        return QStringLiteral("CLOB");
    }
}

QString accessType(const FieldInfo& f)
{
    const long long n = f.definedSize;
    // Signed 8-bit becomes SHORT because Access BYTE is unsigned. 64-bit and unsigned 32-bit
    // integers get a DECIMAL wide enough for their digits.
    switch (f.adoType) {
    case AdoType::SmallInt:
    case AdoType::TinyInt:
        return QStringLiteral("SHORT");
    case AdoType::Integer:
    case AdoType::UnsignedSmallInt:
        return QStringLiteral("LONG");
    case AdoType::Single:
        return QStringLiteral("SINGLE");
    case AdoType::Double:
        return QStringLiteral("DOUBLE");
    case AdoType::Currency:
        return QStringLiteral("CURRENCY");
    case AdoType::UnsignedTinyInt:
        return QStringLiteral("BYTE");
    case AdoType::BigInt:
        return QStringLiteral("DECIMAL(19,0)");
    case AdoType::UnsignedInt:
        return QStringLiteral("DECIMAL(10,0)");
    case AdoType::UnsignedBigInt:
        return QStringLiteral("DECIMAL(20,0)");
    case AdoType::Numeric:
        // Access DECIMAL allows 28 digits, so 28 bounds both precision and scale.
        return decimalText("DECIMAL", f, 28, 28);
    case AdoType::Boolean:
        return QStringLiteral("YESNO");
    case AdoType::Date:
    case AdoType::DBDate:
    case AdoType::DBTime:
    case AdoType::DBTimeStamp:
        return QStringLiteral("DATETIME");
    case AdoType::Guid:
        return QStringLiteral("GUID");
    case AdoType::Binary:
    case AdoType::VarBinary:
        // Sizes from 1 to 510 keep BINARY(n); anything else, including an unknown size, becomes
        // LONGBINARY.
        return n > 0 && n <= 510 ? withSize("BINARY", n) : QStringLiteral("LONGBINARY");
    case AdoType::LongVarBinary:
        return QStringLiteral("LONGBINARY");
    default:
        return QStringLiteral("MEMO");
    }
}

// Character columns: the design's texts, and a long-text type where the size is
// beyond what a varchar of that server can hold.
QString characterType(long long n, const QString& code)
{
    // n is the field's defined size. SQL Server switches to max above 8000, and sizes below 1
    // become 1. For example, 9000 gives " [varchar] (max)", which isLargeObjectType lists with its
    // leading space and brackets.
    if (code == QLatin1String("mssql"))
        return QStringLiteral(" [varchar] (") +
               (n > 8000 ? QStringLiteral("max") : QString::number(std::max(n, 1LL))) +
               QLatin1Char(')');
    // Only this branch adds NOT NULL with an empty default, and only to varchar columns; a longer
    // column becomes a bare mediumtext.
    if (code == QLatin1String("msql"))
        // 16383 characters is the longest varchar a utf8mb4 table can have.
        return n > 16383 ? QStringLiteral("mediumtext")
                         : withSize("varchar", n) + QStringLiteral(" NOT NULL default ''");
    // Sizes above 4000 become CLOB; below 1 becomes 1.
    if (code == QLatin1String("oracle"))
        return n > 4000 ? QStringLiteral("CLOB") : withSize("VARCHAR2", std::max(n, 1LL));
    if (code == QLatin1String("access"))
        return n > 255 ? QStringLiteral("MEMO") : withSize("TEXT", std::max(n, 1LL));
    // An unknown code keeps varchar(n) with the size exactly as given.
    return withSize("varchar", n);
}

} // namespace

QString kindCode(DatabaseKind kind)
{
    // MySql, and any value outside the enumeration, leaves the switch and gets "msql".
    switch (kind) {
    case DatabaseKind::SqlServer:
        return QStringLiteral("mssql");
    case DatabaseKind::Oracle:
        return QStringLiteral("oracle");
    case DatabaseKind::Access:
        return QStringLiteral("access");
    case DatabaseKind::MySql:
        break;
    }
    return QStringLiteral("msql");
}

QString DBType(const FieldInfo& field, const QString& code)
{
    // Character types are tested before the code, so they never reach the per-server switches. Any
    // unknown code sends the remaining types to mysqlType.
    if (isCharacter(field.adoType))
        return characterType(field.definedSize, code);
    if (code == QLatin1String("mssql"))
        return sqlServerType(field);
    if (code == QLatin1String("oracle"))
        return oracleType(field);
    if (code == QLatin1String("access"))
        return accessType(field);
    return mysqlType(field);
}

// Large-object columns cannot be part of a primary key on any of these servers.
bool isLargeObjectType(const QString& typeText)
{
    // Built once, on the first call. Matching is exact and case-sensitive, which is why "blob" and
    // "BLOB" are separate entries.
    static const QStringList lobs = {
        QStringLiteral("text"),           QStringLiteral("mediumtext"),
        QStringLiteral("longtext"),       QStringLiteral("blob"),
        QStringLiteral("mediumblob"),     QStringLiteral("longblob"),
        QStringLiteral("CLOB"),           QStringLiteral("BLOB"),
        QStringLiteral("MEMO"),           QStringLiteral("LONGBINARY"),
        QStringLiteral("varchar(max)"),   QStringLiteral("nvarchar(max)"),
        QStringLiteral("varbinary(max)"), QStringLiteral(" [varchar] (max)"),
        QStringLiteral("sql_variant")};
    return lobs.contains(typeText);
}
