/*
 * Tests how field size limits reach column 8 of MSHFG1. SizeFromDefinition takes the size out of a
 * column type, and maxLengthFor uses the row's key text to decide whether the limit applies.
 * checkSize, reached through tabSwitch, refills the column from the server. A direct session
 * matches columns to List1 entries by name, while a data source session uses defined sizes by
 * position. The server tests create their own table and pick it with lstTables_Click before
 * switching tabs.
 */
#include "db/c_mysql.h"
#include "db/table_browsing.h"
#include "fields/size_rule.h"
#include "fields_fixture.h"
#include "test_support.h"

namespace {

TEST(SizeRule, SizeFromDefinition)
{
    // The size is the text after "(", with a closing ")" dropped, so precision and scale stay
    // together as "10,2" and enum values stay quoted; text gives "0" and date "10", having no
    // parentheses.
    const std::array<const char*, 3> cases[] = {
        {"varchar(50)", "", "50"},         {"int(11) unsigned", "0", "11"},
        {"decimal(10,2)", "0.00", "10,2"}, {"text", "", "0"},
        {"date", "0000-00-00", "10"},      {"enum('a','b')", "a", "'a','b'"},
        {"varchar(50", "", "50"}, // cut short: what follows the "("
    };
    for (const auto& [type, def, size] : cases)
        EXPECT_EQ(SizeFromDefinition(QString::fromUtf8(type), QString::fromUtf8(def)),
                  QString::fromUtf8(size))
            << type;
}

TEST(SizeRule, MaxLengthFollowsTheKeyBySubstring)
{
    // Textarea gives "1", and Text or Password give the size passed in; because the match is a
    // substring of the whole key, a Hidden row whose field name contains Text also gets the size.
    const std::array<const char*, 2> cases[] = {
        {" Text a", "50"},    {" Password p", "50"},
        {" Textarea t", "1"}, {" Select s", ""},
        {" Radio r", ""},     {" View v", ""},
        {" File f", ""},      {" Hidden TextColor", "50"}, // the field name decides
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(maxLengthFor(QString::fromUtf8(key), QStringLiteral("50")),
                  QString::fromUtf8(expected))
            << key;
}

TEST_F(FieldsTest, CheckSizeReadsNothingWithoutATableOrAKeyedRow)
{
    // Column 8 keeps "7" through both calls, so nothing is read while lstTables has no selection
    // or row 0 has no key.
    state.currentTable = QStringLiteral("t");
    state.lstTables.items = {QStringLiteral("t")};
    state.MSHFG1.setText(0, 0, QStringLiteral(" Text a"));
    state.MSHFG1.setText(0, 8, QStringLiteral("7"));
    checkSize(program, state); // no table selected
    state.lstTables.selected = 0;
    state.MSHFG1.setText(0, 0, QString());
    checkSize(program, state); // no row keyed
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.MSHFG1.text(0, 8), QStringLiteral("7"));
}

// The private MariaDB, directly and through its ODBC data source. The table is our
// own, beside the shared fixtures.
class CheckSizeServerTest : public FieldsTest {
protected:
    const QStringList fields = {QStringLiteral("Name"),      QStringLiteral("Qty"),
                                QStringLiteral("Price"),     QStringLiteral("Note"),
                                QStringLiteral("TextColor"), QStringLiteral("Made")};

    void connectDirect(const testsupport::MySqlServer& server)
    {
        // IF NOT EXISTS lets repeated runs reuse the table they created earlier.
        CMysql& mysql = program.session.mysql();
        mysql.connect(server.hostAndPort(), server.user, server.password);
        mysql.select_db(server.database);
        (void)mysql.query(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS fields_sizes (Name varchar(50), Qty int(11) unsigned, "
            "Price decimal(10,2), Note text, TextColor varchar(20), "
            "Made date NOT NULL DEFAULT '2000-01-01')"));
    }

    void clickTable(const QString& table)
    {
        state.lstTables.items = {table};
        state.lstTables.selected = 0;
        lstTables_Click(program, state);
    }

