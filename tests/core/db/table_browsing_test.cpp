// The table click, the field-list click and the grid striping.
#include "db/database_session.h"
#include "db/odbc_connection.h"
#include "db/table_browsing.h"
#include "db_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using TableBrowsingTest = DbTest;

// Fills the field list and sizes the grid to one header row plus one row per name, the layout that
// List1_Click works on.
void setList(MainState& s, const QStringList& names, std::vector<bool> checked)
{
    s.List1.items = names;
    s.List1.checked = std::move(checked);
    s.MSHFGrid1.setRows(static_cast<int>(names.size()) + 1);
}

TEST(FieldListClick, BuildsTheKeyTextsAndDefaultsOfCheckedFields)
{
    struct Case {
        std::vector<bool> checked;
        const char* fieldList;
        const char* condition;
    };
    // Only checked fields join the key list and the condition, each as Name='$name' with the
    // placeholder in lower case; when no field is checked, both strings are empty.
    const Case cases[] = {
        {{true, true, true}, "UserID,Name,id", "UserID='$userid' and Name='$name' and id='$id'"},
        {{false, true, false}, "Name", "Name='$name'"},
        {{false, false, false}, "", ""},
    };
    for (const Case& c : cases) {
        MainState s;
        setList(s, {QStringLiteral("UserID"), QStringLiteral("Name"), QStringLiteral("id")},
                c.checked);
        // Rows 1 and 2 get non-default types first, so that only checked rows can be seen being
        // reset to Text.
        s.MSHFGrid1.setText(2, 1, QStringLiteral("Select"));
        s.MSHFGrid1.setText(1, 1, QStringLiteral("Radio"));
        List1_Click(s);
        EXPECT_EQ(s.keyFieldList, QString::fromUtf8(c.fieldList));
        EXPECT_EQ(s.keyCondition, QString::fromUtf8(c.condition));
        for (int i = 0; i < 3; ++i) {
            const int row = i + 1;
            // Grid rows are one ahead of list indexes because row 0 is the header.
            if (c.checked[static_cast<size_t>(i)]) {
                EXPECT_EQ(s.MSHFGrid1.text(row, 0), s.List1.items[i]);
                EXPECT_EQ(s.MSHFGrid1.text(row, 3), s.List1.items[i]);
                EXPECT_EQ(s.MSHFGrid1.text(row, 1), QStringLiteral("Text")); // reset
                // Checked rows get a height of 315, while unchecked rows keep the grid default.
                EXPECT_EQ(s.MSHFGrid1.rowHeight(row), 315);
            } else {
                EXPECT_TRUE(s.MSHFGrid1.text(row, 0).isEmpty()); // untouched
                EXPECT_EQ(s.MSHFGrid1.rowHeight(row), CellGrid::defaultRowHeight);
            }
        }
        EXPECT_EQ(s.MSHFGrid1.text(1, 1),
                  c.checked[0] ? QStringLiteral("Text") : QStringLiteral("Radio"));
    }
}

TEST(StripeGrid, ColoursEvenRowsAndLeavesTheHeader)
{
    // Row 0 is the header and keeps its own background; below it, even rows take the given colour
    // and odd rows turn white.
    CellGrid grid(5, 3);
    grid.setBackground(0, 0, rgb(1, 2, 3));
    grid.setBackground(1, 1, rgb(9, 9, 9));
    StripeGrid(grid, 220, 220, 250);
    EXPECT_EQ(grid.background(0, 0), rgb(1, 2, 3));
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.background(r, c), r % 2 == 0 ? rgb(220, 220, 250) : rgb(255, 255, 255));
    // After striping, the current cell is left at the last row and column.
    EXPECT_EQ(grid.currentRow(), 4);
    EXPECT_EQ(grid.currentCol(), 2);

    // A grid that is only a header has no rows to stripe, and the current column set before the
    // call stays as it was.
    CellGrid header(1, 3);
    header.setCurrentCell(0, 1);
    StripeGrid(header, 220, 220, 250);
    EXPECT_EQ(header.currentCol(), 1);
    EXPECT_EQ(header.background(0, 1), rgb(255, 255, 255));
}

void clickTable(Program& program, MainState& state, const QString& name)
{
    // The name must already be in lstTables.items, or the selection becomes -1.
    state.lstTables.selected = static_cast<int>(state.lstTables.items.indexOf(name));
    lstTables_Click(program, state);
}

