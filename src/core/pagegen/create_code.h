// The "สร้าง Code" button: reloads the five page templates and runs genScript, which
// writes the insert or update page of the current table into the OutputPane and
// onto the clipboard (failures reported as "cmd_Click").
#pragma once

#include "common/main_state.h"

struct Program;

void createCode(Program& program, MainState& state);
