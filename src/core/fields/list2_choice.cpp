// The List2 choice: loads the settings boxes and the detail grid from the chosen
// field's settings row.
#include "app/program.h"
#include "fields/field_cells.h"
#include "fields/field_config.h"
#include "fields/settings_boxes.h"

#include <algorithm>

namespace {

// Rows 2 .. count are appended one by one as needed; a Radio repeats the item text in
// column 0 of every option row.
void appendOptionRows(MainState& state, double count, bool fillItemColumn)
{
    // Nothing is added when the grid already has count data rows. With count 4 and 2 rows, rows 2
    // to 4 are added one at a time, leaving 5 rows, each at the standard height.
    CellGrid& detail = state.MSHFGrid2;
    if (count <= detail.rows() - 1)
        return;
    // The count is truncated, not rounded, and capped at kMaxOptionRows.
    const int last = std::min(static_cast<int>(count), kMaxOptionRows);
    for (int r = 2; r <= last; ++r) {
        if (detail.rows() <= r)
            detail.setRows(r + 1);
        detail.setRowHeight(r, kGridRowHeight);
        if (fillItemColumn)
            detail.setText(r, 0, state.List2.selectedText());
    }
}

bool detailKindShowsValue(int kind)
{
    return kind == DetailKind::Checkbox || kind == DetailKind::Hidden || kind == DetailKind::Text ||
           kind == DetailKind::Textarea || kind == DetailKind::Radio;
}

} // namespace

void chooseList2Item(Program& /*program*/, MainState& state, int index)
{
    if (index < 0 || index >= state.List2.items.size())
        return;
    // The pickers and Text1 are hidden and the focus flag is cleared before loading. This way the
    // program's own box changes below are not taken as the user's and do not wipe the stored
    // source.
    state.List2.selected = index;
    const QString item = state.List2.items[index];

    state.Cbofiled.visible = false;
    state.CboTable.visible = false;
    state.MSHFGrid2.clearContents();
    state.optionSourceFocused = false;
    state.Text1.visible = false;
    state.txtchrsize.locked = false;
    state.txtmaxlength.locked = false;

    // Textarea is tested first because it contains "Text". Any other item keeps the previous
    // caption.
    if (item.contains(QLatin1String("Textarea")))
        state.label2Caption = QStringLiteral("Num Lines :");
    else if (item.contains(QLatin1String("Text")))
        state.label2Caption = QStringLiteral("MaxLength :");

    // These kinds take no character size or max length, so both boxes are disabled.
    const bool noSizes =
        item.contains(QLatin1String("Checkbox")) || item.contains(QLatin1String("Radio")) ||
        item.contains(QLatin1String("View")) || item.contains(QLatin1String("File"));
    state.txtchrsize.enabled = !noSizes;
    state.txtmaxlength.enabled = !noSizes;

    // headgrid and then showgrid reset the detail grid to two rows and set detailKind before the
    // stored options are loaded.
    headgrid(state);
    showgrid(state, item);

    // Read before the boxes run their handlers, which write back into the same row.
    const int k = chosenRow(state);
    const auto setting = [&](int col) { return k >= 0 ? state.MSHFG1.text(k, col) : QString(); };
    CellGrid& detail = state.MSHFGrid2;
    // Each box handler writes its value straight back into row k, so the stored value is kept
    // unchanged.
    txtmaxlength_Change(state, setting(SettingsCol::MaxLength));
    // This runs while detail cell (1, 0) is still empty, so Txtsize_Change only stores the count
    // and appendOptionRows adds the rows below. A database-fed Radio has its box forced to "1"
    // here.
    Txtsize_Change(state, setting(SettingsCol::ItemCount));
    detail.setText(1, 0, item);
    txtchrsize_Change(state, setting(SettingsCol::CharSize));
    detail.setText(1, 1, setting(SettingsCol::SourceTable));
    // NotNull counts as ticked only when it reads exactly 1.
    Check2_Click(state, cellNumber(setting(SettingsCol::NotNull)) == 1.0);
    const QString source = setting(SettingsCol::OptionSource);
    // Any stored source other than "0" or "1" leaves option3 as it was.
    if (source == QLatin1String("0"))
        setOption3(state, OptionSource::DataBase);
    else if (source == QLatin1String("1"))
        setOption3(state, OptionSource::UserDefend);

    QString labels = setting(SettingsCol::ItemLabels);
    QString values = setting(SettingsCol::ItemValues);
    // The count is read from the box after the handlers have run, so a forced "1" applies.
    const double count = cellNumber(state.Txtsize.text);
    // A comma means the options are stored as comma lists. With count 2 and labels "a,b,", rows 1
    // and 2 get "a" and "b".
    if (labels.contains(QLatin1Char(','))) {
        appendOptionRows(state, count, state.detailKind == DetailKind::Radio);
        const int last = std::min(static_cast<int>(count), detail.rows() - 1);
        for (int r = 1; r <= last; ++r) {
            detail.setText(r, 2, takeListElement(labels));
            detail.setText(r, 3, takeListElement(values));
        }
    } else {
        detail.setText(1, 2, labels);
        detail.setText(1, 3, values);
        // For a single value, the kinds in detailKindShowsValue also show the labels in column 1.
        if (detailKindShowsValue(state.detailKind))
            detail.setText(1, 1, labels);
        appendOptionRows(state, count, false);
    }

    state.Txtsize.locked = false;
    stripeDetailGrid(state);
}