TEST_F(TableBrowsingTest, DirectTableClickFillsTheFieldListAndGrids)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // A closed dialog is the sign that the direct connect succeeded.
    connectDirect(server, server.database);
    ASSERT_TRUE(dialog.closed);
    clickTable(program, state, QStringLiteral("members"));
    ASSERT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
    const QStringList fields = {QStringLiteral("UserID"), QStringLiteral("UserName"),
                                QStringLiteral("Balance"), QStringLiteral("JoinDate"),
                                QStringLiteral("Notes")};
    EXPECT_EQ(state.currentTable, QStringLiteral("members"));
    EXPECT_EQ(state.List1.items, fields);
    // Every field starts checked, so the key list holds all five names in order.
    EXPECT_EQ(state.List1.checked, std::vector<bool>(5, true));
    EXPECT_EQ(state.MSHFGrid1.rows(), 6);
    EXPECT_EQ(state.MSHFG1.rows(), 6);
    EXPECT_EQ(state.keyFieldList, fields.join(','));
    EXPECT_TRUE(state.keyCondition.startsWith(QStringLiteral("UserID='$userid' and UserName=")));
    EXPECT_EQ(state.MSHFGrid1.text(5, 0), QStringLiteral("Notes"));
    EXPECT_FALSE(state.MSHFGrid1.text(0, 0).isEmpty()); // headers written
    // Row 2 is even, so it shows the stripe colour applied after the fields load.
    EXPECT_EQ(state.MSHFGrid1.background(2, 0), rgb(220, 220, 250));
    EXPECT_EQ(state.option3, 0);
    EXPECT_TRUE(state.Txtsize.text.isEmpty());

    // Never quoted in a direct session.
    clickTable(program, state, QStringLiteral("order"));
    EXPECT_EQ(state.currentTable, QStringLiteral("order"));
    EXPECT_EQ(state.List1.items.size(), 3);
}

TEST_F(TableBrowsingTest, DataSourceReadsAReservedNameInTheChoicesQuotes)
{
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    connectDsn(dsn);
    ASSERT_TRUE(dialog.closed);
    // With a data source open, quoting follows option2 rather than the session kind: brackets for
    // Odbc and backticks for Direct, and both read the same three columns.
    for (const auto& [choice, quoted] :
         {std::pair{CommandPhp::Odbc, QStringLiteral("[order]")},
          std::pair{CommandPhp::Direct, QStringLiteral("`order`")}}) {
        state.option2 = choice;
        clickTable(program, state, QStringLiteral("order"));
        EXPECT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
        EXPECT_EQ(state.currentTable, quoted);
        EXPECT_EQ(state.List1.items,
                  (QStringList{QStringLiteral("OrderID"), QStringLiteral("UserID"),
                               QStringLiteral("Item")}));
        EXPECT_EQ(state.MSHFGrid1.rows(), 4);
    }
    // The Thai name is not reserved, so it stays unquoted, and its two columns form the key list.
    clickTable(program, state, QStringLiteral("สินค้า"));
    EXPECT_EQ(state.currentTable, QStringLiteral("สินค้า"));
    EXPECT_EQ(state.keyFieldList, QStringLiteral("รหัส,ชื่อสินค้า"));
}

TEST_F(TableBrowsingTest, FailuresAreReportedAsLstTablesClick)
{
    OSTRAFEL_REQUIRE_DSN(dsn, sqliteDsn);
    connectDsn(dsn);
    ASSERT_TRUE(dialog.closed);
    clickTable(program, state, QStringLiteral("members"));
    ASSERT_EQ(state.List1.items.size(), 5);

    struct Case {
        QString table;
        bool refusedBeforeSending;
    };
    // The first two names fail the name check, so their messages contain 3001; the others pass the
    // check and fail at the driver.
    const Case cases[] = {
        {QStringLiteral("members; delete from members"), true},
        {QStringLiteral("members -- x"), true},
        {QStringLiteral("my table"), false}, // fails at the driver, as designed
        {QStringLiteral("Order"), false},    // not reserved: "select * from Order" fails
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        // The name is appended so that clickTable can select it.
        state.lstTables.items << c.table;
        clickTable(program, state, c.table);
        ASSERT_EQ(ui.messages.size(), 1u) << c.table.toStdString();
        const RecordedMessage& m = ui.messages[0];
        EXPECT_EQ(m.title, QStringLiteral("ERROR MESSAGE"));
        EXPECT_TRUE(m.text.contains(QStringLiteral("lstTables_Click"))) << m.text.toStdString();
        EXPECT_EQ(m.text.contains(QStringLiteral("3001")), c.refusedBeforeSending)
            << m.text.toStdString();
        // currentTable takes the clicked name even when reading the fields fails.
        EXPECT_EQ(state.currentTable, c.table);
    }
    // Nothing was deleted.
    auto rs = program.session.dataSource().execute(QStringLiteral("select count(*) from members"));
    // The refused statements never ran, so members still holds three rows.
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0), QStringLiteral("3"));
}

} // namespace
