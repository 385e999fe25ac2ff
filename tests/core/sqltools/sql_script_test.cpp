/*
 * Tests sqlScript and DBType. sqlScript turns a table name, its FieldList, a comma-separated key
 * list and a where condition into DROP and CREATE statements for one DatabaseKind, followed by a
 * PHP update statement. DBType maps one field's ADO type and size to a column type for a kind
 * code. field() builds FieldInfo values the way the ODBC layer reports them, and options() packs
 * the kind together with the drop and create boxes. Expectations are exact strings with CRLF line
 * ends, and the full output for each kind is compared against a golden file.
 */
#include "qstring_printer.h"
#include "sqltools/sql_script.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Size 0 and scale -1 stand for "not reported". A Numeric of size 8 with scale -1 becomes
// decimal(8,2) for MySQL.
FieldInfo field(const char* name, int type, long long size = 0, int scale = -1)
{
    FieldInfo f;
    f.name = QString::fromUtf8(name);
    f.adoType = type;
    f.definedSize = size;
    f.numericScale = scale;
    return f;
}

// Two-field table used by the worked examples: int id and varchar(40) name.
const FieldList users = {field("id", AdoType::Integer, 4), field("name", AdoType::VarChar, 40)};

// One column of each type a provider reports, as the ODBC layer maps them.
const FieldList allTypes = {field("ID", AdoType::Integer, 4),
                            field("t_tiny", AdoType::TinyInt, 1),
                            field("t_tiny_u", AdoType::UnsignedTinyInt, 1),
                            field("t_small", AdoType::SmallInt, 2),
                            field("t_int_u", AdoType::UnsignedInt, 4),
                            field("t_big", AdoType::BigInt, 8),
                            field("t_big_u", AdoType::UnsignedBigInt, 8),
                            field("t_float", AdoType::Single, 4),
                            field("t_double", AdoType::Double, 8),
                            field("t_money", AdoType::Currency, 8),
                            field("t_dec", AdoType::Numeric, 10, 2),
                            field("t_dec_unknown", AdoType::Numeric, 8),
                            field("t_char", AdoType::Char, 10),
                            field("t_wvarchar", AdoType::VarWChar, 50),
                            field("t_text", AdoType::LongVarChar, 65535),
                            field("t_long", AdoType::LongVarWChar, 4294967295LL),
                            field("t_date", AdoType::DBDate, 10),
                            field("t_time", AdoType::DBTime, 8),
                            field("t_datetime", AdoType::DBTimeStamp, 19),
                            field("t_olddate", AdoType::Date, 8),
                            field("t_bit", AdoType::Boolean, 1),
                            field("t_binary", AdoType::Binary, 8),
                            field("t_varbinary", AdoType::VarBinary, 16),
                            field("t_blob", AdoType::LongVarBinary, 65535),
                            field("t_guid", 72, 16)};

// Drop and create are both on unless a case turns them off.
ScriptOptions options(DatabaseKind kind, bool drop = true, bool create = true)
{
    return ScriptOptions{kind, drop, create};
}

} // namespace

TEST(SqlScript, SqlServerWorkedExample)
{
    // The table name is lower-cased in DROP and CREATE but kept as "Users" in the PHP update. SQL
    // Server quotes names in brackets and writes no ENGINE clause, and the update lists every
    // field, not only the keys.
    EXPECT_EQ(sqlScript(QStringLiteral("Users"), users, QStringLiteral("id"),
                        QStringLiteral("id='$id'"), options(DatabaseKind::SqlServer)),
              QStringLiteral("IF OBJECT_ID(N'users', N'U') IS NOT NULL DROP TABLE [users];\r\n"
                             "CREATE TABLE [users] (\r\n"
                             " [id] int,  [name]  [varchar] (40), \r\n"
                             "PRIMARY KEY ([id])\r\n"
                             ");\r\n"
                             "\r\n\r\n"
                             "$sql = \"update Users set id = '$id', name = '$name'  where "
                             "id='$id'\";\r\n\r\n"));
}

