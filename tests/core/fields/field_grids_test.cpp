/*
 * Tests how the table pick and the tab switch build the field table (MSHFGrid1) and the settings
 * rows (MSHFG1), and how each row's InputType keys its item text in List2. Settings row k belongs
 * to field k, which is MSHFGrid1 row k + 1, and its column 0 holds the same " Type name" text as
 * the List2 item. Choosing an item fills the detail grid (MSHFGrid2) and the size boxes from that
 * settings row: stored lists split back into option rows, and showgrid picks the layout from the
 * item text. Each case works through the fixture's pickTable and retype, so every step passes
 * through tabSwitch.
 */
#include "fields/field_cells.h"
#include "fields_fixture.h"

namespace {

// The header expected in cell (0,0) of the detail grid in every layout, compared as written.
const QString kHeader0 = QStringLiteral("ชื่อobject & ชื่อฟิลด์");

TEST_F(FieldsTest, ThreeFieldPickKeysEverySettingsRow)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    // Three fields plus the header row give 4 rows.
    EXPECT_EQ(state.MSHFGrid1.rows(), 4);
    EXPECT_EQ(state.MSHFGrid1.text(0, 0), QStringLiteral("ชื่อฟิลด์"));
    EXPECT_EQ(state.MSHFGrid1.text(0, 1), QStringLiteral("รูปแบบรับข้อมูล"));
    EXPECT_EQ(state.MSHFGrid1.text(0, 2), QStringLiteral("เงื่อนไข"));
    EXPECT_EQ(state.MSHFGrid1.text(0, 3), QStringLiteral("Item Label"));
    // The Item Label column is 1350 wide, the same width as the label box the editor tests expect.
    EXPECT_EQ(state.MSHFGrid1.colWidth(3), 1350);

    // Each item is a space, the InputType, a space and the field name; the fixture sets every type
    // to Text.
    const QStringList items = {QStringLiteral(" Text a"), QStringLiteral(" Text b"),
                               QStringLiteral(" Text c")};
    EXPECT_EQ(state.List2.items, items);
    // The pick leaves no item chosen.
    EXPECT_EQ(state.List2.selected, -1);
    // Every settings row starts with count "1", source "0", column 6 "1" and an empty column 7.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(state.MSHFG1.text(k, 0), items[k]);
        EXPECT_EQ(state.MSHFG1.text(k, 1), QStringLiteral("1"));
        EXPECT_EQ(state.MSHFG1.text(k, 5), QStringLiteral("0"));
        EXPECT_EQ(state.MSHFG1.text(k, 6), QStringLiteral("1"));
        EXPECT_EQ(state.MSHFG1.text(k, 7), QString());
    }
    // The table picker lists the tables from lstTables.
    EXPECT_EQ(state.CboTable.items, QStringList{QStringLiteral("t")});
    EXPECT_FALSE(state.Cbofiled.visible);
    // The detail grid is back in its general layout.
    EXPECT_EQ(state.MSHFGrid2.rows(), 2);
    EXPECT_EQ(state.MSHFGrid2.text(0, 0), kHeader0);
    EXPECT_EQ(state.MSHFGrid2.text(0, 2), QStringLiteral("Item Lable"));

    // No server: the size rule reports its failure and the refresh carries on.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String("checkSize")));
}

TEST_F(FieldsTest, TypeChangeRekeysOnlyThatRowAndKeepsItsLists)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Row 0's column 6 is changed here so that the end of the test can show an unchanged row keeps
    // it.
    state.MSHFG1.setText(0, 6, QStringLiteral("0"));
    storeSettings(1, QStringLiteral("2"), QStringLiteral("Red,Green,"), QStringLiteral("1,2,"));
    state.MSHFG1.setText(1, 6, QStringLiteral("0"));
    // Columns 8 and 9 are filled to check that they survive the rekey.
    state.MSHFG1.setText(1, 8, QStringLiteral("50"));
    state.MSHFG1.setText(1, 9, QStringLiteral("12"));

    retype(1, QStringLiteral("Select"));

    EXPECT_EQ(state.List2.items[1], QStringLiteral(" Select b"));
    EXPECT_EQ(state.MSHFG1.text(1, 0), QStringLiteral(" Select b"));
    EXPECT_EQ(state.MSHFG1.text(1, 1), QStringLiteral("2"));
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("Red,Green,"));
    EXPECT_EQ(state.MSHFG1.text(1, 4), QStringLiteral("1,2,"));
    EXPECT_EQ(state.MSHFG1.text(1, 5), QStringLiteral("0"));
    // Column 6 of the rekeyed row goes back to "1", while the count, the lists, the source and
    // columns 8 and 9 stay.
    EXPECT_EQ(state.MSHFG1.text(1, 6), QStringLiteral("1"));
    EXPECT_EQ(state.MSHFG1.text(1, 8), QStringLiteral("50"));
    EXPECT_EQ(state.MSHFG1.text(1, 9), QStringLiteral("12"));
    // A row whose key still matches is not touched.
    EXPECT_EQ(state.MSHFG1.text(0, 6), QStringLiteral("0"));
}

