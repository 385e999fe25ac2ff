#include "fields/editor_overlay.h"

#include "app/cell_grid_view.h"
#include "common/twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {

// Pixel position of a section in the viewport; the design's twips when the view has
// no visible section there (the core places editors over shown cells only).
int sectionStart(const QHeaderView* header, int section, int twipsStart)
{
    if (section >= 0 && section < header->count() && !header->isSectionHidden(section))
        return header->sectionViewportPosition(section);
    return twipsToPixels(twipsStart) - header->offset();
}

} // namespace

QRect editorRect(const QWidget& editor, const EditorState& state, const CellGridView& grid)
{
    const CellGrid& cells = grid.grid();
    const int col = state.col;
    const int row = state.row;
    const bool inGrid = col >= 0 && col < cells.cols() && row >= 0 && row < cells.rows();
    const int cellLeft = inGrid ? cells.cellLeft(col) : 0;
    const int cellTop = inGrid ? cells.cellTop(row) : 0;

    // Anchor at the cell as drawn, so rounding of earlier columns and scrolling cannot
    // shift the editor off it; the core's inset is kept relative to the cell.
    QPoint cell(sectionStart(grid.horizontalHeader(), col, cellLeft),
                sectionStart(grid.verticalHeader(), row, cellTop));
    cell += grid.contentsRect().topLeft();
    QPoint origin = grid.mapTo(grid.window(), cell);
    if (const QWidget* parent = editor.parentWidget())
        origin = parent->mapFrom(grid.window(), origin);

    const int left = origin.x() + twipsToPixels(state.left - cellLeft);
    const int top = origin.y() + twipsToPixels(state.top - cellTop);
    const int height = state.height > 0 ? twipsToPixels(state.height) : editor.height();
    return {left, top, twipsToPixels(state.width), height};
}

void showOverGrid(QWidget* editor, const EditorState& state, const CellGridView* grid)
{
    if (state.width > 0 && grid)
        editor->setGeometry(editorRect(*editor, state, *grid));
    editor->setVisible(state.visible);
    if (!state.visible)
        return;
    editor->raise();
    // A new placement over a cell gives the editor the focus with its text selected.
    const char* shownKey = "placedShown";
    if (editor->property(shownKey).toInt() != state.placed) {
        editor->setProperty(shownKey, state.placed);
        editor->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}
