/*
 * Handlers for the settings boxes beside the detail grid: option count, character size, max
 * length, the not-null check and the two option groups. Each handler keeps its box value in
 * MainState and, while a List2 item is chosen, writes it into that item's settings row through
 * setChosenSetting. The count and the source option also reshape the detail grid by detailKind, so
 * showgrid must already have run for the current item. Key-press handlers filter characters and
 * set Txtsize.locked. Option3_Click and setOption3 set optionSourceFocused before a change, and
 * optionSourceChanged reads it to decide whether to wipe the stored source.
 */
#include "fields/settings_boxes.h"

#include "fields/field_cells.h"

namespace {

bool itemChosen(const MainState& state)
{
    // This checks only the lower bound. setChosenSetting itself drops a write for an index beyond
    // the tables.
    return state.List2.selected >= 0;
}

bool optionsLayout(int kind)
{
    // Select and Radio are the layouts with several option rows.
    return kind == DetailKind::Select || kind == DetailKind::Radio;
}

void setDetailHeader(CellGrid& detail, int col, const QString& text, int width)
{
    detail.setText(0, col, text);
    detail.setColWidth(col, width);
}

// What a change of the source option does, by whoever made it; the focus flag tells
// the user's change (which wipes the stored source) from the program's.
void optionSourceChanged(MainState& state)
{
    if (!itemChosen(state))
        return;
    // The new source is stored as "0" for DataBase and "1" for UserDefend.
    const bool dataBase = state.option3 == OptionSource::DataBase;
    setChosenSetting(state, SettingsCol::OptionSource,
                     dataBase ? QStringLiteral("0") : QStringLiteral("1"));

    CellGrid& detail = state.MSHFGrid2;
    state.Cbofiled.items.clear();
    state.Cbofiled.text.clear();
    // An open field picker's cell is emptied. When that cell is in column 1, the stored labels are
    // cleared as well.
    if (state.Cbofiled.visible) {
        setCellIfPresent(detail, state.Cbofiled.row, state.Cbofiled.col, QString());
        if (state.Cbofiled.col == 1)
            setChosenSetting(state, SettingsCol::ItemLabels, QString());
    }
    // DataBase offers only the field's own name as a choice. UserDefend leaves the picker empty.
    if (dataBase)
        state.Cbofiled.items = QStringList{chosenFieldName(state)};

    const QString value = QStringLiteral("Value");
    const QString lable = QStringLiteral("Item Lable");
    if (state.detailKind == DetailKind::Select) {
        setDetailHeader(detail, 1, QStringLiteral("Table Name"), dataBase ? 1300 : 0);
        setDetailHeader(detail, 2, lable, dataBase ? 1400 : 1500);
        setDetailHeader(detail, 3, value, dataBase ? 1400 : 1500);
    } else if (state.detailKind == DetailKind::Radio) {
        // A database-fed Radio is cut back to one value row: count 1 is stored and shown, later
        // rows are dropped, and editors on them are hidden.
        if (dataBase) {
            setChosenSetting(state, SettingsCol::ItemCount, QStringLiteral("1"));
            Txtsize_Change(state, QStringLiteral("1"));
            detail.setRows(2);
            hideDroppedDetailEditors(state);
            setDetailHeader(detail, 1, value, 1400);
            setDetailHeader(detail, 2, lable, 0);
            detail.setColWidth(3, 0);
        } else {
            detail.setColWidth(1, 0);
            setDetailHeader(detail, 2, lable, 1500);
            setDetailHeader(detail, 3, value, 1500);
        }
    }

    // Only a change made by the user wipes the first detail row and the stored table, labels and
    // values. A change made by the program keeps them.
    if (optionsLayout(state.detailKind) && state.optionSourceFocused) {
        for (int c = 1; c <= 3; ++c)
            setCellIfPresent(detail, 1, c, QString());
        setChosenSetting(state, SettingsCol::SourceTable, QString());
        setChosenSetting(state, SettingsCol::ItemLabels, QString());
        setChosenSetting(state, SettingsCol::ItemValues, QString());
    }
    // The flag is cleared after every change, so the next change must set it again.
    state.optionSourceFocused = false;
}

void selectOption3(MainState& state, int index)
{
    // An unknown index, or the index already set, does nothing, so optionSourceChanged runs only
    // on a real change.
    if (index != OptionSource::DataBase && index != OptionSource::UserDefend)
        return;
    if (index == state.option3)
        return;
    state.option3 = index;
    optionSourceChanged(state);
}

} // namespace

