// The cmd button array of the main window: 2 "Connect", 3 "Delete", 4 "Copy",
// 5 "Clean", 8 "Update", 14 "gDUZa" (the SQL script). One click routine, cmd_Click.
#pragma once

#include "common/main_state.h"

struct Program;

// Runs the branch of cmd_Click for `index`; failures are reported as "cmd_Click".
// "Connect" (2) is handled by the shell, which opens the connection dialog.
void cmd_Click(Program& program, MainState& state, int index);
