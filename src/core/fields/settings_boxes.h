// The settings boxes beside the detail grid (Txtsize, txtchrsize, txtmaxlength,
// Check2), the source option Option3 and the page-kind options Option1. Every box
// writes into the chosen List2 item's settings row, and nothing while none is chosen.
// A *_Change function is both the user's edit and the program setting the box: the
// design runs the box's change handler either way. The view therefore mirrors
// MainState into its widgets with their signals blocked and forwards user events only.
#pragma once

#include "common/main_state.h"

#include <QString>

// Txtsize takes at most this many characters (the view sets it as the box's limit).
inline constexpr int kTxtsizeMaxLength = 2;

// The key filter of the three number boxes: control codes below 27 pass, otherwise
// only "0123456789.".
[[nodiscard]] bool numberFilterAccepts(int code);

// Key presses: return whether the character goes into the box. Txtsize takes typed
// text only for a Select or Radio field (the lock comes before the character).
[[nodiscard]] bool Txtsize_KeyPress(MainState& state, int code);
[[nodiscard]] bool txtchrsize_KeyPress(MainState& state, int code);
[[nodiscard]] bool txtmaxlength_KeyPress(MainState& state, int code);

// Option count: may force "1", resize the detail grid and store itemCount.
void Txtsize_Change(MainState& state, const QString& text);
// Display width, stored as charSize.
void txtchrsize_Change(MainState& state, const QString& text);
// Size limit: stored as maxLength, where the generator reads it, until the next
// derivation of limits (every tab switch) replaces it.
void txtmaxlength_Change(MainState& state, const QString& text);

// The not-empty check: notNull "1" or "0".
void Check2_Click(MainState& state, bool ticked);

// Either source button got the focus: a following change is the user's.
void Option3_GotFocus(MainState& state);
// The user clicked a source button (0 "DataBase", 1 "User Defend"). A change made by
// the user wipes a Select's or Radio's stored source, labels and values.
void Option3_Click(MainState& state, int index);
// The program sets the source option: runs the click behaviour only when the value
// changes, and never wipes stored settings.
void setOption3(MainState& state, int index);

// Page kind: only "Insert Code" (1) and "Update Code" (3) can be chosen; Command3 is
// enabled for "Update Code" with a table selected in lstTables.
void Option1_Click(MainState& state, int index);
