// The connection dialog's steps against the private MariaDB and the test data sources.
#include "db/c_mysql.h"
#include "db/database_session.h"
#include "db_fixture.h"

#include "silent_listener.h"

namespace {

using ConnectionFlowTest = DbTest;

// Turns a table into name=value strings in order, including the empty closing entry, so tables
// compare with readable output.
QStringList flat(const NamedTable& table)
{
    QStringList out;
    for (const NamedEntry& e : table)
        out << e.name + '=' + e.value;
    return out;
}

// What "Connect" may change, to tell "nothing changed" apart.
struct Snapshot {
    QStringList tables, fields;
    QString label, composed, grid00;
    CommandPhp option2;
    SessionKind kind;
    QStringList variables;
    QString hostName;
    bool operator==(const Snapshot&) const = default;
};

// Gathers what connectDatabase may change. The defaulted == lets a test prove a refused attempt
// left everything as it was.
Snapshot snapshot(Program& p, MainState& s)
{
    return {s.lstTables.items,
            s.List1.items,
            s.connectionLabel,
            p.composedConnectionString,
            s.MSHFGrid1.text(0, 0),
            s.option2,
            p.session.kind(),
            flat(p.connectionVariables),
            p.connectionSettings.hostName};
}

TEST_F(ConnectionFlowTest, OpeningStartsEmptyAndMysqlChoiceFillsTheDefaults)
{
    // Stale values from an earlier opening, which openConnectionDialog must clear.
    dialog.dsnText = QStringLiteral("old");
    dialog.txtConnect[1] = QStringLiteral("old");
    dialog.command1Visible = true;
    openConnectionDialog(dialog);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(dialog.txtConnect[i].isEmpty());
    EXPECT_TRUE(dialog.dsnText.isEmpty());
    EXPECT_FALSE(dialog.mysqlChosen);
    EXPECT_FALSE(dialog.command1Visible);
    EXPECT_EQ(dialog.dsnItems, listDataSourceNames());

    dialog.dsnText = dialog.dsnItems.value(0);
    // Choosing MySQL clears the chosen data source, fills localhost and root into slots 1 and 3,
    // leaves database and password empty, and shows command1.
    chooseMySqlServer(dialog);
    EXPECT_TRUE(dialog.dsnText.isEmpty());
    EXPECT_EQ(dialog.txtConnect[1], QStringLiteral("localhost"));
    EXPECT_EQ(dialog.txtConnect[2], QString());
    EXPECT_EQ(dialog.txtConnect[3], QStringLiteral("root"));
    EXPECT_EQ(dialog.txtConnect[4], QString());
    EXPECT_TRUE(dialog.command1Visible);
}

TEST_F(ConnectionFlowTest, BlankServerOrDatabaseChangesNothing)
{
    state.lstTables.items = {QStringLiteral("keep")};
    state.MSHFGrid1.setText(0, 0, QStringLiteral("head"));
    const Snapshot before = snapshot(program, state);
    // A server field of only spaces counts as blank, and so does an empty database. Each attempt
    // is refused with the same message while the dialog stays open.
    const std::pair<const char*, const char*> cases[] = {{"   ", "db"}, {"host", ""}, {"", " "}};
    for (const auto& [server, db] : cases) {
        openConnectionDialog(dialog);
        chooseMySqlServer(dialog);
        dialog.txtConnect[1] = QString::fromUtf8(server);
        dialog.txtConnect[2] = QString::fromUtf8(db);
        connectDatabase(program, state, dialog);
        EXPECT_FALSE(dialog.closed);
    }
    // The seeded list and grid heading survive all three refusals.
    EXPECT_TRUE(snapshot(program, state) == before);
    ASSERT_EQ(ui.messages.size(), 3u);
    for (const RecordedMessage& m : ui.messages) {
        EXPECT_EQ(m.text, QStringLiteral("ไม่สามารถติดต่อฐานข้อมูลได้ กรุณาตรวจสอบ"));
        EXPECT_EQ(m.title, QStringLiteral("ตรวจสอบ"));
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

TEST_F(ConnectionFlowTest, DirectConnectSetsSessionVariablesAndResetsTheWindow)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // Seeds every list, grid and flag a direct connect resets, plus currentTable and two
    // conditionStore entries, to tell what is reset from what is kept.
    state.List1.items = {QStringLiteral("x")};
    state.List2.items = {QStringLiteral("y")};
    state.MSHFGrid1.setText(0, 0, QStringLiteral("h"));
    state.MSHFGrid2.setText(1, 1, QStringLiteral("d"));
    state.MSHFG1.setText(1, 1, QStringLiteral("s"));
    state.cmd8Enabled = false;
    state.currentTable = QStringLiteral("kept");
    program.conditionStore = {{QStringLiteral("updatewhere"), QStringLiteral("id=1")},
                              {QStringLiteral("more"), QString()}};

    connectDirect(server, server.database);
    ASSERT_TRUE(dialog.closed) << messageTexts().join('\n').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(program.session.kind(), SessionKind::DirectMySql);
    EXPECT_EQ(state.connectionLabel, QStringLiteral(" MYSQL"));
    EXPECT_EQ(state.option2, CommandPhp::Direct);
    // A direct connect composes no connection string and shows " MYSQL" as its label.
    EXPECT_TRUE(program.composedConnectionString.isEmpty());
    for (const char* t : {"all_types", "member_names", "members", "order", "สินค้า"})
        EXPECT_TRUE(state.lstTables.items.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(state.List1.items.isEmpty());
    EXPECT_TRUE(state.List2.items.isEmpty());
    EXPECT_TRUE(state.MSHFGrid1.text(0, 0).isEmpty());
    EXPECT_TRUE(state.MSHFGrid2.text(1, 1).isEmpty());
    EXPECT_TRUE(state.MSHFG1.text(1, 1).isEmpty());
    EXPECT_TRUE(state.cmd8Enabled);
    // currentTable is kept, while conditionStore is cut to one slot with empty name and value.
    EXPECT_EQ(state.currentTable, QStringLiteral("kept"));
    ASSERT_EQ(program.conditionStore.size(), 1u);
    EXPECT_TRUE(program.conditionStore[0].name.isEmpty());
    EXPECT_TRUE(program.conditionStore[0].value.isEmpty());

    const ConnectionSettings& s = program.connectionSettings;
    EXPECT_EQ(s.hostName, server.hostAndPort());
    EXPECT_EQ(s.databaseName, server.database);
    EXPECT_EQ(s.userName, server.user);
    EXPECT_EQ(s.password, server.password);
    // Four named entries in this order, then an empty entry that closes the table.
    const NamedTable expected = {{QStringLiteral("hostname"), server.hostAndPort()},
                                 {QStringLiteral("selectdb"), server.database},
                                 {QStringLiteral("username"), server.user},
                                 {QStringLiteral("password"), server.password},
                                 {QString(), QString()}};
    EXPECT_EQ(flat(program.connectionVariables), flat(expected));
    EXPECT_FALSE(program.templates.commTable.empty()); // "commMYSQL.tphp" loaded

    // A database without tables connects normally with an empty list.
    connectDirect(server, server.emptyDatabase);
    EXPECT_TRUE(dialog.closed);
    EXPECT_TRUE(state.lstTables.items.isEmpty());
}

TEST_F(ConnectionFlowTest, DataSourceConnectKeepsTheLastDirectValuesInSlotsOneToThree)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    connectDirect(server, server.database);
    ASSERT_TRUE(dialog.closed);

    connectDsn(dsn);
    ASSERT_TRUE(dialog.closed) << messageTexts().join('\n').toStdString();
    // For a data source named x the composed string is "PROVIDER=MSDASQL;dsn=x;". It is also shown
    // as the label.
    const QString composed = QStringLiteral("PROVIDER=MSDASQL;dsn=") + dsn + ';';
    EXPECT_EQ(program.composedConnectionString, composed);
    EXPECT_EQ(state.connectionLabel, composed);
    EXPECT_EQ(program.session.kind(), SessionKind::DataSource);
    EXPECT_EQ(state.option2, CommandPhp::Odbc);
    EXPECT_EQ(program.connectionSettings.dataSourceName, dsn);
    // The SQLite source lists its own tables, sqlite_sequence included, in the source's order.
    EXPECT_EQ(state.lstTables.items,
              (QStringList{QStringLiteral("members"), QStringLiteral("sqlite_sequence"),
                           QStringLiteral("order"), QStringLiteral("สินค้า")}));
    // Only the hostname entry takes the data source name. selectdb, username and password keep the
    // earlier direct connect's values.
    const NamedTable expected = {{QStringLiteral("hostname"), dsn},
                                 {QStringLiteral("selectdb"), server.database},
                                 {QStringLiteral("username"), server.user},
                                 {QStringLiteral("password"), server.password},
                                 {QString(), QString()}};
    EXPECT_EQ(flat(program.connectionVariables), flat(expected));
    EXPECT_EQ(program.connectionSettings.hostName, server.hostAndPort()); // untouched
}

TEST_F(ConnectionFlowTest, DataSourceChosenAfterTheMysqlOptionEndsDirect)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    openConnectionDialog(dialog);
    chooseMySqlServer(dialog);
    dialog.txtConnect[1] = server.hostAndPort();
    dialog.txtConnect[2] = server.database;
    dialog.txtConnect[3] = server.user;
    dialog.txtConnect[4] = server.password;
    // Both a data source and the MySQL option are set. The MySQL option wins, and no data source
    // stays open.
    dialog.dsnText = dsn;
    connectDatabase(program, state, dialog);
    ASSERT_TRUE(dialog.closed) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(program.session.kind(), SessionKind::DirectMySql);
    EXPECT_FALSE(program.session.dataSourceOpen());
    EXPECT_EQ(state.connectionLabel, QStringLiteral(" MYSQL"));
    EXPECT_TRUE(state.lstTables.items.contains(QStringLiteral("all_types")));
    // The hostname variable holds the server, not the data source name.
    EXPECT_EQ(program.connectionVariables[0].value, server.hostAndPort());
}

TEST_F(ConnectionFlowTest, NeitherSourceNorOptionEmptiesTheWindowAndCloses)
{
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    connectDsn(dsn);
    ASSERT_TRUE(dialog.closed);
    openConnectionDialog(dialog);
    // Reopening clears the MySQL choice and the data source, so the typed host and database are
    // ignored. The window is emptied, the dialog closes, and option2 and the open data source stay
    // as they were.
    dialog.txtConnect[1] = QStringLiteral("host");
    dialog.txtConnect[2] = QStringLiteral("db");
    connectDatabase(program, state, dialog);
    EXPECT_TRUE(dialog.closed);
    EXPECT_TRUE(state.lstTables.items.isEmpty());
    EXPECT_TRUE(state.connectionLabel.isEmpty());
    EXPECT_EQ(state.option2, CommandPhp::Odbc);
    EXPECT_TRUE(program.session.dataSourceOpen()); // left as it was
}

TEST_F(ConnectionFlowTest, FailedConnectsShowTheErrorAndKeepTheStepsDone)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    connectDsn(dsn);
    ASSERT_TRUE(dialog.closed);
    // A stale table list, to show it is emptied before the failing connect.
    state.lstTables.items = {QStringLiteral("old")};

