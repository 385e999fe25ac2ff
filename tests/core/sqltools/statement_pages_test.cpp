/*
 * Checks the PHP pages that statementPage writes for deleting and updating rows: whole pages
 * against golden files, then single fragments such as the fixed header, the lines that escape
 * request values, the SQL statement with its blank lines, the case of table and field names, and
 * the quoting of connection values. The helper page fixes the table to Users and the connection to
 * settings(), so each test changes only the kind, the key fields, the condition and, where given,
 * the field list.
 */
#include "app/program.h"
#include "qstring_printer.h"
#include "sqltools/statement_pages.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Default field list for page; with id as the only key, name is the field that shows whether a
// page handles non-key fields.
const QStringList users = {QStringLiteral("id"), QStringLiteral("name")};

ConnectionSettings settings()
{
    ConnectionSettings s;
    // The host keeps its port, and the page writes it unchanged into $hostname, as the last test
    // checks.
    s.hostName = QStringLiteral("127.0.0.1:3306");
    s.databaseName = QStringLiteral("shop");
    s.userName = QStringLiteral("web");
    return s; // no password: an empty string in the page
}

// Fields default to users; keys and condition are passed through as given, so an empty pair tests
// a page with no key at all.
QString page(StatementPageKind kind, const QString& keys, const QString& condition,
             const QStringList& fields = users)
{
    return statementPage(kind, QStringLiteral("Users"), fields, keys, condition, settings());
}

} // namespace