TEST(SqlScript, MySqlStatementsFollowTheBoxesAndKeys)
{
    // %1 takes each case's where condition, which is passed in separately and need not follow the
    // keys.
    const QString update = QStringLiteral("\r\n\r\n$sql = \"update Users set id = '$id', name = "
                                          "'$name'  where %1\";\r\n\r\n");
    const QString drop = QStringLiteral(" DROP TABLE IF EXISTS `users`; \r\n");
    const QString head = QStringLiteral("CREATE TABLE `users` (\r\n"
                                        " `id` int,  `name` varchar(40) NOT NULL default '', ");
    const QString trailer = QStringLiteral("\r\n) ENGINE=MyISAM;\r\n");
    // Without a key clause, the ", " after the last column is dropped (head.chopped(2)), so CREATE
    // runs straight into the closing parenthesis. A key that names no field is treated like an
    // empty key list.
    struct Case {
        const char* what;
        bool drop, create;
        QString keys, condition, expected;
    } cases[] = {
        {"right after a table pick every field is a key", true, true, "id,name",
         "id='$id' and name='$name'",
         drop + head + "\r\nPRIMARY KEY (`id`,`name`)" + trailer +
             update.arg("id='$id' and name='$name'")},
        {"only drop", true, false, "id", "id='$id'", drop + update.arg("id='$id'")},
        {"neither box", false, false, "id", "id='$id'", update.arg("id='$id'")},
        {"no key field: no key clause, no separator, empty condition", false, true, "", "",
         head.chopped(2) + trailer + update.arg("")},
        {"a key naming no field counts as none", false, true, "nosuch", "",
         head.chopped(2) + trailer + update.arg("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sqlScript(QStringLiteral("Users"), users, c.keys, c.condition,
                            options(DatabaseKind::MySql, c.drop, c.create)),
                  c.expected)
            << c.what;
}

TEST(SqlScript, KeysMatchWholeNamesCaseSensitively)
{
    const FieldList fields = {field("id", AdoType::Integer), field("userid", AdoType::Integer),
                              field("UserID", AdoType::Integer)};
    // Only the exact lower-case "userid" joins the key. "UserID" differs in case, and "id" is only
    // a substring of the key text.
    const QString s = sqlScript(QStringLiteral("T"), fields, QStringLiteral("userid"),
                                QStringLiteral("userid='$userid'"), options(DatabaseKind::MySql));
    EXPECT_TRUE(s.contains(QStringLiteral("PRIMARY KEY (`userid`)\r\n"))) << s.toStdString();
}

TEST(SqlScript, LargeObjectsStayOutOfThePrimaryKey)
{
    // A LongVarChar of 65535 becomes text for MySQL, a type the key clause leaves out.
    const FieldList fields = {field("id", AdoType::Integer),
                              field("notes", AdoType::LongVarChar, 65535)};
    const QString keys = QStringLiteral("id,notes");
    // With keys "id,notes", only id reaches the key clause.
    EXPECT_TRUE(sqlScript("T", fields, keys, {}, options(DatabaseKind::MySql))
                    .contains(QStringLiteral("PRIMARY KEY (`id`)\r\n")));
    // Only large objects checked: like no key at all.
    EXPECT_TRUE(sqlScript("T", fields, QStringLiteral("notes"), {}, options(DatabaseKind::MySql))
                    .contains(QStringLiteral(" `notes` text\r\n) ENGINE=MyISAM;")));
}

TEST(SqlScript, NamesAreQuotedAndTheTableUnwrapped)
{
    // CurrentTable may carry QuoteIdentifier's quotes; a quote inside a name is doubled.
    const FieldList fields = {field("we`ird", AdoType::Integer), field("x]y", AdoType::Integer)};
    // The table arrives already in backquotes and is written once quoted, not twice. The backquote
    // inside we`ird is doubled.
    const QString my = sqlScript(QStringLiteral("`order`"), fields, QStringLiteral("we`ird"), {},
                                 options(DatabaseKind::MySql));
    EXPECT_TRUE(my.startsWith(QStringLiteral(
        " DROP TABLE IF EXISTS `order`; \r\nCREATE TABLE `order` (\r\n `we``ird` int, ")))
        << my.toStdString();
    EXPECT_TRUE(my.contains(QStringLiteral("$sql = \"update `order` set ")));
    // For SQL Server, a ] inside a name is doubled, while a backquote stays an ordinary character.
    const QString ms = sqlScript(QStringLiteral("[order]"), fields, QStringLiteral("x]y"), {},
                                 options(DatabaseKind::SqlServer));
    EXPECT_TRUE(ms.contains(QStringLiteral(
        "CREATE TABLE [order] (\r\n [we`ird] int,  [x]]y] int, \r\nPRIMARY KEY ([x]]y])")))
        << ms.toStdString();
}

TEST(SqlScript, EveryKindMatchesItsGoldenScript)
{
    // For each kind, the output for every column in allTypes, including the one given by a raw
    // type code, is checked against a fixture file.
    const struct {
        DatabaseKind kind;
        const char* file;
    } kinds[] = {{DatabaseKind::MySql, "sqltools/all_types_mysql.sql"},
                 {DatabaseKind::SqlServer, "sqltools/all_types_sqlserver.sql"},
                 {DatabaseKind::Oracle, "sqltools/all_types_oracle.sql"},
                 {DatabaseKind::Access, "sqltools/all_types_access.sql"}};
    for (const auto& k : kinds) {
        const QString script =
            sqlScript(QStringLiteral("AllTypes"), allTypes, QStringLiteral("ID,t_text"),
                      QStringLiteral("ID='$id' and t_text='$t_text'"), options(k.kind));
        // An empty diff means the script matches the file. Otherwise the diff text is printed with
        // the failure.
        const QString diff = testsupport::goldenDiff(QString::fromLatin1(k.file), script);
        EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
    }
}

TEST(DBType, CharacterTextsPerKindCode)
{
    // Size thresholds per kind: MySQL turns a 20000-long varchar into mediumtext, SQL Server turns
    // 9000 into varchar(max), Oracle switches to CLOB above 4000 and Access to MEMO above 255. An
    // empty or unknown code gives plain varchar(n).
    const struct {
        int type;
        long long size;
        const char* code;
        const char* expected;
    } cases[] = {
        {AdoType::VarChar, 50, "msql", "varchar(50) NOT NULL default ''"},
        {AdoType::Char, 10, "mssql", " [varchar] (10)"},
        {AdoType::VarWChar, 50, "", "varchar(50)"},
        {AdoType::WChar, 50, "whatever", "varchar(50)"},
        {AdoType::VarChar, 20000, "msql", "mediumtext"},
        {AdoType::VarChar, 9000, "mssql", " [varchar] (max)"},
        {AdoType::VarChar, 4000, "oracle", "VARCHAR2(4000)"},
        {AdoType::VarChar, 4001, "oracle", "CLOB"},
        {AdoType::VarChar, 255, "access", "TEXT(255)"},
        {AdoType::VarChar, 256, "access", "MEMO"},
    };
    for (const auto& c : cases) {
        FieldInfo f = field("f", c.type, c.size);
        EXPECT_EQ(DBType(f, QString::fromLatin1(c.code)), QString::fromLatin1(c.expected))
            << c.code << " " << c.size;
    }
}

TEST(DBType, DecimalsKeepTheirPrecisionWithinTheServersLimits)
{
    // Precision and scale within limits pass through unchanged: (10,2), (12,0) and (8,3). An
    // unreported scale becomes 2.
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 10, 2), "msql"), QStringLiteral("decimal(10,2)"));
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 12, 0), "msql"), QStringLiteral("decimal(12,0)"));
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 8, 3), "msql"), QStringLiteral("decimal(8,3)"));
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 8), "msql"), QStringLiteral("decimal(8,2)"));
    // Values beyond MySQL's limits are clamped to precision 65 and scale 30.
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 100, 40), "msql"),
              QStringLiteral("decimal(65,30)"));
    // Size 0 with no scale still gives a valid decimal(2,2) for SQL Server.
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 0), "mssql"), QStringLiteral("decimal(2,2)"));
    // Oracle caps precision at 38 and keeps the scale of 4.
    EXPECT_EQ(DBType(field("d", AdoType::Numeric, 50, 4), "oracle"),
              QStringLiteral("NUMBER(38,4)"));
}

TEST(DatabaseKind, NothingChosenMeansMySql)
{
    // -1, no kind chosen, falls back to MySQL.
    EXPECT_EQ(databaseKindFor(-1), DatabaseKind::MySql);
    EXPECT_EQ(databaseKindFor(1), DatabaseKind::SqlServer);
    EXPECT_EQ(databaseKindFor(3), DatabaseKind::Access);
    // kindCode gives the short code that DBType takes.
    EXPECT_EQ(kindCode(DatabaseKind::MySql), QStringLiteral("msql"));
    EXPECT_EQ(kindCode(DatabaseKind::SqlServer), QStringLiteral("mssql"));
}
