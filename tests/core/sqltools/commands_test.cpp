/*
 * Tests cmd_Click, which acts on the main window state by command index, against a SqltoolsSession
 * whose RecordingUserInterface records messages, the busy pointer and clipboard writes. Indexes
 * 14, 3 and 8 build the SQL script, the delete page and the update page from the picked table and
 * its checked fields. Index 4 copies the output pane, 5 clears it, and 2 leaves both the pane and
 * the clipboard alone. Sessions that are never connected exercise the no-table and error paths.
 * The server tests connect to the private MariaDB through the connection dialog's steps, by ODBC
 * DSN or directly, and run the generated script in a scratch database.
 */
#include "qstring_printer.h"
#include "sqltools/commands.h"
#include "sqltools_session.h"

#include <QRegularExpression>

namespace {

// Message shown when a table command runs and no table is picked.
const QString noTable = QStringLiteral("Please select Table and try again.");

// The statements of a script's data-definition part, the PHP statement left out.
QStringList ddlStatements(const QString& script)
{
    // Cuts the script at the PHP update statement. When that statement is absent, indexOf gives -1
    // and left(-1) returns the whole script.
    const QString ddl = script.left(script.indexOf(QStringLiteral("$sql = \"update ")));
    QStringList out;
    // Splits at a semicolon followed by optional whitespace and then CRLF or the end, so a
    // semicolon inside a line stays in its statement. For example, " DROP TABLE IF EXISTS `t`;
    // \r\nCREATE ..." yields two statements.
    for (const QString& s : ddl.split(QRegularExpression(QStringLiteral(";\\s*(\\r\\n|$)"))))
        if (!s.trimmed().isEmpty())
            out << s.trimmed();
    return out;
}

} // namespace

TEST(CmdClick, WithoutATableOnlyTheMessageIsShown)
{
    SqltoolsSession s;
    s.state.outputPane = QStringLiteral("kept");
    // The three table commands: script (14), delete page (3) and update page (8).
    for (int index : {14, 3, 8}) {
        s.ui.messages.clear();
        // The busy pointer is set first, so the check below proves the command turns it off even
        // when it stops at the no-table message.
        s.ui.setBusyPointer(true);
        cmd_Click(s.program, s.state, index);
        ASSERT_EQ(s.ui.messages.size(), 1u) << index;
        EXPECT_EQ(s.ui.messages[0].text, noTable);
        EXPECT_EQ(s.ui.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(s.state.outputPane, QStringLiteral("kept"));
        EXPECT_FALSE(s.ui.busy());
    }
    // None of the three commands wrote to the clipboard.
    EXPECT_EQ(s.ui.clipboardWrites(), 0);
}

TEST(CmdClick, CopyCleanAndConnectActOnThePaneOnly)
{
    SqltoolsSession s;
    cmd_Click(s.program, s.state, 4); // Copy on an empty pane hands over the empty text
    EXPECT_EQ(s.ui.clipboardWrites(), 1);
    EXPECT_EQ(s.ui.clipboardText(), QString());

    // Non-Latin text with CRLF shows that the copy carries the pane unchanged, encoding and line
    // ends included.
    s.state.outputPane = QStringLiteral("ข้อความ\r\nline");
    cmd_Click(s.program, s.state, 4);
    EXPECT_EQ(s.ui.clipboardText(), s.state.outputPane);

    cmd_Click(s.program, s.state, 5); // Clean keeps what was copied
    EXPECT_EQ(s.state.outputPane, QString());
    EXPECT_EQ(s.ui.clipboardText(), QStringLiteral("ข้อความ\r\nline"));

    s.state.outputPane = QStringLiteral("x");
    cmd_Click(s.program, s.state, 2); // Connect: the shell's business
    EXPECT_EQ(s.state.outputPane, QStringLiteral("x"));
    // Still two writes: Connect added none.
    EXPECT_EQ(s.ui.clipboardWrites(), 2);
    EXPECT_TRUE(s.ui.messages.empty());
}

TEST(CmdClick, AFailureIsReportedAndLeavesPaneAndClipboard)
{
    SqltoolsSession s; // never connected: the field list cannot be read
    s.state.currentTable = QStringLiteral("members");
    s.state.outputPane = QStringLiteral("kept");
    // A table name without a connection passes the no-table check, so the failure comes from
    // reading the fields. It is reported under the "ERROR MESSAGE" title, naming frmMain and
    // cmd_Click.
    for (int index : {14, 3, 8}) {
        s.ui.messages.clear();
        cmd_Click(s.program, s.state, index);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].title, QStringLiteral("ERROR MESSAGE"));
        EXPECT_TRUE(s.ui.messages[0].text.contains(QStringLiteral("frmMain  -  cmd_Click")))
            << s.ui.messages[0].text.toStdString();
        EXPECT_EQ(s.state.outputPane, QStringLiteral("kept"));
    }
    EXPECT_EQ(s.ui.clipboardWrites(), 0);
}

