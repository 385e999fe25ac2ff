// cMysql against the private MariaDB.
#include "common/ostrafel_error.h"
#include "db/c_mysql.h"
#include "test_support.h"

#include "silent_listener.h"

#include <gtest/gtest.h>

namespace {

// connectTo requires last_errno 0 after connect, because connect reports failure only there, never
// by throwing. It then selects the test database, which throws on failure.
class CMysqlTest : public ::testing::Test {
protected:
    void connectTo(const testsupport::MySqlServer& s)
    {
        mysql.connect(s.hostAndPort(), s.user, s.password);
        ASSERT_EQ(mysql.last_errno(), 0u) << mysql.last_error().toStdString();
        mysql.select_db(s.database);
    }
    CMysql mysql;
};

TEST_F(CMysqlTest, ListsDatabasesTablesAndFields)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    connectTo(server);
    const QStringList dbs = mysql.list_dbs(QStringLiteral("%"));
    EXPECT_TRUE(dbs.contains(server.database));
    EXPECT_TRUE(dbs.contains(server.emptyDatabase));

    // The tables (views too) in the server's order. Other tests may add tables of
    // their own meanwhile, so the fixtures are looked for in their relative order.
    const auto tables = mysql.list_tables(QStringLiteral("%"));
    ASSERT_TRUE(tables);
    QStringList names;
    for (const QStringList& row : tables->rows)
        names << row.value(0);
    // Each fixture name is searched from where the previous one was found, so their relative order
    // is checked while other tables may sit between them.
    qsizetype at = 0;
    for (const char* t : {"all_types", "empty_table", "member_names", "members", "order", "สินค้า"}) {
        at = names.indexOf(QString::fromUtf8(t), at);
        EXPECT_GE(at, 0) << t << " in " << names.join(',').toStdString();
    }

    // Columns, no rows; text type; the declared lengths (characters for text).
    const auto fields = mysql.list_fields(QStringLiteral("members"), QStringLiteral("%"));
    ASSERT_TRUE(fields);
    // list_fields gives column descriptions only, with no rows.
    EXPECT_TRUE(fields->rows.empty());
    ASSERT_EQ(fields->columns.size(), 5u);
    const std::pair<const char*, long long> expected[] = {
        {"UserID", 11}, {"UserName", 50}, {"Balance", 12}, {"JoinDate", 10}, {"Notes", 65535}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(fields->columns[i].name, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(fields->columns[i].adoType, AdoType::BStr);
        EXPECT_EQ(fields->columns[i].definedSize, expected[i].second) << expected[i].first;
    }
    const auto thai = mysql.list_fields(QStringLiteral("สินค้า"), QStringLiteral("%"));
    ASSERT_TRUE(thai);
    ASSERT_EQ(thai->columns.size(), 3u);
    EXPECT_EQ(thai->columns[1].name, QStringLiteral("ชื่อสินค้า"));
    // The Thai name column gives 100, its length in characters.
    EXPECT_EQ(thai->columns[1].definedSize, 100);

    // A missing table gives no result rather than an exception, and last_errno holds the server's
    // 1146 for an unknown table.
    EXPECT_FALSE(mysql.list_fields(QStringLiteral("no_such_table"), QStringLiteral("%")));
    EXPECT_EQ(mysql.last_errno(), 1146u);
}

TEST_F(CMysqlTest, QueryTrimsValuesAndGivesNullAsEmpty)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    connectTo(server);
    const auto rs =
        mysql.query(QStringLiteral("SELECT UserName, Notes, Balance FROM members ORDER BY UserID"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->rows.size(), 3u);
    // The padded value comes back trimmed, NULL Notes comes back as an empty QString, and the
    // decimal Balance comes back as its text "10.50".
    EXPECT_EQ(rs->rows[0],
              (QStringList{QStringLiteral("padded"), QString(), QStringLiteral("10.50")}));
    EXPECT_EQ(rs->rows[1][0], QStringLiteral("สมชาย ใจดี"));
    // columnIndex finds Notes from the lower-case name.
    EXPECT_EQ(rs->columnIndex(QStringLiteral("notes")), 1);

    const auto none = mysql.query(QStringLiteral("SELECT * FROM empty_table"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->columns.size(), 2u);
    EXPECT_TRUE(none->rows.empty());

    // A statement without a result set gives none.
    EXPECT_FALSE(mysql.query(QStringLiteral("UPDATE members SET Balance = Balance WHERE 1 = 0")));
    mysql.free_result();
    mysql.free_result(); // nothing held: harmless
}

TEST_F(CMysqlTest, FailingStatementsRaiseWithTheClientsError)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    connectTo(server);
    try {
        (void)mysql.query(QStringLiteral("SELECT * FROM no_such_table"));
        FAIL() << "no error";
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.number(), 1146);
        EXPECT_EQ(e.source(), QStringLiteral("cMysql::query"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("no_such_table")));
    }
    // One statement per call: a second one after ";" is a syntax error, not run.
    EXPECT_THROW((void)mysql.query(QStringLiteral("SELECT 1; DROP TABLE empty_table")),
                 OstrafelError);
    // empty_table still exists, so the DROP after the semicolon did not run.
    EXPECT_TRUE(mysql.list_fields(QStringLiteral("empty_table"), QStringLiteral("%")));

    try {
        mysql.select_db(QStringLiteral("no_such_database"));
        FAIL() << "no error";
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("cMysql::select_db"));
        EXPECT_NE(e.number(), 0);
    }
}

TEST_F(CMysqlTest, AFailedConnectRaisesNothingAndSelectDbTellsWhy)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // A wrong password gives 1045 in last_errno without an exception.
    mysql.connect(server.hostAndPort(), server.user, server.password + QStringLiteral("x"));
    EXPECT_EQ(mysql.last_errno(), 1045u); // access denied
    EXPECT_FALSE(mysql.connected());
    // While unconnected, the list calls return empty results without raising. Only select_db
    // raises, and it carries the failed connect's error.
    EXPECT_TRUE(mysql.list_dbs(QStringLiteral("%")).isEmpty());
    EXPECT_FALSE(mysql.list_tables(QStringLiteral("%")));
    try {
        mysql.select_db(server.database);
        FAIL() << "no error";
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.number(), 1045);
        EXPECT_EQ(e.source(), QStringLiteral("cMysql::select_db"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("Access denied")));
    }
    // The same object connects again afterwards.
    connectTo(server);
    EXPECT_TRUE(mysql.connected());
}

TEST_F(CMysqlTest, UnreachableAndSilentServersReturnWithAnError)
{
    // Nobody listens on a port we just closed.
    int closedPort = 0;
    {
        SilentListener probe;
        // The port is taken while probe exists and released when probe leaves this scope.
        closedPort = probe.port();
    }
    ASSERT_NE(closedPort, 0);
    mysql.connect(QStringLiteral("127.0.0.1:%1").arg(closedPort), QStringLiteral("u"), QString());
    EXPECT_NE(mysql.last_errno(), 0u);

    // A listener that completes the handshake and never sends the greeting: the
    // connect timeout must end the wait.
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    // Short timeouts keep the test brief while the silent listener never answers.
    mysql.setTimeouts(2, 2, 2);
    mysql.connect(QStringLiteral("localhost:%1").arg(silent.port()), QStringLiteral("u"),
                  QString());
    EXPECT_NE(mysql.last_errno(), 0u);
    EXPECT_FALSE(mysql.last_error().isEmpty());
}

} // namespace
