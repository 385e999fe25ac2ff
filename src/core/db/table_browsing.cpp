/*
 * Runs the table and field lists of the main window's first tab. A table click reads that table's
 * fields through the session, lists them in List1 all checked, sizes both grids and then runs the
 * field-list click. The field-list click rebuilds the key field list and the key condition from
 * the checked names and writes default cells for each checked field. StripeGrid then paints
 * alternate rows of the field grid.
 */
#include "table_browsing.h"

#include "app/error_report.h"
#include "app/program.h"
#include "common/main_state.h"
#include "fields/field_config.h"

namespace {

constexpr int kFieldRowHeight = 315; // twips

// Both grids are cleared and given their headers before their rows are set. There are n + 1 rows
// because row 0 is the header. List1 is only appended to, so the caller resets it first.
void fillFieldList(MainState& state, const FieldList& fields)
{
    state.MSHFG1.clearContents();
    state.MSHFGrid1.clearContents();
    headgrid(state);
    const int n = static_cast<int>(fields.size());
    state.MSHFGrid1.setRows(n + 1);
    state.MSHFG1.setRows(n + 1);
    for (const FieldInfo& f : fields) {
        state.List1.items << f.name;
        state.List1.checked.push_back(true);
    }
}

} // namespace

void lstTables_Click(Program& program, MainState& state)
{
    trap(program.reporter, QStringLiteral("frmMain"), QStringLiteral("lstTables_Click"), [&] {
        state.currentTable = state.lstTables.selectedText();
        if (program.session.kind() == SessionKind::DataSource) {
            // A reserved name is read, and kept as CurrentTable, in its quotes.
            state.currentTable = QuoteIdentifier(state.currentTable, state.option2);
            const FieldList fields = program.session.tableFields(state.currentTable);
            state.List1 = CheckListState{};
            fillFieldList(state, fields);
        } else {
            state.List1 = CheckListState{};
            const FieldList fields = program.session.tableFields(state.currentTable);
            fillFieldList(state, fields);
        }
        // Unchecking and checking the first entry again is what runs the field-list
        // click with every field checked.
        if (!state.List1.items.isEmpty())
            List1_Click(state);
        state.Txtsize.text.clear();
        state.option3 = 0;
        tabSwitch(program, state);
        StripeGrid(state.MSHFGrid1, 220, 220, 250);
    });
}

void List1_Click(MainState& state)
{
    state.keyFieldList.clear();
    state.keyCondition.clear();
    QStringList names, terms;
    for (int i = 0; i < state.List1.items.size(); ++i) {
        const auto k = static_cast<size_t>(i);
        if (k >= state.List1.checked.size() || !state.List1.checked[k])
            continue;
        const QString& f = state.List1.items[i];
        names << f;
        // The pages declare their PHP variables in lower case.
        terms << f + QStringLiteral("='$") + f.toLower() + QLatin1Char('\'');
        // Grows the grid when List1 holds more entries than the grid has data rows.
        if (state.MSHFGrid1.rows() <= i + 1)
            state.MSHFGrid1.setRows(i + 2);
        state.MSHFGrid1.setRowHeight(i + 1, kFieldRowHeight);
        state.MSHFGrid1.setText(i + 1, 0, f);
        state.MSHFGrid1.setText(i + 1, 3, f);
        state.MSHFGrid1.setText(i + 1, 1, QStringLiteral("Text"));
    }
    state.keyFieldList = names.join(QLatin1Char(','));
    state.keyCondition = terms.join(QStringLiteral(" and "));
}

void StripeGrid(CellGrid& grid, int red, int green, int blue)
{
    // Row 1 is white and row 2 is coloured, because the colour goes to even rows.
    for (int row = 1; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setCurrentCell(row, col);
            grid.setBackground(row, col, row % 2 == 0 ? rgb(red, green, blue) : rgb(255, 255, 255));
        }
    }
}
