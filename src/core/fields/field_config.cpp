/*
 * Lays out the field table and the detail grid, and rebuilds the List2 items together with their
 * settings rows. headgrid resets both grids to their general headers. showgrid then lays out the
 * detail grid for one item text through layoutFor and records the layout in detailKind, which the
 * editors and settings boxes read. tabSwitch hides the editors, refills the table picker and
 * rebuilds List2 from field-table rows whose type is in kInputTypes. It then rekeys the settings
 * rows by position and runs checkSize last.
 */
#include "fields/field_config.h"

#include "app/program.h"
#include "fields/field_cells.h"

#include <array>

namespace {

const QString kDetailHeader0 = QStringLiteral("ชื่อobject & ชื่อฟิลด์");

void setRowHeightIfPresent(CellGrid& grid, int row, int twips)
{
    // Row 1 may not exist when the field table is short, so heights are set only on rows that
    // exist.
    if (row >= 0 && row < grid.rows())
        grid.setRowHeight(row, twips);
}

void setDetailColumns(CellGrid& grid, const std::array<QString, 3>& headers,
                      const std::array<int, 3>& widths)
{
    // Detail columns 1 to 3 take headers[c - 1] and widths[c - 1]. Column 0 keeps the item header
    // the caller wrote.
    for (int c = 1; c <= 3; ++c) {
        grid.setText(0, c, headers[static_cast<size_t>(c - 1)]);
        grid.setColWidth(c, widths[static_cast<size_t>(c - 1)]);
    }
}

// One detail-grid layout: its DetailKind plus the headers and widths of columns 1 to 3.
struct DetailLayout {
    int kind;
    std::array<QString, 3> headers;
    std::array<int, 3> widths;
};

// The first matching substring decides: a field name holding one of them can win over
// the type (a Select named Radio_no is laid out as a Radio).
DetailLayout layoutFor(const QString& itemText, bool sourceIsDataBase)
{
    const QString value = QStringLiteral("Value");
    const QString lable = QStringLiteral("Item Lable");
    const auto contains = [&](const char* s) { return itemText.contains(QLatin1String(s)); };
    if (contains("Radio"))
        return {DetailKind::Radio, {value, {}, {}}, {1800, 0, 0}};
    if (contains("Textarea"))
        return {DetailKind::Textarea, {value, {}, {}}, {1800, 0, 0}};
    if (contains("Hidden"))
        return {DetailKind::Hidden, {value, {}, {}}, {1800, 0, 0}};
    // Textarea and Hidden are tested before Text because "Textarea" also contains "Text". Password
    // shares the Text layout.
    if (contains("Password") || contains("Text"))
        return {DetailKind::Text, {value, {}, {}}, {1800, 0, 0}};
    if (contains("Select")) {
        // A Select fed from the database shows all three columns at 1200. A user-defined Select
        // gives Table Name width 0 and widens label and value to 1500.
        const std::array<int, 3> widths = sourceIsDataBase ? std::array<int, 3>{1200, 1200, 1200}
                                                           : std::array<int, 3>{0, 1500, 1500};
        return {DetailKind::Select, {QStringLiteral("Table Name"), lable, value}, widths};
    }
    if (contains("Checkbox"))
        return {DetailKind::Checkbox, {value, lable, value}, {1800, 0, 0}};
    if (contains("View"))
        return {DetailKind::Text, {value, {}, {}}, {1800, 0, 0}};
    // Any text matching none of the names gets the File layout, which has no headers or widths;
    // showgrid skips setDetailColumns for it.
    return {DetailKind::File, {}, {}};
}

bool tableSelected(const MainState& state)
{
    return state.lstTables.selected >= 0 && state.lstTables.selected < state.lstTables.items.size();
}

} // namespace

