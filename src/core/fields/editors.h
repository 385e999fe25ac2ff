// The in-place editors over the field table (CboBox, Cbocon, Text3) and over the
// detail grid (Text1, Cbofiled, CboTable), and the commit that turns typed options
// into the comma lists of the settings table. Every editor writes on each event; there
// is no confirm and no cancel. Editor geometry is in twips relative to the grid.
#pragma once

#include "common/main_state.h"

#include <QString>

struct Program;

// Delete, as the key-release events report it.
inline constexpr int kKeyDelete = 46;

// Field table MSHFGrid1 (row 0 is the header row and takes no editor).
void MSHFGrid1_Click(MainState& state, int row, int col);
void CboBox_Choose(MainState& state, const QString& text);
void CboBox_LostFocus(MainState& state);
void Cbocon_Choose(MainState& state, const QString& text);
void Cbocon_LostFocus(MainState& state);
void Text3_Change(MainState& state, const QString& text);
// A click on the OutputPane closes the field table's pickers.
void rtb_Click(MainState& state);

// Detail grid MSHFGrid2.
void MSHFGrid2_Click(MainState& state, int row, int col);
void MSHFGrid2_LostFocus(MainState& state);
// Also the key release: both write the text into the cell under the box.
void Text1_Change(MainState& state, const QString& text);
void Text1_LostFocus(MainState& state);

// Typing is allowed only with the source "User Defend".
[[nodiscard]] bool Cbofiled_KeyPress(const MainState& state);
void Cbofiled_Choose(MainState& state, const QString& text);
void Cbofiled_KeyUp(MainState& state, const QString& text);

// The table picker never takes typed text; Delete clears the source table.
[[nodiscard]] bool CboTable_KeyPress(const MainState& state);
void CboTable_KeyUp(MainState& state, int key, const QString& textAfter);
// Reads the chosen table's columns into Cbofiled and makes it the source table. A
// failure is reported as "CboTable_Click" and changes nothing.
void CboTable_Choose(Program& program, MainState& state, const QString& table);

// Stores the detail grid's typed labels and values as comma lists, unless a source
// table or single value is set or the grid does not show the chosen item.
void commitDetailGrid(MainState& state);
