// The cell layout of the field grids (column numbers, DetailKind values, row height)
// and the small readers and writers every field rule shares. Main thread only.
#pragma once

#include "common/main_state.h"

#include <QString>
#include <QStringList>

// Field table MSHFGrid1: row 0 is the header row, row k + 1 belongs to field k.
namespace FieldCol {
inline constexpr int FieldName = 0, InputType = 1, CheckName = 2, Label = 3;
}

// Settings table MSHFG1: no header row, row k belongs to List2 item k. Column 7 is
// not used.
namespace SettingsCol {
inline constexpr int ItemKey = 0, ItemCount = 1, SourceTable = 2, ItemLabels = 3, ItemValues = 4,
                     OptionSource = 5, NotNull = 6, MaxLength = 8, CharSize = 9;
}

// The detail grid's layout, kept in MainState::detailKind. File has a layout of its
// own with nothing to edit, so the editors never act by the layout of another item.
namespace DetailKind {
inline constexpr int None = 0, Checkbox = 1, Hidden = 2, Select = 3, Text = 4, Textarea = 5,
                     Radio = 6, File = 7;
}

// Option3 elements.
namespace OptionSource {
inline constexpr int DataBase = 0, UserDefend = 1;
}

inline constexpr int kGridRowHeight = 315; // twips, every data row of the three grids

// The List2 item text and settings key of a field: a blank, the type, a blank, the name.
[[nodiscard]] QString itemText(const QString& inputType, const QString& fieldName);

// A number read from its leading numeric text, as the design reads counts and flags
// from cells and boxes: blanks, an optional sign, digits, an optional fraction.
// Anything without a leading number reads as 0.
[[nodiscard]] double cellNumber(const QString& text);

// The option count of a box or cell as a row count: the leading number, rounded to a
// whole number (half to even), never below 0 and never above kMaxOptionRows.
[[nodiscard]] int optionCount(const QString& text);
// The count box takes two characters, so no stored count can ask for more rows.
inline constexpr int kMaxOptionRows = 99;

// The settings row of the chosen List2 item, or -1 when none is chosen (or the item
// has no settings row).
[[nodiscard]] int chosenRow(const MainState& state);

// Writes a cell of the chosen field's settings row; does nothing while no List2 item
// is chosen.
void setChosenSetting(MainState& state, int col, const QString& text);
[[nodiscard]] QString chosenSetting(const MainState& state, int col);

// The chosen field's own name: the List1 entry whose index is List2's selected index.
[[nodiscard]] QString chosenFieldName(const MainState& state);

// Writes a cell when it exists; a cell that is gone (a dropped row) takes nothing.
void setCellIfPresent(CellGrid& grid, int row, int col, const QString& text);

// Stripes the detail grid like the field table (pale lavender on even rows).
void stripeDetailGrid(MainState& state);

// The next element of a comma list: the text before the first ",", which is removed
// with the comma; an empty text when no "," is left.
[[nodiscard]] QString takeListElement(QString& list);

// Hides a detail-grid editor whose row has been dropped, so it cannot write into a
// cell that no longer exists or into a row that takes its place later.
void hideDroppedDetailEditors(MainState& state);

// Writes into column `col` of the row an editor was placed over. An editor never
// placed (row 0) writes nothing, so the header row is never overwritten.
void writeUnderEditor(CellGrid& grid, const EditorState& editor, int col, const QString& text);