    openConnectionDialog(dialog);
    chooseMySqlServer(dialog);
    dialog.txtConnect[1] = server.hostAndPort();
    dialog.txtConnect[2] = server.database;
    dialog.txtConnect[3] = server.user;
    // The wrong password fails the connect only after the earlier steps already ran, as checked
    // below.
    dialog.txtConnect[4] = QStringLiteral("wrong");
    connectDatabase(program, state, dialog);
    EXPECT_FALSE(dialog.closed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("ตรวจสอบ"));
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("Access denied")));
    // Done before the failure: lists emptied, data-access connection closed, the new
    // settings recorded, "Direct" chosen.
    EXPECT_TRUE(state.lstTables.items.isEmpty());
    EXPECT_EQ(program.session.kind(), SessionKind::DirectMySql);
    EXPECT_EQ(program.connectionSettings.password, QStringLiteral("wrong"));
    EXPECT_EQ(state.option2, CommandPhp::Direct);

    // A data source that will not open: "ODBC" chosen and its template loaded already.
    ui.messages.clear();
    openConnectionDialog(dialog);
    // Broken is added to the listed names, so it passes the listed-source check and fails only
    // when opened.
    dialog.dsnItems << QStringLiteral("Broken");
    dialog.dsnText = QStringLiteral("Broken");
    connectDatabase(program, state, dialog);
    EXPECT_FALSE(dialog.closed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("Data source name not found")));
    EXPECT_EQ(state.option2, CommandPhp::Odbc);
    // The label already holds the composed string even though the source did not open.
    EXPECT_EQ(state.connectionLabel, QStringLiteral("PROVIDER=MSDASQL;dsn=Broken;"));
}

