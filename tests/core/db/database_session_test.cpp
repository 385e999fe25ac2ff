// DatabaseSession through both ODBC drivers and directly, against the same tables.
#include "common/ostrafel_error.h"
#include "db/c_mysql.h"
#include "db/database_session.h"
#include "db/odbc_connection.h"
#include "db_fixture.h"

namespace {

// Builds the provider-style string that sessions accept. For example, dsn "Shop" gives
// "PROVIDER=MSDASQL;dsn=Shop;", and connectionString() is compared against this same value.
QString composed(const QString& dsn)
{
    return QStringLiteral("PROVIDER=MSDASQL;dsn=") + dsn + ';';
}

// True when `wanted` appear in `list` in this relative order (other tests may add
// tables of their own to the shared database).
bool inOrder(const QStringList& list, const QStringList& wanted)
{
    // Each search starts at the previous match, so {"a","c"} in ["a","b","c"] finds 0 and then 2
    // and passes. {"c","a"} fails, because no "a" is found at or after index 2. A repeated wanted
    // name can match the same entry twice, since the start is not moved past it.
    qsizetype from = 0;
    for (const QString& w : wanted) {
        from = list.indexOf(w, from);
        if (from < 0)
            return false;
    }
    return true;
}

// The test skips when the MariaDB name is not configured; otherwise both test data sources must
// appear among the registered names.
TEST(DataSources, ListsTheRegisteredNames)
{
    OSTRAFEL_REQUIRE_DSN(mariadb, mariadbDsn);
    const QStringList names = listDataSourceNames();
    EXPECT_TRUE(names.contains(mariadb));
    EXPECT_TRUE(names.contains(testsupport::sqliteDsn()));
}

TEST(DataSourceSession, MariaDbListsBaseTablesOfItsOwnDatabaseOnly)
{
    OSTRAFEL_REQUIRE_DSN(dsn, mariadbDsn);
    DatabaseSession session;
    // A fresh session is of the direct kind before any data source is opened, and it returns to
    // that kind once the data source is closed.
    EXPECT_EQ(session.kind(), SessionKind::DirectMySql);
    session.openDataSource(composed(dsn));
    EXPECT_EQ(session.kind(), SessionKind::DataSource);
    EXPECT_EQ(session.connectionString(), composed(dsn));
    // The opened connection carries a command timeout of 60.
    EXPECT_EQ(session.dataSource().commandTimeout, 60);
    const QStringList tables = session.dataSourceTables();
    // Only relative order is checked, because other tests may add tables; the exclusions below
    // show that views and system schema tables are left out.
    EXPECT_TRUE(inOrder(tables, {QStringLiteral("all_types"), QStringLiteral("empty_table"),
                                 QStringLiteral("members"), QStringLiteral("order"),
                                 QStringLiteral("สินค้า")}))
        << tables.join(',').toStdString();
    EXPECT_FALSE(tables.contains(QStringLiteral("member_names"))); // a view
    EXPECT_FALSE(tables.contains(QStringLiteral("TABLES")));       // information_schema
    EXPECT_FALSE(tables.contains(QStringLiteral("user")));         // mysql

    // Opening again replaces the open connection.
    session.openDataSource(composed(dsn));
    EXPECT_TRUE(session.dataSourceOpen());
    // Closing clears both the kind and the stored string, unlike a failed open, which keeps the
    // kind as DataSource.
    session.closeDataSource();
    EXPECT_EQ(session.kind(), SessionKind::DirectMySql);
    EXPECT_TRUE(session.connectionString().isEmpty());
}

TEST(DataSourceSession, SqliteListsItsTablesInDriverOrder)
{
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    DatabaseSession session;
    session.openDataSource(composed(dsn));
    // The exact list is compared here, including sqlite_sequence, in the order the SQLite driver
    // returns it rather than sorted.
    EXPECT_EQ(session.dataSourceTables(),
              (QStringList{QStringLiteral("members"), QStringLiteral("sqlite_sequence"),
                           QStringLiteral("order"), QStringLiteral("สินค้า")}));
    // The reserved name is passed already wrapped in brackets, the form that the ODBC choice
    // produces.
    const FieldList fields = session.tableFields(QStringLiteral("[order]"));
    EXPECT_EQ(fieldNames(fields), (QStringList{QStringLiteral("OrderID"), QStringLiteral("UserID"),
                                               QStringLiteral("Item")}));
    // Through ODBC the Item column reports VarChar with size 50, while the unmapped direct session
    // reports BStr for the same column.
    EXPECT_EQ(fields[2].adoType, AdoType::VarChar);
    EXPECT_EQ(fields[2].definedSize, 50);
}

// The direct session with AdoMapped must report what the MariaDB ODBC driver
// reports through the provider mapping, column by column.
TEST(DataSourceSession, DirectAdoMappingMatchesTheOdbcDriver)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    OSTRAFEL_REQUIRE_DSN(dsn, mariadbDsn);
    DatabaseSession odbc;
    odbc.openDataSource(composed(dsn));
    DatabaseSession direct;
    // A direct session needs connect and then select_db before tableFields can read; without a
    // connection it throws from cMysql::list_fields.
    direct.mysql().connect(server.hostAndPort(), server.user, server.password);
    direct.mysql().select_db(server.database);
    // A view (member_names) and a Thai-named table are compared along with the base tables.
    for (const char* table : {"members", "all_types", "empty_table", "สินค้า", "member_names"}) {
        const QString name = QString::fromUtf8(table);
        const FieldList viaOdbc = odbc.tableFields(name);
        const FieldList viaMysql = direct.tableFields(name, FieldTypes::AdoMapped);
        // ASSERT ends the test on a size mismatch, so the loop below never indexes past the
        // shorter list.
        ASSERT_EQ(viaOdbc.size(), viaMysql.size()) << table;
        for (size_t i = 0; i < viaOdbc.size(); ++i) {
            EXPECT_EQ(viaOdbc[i].name, viaMysql[i].name) << table;
            EXPECT_EQ(viaOdbc[i].adoType, viaMysql[i].adoType) << viaOdbc[i].name.toStdString();
            EXPECT_EQ(viaOdbc[i].definedSize, viaMysql[i].definedSize)
                << viaOdbc[i].name.toStdString();
            EXPECT_EQ(viaOdbc[i].numericScale, viaMysql[i].numericScale)
                << viaOdbc[i].name.toStdString();
        }
    }
    // Both must know the scale, or a script would write the default one instead.
    const FieldList allTypes[] = {
        odbc.tableFields(QStringLiteral("all_types")),
        direct.tableFields(QStringLiteral("all_types"), FieldTypes::AdoMapped)};
    for (const FieldList& fields : allTypes) {
        // t_dec_u is found by name rather than by position, and both sources must report precision
        // 8 and scale 3 for it.
        const qsizetype at = fieldNames(fields).indexOf(QStringLiteral("t_dec_u"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(fields[static_cast<size_t>(at)].definedSize, 8);
        EXPECT_EQ(fields[static_cast<size_t>(at)].numericScale, 3);
    }
    const FieldList members = odbc.tableFields(QStringLiteral("members"));
    // These are the ODBC type and size of the first five members columns, in column order; for
    // example, the date column reports DBDate with size 6 and the text column LongVarChar with
    // 65535.
    const std::pair<int, long long> expected[] = {{AdoType::UnsignedInt, 4},
                                                  {AdoType::VarChar, 50},
                                                  {AdoType::Numeric, 10},
                                                  {AdoType::DBDate, 6},
                                                  {AdoType::LongVarChar, 65535}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(members[i].adoType, expected[i].first) << i;
        EXPECT_EQ(members[i].definedSize, expected[i].second) << i;
    }
}

TEST(DataSourceSession, RecordsetValuesKeepPaddingAndTellNull)
{
    // Both data sources get the same checks, but an empty name skips the whole test, not just that
    // source.
    for (const QString& dsn : {testsupport::mariadbDsn(), testsupport::sqliteDsn()}) {
        if (dsn.isEmpty())
            GTEST_SKIP() << "test data sources not registered";
        // OdbcConnection is used without DatabaseSession so that the recordset itself is
        // exercised.
        OdbcConnection connection;
        connection.setConnectionString(composed(dsn));
        connection.open();
        auto rs = connection.execute(
            QStringLiteral("select UserName, Notes from members order by UserID"));
        ASSERT_TRUE(rs->next());
        // Leading and trailing spaces must survive, so the value read from the driver is not
        // trimmed.
        EXPECT_EQ(rs->value(0), QStringLiteral("  padded  ")) << dsn.toStdString();
        // A NULL Notes is told apart through isNull, not by its value.
        EXPECT_TRUE(rs->isNull(1));
        EXPECT_FALSE(rs->isNull(0));
        ASSERT_TRUE(rs->next());
        EXPECT_EQ(rs->value(0), QStringLiteral("สมชาย ใจดี"));
        EXPECT_EQ(rs->value(1), QStringLiteral("ลูกค้าประจำ"));
        // The table holds exactly three rows, the same count checked through select count(*)
        // elsewhere.
        ASSERT_TRUE(rs->next());
        EXPECT_FALSE(rs->next());
        // Closing the connection under an open recordset must not crash.
        connection.close();
        // Once its connection is closed, next() on the recordset throws OstrafelError, and close()
        // must still be callable afterwards.
        EXPECT_THROW((void)rs->next(), OstrafelError);
        rs->close();
    }
}

TEST(DataSourceSession, FailuresCarryTheDriverDiagnostics)
{
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    DatabaseSession session;
    try {
        // The name is not registered, so the driver manager refuses the open, and the error source
        // carries the SQLSTATE after "ODBC ".
        session.openDataSource(composed(QStringLiteral("NoSuchDataSource")));
        FAIL() << "opened";
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("ODBC IM002"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("Data source name not found")));
    }
    // As ADO keeps the string of a failed open, the kind is DataSource, closed.
    EXPECT_EQ(session.kind(), SessionKind::DataSource);
    // The failed open left the connection closed, so listing tables raises ObjectClosed instead of
    // reaching the driver.
    try {
        (void)session.dataSourceTables();
        FAIL() << "listed";
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.number(), OdbcConnection::ObjectClosed);
    }

