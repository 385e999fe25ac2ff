/*
 * Tests the in-place editors of the two grids. A click on the field table (MSHFGrid1) opens a
 * combo, check or label box over the cell, and a click on the detail grid (MSHFGrid2) opens the
 * option-row box Text1, the table picker CboTable or the field picker Cbofiled. Each test builds a
 * table pick through the FieldsTest fixture, then drives the event handlers in the order a user
 * would. It checks both the grid cells and the settings rows of MSHFG1. MSHFGrid1 editors write at
 * every event, while typed option rows reach MSHFG1 only when focus leaves, joined with a comma
 * after each entry.
 */
#include "fields/editors.h"
#include "fields/field_cells.h"
#include "fields_fixture.h"

namespace {

// Adds two steps: one brings field b into a Select with typed options, and the other types into
// one option cell.
class EditorsTest : public FieldsTest {
protected:
    // Field b as a Select with typed options ("User Defend", chosen by the user).
    void typedSelect(const QString& count)
    {
        pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        retype(1, QStringLiteral("Select"));
        // Selects field b's item so that the boxes and the detail grid work on settings row 1.
        chooseList2Item(program, state, 1);
        // Focus comes before the click, so the click at index 1 counts as the user's change of
        // source and not the program's (see setOption3 in the settings box tests).
        Option3_GotFocus(state);
        Option3_Click(state, 1);
        // The first character of the count must pass the key filter. Inside a void helper,
        // ASSERT_TRUE returns from the helper only, and the test goes on.
        ASSERT_TRUE(Txtsize_KeyPress(state, count.at(0).unicode()));
        // A count of "3" gives the header plus three option rows.
        Txtsize_Change(state, count);
    }

    // Opens Text1 over the clicked cell, then feeds it growing prefixes as keystrokes would: "Red"
    // sends "R", "Re", "Red".
    void typeInto(int row, int col, const QString& text)
    {
        MSHFGrid2_Click(state, row, col);
        ASSERT_TRUE(state.Text1.visible) << row << "," << col;
        for (qsizetype n = 1; n <= text.size(); ++n)
            Text1_Change(state, text.left(n));
    }
};

// A click on columns 1 to 3 of a named data row opens that column's editor and hides the editor
// opened by the previous click.
TEST_F(EditorsTest, FieldTableClickPlacesOneEditorOverTheCell)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    // Row 2 is field b, and column 1 is its InputType, so the combo opens with the current type
    // and 9 choices.
    MSHFGrid1_Click(state, 2, 1);
    EXPECT_TRUE(state.CboBox.visible);
    EXPECT_EQ(state.CboBox.text, QStringLiteral("Text"));
    // The expected combo position is offset by 15 from 1500 and 630, and the label box at column 3
    // is offset by 22.
    EXPECT_EQ(state.CboBox.left, 1500 - 15);
    EXPECT_EQ(state.CboBox.top, 630 - 15);
    EXPECT_EQ(state.CboBox.width, 1200);
    // The placement count is checked again at the end of the test, to show that the later clicks
    // placed nothing.
    EXPECT_EQ(state.CboBox.placed, 1);
    EXPECT_EQ(state.CboBox.items.size(), 9);

    MSHFGrid1_Click(state, 2, 3);
    EXPECT_FALSE(state.CboBox.visible);
    EXPECT_TRUE(state.Text3.visible);
    EXPECT_EQ(state.Text3.left, 1500 + 1200 + 1300 - 22);
    EXPECT_EQ(state.Text3.top, 630 - 22);
    EXPECT_EQ(state.Text3.width, 1350);
    EXPECT_EQ(state.Text3.height, 315);

    // Column 0 closes the pickers only; the label box stays.
    MSHFGrid1_Click(state, 2, 0);
    EXPECT_TRUE(state.Text3.visible);

    // A check is offered for a Text field only: a Password row leaves the label box open.
    state.MSHFGrid1.setText(3, 1, QStringLiteral("Password"));
    MSHFGrid1_Click(state, 3, 2);
    EXPECT_FALSE(state.Cbocon.visible);
    EXPECT_TRUE(state.Text3.visible);
    // Row 1 is still Text, so the check combo opens and the label box closes.
    MSHFGrid1_Click(state, 1, 2);
    EXPECT_TRUE(state.Cbocon.visible);
    EXPECT_FALSE(state.Text3.visible);

    // A row without a name takes no editor; neither does the header row.
    state.MSHFGrid1.setText(3, 0, QString());
    MSHFGrid1_Click(state, 3, 1);
    MSHFGrid1_Click(state, 0, 1);
    EXPECT_EQ(state.CboBox.placed, 1);
}

