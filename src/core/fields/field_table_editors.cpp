// The editors over the field table: type picker, check picker, label box.
#include "fields/editor_placement.h"
#include "fields/editors.h"
#include "fields/field_cells.h"

// The stored row and col are what later change events write back to. The text is copied from the
// cell, so the editor opens showing the current value.
void placeEditor(EditorState& editor, const CellGrid& grid, int row, int col, int inset)
{
    editor.text = grid.text(row, col);
    editor.row = row;
    editor.col = col;
    editor.left = grid.cellLeft(col) - inset;
    editor.top = grid.cellTop(row) - inset;
    editor.width = grid.colWidth(col);
    editor.height = 0;
    editor.visible = true;
    ++editor.placed;
}

namespace {

// Each field-table placement first hides all three editors, so at most one of them is shown.
void hideFieldTableEditors(MainState& state)
{
    state.CboBox.visible = false;
    state.Cbocon.visible = false;
    state.Text3.visible = false;
}

} // namespace

void MSHFGrid1_Click(MainState& state, int row, int col)
{
    CellGrid& grid = state.MSHFGrid1;
    if (row < 1 || row >= grid.rows() || col < 0 || col >= grid.cols())
        return; // the header row is not a field
    grid.setCurrentCell(row, col);

    // Column 0 holds the field name, which has no editor. A click there closes both pickers but
    // leaves Text3 as it is.
    if (col == 0) {
        state.CboBox.visible = false;
        state.Cbocon.visible = false;
        return;
    }
    // A row that lacks a type or a name is not a complete field and opens no editor.
    if (grid.text(row, FieldCol::InputType).isEmpty() ||
        grid.text(row, FieldCol::FieldName).isEmpty())
        return;
    switch (col) {
    case FieldCol::InputType:
        hideFieldTableEditors(state);
        placeEditor(state.CboBox, grid, row, col, kEditorInset);
        break;
    case FieldCol::CheckName:
        // Checks apply to plain text inputs only.
        if (grid.text(row, FieldCol::InputType) != QLatin1String("Text"))
            return;
        hideFieldTableEditors(state);
        placeEditor(state.Cbocon, grid, row, col, kEditorInset);
        break;
    case FieldCol::Label:
        hideFieldTableEditors(state);
        placeEditor(state.Text3, grid, row, col, kLabelBoxInset);
        // Only Text3 takes the row height, so the label box covers the whole cell.
        state.Text3.height = grid.rowHeight(row);
        break;
    default:
        break;
    }
}

void CboBox_Choose(MainState& state, const QString& text)
{
    const int r = state.CboBox.row;
    state.CboBox.text = text;
    // A picker that was never placed has row 0 and writes nothing.
    if (r < 1)
        return;
    setCellIfPresent(state.MSHFGrid1, r, FieldCol::InputType, text);
    // Choosing View copies the field name into settings row r - 1 as its labels. Any type
    // containing Textarea stores MaxLength 1 in that row.
    if (text == QLatin1String("View"))
        setCellIfPresent(state.MSHFG1, r - 1, SettingsCol::ItemLabels,
                         state.MSHFGrid1.text(r, FieldCol::FieldName));
    if (state.MSHFGrid1.text(r, FieldCol::InputType).contains(QLatin1String("Textarea")))
        setCellIfPresent(state.MSHFG1, r - 1, SettingsCol::MaxLength, QStringLiteral("1"));
}

void CboBox_LostFocus(MainState& state)
{
    state.CboBox.visible = false;
}

void Cbocon_Choose(MainState& state, const QString& text)
{
    state.Cbocon.text = text;
    writeUnderEditor(state.MSHFGrid1, state.Cbocon, FieldCol::CheckName, text);
}

void Cbocon_LostFocus(MainState& state)
{
    state.Cbocon.visible = false;
}

void Text3_Change(MainState& state, const QString& text)
{
    state.Text3.text = text;
    writeUnderEditor(state.MSHFGrid1, state.Text3, FieldCol::Label, text);
}

void rtb_Click(MainState& state)
{
    // Text3 stays open on an OutputPane click.
    state.CboBox.visible = false;
    state.Cbocon.visible = false;
}
