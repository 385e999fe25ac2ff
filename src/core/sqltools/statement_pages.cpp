/*
 * Builds a standalone PHP page that deletes or updates one row of a table. statementPage fills the
 * StatementPageHeader text with the connection settings and a title through substituteOnce. It
 * then adds one request variable per field through RequestEscape, the statement itself, and
 * resultBlock, which reports the outcome and redirects. A delete page reads only key fields, from
 * $_GET; an update page reads every field from $_POST and reuses phpUpdateStatement.
 */
#include "sqltools/statement_pages.h"

#include "app/program.h"
#include "conditions/request_escape.h"
#include "sqltools/sql_script.h"

#include <utility>
#include <vector>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The inside of a double-quoted PHP string: no interpolation, no early end.
QString phpDoubleQuoted(QString value)
{
    // Backslashes must be doubled first. Done later, this step would also double the backslashes
    // added before quotes and dollars. For example, a"$b becomes a\"\$b.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    value.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    return value;
}

// Replaces the placeholders in one pass over the fixed text: a value that holds
// another placeholder's text is left as typed.
QString substituteOnce(const QString& text, const std::vector<std::pair<QString, QString>>& pairs)
{
    QString out;
    qsizetype pos = 0;
    // Each pass takes the earliest placeholder in text from pos; on a tie, the earlier pair in the
    // list wins. Scanning continues in text past the placeholder, so an inserted value is never
    // scanned again. A placeholder must not be empty, or pos would never advance.
    while (true) {
        qsizetype best = -1;
        const std::pair<QString, QString>* hit = nullptr;
        for (const auto& p : pairs) {
            const qsizetype at = text.indexOf(p.first, pos);
            if (at >= 0 && (best < 0 || at < best)) {
                best = at;
                hit = &p;
            }
        }
        if (!hit)
            return out + text.mid(pos);
        out += text.mid(pos, best - pos) + hit->second;
        pos = best + hit->first.size();
    }
}

QString resultBlock(const QString& lowerTable)
{
    // On success, lowerTable names the page the browser is sent to after two seconds; for example,
    // "orders" redirects to orders.php.
    return QStringLiteral("$result = mysql_query($sql); // ประมวลผลคำสั่ง sql") + crlf + crlf +
           QStringLiteral("if (!$result)") + crlf + QStringLiteral("{") + crlf +
           QStringLiteral(" // กรณีที่เกิดความผิดพลาด") + crlf +
           QStringLiteral("echo \"<BR>กรณีที่เกิดความผิดพลาด\";") + crlf + QStringLiteral("}") + crlf +
           QStringLiteral(" else") + crlf + QStringLiteral("{") + crlf +
           QStringLiteral("echo \"<BR>จัดเก็บเรียบร้อยแล้ว\";") + crlf +
           QStringLiteral("echo \"<meta http-equiv='refresh' content='2;URL=") + lowerTable +
           QStringLiteral(".php'>\";") + crlf + QStringLiteral("}") + crlf + crlf +
           QStringLiteral("// ปิดการติดต่อฐานข้อมูล") + crlf + QStringLiteral("mysql_close();") + crlf +
           QStringLiteral("?>") + crlf;
}

} // namespace

QString StatementPageHeader()
{
    static const char* const lines[] = {
        "<?php",
        "",
        "/*==  Tablexxx  == */",
        "",
        "//กำหนดตัวแปรเพื่อนำไปใช้งาน",
        "$hostname = \"server_name\";    //ชื่อโฮสต์",
        "$user = \"user_name\"; //ชื่อผู้ใช้",
        "$password = \"pwd_name\";  //รหัสผ่าน",
        "$dbname = \"database_name\";   //ชื่อฐานข้อมูล",
        "",
        "// เริ่มติดต่อฐานข้อมูล",
        "mysql_connect($hostname, $user, $password) or die(\"ติดต่อฐานข้อมูลไม่ได้\");",
        "",
        "// เลือกฐานข้อมูล",
        "mysql_select_db($dbname) or die(\"เลือกฐานข้อมูลไม่ได้\");",
    };
    QString header;
    for (const char* line : lines)
        header += QString::fromUtf8(line) + crlf;
    return header;
}

QString statementPage(StatementPageKind kind, const QString& table, const QStringList& fieldNames,
                      const QString& keyFieldList, const QString& keyCondition,
                      const ConnectionSettings& settings)
{
    const bool isDelete = kind == StatementPageKind::Delete;
    const QString bare = bareTableName(table);

    QString name = bare;
    name.replace(QStringLiteral("*/"), QStringLiteral("* /")); // must not end the comment
    const QString title =
        crlf + QStringLiteral("Table ") + name.toUpper() + crlf +
        (isDelete ? QStringLiteral("DELETE STATEMENT ") : QStringLiteral("UPDATE STATEMENT ")) +
        crlf + QStringLiteral(" ชื่อ ไฟล์ที่จัดเก็บ ") + name.toLower() +
        (isDelete ? QStringLiteral("_delete.php ") : QStringLiteral("_update.php ")) + crlf;
    // Only the fixed header text is searched, so a password that contains "server_name" is written
    // exactly as typed.
    const QString header =
        substituteOnce(StatementPageHeader(),
                       {{QStringLiteral("user_name"), phpDoubleQuoted(settings.userName)},
                        {QStringLiteral("database_name"), phpDoubleQuoted(settings.databaseName)},
                        {QStringLiteral("pwd_name"), phpDoubleQuoted(settings.password)},
                        {QStringLiteral("server_name"), phpDoubleQuoted(settings.hostName)},
                        {QStringLiteral("Tablexxx"), title}});

    const QStringList keys =
        keyFieldList.isEmpty() ? QStringList() : keyFieldList.split(QLatin1Char(','));
    const QString requestArray = isDelete ? QStringLiteral("$_GET") : QStringLiteral("$_POST");
    QString variables = QStringLiteral("//กำหนดรับค่า") + crlf;
    // An update page with fields Id and Name writes "$id = " with RequestEscape's text for
    // $_POST["id"], then the same for name, in collection order. A delete page keyed on Id writes
    // only the first line, from $_GET.
    for (const QString& name : fieldNames) {
        if (isDelete && !keys.contains(name))
            continue;
        const QString lower = name.toLower();
        variables +=
            QLatin1Char('$') + lower + QStringLiteral(" = ") +
            RequestEscape(requestArray + QStringLiteral("[\"") + lower + QStringLiteral("\"]"),
                          CommandPhp::Direct) +
            QLatin1Char(';') + crlf;
    }

    // The delete and update statements use table as stored, so a quoted name keeps its quotes
    // there. The title and redirect use the bare name.
    const QString statement =
        isDelete ? crlf + crlf + QStringLiteral("// DELETE STATEMENT") + crlf +
                       QStringLiteral("$sql = \"delete from ") + table + QStringLiteral(" where ") +
                       keyCondition + QStringLiteral(" \";") + crlf
                 : crlf + crlf + QStringLiteral("//  UPDATE STATEMENT") + crlf +
                       phpUpdateStatement(table, fieldNames, keyCondition) + crlf + crlf;

    return header + crlf + crlf + variables + statement + resultBlock(bare.toLower());
}
