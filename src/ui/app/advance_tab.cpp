/*
 * Builds the advanced-code panel from fixed-geometry widgets on fraAdvance, and refreshFromState
 * copies MainState into them. The two grids are views over the state's MSHFGrid2 and MSHFG1
 * tables. Text1, Cbofiled and CboTable are handed to showEditor together with MSHFGrid2.
 * Refreshing blocks signals where setting a value would emit them, so copying the state in does
 * not emit the group's or the check box's signals.
 */
#include "app/advance_tab.h"

#include "app/cell_grid_view.h"
#include "app/controls.h"
#include "app/state_mirror.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

AdvanceTab::AdvanceTab(MainState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabAdvance"));
    fraAdvance = makeFrame(this, QStringLiteral("fraAdvance"), QStringLiteral("Advace Code"),
                           QRect(3, 3, 400, 398));
    List2 = new QListWidget(fraAdvance);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(8, 20, 172, 152);

    constexpr int labelX = 188;
    constexpr int boxX = 282;
    Label2[3] = makeLabel(fraAdvance, QStringLiteral("Label2_3"), QString::fromUtf16(u"เลือกข้อมูล :"),
                          QRect(labelX, 20, 92, 22));
    // Button ids 0 and 1 match the values of state.option3 that refreshFromState accepts.
    option3Group = new QButtonGroup(this);
    Option3[0] = makeOption(fraAdvance, QStringLiteral("Option3_0"), QStringLiteral("DataBase"),
                            QString(), QRect(labelX, 42, 92, 22));
    Option3[1] = makeOption(fraAdvance, QStringLiteral("Option3_1"), QStringLiteral("User Defend"),
                            QString(), QRect(boxX, 42, 110, 22));
    option3Group->addButton(Option3[0], 0);
    option3Group->addButton(Option3[1], 1);

    Label2[0] = makeLabel(fraAdvance, QStringLiteral("Label2_0"), QString::fromUtf16(u"ขนาดข้อมูล :"),
                          QRect(labelX, 70, 92, 22));
    Txtsize = makeTextBox(fraAdvance, QStringLiteral("Txtsize"), QRect(boxX, 69, 44, 24));
    // At most two characters can be typed.
    Txtsize->setMaxLength(2);
    Label2[1] = makeLabel(fraAdvance, QStringLiteral("Label2_1"), QStringLiteral("Char Size :"),
                          QRect(labelX, 98, 92, 22));
    txtchrsize = makeTextBox(fraAdvance, QStringLiteral("txtchrsize"), QRect(boxX, 97, 64, 24));
    Label2[2] = makeLabel(fraAdvance, QStringLiteral("Label2_2"), QStringLiteral("MaxLength :"),
                          QRect(labelX, 126, 92, 22));
    txtmaxlength =
        makeTextBox(fraAdvance, QStringLiteral("txtmaxlength"), QRect(boxX, 125, 64, 24));
    Check2 = makeCheck(fraAdvance, QStringLiteral("Check2"), QStringLiteral("Check Filed Not Null"),
                       QRect(labelX, 152, 200, 22));

    lblSelect = makeLabel(fraAdvance, QStringLiteral("lblSelect"), QStringLiteral("Select"),
                          QRect(8, 178, 120, 20));
    setBold(lblSelect);
    setTextColour(lblSelect, 0, 128, 0);

    // Both grids share one rectangle, and only MSHFGrid2 is seen.
    MSHFGrid2 = new CellGridView(state.MSHFGrid2, QStringLiteral("MSHFGrid2"), fraAdvance);
    MSHFGrid2->setGeometry(8, 200, 384, 190);
    MSHFG1 = new CellGridView(state.MSHFG1, QStringLiteral("MSHFG1"), fraAdvance);
    MSHFG1->setGeometry(8, 200, 384, 190);
    MSHFG1->hide(); // the settings table is data only

    // Starts hidden. refreshFromState passes it to showEditor together with MSHFGrid2.
    Text1 = makeTextBox(fraAdvance, QStringLiteral("Text1"), QRect(0, 0, 90, 21));
    Text1->hide();
    Cbofiled = makePicker(fraAdvance, QStringLiteral("Cbofiled"));
    CboTable = makePicker(fraAdvance, QStringLiteral("CboTable"));
}

void AdvanceTab::refreshFromState(const MainState& state)
{
    showList(List2, state.List2);
    {
        // Blocks the group's own signals, not those of its two buttons.
        const QSignalBlocker blocker(option3Group);
        // A value other than 0 or 1 leaves both buttons as they were. Checking one button unchecks
        // the other, since a QButtonGroup is exclusive by default.
        if (state.option3 == 0 || state.option3 == 1)
            Option3[static_cast<size_t>(state.option3)]->setChecked(true);
    }
    showBox(Txtsize, state.Txtsize);
    showBox(txtchrsize, state.txtchrsize);
    showBox(txtmaxlength, state.txtmaxlength);
    Label2[2]->setText(state.label2Caption);
    {
        // Without the blocker, setChecked would emit toggled and stateChanged whenever the state
        // changes the box.
        const QSignalBlocker blocker(Check2);
        Check2->setChecked(state.check2);
    }
    MSHFGrid2->refresh();
    // The hidden MSHFG1 is refreshed as well.
    MSHFG1->refresh();
    showEditor(Text1, state.Text1, MSHFGrid2);
    showEditor(Cbofiled, state.Cbofiled, MSHFGrid2);
    showEditor(CboTable, state.CboTable, MSHFGrid2);
}
