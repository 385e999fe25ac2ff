// Placing an in-place editor exactly over a grid cell (twips, relative to the grid).
#pragma once

#include "common/main_state.h"

// The editor takes the cell's text, its left and top less `inset`, its width; the
// height stays 0 (the editor's own) unless the caller sets it. It becomes visible and
// `placed` is bumped so the view focuses it and selects its text.
void placeEditor(EditorState& editor, const CellGrid& grid, int row, int col, int inset);

inline constexpr int kEditorInset = 15;   // CboBox, Cbocon, Text1, Cbofiled, CboTable
inline constexpr int kLabelBoxInset = 22; // Text3
inline constexpr int kText1ExtraHeight = 10;
