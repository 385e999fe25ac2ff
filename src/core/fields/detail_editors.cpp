// The editors over the detail grid and the commit of typed options.
#include "app/program.h"
#include "db/quote_identifier.h"
#include "fields/editor_placement.h"
#include "fields/editors.h"
#include "fields/field_cells.h"

namespace {

// Hides all three editors, so at most one of them is visible after a placement.
void hideDetailEditors(MainState& state)
{
    state.Cbofiled.visible = false;
    state.CboTable.visible = false;
    state.Text1.visible = false;
}

void placeDetailEditor(MainState& state, EditorState& editor, int row, int col)
{
    hideDetailEditors(state);
    placeEditor(editor, state.MSHFGrid2, row, col, kEditorInset);
    // Text1 is made taller than the row it covers by kText1ExtraHeight.
    if (&editor == &state.Text1)
        state.Text1.height = state.MSHFGrid2.rowHeight(row) + kText1ExtraHeight;
}

bool optionColumn(int col)
{
    // Columns 2 and 3 hold the option labels and values that commitDetailGrid collects.
    return col == 2 || col == 3;
}

bool singleValueLayout(int kind)
{
    return kind == DetailKind::Checkbox || kind == DetailKind::Hidden || kind == DetailKind::Text ||
           kind == DetailKind::Textarea || kind == DetailKind::Radio;
}

} // namespace

void MSHFGrid2_Click(MainState& state, int row, int col)
{
    CellGrid& grid = state.MSHFGrid2;
    if (row < 1 || row >= grid.rows() || col < 0 || col >= grid.cols())
        return; // the header row takes no editor
    grid.setCurrentCell(row, col);
    const int kind = state.detailKind;
    if (kind == DetailKind::File || kind == DetailKind::None) {
        // Nothing of a File item (or of no item) is set in this grid.
        hideDetailEditors(state);
        return;
    }

    // Column 1 holds the source table. When it is empty, the options are typed in columns 2 and 3.
    const bool tableEmpty = grid.text(row, 1).isEmpty();
    if (grid.text(row, 0).isEmpty() || col <= 0) {
        hideDetailEditors(state);
        // On a row without a name, Text1 is still offered in an option column, but only when row 1
        // has a name and this row has no source table.
        if (!grid.text(1, 0).isEmpty() && tableEmpty && optionColumn(col))
            placeDetailEditor(state, state.Text1, row, col);
        return;
    }
    // Each placement hides the others first, so the last one that matches wins. Example: a Select
    // item with no source table, clicked in column 2, skips the Cbofiled case and gets Text1.
    if (col == 1 && kind == DetailKind::Select)
        placeDetailEditor(state, state.CboTable, row, col);
    if (!tableEmpty && optionColumn(col) && kind == DetailKind::Select)
        placeDetailEditor(state, state.Cbofiled, row, col);
    if (col == 1 && singleValueLayout(kind))
        placeDetailEditor(state, state.Cbofiled, row, col);
    if (tableEmpty && optionColumn(col))
        placeDetailEditor(state, state.Text1, row, col);
}

void MSHFGrid2_LostFocus(MainState& state)
{
    commitDetailGrid(state);
}

void Text1_Change(MainState& state, const QString& text)
{
    state.Text1.text = text;
    writeUnderEditor(state.MSHFGrid2, state.Text1, state.Text1.col, text);
}

void Text1_LostFocus(MainState& state)
{
    commitDetailGrid(state);
}

bool Cbofiled_KeyPress(const MainState& state)
{
    // True only when option3 is UserDefend.
    return state.option3 == OptionSource::UserDefend;
}

void Cbofiled_Choose(MainState& state, const QString& text)
{
    EditorState& editor = state.Cbofiled;
    editor.text = text;
    if (editor.row < 1)
        return;
    writeUnderEditor(state.MSHFGrid2, editor, editor.col, text);
    // Column 1 or 2 stores the text as item labels, and column 3 as item values.
    if (editor.col == 1 || editor.col == 2)
        setChosenSetting(state, SettingsCol::ItemLabels, text);
    else if (editor.col == 3)
        setChosenSetting(state, SettingsCol::ItemValues, text);
}

void Cbofiled_KeyUp(MainState& state, const QString& text)
{
    EditorState& editor = state.Cbofiled;
    editor.text = text;
    if (editor.row < 1)
        return;
    switch (state.detailKind) {
    case DetailKind::Checkbox:
    case DetailKind::Hidden:
    case DetailKind::Text:
    case DetailKind::Textarea:
        writeUnderEditor(state.MSHFGrid2, editor, editor.col, text);
        if (editor.col == 1)
            setChosenSetting(state, SettingsCol::ItemLabels, text);
        break;
    case DetailKind::Radio:
        writeUnderEditor(state.MSHFGrid2, editor, editor.col, text);
        break;
    default:
        break;
    }
}

bool CboTable_KeyPress(const MainState& /*state*/)
{
    // Always false, unlike Cbofiled_KeyPress, which depends on option3.
    return false;
}

void CboTable_KeyUp(MainState& state, int key, const QString& textAfter)
{
    state.CboTable.text = textAfter;
    // Only the Delete key changes anything, and only with the picker on a data row. The grid cell
    // is then emptied.
    if (key != kKeyDelete || state.CboTable.row < 1)
        return;
    writeUnderEditor(state.MSHFGrid2, state.CboTable, 1, QString());
    setChosenSetting(state, SettingsCol::SourceTable, textAfter);
}

void CboTable_Choose(Program& program, MainState& state, const QString& table)
{
    FieldList fields;
    const bool read =
        trap(program.reporter, QStringLiteral("frmMain"), QStringLiteral("CboTable_Click"), [&] {
            const QString expr = program.session.kind() == SessionKind::DataSource
                                     ? QuoteIdentifier(table, state.option2)
                                     : table;
            fields = program.session.tableFields(expr);
        });
    // trap returns false when reading the fields failed.
    if (!read) {
        // The picker shows again what is stored; the source stays as it was.
        state.CboTable.text = state.MSHFGrid2.text(state.CboTable.row, 1);
        return;
    }
    // The field picker now lists the new table's fields, and its text is cleared.
    state.Cbofiled.items = fieldNames(fields);
    state.Cbofiled.text.clear();
    state.CboTable.text = table;
    if (state.CboTable.row < 1)
        return;
    writeUnderEditor(state.MSHFGrid2, state.CboTable, 1, table);
    setChosenSetting(state, SettingsCol::SourceTable, table);
}

void commitDetailGrid(MainState& state)
{
    const CellGrid& grid = state.MSHFGrid2;
    if (state.detailKind == DetailKind::File)
        return;
    // Nothing is committed for File items, or when row 1 names a source table.
    if (!grid.text(1, 1).isEmpty())
        return;
    QString labels;
    QString values;
    // Each non-empty cell is followed by a comma. Example: labels "Yes" and "No" give "Yes,No,".
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.text(r, 2).isEmpty())
            labels += grid.text(r, 2) + QLatin1Char(',');
        if (!grid.text(r, 3).isEmpty())
            values += grid.text(r, 3) + QLatin1Char(',');
    }
    // Writes only when row 1 names the item selected in List2, so the values go to that item's
    // settings row.
    if (state.List2.selected < 0 || grid.text(1, 0) != state.List2.selectedText())
        return;
    setChosenSetting(state, SettingsCol::ItemLabels, labels);
    setChosenSetting(state, SettingsCol::ItemValues, values);
}
