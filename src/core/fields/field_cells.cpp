/*
 * Shared readers and writers for the field grids: they build item keys, read leading numbers from
 * cell text, map the chosen List2 item to its settings row, and write cells only where the row and
 * column exist. chosenRow checks the selection against both List2 and MSHFG1, so a stale selection
 * reads as empty and writes nothing. Editors keep the row they were placed over, and
 * writeUnderEditor and hideDroppedDetailEditors guard that row against the header and against
 * dropped rows.
 */
#include "fields/field_cells.h"

#include "db/table_browsing.h"

#include <algorithm>
#include <cmath>

QString itemText(const QString& inputType, const QString& fieldName)
{
    return QLatin1Char(' ') + inputType + QLatin1Char(' ') + fieldName;
}

double cellNumber(const QString& text)
{
    // The scan skips leading blanks, then takes a sign, digits and one fraction, so trailing text
    // is ignored. " 12.5kg" converts "12.5", while "abc" or a lone "-" finds no digit and reads 0.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    // Only the scanned prefix is converted: "-.5" gives -0.5.
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

int optionCount(const QString& text)
{
    // Example: "2.5" rounds to 2, "3.5" rounds to 4, "-3" clamps to 0 and "150" clamps to 99.
    const double n = std::nearbyint(cellNumber(text)); // default mode: half to even
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxOptionRows)));
}

int chosenRow(const MainState& state)
{
    const int k = state.List2.selected;
    // The selection must index both List2 and the settings table. If either is out of range, the
    // result is -1.
    return k >= 0 && k < state.List2.items.size() && k < state.MSHFG1.rows() ? k : -1;
}

void setChosenSetting(MainState& state, int col, const QString& text)
{
    const int k = chosenRow(state);
    if (k >= 0)
        state.MSHFG1.setText(k, col, text);
}

QString chosenSetting(const MainState& state, int col)
{
    const int k = chosenRow(state);
    return k >= 0 ? state.MSHFG1.text(k, col) : QString();
}

QString chosenFieldName(const MainState& state)
{
    // QStringList::value gives an empty string for any index outside List1, including -1.
    return state.List1.items.value(state.List2.selected);
}

void setCellIfPresent(CellGrid& grid, int row, int col, const QString& text)
{
    if (row >= 0 && row < grid.rows() && col >= 0 && col < grid.cols())
        grid.setText(row, col, text);
}

void stripeDetailGrid(MainState& state)
{
    StripeGrid(state.MSHFGrid2, 220, 220, 250);
}

QString takeListElement(QString& list)
{
    const qsizetype comma = list.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString element = list.left(comma);
    // Removing the element and its comma lets repeated calls walk the list: "a,b," gives "a", then
    // "b", then empty. A last element with no trailing comma is never returned.
    list.remove(0, comma + 1);
    return element;
}

void hideDroppedDetailEditors(MainState& state)
{
    for (EditorState* editor : {&state.Text1, &state.Cbofiled, &state.CboTable})
        if (editor->row >= state.MSHFGrid2.rows())
            editor->visible = false;
}

void writeUnderEditor(CellGrid& grid, const EditorState& editor, int col, const QString& text)
{
    if (editor.row >= 1)
        setCellIfPresent(grid, editor.row, col, text);
}