TEST_F(ConnectionFlowTest, ATypedNameThatIsNoListedSourceIsRefused)
{
    openConnectionDialog(dialog);
    // A name not among dsnItems is refused with one message before any other step, so the snapshot
    // stays equal.
    dialog.dsnText = QStringLiteral("x;DRIVER=/tmp/evil.so");
    const Snapshot before = snapshot(program, state);
    connectDatabase(program, state, dialog);
    EXPECT_FALSE(dialog.closed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("ตรวจสอบ"));
    EXPECT_TRUE(snapshot(program, state) == before);
}

TEST_F(ConnectionFlowTest, SilentServerGivesAMessageAfterTheTimeout)
{
    SilentListener silent; // the product's own timeouts, not a shortened one
    ASSERT_NE(silent.port(), 0);
    openConnectionDialog(dialog);
    chooseMySqlServer(dialog);
    // A non-empty database passes the blank check, so the attempt waits on the silent port until
    // the connect times out.
    dialog.txtConnect[1] = QStringLiteral("127.0.0.1:%1").arg(silent.port());
    dialog.txtConnect[2] = QStringLiteral("db");
    connectDatabase(program, state, dialog);
    EXPECT_FALSE(dialog.closed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("ตรวจสอบ"));
    EXPECT_FALSE(ui.messages[0].text.isEmpty());
}

