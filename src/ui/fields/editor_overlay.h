// Places an in-place editor widget over a cell of a CellGridView from its
// EditorState: the core gives the place in twips relative to the grid's top-left;
// here it becomes pixels over the cell as the view shows it (frame, scroll position).
#pragma once

#include "common/main_state.h"

#include <QRect>

class CellGridView;
class QWidget;

// The editor's rectangle in its parent's coordinates. A height of 0 in the state keeps
// the editor's own height.
[[nodiscard]] QRect editorRect(const QWidget& editor, const EditorState& state,
                               const CellGridView& grid);

// Visibility, place, and on a new placement the focus with the whole text selected.
void showOverGrid(QWidget* editor, const EditorState& state, const CellGridView* grid);