TEST_F(FieldsTest, TabSwitchListsOnlyRowsWithAnInputTypeAndNamesViewFields)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    state.MSHFGrid1.setText(1, 1, QStringLiteral("text")); // not a type name: case counts
    retype(2, QStringLiteral("View"));
    // Field a, at grid row 1, now holds "text", so only b and c are listed.
    EXPECT_EQ(state.List2.items,
              (QStringList{QStringLiteral(" Text b"), QStringLiteral(" View c")}));
    // A View item writes its field name into column 3 of its settings row.
    EXPECT_EQ(state.MSHFG1.text(2, 3), QStringLiteral("c"));
}

TEST_F(FieldsTest, TabSwitchWithoutSelectedTableLeavesTwoRowsAndNoItems)
{
    // lstTables holds a table, but the test selects none.
    state.lstTables.items = {QStringLiteral("t")};
    // Five rows, so the test can show that the switch cuts the grid to two.
    state.MSHFGrid1.setRows(5);
    // An Update page, yet Command3 must end up disabled without a selected table.
    state.option1 = PageKind::Update;
    // The editors are made visible to check that the switch hides them.
    state.Text1.visible = state.CboBox.visible = state.CboTable.visible = true;
    tabSwitch(program, state);
    EXPECT_EQ(state.MSHFGrid1.rows(), 2);
    EXPECT_TRUE(state.List2.items.isEmpty());
    EXPECT_FALSE(state.command3Enabled);
    EXPECT_FALSE(state.Text1.visible);
    EXPECT_FALSE(state.CboBox.visible);
    EXPECT_FALSE(state.CboTable.visible);
    EXPECT_TRUE(ui.messages.empty()); // the size rule stops before reading anything
}

// One row of the layout table: the item text, the option3 value, the expected kind, the headers of
// columns 1 to 3, the widths of columns 0 to 3, and whether Cbofiled is refilled from List1.
struct LayoutCase {
    const char* item;
    int option3;
    int kind;
    std::array<const char*, 3> headers;
    std::array<int, 4> widths;
    bool refillsCbofiled;
};

