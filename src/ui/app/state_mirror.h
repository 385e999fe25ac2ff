// Writes parts of MainState into their widgets. Callers block the widgets' signals
// (the helpers do it themselves), so mirroring never runs an event handler.
#pragma once

#include "common/main_state.h"

class CellGridView;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

void showList(QListWidget* list, const ListState& state);
void showCheckList(QListWidget* list, const CheckListState& state);
void showBox(QLineEdit* box, const BoxState& state);
void showText(QLineEdit* box, const QString& text);
// An in-place editor over `grid`: visibility, place (twips from the grid's top-left
// corner), text and, for pickers, the drop-down list.
void showEditor(QComboBox* editor, const EditorState& state, const CellGridView* grid);
void showEditor(QLineEdit* editor, const EditorState& state, const CellGridView* grid);
