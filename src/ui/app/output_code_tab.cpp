/*
 * Builds the tab "Output Code" and mirrors MainState into it. The grid MSHFGrid1 is bound to
 * state.MSHFGrid1 at construction. The combo boxes CboBox and Cbocon and the box Text3 are
 * children of the frame, and refreshFromState lays them over the grid.
 */
#include "app/output_code_tab.h"

#include "app/cell_grid_view.h"
#include "app/controls.h"
#include "app/state_mirror.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

OutputCodeTab::OutputCodeTab(MainState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabOutputCode"));
    fraOutputCode = makeFrame(this, QStringLiteral("fraOutputCode"), QStringLiteral("Output Code"),
                              QRect(3, 3, 400, 398));
    MSHFGrid1 = new CellGridView(state.MSHFGrid1, QStringLiteral("MSHFGrid1"), fraOutputCode);
    MSHFGrid1->setGeometry(8, 20, 384, 272);
    CboBox = makePicker(fraOutputCode, QStringLiteral("CboBox"));
    Cbocon = makePicker(fraOutputCode, QStringLiteral("Cbocon"));
    Text3 = makeTextBox(fraOutputCode, QStringLiteral("Text3"), QRect(0, 0, 90, 21));
    // Text3 starts hidden; refreshFromState shows it when its state asks.
    Text3->hide();
    fraAdvanceCode = makeFrame(fraOutputCode, QStringLiteral("fraAdvanceCode"),
                               QStringLiteral("Advance Code"), QRect(8, 300, 384, 90));
}

void OutputCodeTab::refreshFromState(const MainState& state)
{
    // The grid is redrawn before the editors are placed over it.
    MSHFGrid1->refresh();
    showEditor(CboBox, state.CboBox, MSHFGrid1);
    showEditor(Cbocon, state.Cbocon, MSHFGrid1);
    showEditor(Text3, state.Text3, MSHFGrid1);
}
