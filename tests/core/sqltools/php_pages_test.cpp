// The template-free Delete and Update pages, served by PHP against the private
// MariaDB, change exactly the row their keys pick.
#include "php_server.h"
#include "qstring_printer.h"
#include "sqltools/commands.h"
#include "sqltools_session.h"

namespace {

// Fixture for one end-to-end page run. makeTable builds a three-row table, serve() generates,
// lints and serves the page, rows() reads the table back, and TearDown drops the table.
class StatementPageRun : public ::testing::Test {
protected:
    // A table of the test's own beside the shared ones, with three rows.
    void makeTable(const testsupport::MySqlServer& server, const QString& table)
    {
        // Recorded before any query, so TearDown drops the table even when a later step fails.
        m_table = table;
        connectAdmin(m_admin, server, server.database);
        (void)m_admin.query(QStringLiteral("DROP TABLE IF EXISTS ") + table);
        (void)m_admin.query(QStringLiteral("CREATE TABLE ") + table +
                            QStringLiteral(" (ID int NOT NULL PRIMARY KEY, Name varchar(40), "
                                           "Note varchar(40)) DEFAULT CHARSET=utf8mb4"));
        (void)m_admin.query(QStringLiteral("INSERT INTO ") + table +
                            QStringLiteral(" VALUES (1,'one','a'),(2,'two','b'),(3,'three','c')"));
    }
    void TearDown() override
    {
        // Empty when the test stopped before makeTable, and then nothing is dropped.
        if (!m_table.isEmpty())
            (void)m_admin.query(QStringLiteral("DROP TABLE IF EXISTS ") + m_table);
    }

    // "id|name|note" per row, in key order.
    QStringList rows()
    {
        QStringList out;
        // ORDER BY ID makes the comparison independent of storage order.
        const auto rs = m_admin.query(QStringLiteral("SELECT ID, Name, Note FROM ") + m_table +
                                      QStringLiteral(" ORDER BY ID"));
        for (const QStringList& r : rs->rows)
            out << r.join(QLatin1Char('|'));
        return out;
    }

    // The page cmd(index) writes, saved and served; the server is returned running.
    std::unique_ptr<PhpServer> serve(SqltoolsSession& s, int index, const QString& file)
    {
        // cmd_Click fills the output pane with the page. Writing the pane into the temporary
        // folder lets PHP serve it by file name.
        cmd_Click(s.program, s.state, index);
        EXPECT_TRUE(s.ui.messages.empty());
        const QString path = m_dir.path() + QLatin1Char('/') + file;
        EXPECT_TRUE(writeFile(path, s.state.outputPane));
        // An empty lint result means PHP parsed the file.
        EXPECT_EQ(phpLint(path), QString());
        // The server's root is the folder holding the page, and by default the mysql_* functions
        // are prepended to every page.
        auto server = std::make_unique<PhpServer>(m_dir.path());
        EXPECT_TRUE(server->started());
        return server;
    }

    // Temporary folder served by PHP, removed together with the fixture.
    QTemporaryDir m_dir;
    CMysql m_admin;
    QString m_table;
};

} // namespace

TEST_F(StatementPageRun, DeletePageDeletesTheRowOfItsKey)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    makeTable(server, QStringLiteral("sqltools_delete_rows"));
    SqltoolsSession s;
    ASSERT_TRUE(s.connectMySql(server, server.database));
    s.pick(QStringLiteral("sqltools_delete_rows"), QStringList{QStringLiteral("ID")});
    // Index 3 writes the delete page keyed on ID.
    auto php = serve(s, 3, QStringLiteral("sqltools_delete_rows_delete.php"));
    ASSERT_TRUE(php->started());

    // A quote in the key value stays inside the SQL value (0 matches no row);
    // unescaped, the condition would pick every row.
    QString body = PhpServer::get(
        php->url(QStringLiteral("sqltools_delete_rows_delete.php?id=0%27%20or%20%271%27=%271")));
    EXPECT_EQ(rows().size(), 3) << body.toStdString();

    // Key 2 deletes only the middle row. The page then answers with its success text and a URL
    // pointing to sqltools_delete_rows.php.
    body = PhpServer::get(php->url(QStringLiteral("sqltools_delete_rows_delete.php?id=2")));
    EXPECT_TRUE(body.contains(QStringLiteral("จัดเก็บเรียบร้อยแล้ว"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("URL=sqltools_delete_rows.php")));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|one|a"), QStringLiteral("3|three|c")}));
}

TEST_F(StatementPageRun, UpdatePageUpdatesTheRowOfItsKey)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    makeTable(server, QStringLiteral("sqltools_update_rows"));
    SqltoolsSession s;
    ASSERT_TRUE(s.connectMySql(server, server.database));
    s.pick(QStringLiteral("sqltools_update_rows"), QStringList{QStringLiteral("ID")});
    // Index 8 writes the update page, which reads its values from POST.
    auto php = serve(s, 8, QStringLiteral("sqltools_update_rows_update.php"));
    ASSERT_TRUE(php->started());

    // curl sends the form fields url-encoded. The name holds a single quote, a backslash and
    // double quotes, and the note holds non-Latin text, and all of them must reach the row
    // unchanged.
    const QString body =
        PhpServer::get(php->url(QStringLiteral("sqltools_update_rows_update.php")), 30,
                       {QStringLiteral("id=2"), QStringLiteral("name=O'Brien \\ \"x\""),
                        QStringLiteral("note=สมชาย")});
    EXPECT_TRUE(body.contains(QStringLiteral("จัดเก็บเรียบร้อยแล้ว"))) << body.toStdString();
    // Rows 1 and 3 stay as made; only row 2 takes the new values.
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("1|one|a"), QStringLiteral("2|O'Brien \\ \"x\"|สมชาย"),
                           QStringLiteral("3|three|c")}));
}
