// The field-configuration rules of the main window, over MainState: grid headers,
// the detail-grid layout, the tab-switch refresh and the List2 choice. Each function
// is one event of the design; the widgets only mirror MainState. Main thread only.
#pragma once

#include "common/main_state.h"

struct Program;

// Field-table headers, widths, row heights; detail grid back to its general layout.
void headgrid(MainState& state);

// Lays out the detail grid for a List2 item text, sets DetailKind, refills Cbofiled.
void showgrid(MainState& state, const QString& itemText);

// The refresh run on every tab switch and at the end of a table pick: Command3,
// editors hidden, CboTable refilled, List2 rebuilt, settings rows rekeyed, checkSize.
void tabSwitch(Program& program, MainState& state);

// The user chose List2 item `index`: loads the boxes and the detail grid. An index
// outside the list changes nothing.
void chooseList2Item(Program& program, MainState& state, int index);

// Derives maxLength (settings column 8) from the column definitions; reports its own
// failures as "checkSize".
void checkSize(Program& program, MainState& state);
