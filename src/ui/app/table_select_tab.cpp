/*
 * Builds the tab "Table Select": the table list and the field check list side by side, with the
 * frame "Advance Database" under them, filled by a SqlScriptPanel. refreshFromState mirrors both
 * lists from MainState and hands the state to the panel.
 */
#include "app/table_select_tab.h"

#include "app/controls.h"
#include "app/sql_script_panel.h"
#include "app/state_mirror.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

TableSelectTab::TableSelectTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTableSelect"));
    fraTableSelect =
        makeFrame(this, QStringLiteral("fraTableSelect"),
                  QStringLiteral("Seclec Table and Filed Output"), QRect(3, 3, 400, 398));
    lblTables = makeLabel(fraTableSelect, QStringLiteral("lblTables"),
                          QStringLiteral("Table Name View"), QRect(8, 20, 185, 18));
    lstTables = new QListWidget(fraTableSelect);
    lstTables->setObjectName(QStringLiteral("lstTables"));
    lstTables->setGeometry(8, 40, 185, 148);
    lblFields = makeLabel(fraTableSelect, QStringLiteral("lblFields"),
                          QStringLiteral("Filed Name View"), QRect(203, 20, 189, 18));
    List1 = new QListWidget(fraTableSelect);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(203, 40, 189, 148);

    fraAdvanceDatabase = makeFrame(fraTableSelect, QStringLiteral("fraAdvanceDatabase"),
                                   QStringLiteral("Advance Database"), QRect(8, 192, 384, 200));
    sqlScript = new SqlScriptPanel(fraAdvanceDatabase);
    // The panel takes the frame's whole 384 × 200 area and places its own controls from its
    // top-left corner.
    sqlScript->setGeometry(0, 0, 384, 200);
}

void TableSelectTab::refreshFromState(const MainState& state)
{
    showList(lstTables, state.lstTables);
    // List1 uses the check-list mirror, so its ticks come from state.List1.checked.
    showCheckList(List1, state.List1);
    sqlScript->refreshFromState(state);
}
