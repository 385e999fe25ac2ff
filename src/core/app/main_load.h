// The main window's load step over MainState: what Clear leaves, the start-up
// templates, the first control values, and the steps after the connection dialog.
#pragma once

#include "common/main_state.h"

struct Program;

// What Clear does to the main window: text boxes and combo-box texts emptied, check
// boxes unchecked; option buttons, lists, grids, labels and the OutputPane kept.
void clearMainState(MainState& state);

// Load-step templates: the named variables of "variablephp.tphp", "table.tphp" and
// "javas.tjs" (whose check labels fill the check picker Cbocon). Throws on failure.
void loadStartTemplates(Program& program, MainState& state);

// Load-step tail: OutputPane emptied, grid headers written, "คำสั่ง Drop Table",
// "คำสั่ง Create Table", Check3 and both "Output And Input" boxes checked, Text4 "images".
void setFirstControlValues(MainState& state);

// After the connection dialog closes: txtchrsize and txtmaxlength locked; when the
// field table lost its headers, they are written again and the size boxes emptied.
void afterConnectionDialog(MainState& state);