TEST(StatementPages, DeleteAndUpdateMatchTheirGoldenPages)
{
    // goldenDiff compares the generated page with the stored file; these tests take an empty
    // result as a match and print the difference otherwise.
    QString diff = testsupport::goldenDiff(
        QStringLiteral("sqltools/users_delete.php"),
        page(StatementPageKind::Delete, QStringLiteral("id"), QStringLiteral("id='$id'")));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
    diff = testsupport::goldenDiff(
        QStringLiteral("sqltools/users_update.php"),
        page(StatementPageKind::Update, QStringLiteral("id"), QStringLiteral("id='$id'")));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

TEST(StatementPages, HeaderIsTheFixedFifteenLines)
{
    // The header holds placeholder values instead of the connection settings; statementPage
    // replaces them, as the last test shows. Fifteen CR LF pairs means exactly fifteen line ends.
    const QString h = StatementPageHeader();
    EXPECT_EQ(h.count(QStringLiteral("\r\n")), 15);
    EXPECT_TRUE(h.contains(QStringLiteral("\r\n/*==  Tablexxx  == */\r\n")));
    EXPECT_TRUE(h.contains(QStringLiteral("$hostname = \"server_name\";    //ชื่อโฮสต์\r\n")));
    EXPECT_TRUE(h.contains(QStringLiteral("$user = \"user_name\"; //ชื่อผู้ใช้\r\n")));
    EXPECT_TRUE(h.contains(QStringLiteral("$password = \"pwd_name\";  //รหัสผ่าน\r\n")));
    EXPECT_TRUE(h.contains(QStringLiteral("$dbname = \"database_name\";   //ชื่อฐานข้อมูล\r\n")));
}

TEST(StatementPages, StatementLinesAndTheirBlanks)
{
    // Delete reads each key from $_GET, and the condition text is copied into the statement as
    // passed.
    const QString del =
        page(StatementPageKind::Delete, QStringLiteral("id"), QStringLiteral("id='$id'"));
    // Delete: a blank before the closing quote and no empty line before the result.
    EXPECT_TRUE(del.contains(
        QStringLiteral("//กำหนดรับค่า\r\n$id = mysql_real_escape_string($_GET[\"id\"]);\r\n\r\n\r\n"
                       "// DELETE STATEMENT\r\n$sql = \"delete from Users where id='$id' \";\r\n"
                       "$result = mysql_query($sql);")))
        << del.toStdString();
    // With id the only key, the non-key field name never appears on a delete page.
    EXPECT_FALSE(del.contains(QStringLiteral("$name")));

    const QString upd =
        page(StatementPageKind::Update, QStringLiteral("id"), QStringLiteral("id='$id'"));
    // Update reads every field from $_POST, sets every field in list order, puts two spaces before
    // where, and leaves an empty line between the statement and the result.
    EXPECT_TRUE(upd.contains(QStringLiteral(
        "//กำหนดรับค่า\r\n$id = mysql_real_escape_string($_POST[\"id\"]);\r\n"
        "$name = mysql_real_escape_string($_POST[\"name\"]);\r\n\r\n\r\n"
        "//  UPDATE STATEMENT\r\n"
        "$sql = \"update Users set id = '$id', name = '$name'  where id='$id'\";\r\n\r\n"
        "$result = mysql_query($sql);")))
        << upd.toStdString();
}

TEST(StatementPages, NoKeyFieldLeavesTheConditionEmpty)
{
    // With no key and no condition no request value is read, yet the statement still ends in where
    // followed by the blank that precedes the closing quote.
    const QString del = page(StatementPageKind::Delete, {}, {});
    EXPECT_TRUE(del.contains(QStringLiteral("//กำหนดรับค่า\r\n\r\n\r\n// DELETE STATEMENT\r\n"
                                            "$sql = \"delete from Users where  \";\r\n")))
        << del.toStdString();
    const QString upd = page(StatementPageKind::Update, {}, {});
    // The update page likewise ends its statement at where, after the two spaces that close the
    // set list.
    EXPECT_TRUE(upd.contains(QStringLiteral("name = '$name'  where \";\r\n\r\n")));
}

TEST(StatementPages, CaseOfNamesInSqlVariablesFileNames)
{
    const QStringList fields = {QStringLiteral("id"), QStringLiteral("UserID"),
                                QStringLiteral("Name")};
    // Names keep their case in the SQL, while PHP variables and request keys are lower-cased
    // (UserID becomes $userid); the header shows the table name in capitals and the file and
    // redirect names in lower case.
    const QString del =
        statementPage(StatementPageKind::Delete, QStringLiteral("Members"), fields,
                      QStringLiteral("UserID"), QStringLiteral("UserID='$userid'"), settings());
    // id is no key when only UserID is checked.
    EXPECT_FALSE(del.contains(QStringLiteral("$id =")));
    EXPECT_TRUE(
        del.contains(QStringLiteral("$userid = mysql_real_escape_string($_GET[\"userid\"]);")));
    EXPECT_TRUE(del.contains(QStringLiteral("delete from Members where UserID='$userid' \"")));
    EXPECT_TRUE(del.contains(QStringLiteral("/*==  \r\nTable MEMBERS\r\nDELETE STATEMENT \r\n"
                                            " ชื่อ ไฟล์ที่จัดเก็บ members_delete.php \r\n  == */")));
    EXPECT_TRUE(del.contains(QStringLiteral("URL=members.php'>")));
    const QString upd =
        statementPage(StatementPageKind::Update, QStringLiteral("Members"), fields,
                      QStringLiteral("UserID"), QStringLiteral("UserID='$userid'"), settings());
    // The set list still names every field, key or not, each with its lower-cased variable.
    EXPECT_TRUE(
        upd.contains(QStringLiteral("set id = '$id', UserID = '$userid', Name = '$name'  where")));
    EXPECT_TRUE(upd.contains(QStringLiteral("members_update.php \r\n")));
}

TEST(StatementPages, ConnectionValuesCannotBreakOutOfTheirStrings)
{
    // The password holds a double quote, a dollar sign and a backslash, the three characters PHP
    // reads specially inside a double-quoted string.
    ConnectionSettings s = settings();
    s.password = QStringLiteral("a\"b$c\\d");
    s.userName = QStringLiteral("pwd_name"); // another placeholder's text stays as typed
    // No fields, keys or condition: only the header values matter here.
    const QString p = statementPage(StatementPageKind::Delete, QStringLiteral("T"), {}, {}, {}, s);
    // Each of those characters gets a backslash before it, so the value is written as a\"b\$c\\d.
    EXPECT_TRUE(p.contains(QStringLiteral("$password = \"a\\\"b\\$c\\\\d\";  //")));
    // A value inserted for one placeholder is not replaced by a later one, even when it equals
    // that placeholder's text.
    EXPECT_TRUE(p.contains(QStringLiteral("$user = \"pwd_name\"; //")));
    EXPECT_TRUE(p.contains(QStringLiteral("$hostname = \"127.0.0.1:3306\";")));
    EXPECT_TRUE(p.contains(QStringLiteral("$dbname = \"shop\";")));
}