bool numberFilterAccepts(int code)
{
    // Codes below 27 pass, so control keys such as Backspace (8) still work. Otherwise only digits
    // and '.' are accepted.
    if (code < 27)
        return true;
    return (code >= '0' && code <= '9') || code == '.';
}

bool Txtsize_KeyPress(MainState& state, int code)
{
    // Typing in the count is accepted only for Select and Radio. locked records whether it was
    // refused.
    state.Txtsize.locked = !optionsLayout(state.detailKind);
    return !state.Txtsize.locked && numberFilterAccepts(code);
}

bool txtchrsize_KeyPress(MainState& state, int code)
{
    // Typing in the size box or the length box sets Txtsize.locked.
    state.Txtsize.locked = true;
    return numberFilterAccepts(code);
}

bool txtmaxlength_KeyPress(MainState& state, int code)
{
    state.Txtsize.locked = true;
    return numberFilterAccepts(code);
}

void Txtsize_Change(MainState& state, const QString& text)
{
    state.Txtsize.text = text;
    if (!itemChosen(state))
        return;
    if (optionsLayout(state.detailKind)) {
        if (state.detailKind == DetailKind::Radio &&
            cellNumber(chosenSetting(state, SettingsCol::OptionSource)) == 0.0) {
            // A Radio fed from the database has exactly one value row.
            state.Txtsize.text = QStringLiteral("1");
            return;
        }
        CellGrid& detail = state.MSHFGrid2;
        // The grid is resized only for a count above 1 and once the item text is in cell (1, 0).
        // "3" gives rows 0 to 3, and a Radio repeats the item in column 0 of rows 2 and 3.
        if (cellNumber(text) > 1.0 && !detail.text(1, 0).isEmpty()) {
            const int n = optionCount(text);
            detail.setRows(n + 1);
            hideDroppedDetailEditors(state);
            for (int r = 1; r <= n; ++r)
                detail.setRowHeight(r, kGridRowHeight);
            if (state.detailKind == DetailKind::Radio)
                for (int r = 2; r <= n; ++r)
                    detail.setText(r, 0, state.List2.selectedText());
        }
        // The typed text is stored, not the rounded count.
        setChosenSetting(state, SettingsCol::ItemCount, text);
        state.Txtsize.locked = true;
    }
    stripeDetailGrid(state);
}

void txtchrsize_Change(MainState& state, const QString& text)
{
    state.txtchrsize.text = text;
    if (itemChosen(state))
        setChosenSetting(state, SettingsCol::CharSize, text);
}

void txtmaxlength_Change(MainState& state, const QString& text)
{
    state.txtmaxlength.text = text;
    if (itemChosen(state))
        setChosenSetting(state, SettingsCol::MaxLength, text);
}

void Check2_Click(MainState& state, bool ticked)
{
    state.check2 = ticked;
    if (itemChosen(state))
        setChosenSetting(state, SettingsCol::NotNull,
                         ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void Option3_GotFocus(MainState& state)
{
    state.optionSourceFocused = true;
}

void Option3_Click(MainState& state, int index)
{
    // A click gives the button the focus first, so the change is the user's.
    if (index == state.option3)
        return;
    // Setting the flag before the change makes optionSourceChanged wipe the stored source.
    state.optionSourceFocused = true;
    selectOption3(state, index);
}

void setOption3(MainState& state, int index)
{
    // A change made by the program clears the flag, so the stored source is kept.
    state.optionSourceFocused = false;
    selectOption3(state, index);
}

void Option1_Click(MainState& state, int index)
{
    // Any index other than Insert or Update is ignored.
    if (index != static_cast<int>(PageKind::Insert) && index != static_cast<int>(PageKind::Update))
        return;
    state.option1 = static_cast<PageKind>(index);
    // Command3 is enabled only on an Update page with a valid lstTables selection.
    state.command3Enabled = false;
    if (state.lstTables.selected >= 0 && state.lstTables.selected < state.lstTables.items.size() &&
        state.option1 == PageKind::Update)
        state.command3Enabled = true;
}