// Every test table's MySQL script, read through the MariaDB ODBC data source, runs on
// the server and makes a table with the same columns.
TEST(SqlScriptOnServer, EveryTestTableScriptRunsAndKeepsTheColumns)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    SqltoolsSession s;
    ASSERT_TRUE(s.connectDsn(testsupport::mariadbDsn()));
    const QString scratch = QStringLiteral("ostrafel_sqltools_scratch");
    // A second connection of the test's own runs the generated statements in a scratch database,
    // so the fixture's tables keep their contents.
    CMysql admin;
    connectAdmin(admin, server, server.database);
    (void)admin.query(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + scratch);
    admin.select_db(scratch);

    // Only the fixture's tables: other tests add and drop tables of their own meanwhile.
    const QStringList tables = {QStringLiteral("members"), QStringLiteral("order"),
                                QString::fromUtf8("สินค้า"), QStringLiteral("empty_table"),
                                QStringLiteral("all_types")};
    for (const QString& table : tables)
        ASSERT_TRUE(s.state.lstTables.items.contains(table)) << table.toStdString();
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        s.state.option2 = CommandPhp::Direct; // so "order" is read in backquotes
        s.pick(table);
        ASSERT_FALSE(s.state.currentTable.isEmpty());
        s.ui.messages.clear();
        cmd_Click(s.program, s.state, 14);
        // No message means the script was built without error.
        ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].text.toStdString();
        const QString script = s.state.outputPane;
        EXPECT_EQ(s.ui.clipboardText(), script);
        cmd_Click(s.program, s.state, 14); // a second press writes the same text again
        EXPECT_EQ(s.state.outputPane, script);

        // Created twice: the drop statement must clear the way for the second run.
        for (int run = 0; run < 2; ++run)
            for (const QString& statement : ddlStatements(script))
                EXPECT_NO_THROW((void)admin.query(statement)) << statement.toStdString();
        // Looked up lower-cased, because the generated DROP and CREATE statements write the table
        // name in lower case.
        const auto created = admin.list_fields(table.toLower(), QStringLiteral("%"));
        ASSERT_TRUE(created.has_value());
        // The created columns must match, in order, the field list the session read for the table.
        EXPECT_EQ(fieldNames(created->columns), s.state.List1.items);
        (void)admin.query(QStringLiteral("DROP TABLE IF EXISTS `") + table.toLower() +
                          QLatin1Char('`'));
    }
    (void)admin.query(QStringLiteral("DROP DATABASE ") + scratch);
}

TEST(SqlScriptOnServer, BothSessionKindsGiveTheSameScript)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // Two sessions on the same server: one reads through the ODBC DSN, the other through the
    // direct MySQL client.
    SqltoolsSession odbc, direct;
    ASSERT_TRUE(odbc.connectDsn(testsupport::mariadbDsn()));
    ASSERT_TRUE(direct.connectMySql(server, server.database));
    for (const QString& table : {QStringLiteral("members"), QStringLiteral("all_types")}) {
        for (SqltoolsSession* s : {&odbc, &direct}) {
            // Only listed names that are fields of the table stay checked: UserID in members and
            // t_int in all_types. The other name matches no field of that table.
            s->pick(table, QStringList{QStringLiteral("UserID"), QStringLiteral("t_int")});
            s->state.optCreatedb = 1;
            cmd_Click(s->program, s->state, 14);
        }
        // A non-empty pane keeps two equally failed runs from comparing equal.
        EXPECT_FALSE(direct.state.outputPane.isEmpty());
        EXPECT_EQ(odbc.state.outputPane, direct.state.outputPane) << table.toStdString();
    }
}

TEST(StatementPagesOnServer, DeleteKeepsTheClipboardUpdateReplacesIt)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    SqltoolsSession s;
    ASSERT_TRUE(s.connectMySql(server, server.database));
    s.pick(QStringLiteral("members"), QStringList{QStringLiteral("UserID")});
    // A known clipboard text shows whether the Delete command writes to the clipboard.
    s.ui.setClipboardText(QStringLiteral("before"));

    cmd_Click(s.program, s.state, 3);
    EXPECT_TRUE(s.state.outputPane.contains(
        QStringLiteral("$sql = \"delete from members where UserID='$userid' \";\r\n$result")));
    // The page carries the connection's password as a PHP string literal.
    EXPECT_TRUE(s.state.outputPane.contains(QStringLiteral("$password = \"") + server.password +
                                            QStringLiteral("\";")));
    EXPECT_EQ(s.ui.clipboardText(), QStringLiteral("before"));
    cmd_Click(s.program, s.state, 4); // Copy after Delete puts the page on the clipboard
    EXPECT_EQ(s.ui.clipboardText(), s.state.outputPane);

    // Update replaces the clipboard with the page, unlike Delete.
    cmd_Click(s.program, s.state, 8);
    EXPECT_TRUE(s.state.outputPane.contains(
        QStringLiteral("$userid = mysql_real_escape_string($_POST[\"userid\"]);\r\n"
                       "$username = mysql_real_escape_string($_POST[\"username\"]);\r\n")));
    EXPECT_EQ(s.ui.clipboardText(), s.state.outputPane);
    EXPECT_TRUE(s.ui.messages.empty());
}