    // The same session opens a valid data source after the failure.
    session.openDataSource(composed(dsn));
    try {
        (void)session.tableFields(QStringLiteral("no_such_table"));
        FAIL() << "read";
    } catch (const OstrafelError& e) {
        // Driver errors keep the "ODBC " source prefix, and the driver's text names the missing
        // table.
        EXPECT_TRUE(e.source().startsWith(QStringLiteral("ODBC ")));
        EXPECT_TRUE(e.description().contains(QStringLiteral("no_such_table")));
    }
    // A name that would end the statement is refused before anything runs; the count below shows
    // that no row was deleted.
    EXPECT_THROW((void)session.tableFields(QStringLiteral("members; delete from members")),
                 OstrafelError);
    auto rs = session.dataSource().execute(QStringLiteral("select count(*) from members"));
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0), QStringLiteral("3"));
}

TEST(DirectSession, FieldsAsReportedAndErrorsOfTheClient)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    DatabaseSession session;
    try {
        (void)session.tableFields(QStringLiteral("members"));
        FAIL() << "read without a connection";
    } catch (const OstrafelError& e) {
        // Without a connection the error names the client wrapper's field listing as its source.
        EXPECT_EQ(e.source(), QStringLiteral("cMysql::list_fields"));
    }
    session.mysql().connect(server.hostAndPort(), server.user, server.password);
    session.mysql().select_db(server.database);
    const FieldList fields = session.tableFields(QStringLiteral("order"));
    EXPECT_EQ(fieldNames(fields), (QStringList{QStringLiteral("OrderID"), QStringLiteral("UserID"),
                                               QStringLiteral("Item")}));
    // With default field types the direct session reports BStr for a varchar column, where ODBC
    // and AdoMapped report VarChar.
    EXPECT_EQ(fields[2].adoType, AdoType::BStr);
    EXPECT_EQ(fields[2].definedSize, 50);
    try {
        (void)session.tableFields(QStringLiteral("no_such_table"));
        FAIL() << "read";
    } catch (const OstrafelError& e) {
        // 1146 is the server's error number for a missing table, passed through unchanged.
        EXPECT_EQ(e.number(), 1146);
    }
    try {
        (void)session.tableFields(QStringLiteral("members`; drop table members; `"));
        FAIL() << "read";
    } catch (const OstrafelError& e) {
        // The backtick in the name is refused with ErrorNumber::Unsafe before any query is built.
        EXPECT_EQ(e.number(), ErrorNumber::Unsafe);
    }
}

} // namespace
