/*
 * Tests the boxes beside the detail grid. These are the key filter and number reader the boxes
 * share, the count box Txtsize with its option rows, the source radio Option3, the check and size
 * boxes, and the page kind radio Option1. Each fixture test chooses field b on the advanced tab,
 * so the boxes write into settings row 1 of MSHFG1. The tests check that writes land on that row
 * only and that they stop once a tab switch leaves no item chosen.
 */
#include "fields/field_cells.h"
#include "fields_fixture.h"

namespace {

TEST(NumberFilter, PassesControlCodesDigitsAndThePointOnly)
{
    // 8, 13, 26, the digits and the point pass; 27, the comma, letters, minus, space and a code
    // above the ASCII range are refused.
    const std::pair<int, bool> cases[] = {
        {8, true},   {13, true},   {26, true},   {27, false},  {'0', true},  {'9', true},
        {'.', true}, {',', false}, {'a', false}, {'-', false}, {' ', false}, {0x0e01, false}};
    for (const auto& [code, accepted] : cases)
        EXPECT_EQ(numberFilterAccepts(code), accepted) << code;
}

TEST(CellNumber, ReadsTheLeadingNumericText)
{
    // Leading spaces are skipped and reading stops at the first character that does not fit: "
    // 12abc" gives 12 and "1,2," gives 1. Text with no number, including a lone ".", gives 0.
    const std::pair<const char*, double> cases[] = {{"3", 3},   {" 12abc", 12}, {"2.5", 2.5},
                                                    {"abc", 0}, {"", 0},        {".", 0},
                                                    {"-1", -1}, {"1,2,", 1}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(cellNumber(QString::fromUtf8(text)), value) << text;
}

class SettingsBoxesTest : public FieldsTest {
protected:
    // Field b of three, retyped and chosen on the advanced tab.
    void chooseField(const QString& type, const QString& source = QStringLiteral("0"))
    {
        pickTable({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        retype(1, type);
        // The source column is set before the choice, so the choice follows it.
        state.MSHFG1.setText(1, 5, source);
        chooseList2Item(program, state, 1);
    }
};

TEST_F(SettingsBoxesTest, OnlySelectAndRadioTakeATypedCount)
{
    chooseField(QStringLiteral("Text"));
    EXPECT_FALSE(Txtsize_KeyPress(state, '3'));
    // The refused key also leaves the count box locked for a Text field.
    EXPECT_TRUE(state.Txtsize.locked);

    chooseField(QStringLiteral("Select"));
    EXPECT_TRUE(Txtsize_KeyPress(state, '3'));
    EXPECT_FALSE(Txtsize_KeyPress(state, 'x'));
    // Typing in the size boxes locks the count box.
    EXPECT_TRUE(txtchrsize_KeyPress(state, '4'));
    EXPECT_TRUE(state.Txtsize.locked);
    EXPECT_FALSE(txtmaxlength_KeyPress(state, 'x'));
}

TEST_F(SettingsBoxesTest, CountResizesTheOptionRowsOfATypedSelect)
{
    chooseField(QStringLiteral("Select"), QStringLiteral("1"));
    struct Step {
        const char* text;
        int rows;
    };
    // 1 or less, or no number at all, leaves the rows as they are.
    for (const Step s : {Step{"3", 4}, Step{"2", 3}, Step{"1", 3}, Step{"x", 3}, Step{"4", 5}}) {
        SCOPED_TRACE(s.text);
        Txtsize_Change(state, QString::fromUtf8(s.text));
        EXPECT_EQ(state.MSHFGrid2.rows(), s.rows);
        // The count text is stored as typed, even when the rows stay as they are.
        EXPECT_EQ(state.MSHFG1.text(1, 1), QString::fromUtf8(s.text));
        // The last option row takes the 315 height.
        EXPECT_EQ(state.MSHFGrid2.rowHeight(s.rows - 1), 315);
        EXPECT_TRUE(state.Txtsize.locked);
    }
}

TEST_F(SettingsBoxesTest, RadioRepeatsItsItemTextAndIsForcedToOneRowFromTheDataBase)
{
    chooseField(QStringLiteral("Radio"), QStringLiteral("1"));
    Txtsize_Change(state, QStringLiteral("3"));
    EXPECT_EQ(state.MSHFGrid2.rows(), 4);
    // Every option row repeats the item text in column 0, row 3 included.
    EXPECT_EQ(state.MSHFGrid2.text(3, 0), QStringLiteral(" Radio b"));

    // The user turns the source to "DataBase": one value row, count 1.
    Option3_GotFocus(state);
    Option3_Click(state, 0);
    EXPECT_EQ(state.MSHFG1.text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(state.MSHFG1.text(1, 5), QStringLiteral("0"));
    EXPECT_EQ(state.Txtsize.text, QStringLiteral("1"));
    // The grid falls back to one value row: a "Value" header, column 1 at 1400 wide and column 3
    // hidden.
    EXPECT_EQ(state.MSHFGrid2.rows(), 2);
    EXPECT_EQ(state.MSHFGrid2.text(0, 1), QStringLiteral("Value"));
    EXPECT_EQ(state.MSHFGrid2.colWidth(1), 1400);
    EXPECT_EQ(state.MSHFGrid2.colWidth(3), 0);

    // From the database a typed 3 turns back into 1 and stores nothing.
    Txtsize_Change(state, QStringLiteral("3"));
    EXPECT_EQ(state.Txtsize.text, QStringLiteral("1"));
    EXPECT_EQ(state.MSHFGrid2.rows(), 2);
    EXPECT_EQ(state.MSHFG1.text(1, 1), QStringLiteral("1"));
}

// setOption3 changes only source column 5, while focus followed by a click also clears the chosen
// table and fields.
TEST_F(SettingsBoxesTest, UserDefendWipesASelectsSourceOnlyWhenTheUserChangesIt)
{
    const auto withSource = [&] {
        chooseField(QStringLiteral("Select"));
        state.MSHFGrid2.setText(1, 1, QStringLiteral("colors"));
        state.MSHFGrid2.setText(1, 2, QStringLiteral("name"));
        state.MSHFGrid2.setText(1, 3, QStringLiteral("id"));
        state.MSHFG1.setText(1, 2, QStringLiteral("colors"));
        state.MSHFG1.setText(1, 3, QStringLiteral("name"));
        state.MSHFG1.setText(1, 4, QStringLiteral("id"));
    };

    withSource();
    setOption3(state, 1); // the program's change
    EXPECT_EQ(state.MSHFG1.text(1, 5), QStringLiteral("1"));
    EXPECT_EQ(state.MSHFG1.text(1, 2), QStringLiteral("colors"));
    EXPECT_EQ(state.MSHFGrid2.text(1, 3), QStringLiteral("id"));

    withSource();
    // The user's change clears grid columns 1 to 3 and settings columns 2 to 4, hides the table
    // column and widens column 2.
    Option3_GotFocus(state);
    Option3_Click(state, 1);
    EXPECT_EQ(state.MSHFG1.text(1, 5), QStringLiteral("1"));
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(state.MSHFGrid2.text(1, col), QString()) << col;
        EXPECT_EQ(state.MSHFG1.text(1, col + 1), QString()) << col;
    }
    EXPECT_EQ(state.MSHFGrid2.colWidth(1), 0);
    EXPECT_EQ(state.MSHFGrid2.colWidth(2), 1500);
    EXPECT_FALSE(state.optionSourceFocused);
    EXPECT_TRUE(state.Cbofiled.items.isEmpty());

    // Clicking the button already set changes nothing.
    state.MSHFG1.setText(1, 3, QStringLiteral("Red,"));
    Option3_Click(state, 1);
    EXPECT_EQ(state.MSHFG1.text(1, 3), QStringLiteral("Red,"));

    // Going back to "DataBase" refills the field picker and restores the 1300 width of the table
    // column.
    Option3_Click(state, 0);
    EXPECT_EQ(state.Cbofiled.items, QStringList{QStringLiteral("b")});
    EXPECT_EQ(state.MSHFGrid2.colWidth(1), 1300);
}

TEST_F(SettingsBoxesTest, BoxesStoreIntoTheChosenRowOnly)
{
    chooseField(QStringLiteral("Text"));
    // An unset check writes "0" to column 6, txtchrsize writes to column 9 and txtmaxlength writes
    // to column 8.
    Check2_Click(state, false);
    txtchrsize_Change(state, QStringLiteral("30"));
    txtmaxlength_Change(state, QStringLiteral("12"));
    EXPECT_EQ(state.MSHFG1.text(1, 6), QStringLiteral("0"));
    EXPECT_EQ(state.MSHFG1.text(1, 9), QStringLiteral("30"));
    EXPECT_EQ(state.MSHFG1.text(1, 8), QStringLiteral("12"));
    // Row 0 keeps its default, so only the chosen row was written.
    EXPECT_EQ(state.MSHFG1.text(0, 6), QStringLiteral("1"));

    // A tab switch leaves no item chosen: nothing is written any more.
    tabSwitch(program, state);
    Check2_Click(state, false);
    txtchrsize_Change(state, QStringLiteral("40"));
    Txtsize_Change(state, QStringLiteral("5"));
    Option3_GotFocus(state);
    Option3_Click(state, 1);
    // After the switch, every row keeps its count "1" and source "0", and none received the "40".
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(state.MSHFG1.text(k, 1), QStringLiteral("1"));
        EXPECT_EQ(state.MSHFG1.text(k, 5), QStringLiteral("0"));
        EXPECT_NE(state.MSHFG1.text(k, 9), QStringLiteral("40"));
    }
    EXPECT_EQ(state.MSHFG1.text(0, 6), QStringLiteral("1"));
}

TEST_F(SettingsBoxesTest, UpdateCodeWithATableEnablesCommand3)
{
    struct Case {
        bool tableSelected;
        int element;
        bool enabled;
        PageKind kind;
    };
    // Element 3 gives Update and enables Command3 only while a table is selected; element 1 gives
    // Insert.
    const Case cases[] = {{true, 3, true, PageKind::Update},
                          {true, 1, false, PageKind::Insert},
                          {false, 3, false, PageKind::Update},
                          // Delete, Search and View are shown disabled: nothing changes.
                          {true, 0, false, PageKind::Insert},
                          {true, 4, false, PageKind::Insert}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // A fresh state for each case: elements 0 and 4 are expected to leave option1 at Insert
        // and Command3 off.
        MainState s;
        s.lstTables.items = {QStringLiteral("t")};
        s.lstTables.selected = c.tableSelected ? 0 : -1;
        Option1_Click(s, c.element);
        EXPECT_EQ(s.command3Enabled, c.enabled);
        EXPECT_EQ(s.option1, c.kind);
    }
}

} // namespace