// Each MSHFGrid1 editor writes its cell on every change, not only when it closes.
TEST_F(EditorsTest, FieldTableEditorsWriteAtEveryEvent)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    // MSHFGrid1 row 3 is field c, whose settings row in MSHFG1 is 2.
    MSHFGrid1_Click(state, 3, 1);
    CboBox_Choose(state, QStringLiteral("Textarea"));
    EXPECT_EQ(state.MSHFGrid1.text(3, 1), QStringLiteral("Textarea"));
    EXPECT_EQ(state.MSHFG1.text(2, 8), QStringLiteral("1"));
    // Choosing View puts the field name "c" into column 3 of its settings row.
    CboBox_Choose(state, QStringLiteral("View"));
    EXPECT_EQ(state.MSHFG1.text(2, 3), QStringLiteral("c"));
    CboBox_LostFocus(state);
    EXPECT_FALSE(state.CboBox.visible);

    MSHFGrid1_Click(state, 1, 2);
    Cbocon_Choose(state, QStringLiteral("Email"));
    EXPECT_EQ(state.MSHFGrid1.text(1, 2), QStringLiteral("Email"));
    rtb_Click(state);
    EXPECT_FALSE(state.Cbocon.visible);

    MSHFGrid1_Click(state, 2, 3);
    // The cell follows the latest text, and the header in row 0 keeps its label.
    Text3_Change(state, QStringLiteral("N"));
    Text3_Change(state, QStringLiteral("Name"));
    EXPECT_EQ(state.MSHFGrid1.text(2, 3), QStringLiteral("Name"));
    EXPECT_EQ(state.MSHFGrid1.text(0, 3), QStringLiteral("Item Label"));
}

TEST_F(EditorsTest, TypedOptionsAreCommittedAsListsWithACommaAfterEach)
{
    typedSelect(QStringLiteral("3"));
    // Count 3 gives the header plus three option rows.
    ASSERT_EQ(state.MSHFGrid2.rows(), 4);
    // Under the typed source, the table name column has zero width.
    EXPECT_EQ(state.MSHFGrid2.colWidth(1), 0);

    typeInto(1, 2, QStringLiteral("Red"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 2), QStringLiteral("Red"));
    // Text1's top and height come from the 315 row height: 15 less on top and 10 more in height.
    EXPECT_EQ(state.Text1.top, 315 - 15);
    EXPECT_EQ(state.Text1.height, 315 + 10);
    typeInto(1, 3, QStringLiteral("1"));
    typeInto(2, 2, QStringLiteral("Green"));
    typeInto(2, 3, QStringLiteral("2"));
    // Nothing reaches the settings until the focus leaves.
    EXPECT_EQ(state.MSHFG1.text(1, 3), QString());
    Text1_LostFocus(state);
    // Rows 1 and 2 give "Red," and "Green,", and the empty row 3 adds nothing.
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("Red,Green,"));
    EXPECT_EQ(state.MSHFG1.text(1, 4), QStringLiteral("1,2,"));

    // Back on the item, the lists come back into the rows.
    chooseList2Item(program, state, 0);
    chooseList2Item(program, state, 1);
    EXPECT_EQ(state.MSHFGrid2.text(2, 2), QStringLiteral("Green"));
    EXPECT_EQ(state.MSHFGrid2.rows(), 4);
}

// A commit is skipped when column 1 names a table, or when the row's item text is not the chosen
// item's.
TEST_F(EditorsTest, CommitStoresNothingForASourceTableOrAnotherItem)
{
    typedSelect(QStringLiteral("2"));
    typeInto(1, 2, QStringLiteral("Red"));
    state.MSHFGrid2.setText(1, 1, QStringLiteral("colors"));
    MSHFGrid2_LostFocus(state);
    EXPECT_EQ(state.MSHFG1.text(1, 3), QString());

    state.MSHFGrid2.setText(1, 1, QString());
    // With the row now naming another item, neither settings row 1 nor settings row 0 receives the
    // list.
    state.MSHFGrid2.setText(1, 0, QStringLiteral(" Select a"));
    MSHFGrid2_LostFocus(state);
    EXPECT_EQ(state.MSHFG1.text(1, 3), QString());
    EXPECT_EQ(state.MSHFG1.text(0, 3), QString());
}

// Text1 keeps the cell it was opened on, even after other boxes move the grid's current cell.
TEST_F(EditorsTest, Text1WritesIntoItsOwnCellAndClosesWithItsRow)
{
    typedSelect(QStringLiteral("3"));
    typeInto(3, 2, QStringLiteral("Blue"));
    // Striping moves the grid's current cell; the box still writes under itself.
    txtchrsize_Change(state, QStringLiteral("5"));
    Txtsize_Change(state, QStringLiteral("3"));
    // The text lands in (3,2), not in the value column next to it.
    Text1_Change(state, QStringLiteral("Blu"));
    EXPECT_EQ(state.MSHFGrid2.text(3, 2), QStringLiteral("Blu"));
    EXPECT_EQ(state.MSHFGrid2.text(3, 3), QString());

    // Count 2 drops row 3, so Text1, whose row is gone, closes.
    Txtsize_Change(state, QStringLiteral("2"));
    EXPECT_FALSE(state.Text1.visible);
}