TEST_F(FieldsTest, ShowgridLaysOutByTheFirstMatchingSubstring)
{
    // Password and View lay out as Text. A Select with option3 at 1 hides column 1 and widens
    // columns 2 and 3 to 1500.
    const LayoutCase cases[] = {
        {" Radio r", 0, DetailKind::Radio, {"Value", "", ""}, {1800, 1800, 0, 0}, true},
        {" Textarea t", 0, DetailKind::Textarea, {"Value", "", ""}, {1500, 1800, 0, 0}, true},
        {" Hidden h", 0, DetailKind::Hidden, {"Value", "", ""}, {1500, 1800, 0, 0}, true},
        {" Password p", 0, DetailKind::Text, {"Value", "", ""}, {1500, 1800, 0, 0}, true},
        {" Text x", 0, DetailKind::Text, {"Value", "", ""}, {1500, 1800, 0, 0}, true},
        {" Select s",
         0,
         DetailKind::Select,
         {"Table Name", "Item Lable", "Value"},
         {1500, 1200, 1200, 1200},
         false},
        {" Select s",
         1,
         DetailKind::Select,
         {"Table Name", "Item Lable", "Value"},
         {1500, 0, 1500, 1500},
         false},
        {" Checkbox c",
         0,
         DetailKind::Checkbox,
         {"Value", "Item Lable", "Value"},
         {1500, 1800, 0, 0},
         true},
        {" View v", 0, DetailKind::Text, {"Value", "", ""}, {1500, 1800, 0, 0}, true},
        // The field name decides before the type does.
        {" Select Radio_no", 0, DetailKind::Radio, {"Value", "", ""}, {1800, 1800, 0, 0}, true},
        // File: only the first header; widths stay as headgrid left them.
        {" File f", 0, DetailKind::File, {"", "", ""}, {1500, 1200, 1200, 1200}, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.item);
        // List1 holds "own" and Cbofiled holds "before", so a refilled picker shows "own" and an
        // untouched one shows "before".
        state.List1.items = {QStringLiteral("own")};
        state.List2.items = {QString::fromUtf8(c.item)};
        state.List2.selected = 0;
        state.option3 = c.option3;
        state.Cbofiled.items = {QStringLiteral("before")};
        // Four rows beforehand, so the test can check that showgrid cuts the grid to two.
        state.MSHFGrid2.setRows(4);
        // headgrid runs first, so the File case can expect the widths headgrid leaves: 1500, 1200,
        // 1200, 1200.
        headgrid(state);
        // " Select Radio_no" contains "Radio", and the test expects the Radio layout, not the
        // Select one.
        showgrid(state, QString::fromUtf8(c.item));

        EXPECT_EQ(state.detailKind, c.kind);
        EXPECT_EQ(state.MSHFGrid2.rows(), 2);
        EXPECT_EQ(state.MSHFGrid2.text(0, 0), kHeader0);
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(state.MSHFGrid2.text(0, col), QString::fromUtf8(c.headers[col - 1]));
        for (int col = 0; col <= 3; ++col)
            EXPECT_EQ(state.MSHFGrid2.colWidth(col), c.widths[col]) << "column " << col;
        EXPECT_EQ(state.Cbofiled.items, QStringList{c.refillsCbofiled ? QStringLiteral("own")
                                                                      : QStringLiteral("before")});
    }
}

TEST_F(FieldsTest, ChoosingAnItemSplitsItsListsIntoOptionRows)
{
    struct Case {
        const char* count;
        int rows;
    };
    // A stored count of 2 gives the header plus two option rows (3); a count of 3 gives 4.
    for (const Case c : {Case{"2", 3}, Case{"3", 4}}) {
        SCOPED_TRACE(c.count);
        pickTable({QStringLiteral("a"), QStringLiteral("b")});
        retype(1, QStringLiteral("Select"));
        // The stored lists "Red,Green," and "1,2," are split at the commas into the option rows.
        storeSettings(1, QString::fromUtf8(c.count), QStringLiteral("Red,Green,"),
                      QStringLiteral("1,2,"));
        chooseList2Item(program, state, 1);

        const CellGrid& g = state.MSHFGrid2;
        ASSERT_EQ(g.rows(), c.rows);
        EXPECT_EQ(g.text(1, 0), QStringLiteral(" Select b"));
        // The column is read from row 1, and its first two cells must be the two list entries.
        EXPECT_EQ(column(g, 2, 1).mid(0, 2), (QStringList{"Red", "Green"}));
        EXPECT_EQ(column(g, 3, 1).mid(0, 2), (QStringList{"1", "2"}));
        // With count 3 and only two entries, the third option row stays empty.
        if (c.rows == 4) {
            EXPECT_EQ(g.text(3, 2), QString());
            EXPECT_EQ(g.text(3, 3), QString());
        }
        for (int r = 1; r < g.rows(); ++r)
            EXPECT_EQ(g.rowHeight(r), 315);
        // Row 2 is shaded with (220,220,250), and row 1 stays white.
        EXPECT_EQ(g.background(2, 1), rgb(220, 220, 250));
        EXPECT_EQ(g.background(1, 1), rgb(255, 255, 255));
        EXPECT_EQ(state.Txtsize.text, QString::fromUtf8(c.count));
        EXPECT_FALSE(state.Txtsize.locked);
        // storeSettings puts "1" in source column 5 by default, so option3 is set to 1.
        EXPECT_EQ(state.option3, 1);
        EXPECT_EQ(state.detailKind, DetailKind::Select);
    }
}