TEST_F(ConnectionFlowTest, PickerListsDatabasesAndWritesTheChoice)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    connectDirect(server, server.database);
    ASSERT_TRUE(dialog.closed);

    openConnectionDialog(dialog);
    chooseMySqlServer(dialog);
    dialog.txtConnect[1] = server.hostAndPort();
    dialog.txtConnect[3] = server.user;
    dialog.txtConnect[4] = server.password;
    // listDatabases uses host, user and password from slots 1, 3 and 4 with no database. On
    // success it shows the picker filled with the server's databases.
    listDatabases(dialog);
    ASSERT_TRUE(dialog.pickerVisible);
    const qsizetype index = dialog.pickerItems.indexOf(server.emptyDatabase);
    ASSERT_GE(index, 0);
    EXPECT_TRUE(dialog.pickerItems.contains(server.database));
    // Picking writes the chosen name into slot 2 and hides the picker.
    pickDatabase(dialog, static_cast<int>(index));
    EXPECT_EQ(dialog.txtConnect[2], server.emptyDatabase);
    EXPECT_FALSE(dialog.pickerVisible);
    // Browsing leaves the open session as it was.
    EXPECT_NO_THROW((void)program.session.tableFields(QStringLiteral("members")));

    // The close button changes nothing; an unreachable server shows nothing.
    listDatabases(dialog);
    // Index -1 stands for the close button: slot 2 keeps its value.
    pickDatabase(dialog, -1);
    EXPECT_EQ(dialog.txtConnect[2], server.emptyDatabase);
    // With a wrong password the picker stays hidden and empty, and no message is shown.
    dialog.txtConnect[4] = QStringLiteral("wrong");
    listDatabases(dialog);
    EXPECT_FALSE(dialog.pickerVisible);
    EXPECT_TRUE(dialog.pickerItems.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