void headgrid(MainState& state)
{
    CellGrid& fields = state.MSHFGrid1;
    static const std::array<QString, 4> fieldHeaders = {
        QStringLiteral("ชื่อฟิลด์"), QStringLiteral("รูปแบบรับข้อมูล"), QStringLiteral("เงื่อนไข"),
        QStringLiteral("Item Label")};
    static constexpr std::array<int, 4> fieldWidths = {1500, 1200, 1300, 1350};
    for (int c = 0; c < 4; ++c) {
        setCellIfPresent(fields, 0, c, fieldHeaders[static_cast<size_t>(c)]);
        // Widths are set only when the field table has rows, matching the guarded header write
        // above.
        if (fields.rows() > 0)
            fields.setColWidth(c, fieldWidths[static_cast<size_t>(c)]);
    }
    setRowHeightIfPresent(fields, 0, kGridRowHeight);
    setRowHeightIfPresent(fields, 1, kGridRowHeight);

    CellGrid& detail = state.MSHFGrid2;
    // Each call resets the detail grid to the header plus one data row, dropping any option rows.
    detail.setRows(2);
    detail.clearContents();
    detail.setText(0, 0, kDetailHeader0);
    detail.setColWidth(0, 1500);
    setDetailColumns(
        detail,
        {QStringLiteral("Table Name"), QStringLiteral("Item Lable"), QStringLiteral("Value")},
        {1200, 1200, 1200});
    detail.setRowHeight(0, kGridRowHeight);
    detail.setRowHeight(1, kGridRowHeight);
}

void showgrid(MainState& state, const QString& itemText)
{
    CellGrid& detail = state.MSHFGrid2;
    detail.setRows(2);
    detail.clearContents();
    detail.setText(0, 0, kDetailHeader0);
    detail.setColWidth(0, 1500);

    const DetailLayout layout = layoutFor(itemText, state.option3 == OptionSource::DataBase);
    state.detailKind = layout.kind;
    if (layout.kind != DetailKind::File) {
        // A Radio widens column 0 to 1800 before columns 1 to 3 are set.
        if (layout.kind == DetailKind::Radio)
            detail.setColWidth(0, 1800);
        setDetailColumns(detail, layout.headers, layout.widths);
    }
    // Layouts other than Select and File offer only the chosen field name in Cbofiled. Select
    // keeps the columns a table pick loaded into it.
    if (layout.kind != DetailKind::Select && layout.kind != DetailKind::File) {
        state.Cbofiled.items = QStringList{chosenFieldName(state)};
        state.Cbofiled.text.clear();
    }
    detail.setRowHeight(0, kGridRowHeight);
}

void tabSwitch(Program& program, MainState& state)
{
    // Command3 is enabled only on an Update page with a valid lstTables selection.
    state.command3Enabled = tableSelected(state) && state.option1 == PageKind::Update;

    state.CboBox.visible = false;
    state.Cbocon.visible = false;
    state.Text3.visible = false;
    state.Text1.visible = false;

    state.CboTable.items = state.lstTables.items;
    state.CboTable.text.clear();

    // Resetting List2 also clears its selection, so chosenRow reads -1 until an item is chosen
    // again.
    state.List2 = ListState{};
    // Without a chosen table, the field table shrinks to the header plus one row.
    if (!tableSelected(state))
        state.MSHFGrid1.setRows(2);
    headgrid(state);

    CellGrid& fields = state.MSHFGrid1;
    CellGrid& settings = state.MSHFG1;
    for (int r = 1; r < fields.rows(); ++r) {
        const QString type = fields.text(r, FieldCol::InputType);
        // Rows whose type is not in kInputTypes get no List2 item.
        if (!kInputTypes.contains(type))
            continue;
        const QString name = fields.text(r, FieldCol::FieldName);
        state.List2.items << itemText(type, name);
        // A View field stores its own name as the labels in settings row r - 1.
        if (type == QLatin1String("View"))
            setCellIfPresent(settings, r - 1, SettingsCol::ItemLabels, name);
    }

    // Both tables are sized together by the table pick; should they ever differ, the
    // settings table grows so that every listed field keeps a row of its own.
    if (settings.rows() < state.List2.items.size())
        settings.setRows(static_cast<int>(state.List2.items.size()));
    for (int k = 0; k < state.List2.items.size(); ++k) {
        const QString& key = state.List2.items[k];
        // A row already keyed by this item keeps its settings. Otherwise it is rekeyed, its source
        // is set to DataBase "0" and NotNull to "1", and an empty count becomes "1".
        if (settings.text(k, SettingsCol::ItemKey) == key)
            continue;
        settings.setText(k, SettingsCol::ItemKey, key);
        if (settings.text(k, SettingsCol::ItemCount).isEmpty())
            settings.setText(k, SettingsCol::ItemCount, QStringLiteral("1"));
        settings.setText(k, SettingsCol::OptionSource, QStringLiteral("0"));
        settings.setText(k, SettingsCol::NotNull, QStringLiteral("1"));
    }

    checkSize(program, state);
    state.Cbofiled.visible = false;
    // No item is chosen any more: an open table picker would write into a grid that
    // shows no field.
    state.CboTable.visible = false;
}