TEST_F(FieldsTest, ChoosingAnItemLoadsTheBoxesAndFollowsItsStoredSource)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b")});
    retype(1, QStringLiteral("Select"));
    state.MSHFG1.setText(1, 2, QStringLiteral("colors"));
    state.MSHFG1.setText(1, 3, QStringLiteral("name"));
    state.MSHFG1.setText(1, 4, QStringLiteral("id"));
    // Column 6 "0" is expected to leave check2 unset.
    state.MSHFG1.setText(1, 6, QStringLiteral("0"));
    // Columns 8 and 9 go to txtmaxlength and txtchrsize.
    state.MSHFG1.setText(1, 8, QStringLiteral("20"));
    state.MSHFG1.setText(1, 9, QStringLiteral("8"));
    state.option3 = 1; // left at "User Defend" by another field
    state.optionSourceFocused = true;

    chooseList2Item(program, state, 1);

    // The row's source column still holds the pick's default "0", so option3 returns to 0 and the
    // focus flag clears.
    EXPECT_EQ(state.option3, 0);
    EXPECT_FALSE(state.optionSourceFocused);
    EXPECT_EQ(state.MSHFGrid2.text(1, 1), QStringLiteral("colors"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 2), QStringLiteral("name"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 3), QStringLiteral("id"));
    // Under the "DataBase" source, the table name column is 1300 wide.
    EXPECT_EQ(state.MSHFGrid2.colWidth(1), 1300);
    EXPECT_EQ(state.MSHFG1.text(1, 2), QStringLiteral("colors"));
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("name"));
    EXPECT_EQ(state.txtmaxlength.text, QStringLiteral("20"));
    EXPECT_EQ(state.txtchrsize.text, QStringLiteral("8"));
    EXPECT_FALSE(state.check2);
    EXPECT_EQ(state.MSHFG1.text(1, 6), QStringLiteral("0"));
    EXPECT_FALSE(state.txtchrsize.locked);
    EXPECT_FALSE(state.txtmaxlength.locked);
}

TEST_F(FieldsTest, ChoosingAnItemSetsTheSizeLabelAndBoxes)
{
    struct Case {
        const char* type;
        const char* caption; // after "Num Lines :" was shown
        bool sizesEnabled;
    };
    // Only Text turns the caption into "MaxLength :", and the others keep what was shown.
    // Textarea, Text, Password and Hidden enable the size boxes.
    const Case cases[] = {{"Textarea", "Num Lines :", true},  {"Text", "MaxLength :", true},
                          {"Password", "Num Lines :", true},  {"Hidden", "Num Lines :", true},
                          {"Checkbox", "Num Lines :", false}, {"Radio", "Num Lines :", false},
                          {"View", "Num Lines :", false},     {"File", "Num Lines :", false}};
    pickTable({QStringLiteral("a")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The caption is reset every time, so a caption that was kept can be told apart from one
        // that was set.
        state.label2Caption = QStringLiteral("Num Lines :");
        retype(0, QString::fromUtf8(c.type));
        chooseList2Item(program, state, 0);
        EXPECT_EQ(state.label2Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(state.txtchrsize.enabled, c.sizesEnabled);
        EXPECT_EQ(state.txtmaxlength.enabled, c.sizesEnabled);
    }
}

TEST_F(FieldsTest, ASingleValueLayoutShowsTheStoredValue)
{
    pickTable({QStringLiteral("a")});
    // A Text field's single value is stored in column 3 of its settings row.
    state.MSHFG1.setText(0, 3, QStringLiteral("a"));
    chooseList2Item(program, state, 0);
    EXPECT_EQ(state.detailKind, DetailKind::Text);
    EXPECT_EQ(state.MSHFGrid2.text(1, 1), QStringLiteral("a"));
    // The field picker is filled from List1.
    EXPECT_EQ(state.Cbofiled.items, QStringList{QStringLiteral("a")});
}

TEST_F(FieldsTest, ChoosingAnIndexOutsideTheListChangesNothing)
{
    pickTable({QStringLiteral("a")});
    // Index 3 is past the end of the one-item List2, so nothing is chosen and txtchrsize stays
    // locked.
    chooseList2Item(program, state, 3);
    EXPECT_EQ(state.List2.selected, -1);
    EXPECT_TRUE(state.txtchrsize.locked);
}

} // namespace