// On a Select whose source is "DataBase", column 1 opens the table picker, and columns 2 and 3
// open the field picker.
TEST_F(EditorsTest, SourceTablePickerAndFieldPicker)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b")});
    retype(1, QStringLiteral("Select"));
    // The stored source table in settings column 2 is what the cell and the picker show.
    state.MSHFG1.setText(1, 2, QStringLiteral("colors"));
    chooseList2Item(program, state, 1);

    MSHFGrid2_Click(state, 1, 1);
    ASSERT_TRUE(state.CboTable.visible);
    EXPECT_EQ(state.CboTable.text, QStringLiteral("colors"));
    // A false return means the key press is refused, so no text can be typed into the picker.
    EXPECT_FALSE(CboTable_KeyPress(state));
    CboTable_KeyUp(state, 'A', QStringLiteral("colors"));
    EXPECT_EQ(state.MSHFG1.text(1, 2), QStringLiteral("colors"));
    // The Delete key clears both the cell and settings column 2.
    CboTable_KeyUp(state, kKeyDelete, QString());
    EXPECT_EQ(state.MSHFGrid2.text(1, 1), QString());
    EXPECT_EQ(state.MSHFG1.text(1, 2), QString());

    // With a table in the cell, columns 2 and 3 pick its label and value fields.
    state.MSHFGrid2.setText(1, 1, QStringLiteral("colors"));
    MSHFGrid2_Click(state, 1, 2);
    ASSERT_TRUE(state.Cbofiled.visible);
    EXPECT_FALSE(state.CboTable.visible);
    EXPECT_FALSE(Cbofiled_KeyPress(state)); // "DataBase": pick only
    // The label field goes to settings column 3, and the value field chosen next goes to column 4.
    Cbofiled_Choose(state, QStringLiteral("name"));
    MSHFGrid2_Click(state, 1, 3);
    Cbofiled_Choose(state, QStringLiteral("id"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 2), QStringLiteral("name"));
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("name"));
    EXPECT_EQ(state.MSHFG1.text(1, 4), QStringLiteral("id"));
    Cbofiled_KeyUp(state, QStringLiteral("idx")); // a Select ignores key releases
    EXPECT_EQ(state.MSHFG1.text(1, 4), QStringLiteral("id"));
}

// For a Text field, column 1 offers List1's fields, and the chosen value is stored in column 3 of
// settings row 0.
TEST_F(EditorsTest, ValuePickerOfASingleValueLayout)
{
    pickTable({QStringLiteral("a")});
    chooseList2Item(program, state, 0);
    MSHFGrid2_Click(state, 1, 1);
    ASSERT_TRUE(state.Cbofiled.visible);
    EXPECT_EQ(state.Cbofiled.items, QStringList{QStringLiteral("a")});
    Cbofiled_Choose(state, QStringLiteral("a"));
    EXPECT_EQ(state.MSHFG1.text(0, 3), QStringLiteral("a"));

    // Under the typed source, keys pass and each key release writes the typed text to both the
    // cell and the setting.
    Option3_GotFocus(state);
    Option3_Click(state, 1);
    EXPECT_TRUE(Cbofiled_KeyPress(state));
    Cbofiled_KeyUp(state, QStringLiteral("now()"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 1), QStringLiteral("now()"));
    EXPECT_EQ(state.MSHFG1.text(0, 3), QStringLiteral("now()"));
}

TEST_F(EditorsTest, SourceTableThatCannotBeReadIsReportedAndChangesNothing)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b")});
    retype(1, QStringLiteral("Select"));
    state.MSHFG1.setText(1, 2, QStringLiteral("colors"));
    chooseList2Item(program, state, 1);
    MSHFGrid2_Click(state, 1, 1);
    // The pick already left one checkSize report, so only the messages added after this point are
    // counted.
    const size_t before = ui.messages.size();

    // A table that cannot be read adds one message naming CboTable_Click and leaves the cell, the
    // setting and the combo text as they were.
    CboTable_Choose(program, state, QStringLiteral("gone"));

    ASSERT_EQ(ui.messages.size(), before + 1);
    EXPECT_TRUE(ui.messages.back().text.contains(QLatin1String("CboTable_Click")));
    EXPECT_EQ(state.MSHFGrid2.text(1, 1), QStringLiteral("colors"));
    EXPECT_EQ(state.MSHFG1.text(1, 2), QStringLiteral("colors"));
    EXPECT_EQ(state.CboTable.text, QStringLiteral("colors"));
}

TEST_F(EditorsTest, AFileItemOffersNothingToEdit)
{
    pickTable({QStringLiteral("a"), QStringLiteral("b")});
    retype(0, QStringLiteral("Radio")); // a layout with editors, chosen first
    chooseList2Item(program, state, 0);
    retype(1, QStringLiteral("File"));
    // A stored list shows that losing focus commits nothing for a File item.
    state.MSHFG1.setText(1, 3, QStringLiteral("kept,"));
    chooseList2Item(program, state, 1);

    EXPECT_EQ(state.detailKind, DetailKind::File);
    // Clicks every column of row 1, and none of them may open an editor.
    for (int col = 0; col < 4; ++col)
        MSHFGrid2_Click(state, 1, col);
    EXPECT_FALSE(state.Text1.visible);
    EXPECT_FALSE(state.Cbofiled.visible);
    EXPECT_FALSE(state.CboTable.visible);
    MSHFGrid2_LostFocus(state);
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("kept,"));
}

} // namespace
