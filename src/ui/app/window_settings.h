// LoadFormSettings, SaveFormSettings and Clear on real windows: the saved place of a
// window under <application key>/"Forms"/<window name>, and the emptying of its text
// boxes, combo boxes and check boxes. Each reports its own failures (label Corvane).
#pragma once

struct Program;
class QWidget;

// Mode 0 or 2 restores place and size, any other mode the place only; then Clear.
// A window with a fixed size keeps it: its controls are placed for that size.
void LoadFormSettings(Program& program, QWidget& window, int mode);
// Stores "top,left,height,width" in twips, or "0,0,-1,-1" when off the screen.
void SaveFormSettings(Program& program, QWidget& window);
// Text boxes emptied, combo boxes emptied unless their "tag" property is "No", check
// boxes unchecked; every other control keeps its state.
void Clear(Program& program, QWidget& window);
