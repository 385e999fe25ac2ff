// The update page the page generator writes with a condition from the builder,
// served by PHP, updates the row its query string picks and no other.
#include "../sqltools/php_server.h"
#include "../sqltools/qstring_printer.h"
#include "../sqltools/sqltools_session.h"
#include "conditions/condition_builder.h"
#include "pagegen/create_code.h"

// The table is created fresh and dropped at the end. Rows left by other runs would otherwise
// change the final comparison.
TEST(ConditionBuilderPage, UpdatePageUpdatesTheRowOfTheQueryString)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    const QString table = QStringLiteral("sqltools_condition_rows");
    CMysql admin;
    // A separate admin connection sets up the table and later reads the rows the PHP page changed,
    // independent of the session under test.
    connectAdmin(admin, server, server.database);
    (void)admin.query(QStringLiteral("DROP TABLE IF EXISTS ") + table);
    (void)admin.query(QStringLiteral("CREATE TABLE ") + table +
                      QStringLiteral(" (ID int NOT NULL PRIMARY KEY, Name varchar(40)) "
                                     "DEFAULT CHARSET=utf8mb4"));
    (void)admin.query(QStringLiteral("INSERT INTO ") + table +
                      QStringLiteral(" VALUES (1,'one'),(2,'two'),(3,'three')"));

    SqltoolsSession s;
    ASSERT_TRUE(s.connectMySql(server, server.database));
    s.state.option1 = PageKind::Update;
    s.state.lstTables.selected = static_cast<int>(s.state.lstTables.items.indexOf(table));
    // Selects the table through the same click handler the table list uses, before the builder
    // opens over it.
    lstTables_Click(s.program, s.state);
    {
        prepareConditionSlot(s.program, s.state);
        ConditionBuilder builder(s.program);
        builder.load(s.state);
        // Builds the condition on ID in the session's current option2, then stores and closes, so
        // nothing is left unstored for createCode.
        builder.doubleClick(QStringLiteral("ID"), s.state.option2);
        builder.store();
        builder.closing();
    }
    createCode(s.program, s.state);
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].text.toStdString();
    // The generated page sits in outputPane. A $_GET['ID'] reference shows the builder's condition
    // reached the page.
    ASSERT_TRUE(s.state.outputPane.contains(QStringLiteral("$_GET['ID']")));

    QTemporaryDir docroot;
    const QString path = docroot.path() + QStringLiteral("/update.php");
    ASSERT_TRUE(writeFile(path, s.state.outputPane));
    // The page must pass the PHP lint with empty output before it is served.
    ASSERT_EQ(phpLint(path), QString());
    PhpServer php(docroot.path(), false);
    ASSERT_TRUE(php.started());

    // The query string picks row 2, and the listed fields carry the new values. The quote and the
    // Thai text check escaping and character set on the way to the database.
    const QString body = PhpServer::get(php.url(QStringLiteral("update.php?ID=2")), 30,
                                        {QStringLiteral("ID=2"), QStringLiteral("Name=สอง 'x'")});
    EXPECT_FALSE(body.isNull());
    const auto rows = admin.query(QStringLiteral("SELECT ID, Name FROM ") + table +
                                  QStringLiteral(" ORDER BY ID"));
    QStringList got;
    for (const QStringList& r : rows->rows)
        got << r.join(QLatin1Char('|'));
    // Only row 2 changes; rows 1 and 3 keep their values.
    EXPECT_EQ(got, (QStringList{QStringLiteral("1|one"), QStringLiteral("2|สอง 'x'"),
                                QStringLiteral("3|three")}))
        << body.toStdString();
    (void)admin.query(QStringLiteral("DROP TABLE IF EXISTS ") + table);
}