    // Gives the fields these types, switches tabs and returns column 8 of each row.
    QStringList sizesFor(const QStringList& types)
    {
        // Types go into column 1 of MSHFGrid1 from row 1 on, one per field in order.
        for (int i = 0; i < types.size(); ++i)
            state.MSHFGrid1.setText(i + 1, 1, types[i]);
        tabSwitch(program, state);
        // Only the rows that were given a type are returned.
        return column(state.MSHFG1, 8).mid(0, static_cast<int>(types.size()));
    }
};

TEST_F(CheckSizeServerTest, DirectSessionSizesByNameFromShowFields)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    connectDirect(server);
    clickTable(QStringLiteral("fields_sizes"));
    ASSERT_EQ(state.List1.items, fields);

    // Right after the table click, every field gets its size from its definition: the date gives
    // 10 and the text 0.
    EXPECT_EQ(column(state.MSHFG1, 8).mid(0, 6),
              (QStringList{"50", "11", "10,2", "0", "20", "10"}));
    // Select and Radio clear the limit, Textarea sets 1, and the other types keep the size from
    // the definition.
    EXPECT_EQ(sizesFor({"Textarea", "Text", "Password", "Select", "Hidden", "Radio"}),
              (QStringList{"1", "11", "10,2", "", "20", ""}));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text.toStdString();

    // A column whose name is in no List1 entry writes nothing.
    state.List1.items[0] = QStringLiteral("renamed");
    // Row 0's List1 entry was renamed, so no column matches it and this value stays.
    state.MSHFG1.setText(0, 8, QStringLiteral("kept"));
    tabSwitch(program, state);
    EXPECT_EQ(state.MSHFG1.text(0, 8), QStringLiteral("kept"));

    // A table gone since the pick: reported, the limits stay as they were.
    state.lstTables.items[0] = QStringLiteral("fields_no_such_table");
    // The renamed table does not exist, so the failed query is reported once and row 1 keeps "11".
    tabSwitch(program, state);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String("checkSize")));
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String("cMysql::query")));
    EXPECT_EQ(state.MSHFG1.text(1, 8), QStringLiteral("11"));
}

TEST_F(CheckSizeServerTest, DataSourceSizesByPositionFromDefinedSizes)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    const QString dsn = testsupport::mariadbDsn();
    if (dsn.isEmpty())
        GTEST_SKIP() << "MariaDB ODBC data source not registered";
    connectDirect(server);
    // Opening the data source changes the session kind, while the direct connection made by
    // connectDirect stays open.
    program.session.openDataSource(QStringLiteral("PROVIDER=MSDASQL;dsn=") + dsn +
                                   QStringLiteral(";"));
    ASSERT_EQ(program.session.kind(), SessionKind::DataSource);
    // The Direct choice makes reserved names come back in backticks.
    state.option2 = CommandPhp::Direct;
    clickTable(QStringLiteral("fields_sizes"));
    ASSERT_EQ(state.List1.items, fields);

    EXPECT_EQ(column(state.MSHFG1, 8).mid(0, 1), QStringList{"50"});
    EXPECT_EQ(column(state.MSHFG1, 8).mid(4, 1), QStringList{"20"});
    // Textarea gives 1 and Select, Radio and View give none, while Password keeps the 20 defined
    // for the fifth column, TextColor.
    const QStringList sizes = sizesFor({"Textarea", "Select", "Radio", "View", "Password"});
    EXPECT_EQ(sizes.mid(0, 4), (QStringList{"1", "", "", ""}));
    EXPECT_EQ(sizes[4], QStringLiteral("20"));

    // A reserved table name stays quoted after the refresh, as the table click left it.
    clickTable(QStringLiteral("order"));
    // The table click stored the quoted name, and the size refresh keeps it.
    EXPECT_EQ(state.currentTable, QStringLiteral("`order`"));
    EXPECT_EQ(state.MSHFG1.text(2, 8), QStringLiteral("50")); // Item varchar(50)
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text.toStdString();
}

} // namespace
