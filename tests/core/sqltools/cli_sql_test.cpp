// ostrafel-cli script, delete-page and update-page against the private MariaDB.
#include "qstring_printer.h"
#include "test_support.h"

#include <QProcess>
#include <gtest/gtest.h>

#ifdef OSTRAFEL_CLI_PATH

namespace {

// Result of one CLI run: exit code, with standard output and standard error kept apart and each
// decoded as UTF-8.
struct CliRun {
    int exitCode = -1;
    QString out, err;
};

// Runs the CLI binary with args and waits up to 60 seconds. The server's password is put into
// OSTRAFEL_PASSWORD in a copy of the system environment, because direct() passes host, database
// and user but no password flag.
CliRun cli(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OSTRAFEL_PASSWORD"), testsupport::mysqlServer()->password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(OSTRAFEL_CLI_PATH), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Arguments for a direct MySQL connection: host:port, database and user, appended after the
// subcommand's own options.
QStringList direct(const testsupport::MySqlServer& s)
{
    return {QStringLiteral("--mysql"), s.hostAndPort(), QStringLiteral("--database"), s.database,
            QStringLiteral("--user"),  s.user};
}

} // namespace

TEST(CliSql, ScriptFollowsKindKeysAndBoxes)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // An empty --keys leaves no key field, so the MySQL script has no PRIMARY KEY clause and the
    // update's where clause is empty. --no-drop leaves out the DROP statement, so the output
    // starts at CREATE TABLE.
    CliRun r = cli(QStringList{"script"} + direct(server) +
                   QStringList{"--table", "empty_table", "--keys", "", "--no-drop"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("CREATE TABLE `empty_table` (\r\n"
                                    " `id` int,  `label` varchar(20) NOT NULL default ''\r\n"
                                    ") ENGINE=MyISAM;\r\n\r\n\r\n"
                                    "$sql = \"update empty_table set id = '$id', label = '$label'"
                                    "  where \";\r\n\r\n"));

    // The second run reads the table through the ODBC DSN instead of --mysql, writes the SQL
    // Server kind and skips CREATE. With no --keys given, the where condition still names both
    // columns.
    r = cli(QStringList{"script", "--dsn", testsupport::mariadbDsn(), "--table", "empty_table",
                        "--kind", "sqlserver", "--no-create"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral(
        "IF OBJECT_ID(N'empty_table', N'U') IS NOT NULL DROP TABLE [empty_table];\r\n\r\n\r\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("where id='$id' and label='$label'\";")));
}

TEST(CliSql, PagesUseTheRecordedConnection)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // delete-page with one key: the page embeds the connection's database in $dbname and takes the
    // key from a lower-cased PHP variable, so UserID is read as $userid.
    CliRun r = cli(QStringList{"delete-page"} + direct(server) +
                   QStringList{"--table", "members", "--keys", "UserID"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("$dbname = \"") + server.database));
    EXPECT_TRUE(r.out.contains(QStringLiteral("delete from members where UserID='$userid' \";")));
    // update-page without --keys: each field, notes among them, is read from POST through
    // mysql_real_escape_string.
    r = cli(QStringList{"update-page"} + direct(server) + QStringList{"--table", "members"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("$notes = mysql_real_escape_string($_POST[\"notes\"]);")));
}

TEST(CliSql, WrongArgumentsFailWithAReason)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // Each case pairs bad arguments with a fragment that standard error must name: an unknown
    // kind, an unknown table, a key that is not in the table, and a missing --table.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {QStringList{"script", "--table", "members", "--kind", "db2"} + direct(server), "--kind"},
        {QStringList{"script", "--table", "nosuch"} + direct(server), "nosuch"},
        {QStringList{"delete-page", "--table", "members", "--keys", "UserID,nosuch"} +
             direct(server),
         "nosuch"},
        {QStringList{"update-page"} + direct(server), "--table"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        // A failing run prints nothing to standard output, only the reason on standard error.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

#endif
