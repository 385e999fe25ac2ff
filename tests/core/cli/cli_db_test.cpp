// ostrafel-cli's database commands, run as a separate process against the private
// MariaDB, the test data sources and the demo database.
#include "test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The result of one run: the exit code, or -1 when the process timed out or did not exit normally,
// plus its decoded output streams.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// The build may name the binary; otherwise it is looked for under the build tree.
QString cliPath()
{
#ifdef OSTRAFEL_CLI_PATH
    return QStringLiteral(OSTRAFEL_CLI_PATH);
#else
    return testsupport::binaryDir() + QStringLiteral("/src/cli/ostrafel-cli");
#endif
}

CliRun runCli(const QStringList& args, const QString& password = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Any password inherited from the test environment is removed, so only the runs that pass one
    // receive it.
    env.remove(QStringLiteral("OSTRAFEL_PASSWORD"));
    if (!password.isEmpty())
        env.insert(QStringLiteral("OSTRAFEL_PASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(cliPath(), args);
    CliRun r;
    // After sixty seconds the process is killed and then waited for, so no child outlives the
    // test. The status stays -1 and err records the timeout.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // A crash gives -1 instead of an exit code.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList lines(const QString& text)
{
    // Empty parts are dropped, so a trailing newline adds no empty line.
    return text.split('\n', Qt::SkipEmptyParts);
}

// Direct connection options. The password is never among them; it arrives only through
// OSTRAFEL_PASSWORD, and a --password option is a usage error below.
QStringList mysqlConn(const testsupport::MySqlServer& s, const QString& database)
{
    return {QStringLiteral("--mysql"), s.hostAndPort(), QStringLiteral("--database"), database,
            QStringLiteral("--user"),  s.user};
}

TEST(CliDb, HelpNamesEveryCommandAndConn)
{
    const CliRun r = runCli({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Help must mention every command, each way to name a connection, the password variable and
    // the templates option.
    for (const char* word : {"dsns", "tables CONN", "fields CONN --table TABLE", "--dsn NAME",
                             "--mysql HOST[:PORT]", "OSTRAFEL_PASSWORD", "--templates DIR"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(word))) << word;
    EXPECT_EQ(runCli({QStringLiteral("fields"), QStringLiteral("--help")}).status, 0);
}

TEST(CliDb, UsageErrorsExitWithOne)
{
    // In order: an unknown command, no connection, two connections, --mysql without --database,
    // fields without --table, a password on the command line, and an extra argument to dsns.
    const QStringList bad[] = {
        {QStringLiteral("nosuch")},
        {QStringLiteral("tables")},
        {QStringLiteral("tables"), QStringLiteral("--dsn"), QStringLiteral("a"),
         QStringLiteral("--mysql"), QStringLiteral("h")},
        {QStringLiteral("tables"), QStringLiteral("--mysql"), QStringLiteral("h")},
        {QStringLiteral("fields"), QStringLiteral("--dsn"), QStringLiteral("a")},
        {QStringLiteral("tables"), QStringLiteral("--mysql"), QStringLiteral("h"),
         QStringLiteral("--database"), QStringLiteral("d"), QStringLiteral("--password"),
         QStringLiteral("secret")},
        {QStringLiteral("dsns"), QStringLiteral("extra")},
    };
    for (const QStringList& args : bad) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // Usage errors print only to stderr, prefixed with the program name.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("ostrafel-cli: "))) << r.err.toStdString();
    }
}

TEST(CliDb, ListsDataSourcesTablesAndFields)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    const QString mariadb = testsupport::mariadbDsn();
    const QString sqlite = testsupport::sqliteDsn();
    const QString demo = qEnvironmentVariable("OSTRAFEL_TEST_DSN_DEMO");
    ASSERT_FALSE(mariadb.isEmpty());

    const CliRun dsns = runCli({QStringLiteral("dsns")});
    EXPECT_EQ(dsns.status, 0);
    // The dsns listing must include all three test data sources, one per line.
    for (const QString& name : {mariadb, sqlite, demo})
        EXPECT_TRUE(lines(dsns.out).contains(name)) << name.toStdString();

    // The direct MySQL run must list a table with a Thai name as well as member_names.
    const CliRun direct =
        runCli(QStringList{QStringLiteral("tables")} + mysqlConn(server, server.database),
               server.password);
    EXPECT_EQ(direct.status, 0) << direct.err.toStdString();
    EXPECT_TRUE(lines(direct.out).contains(QStringLiteral("สินค้า")));
    EXPECT_TRUE(lines(direct.out).contains(QStringLiteral("member_names")));

    const CliRun viaOdbc = runCli({QStringLiteral("tables"), QStringLiteral("--dsn"), mariadb});
    EXPECT_EQ(viaOdbc.status, 0) << viaOdbc.err.toStdString();
    EXPECT_TRUE(lines(viaOdbc.out).contains(QStringLiteral("order")));
    // The MariaDB data source must list order but not member_names, so its tables differ from
    // those of the direct run.
    EXPECT_FALSE(lines(viaOdbc.out).contains(QStringLiteral("member_names")));

    const CliRun shop = runCli({QStringLiteral("tables"), QStringLiteral("--dsn"), demo});
    EXPECT_EQ(shop.status, 0) << shop.err.toStdString();
    // The demo source lists exactly these four tables, in this order, with nothing on stderr.
    EXPECT_EQ(lines(shop.out),
              (QStringList{QStringLiteral("categories"), QStringLiteral("products"),
                           QStringLiteral("customers"), QStringLiteral("orders")}));
    EXPECT_TRUE(shop.err.isEmpty()) << shop.err.toStdString();

    const CliRun fields = runCli(QStringList{QStringLiteral("fields"), QStringLiteral("--table"),
                                             QStringLiteral("members")} +
                                     mysqlConn(server, server.database),
                                 server.password);
    EXPECT_EQ(fields.status, 0) << fields.err.toStdString();
    // Each field line is a name and two numbers, separated by tabs. value(1) gives an empty text
    // when fewer lines came back, so the comparison fails instead of crashing.
    EXPECT_EQ(lines(fields.out).value(1), QStringLiteral("UserName\t8\t50"));

    const CliRun typed = runCli({QStringLiteral("fields"), QStringLiteral("--dsn"), mariadb,
                                 QStringLiteral("--table"), QStringLiteral("members")});
    EXPECT_EQ(typed.status, 0) << typed.err.toStdString();
    // Read through the data source, the members table gives exactly these five lines.
    EXPECT_EQ(lines(typed.out),
              (QStringList{QStringLiteral("UserID\t19\t4"), QStringLiteral("UserName\t200\t50"),
                           QStringLiteral("Balance\t131\t10"), QStringLiteral("JoinDate\t133\t6"),
                           QStringLiteral("Notes\t201\t65535")}));
    const CliRun mapped =
        runCli(QStringList{QStringLiteral("fields"), QStringLiteral("--table"),
                           QStringLiteral("members"), QStringLiteral("--ado-types")} +
                   mysqlConn(server, server.database),
               server.password);
    // With --ado-types, the direct connection prints the same lines as the data source run.
    EXPECT_EQ(mapped.out, typed.out);

    const CliRun order = runCli({QStringLiteral("fields"), QStringLiteral("--dsn"), sqlite,
                                 QStringLiteral("--table"), QStringLiteral("order")});
    EXPECT_EQ(order.status, 0) << order.err.toStdString();
    // The sqlite order table yields three field lines.
    EXPECT_EQ(lines(order.out).size(), 3);
}

TEST(CliDb, FailuresGoToStderrWithStatusOne)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    const CliRun denied =
        runCli(QStringList{QStringLiteral("tables")} + mysqlConn(server, server.database),
               QStringLiteral("wrong"));
    EXPECT_EQ(denied.status, 1);
    EXPECT_TRUE(denied.out.isEmpty());
    // The message carries the prefix shown here as well as the server's own Access denied text.
    EXPECT_TRUE(denied.err.contains(QStringLiteral("ตรวจสอบ: ")));
    EXPECT_TRUE(denied.err.contains(QStringLiteral("Access denied")));

    const CliRun missing = runCli(QStringList{QStringLiteral("fields"), QStringLiteral("--table"),
                                              QStringLiteral("no_such_table")} +
                                      mysqlConn(server, server.database),
                                  server.password);
    EXPECT_EQ(missing.status, 1);
    // The server's error number appears in the message.
    EXPECT_TRUE(missing.err.contains(QStringLiteral("1146"))) << missing.err.toStdString();

    const CliRun unsafe =
        runCli({QStringLiteral("fields"), QStringLiteral("--dsn"), testsupport::sqliteDsn(),
                QStringLiteral("--table"), QStringLiteral("members; drop table members")});
    // A table name carrying a second statement is refused with status 1 and with 3001 in the
    // message.
    EXPECT_EQ(unsafe.status, 1);
    EXPECT_TRUE(unsafe.err.contains(QStringLiteral("3001"))) << unsafe.err.toStdString();

    const CliRun unknown =
        runCli({QStringLiteral("tables"), QStringLiteral("--dsn"), QStringLiteral("NoSuchSource")});
    EXPECT_EQ(unknown.status, 1);
    // An unknown data source is named in the message.
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("NoSuchSource")));
}

TEST(CliDb, TemplatesOptionMustNameAFolder)
{
    QTemporaryDir empty;
    const CliRun r =
        runCli({QStringLiteral("--templates"), empty.path() + QStringLiteral("/none"),
                QStringLiteral("tables"), QStringLiteral("--dsn"), QStringLiteral("x")});
    // A templates folder that does not exist ends the run with status 1 and a message that
    // mentions templates.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("templates"))) << r.err.toStdString();
}

} // namespace
