// The event wiring of frmMain: which control event runs which handler, and the
// handlers that forward to the core rules.
#include "app/advance_tab.h"
#include "app/cell_grid_view.h"
#include "app/config_page_tab.h"
#include "app/frm_main.h"
#include "app/main_load.h"
#include "app/output_code_tab.h"
#include "app/output_panel.h"
#include "app/program.h"
#include "app/sql_script_panel.h"
#include "app/table_select_tab.h"
#include "db/table_browsing.h"
#include "fields/editors.h"
#include "fields/field_config.h"
#include "fields/field_editors_controller.h"
#include "fields/settings_boxes.h"
#include "fields/settings_boxes_controller.h"
#include "pagegen/create_code.h"
#include "sqltools/commands.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

// Each control signal goes to a handler here; most handlers write the new value into m_state, run
// a core rule, then call refreshFromState so the widgets mirror the result.
void frmMain::connectEvents()
{
    connect(cmdDatabase, &QToolButton::clicked, this, &frmMain::openConnectionDialog);
    connect(buttons->cmdHelp, &QPushButton::clicked, this, &frmMain::openHelp);
    connect(buttons->cmdCreateCode, &QPushButton::clicked, this, &frmMain::createCodeClick);
    connect(buttons->cmdExit, &QToolButton::clicked, this, &frmMain::exitClick);
    connect(configPage->Command3, &QPushButton::clicked, this, &frmMain::openConditionDialog);
    // Every index in cmdIndexes (2, 3, 4, 5, 8, 14) has a button, so cmd(index) is not null here;
    // each lambda keeps its own copy of index, and all six buttons share cmdClick.
    for (int index : SqlScriptPanel::cmdIndexes)
        connect(sqlScript()->cmd(index), &QPushButton::clicked, this,
                [this, index] { cmdClick(index); });

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // The new index is stored before SSTab1_Click runs, so the core rules see the tab being
        // entered; the tab being left is passed along.
        const int previous = m_state.currentTab;
        m_state.currentTab = index;
        SSTab1_Click(previous);
    });
    connect(tableSelect->lstTables, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row goes into m_state first, so the core rule that follows works on the new
        // selection.
        m_state.lstTables.selected = row;
        lstTables_Click();
    });
    connect(tableSelect->List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const auto row = static_cast<size_t>(tableSelect->List1->row(item));
        // itemChanged carries no index, and the list can be longer than the stored flags, so the
        // flags grow on demand: a tick on row 5 with three flags resizes them to six, and the new
        // ones are false.
        if (m_state.List1.checked.size() <= row)
            m_state.List1.checked.resize(row + 1, false);
        m_state.List1.checked[row] = item->checkState() == Qt::Checked;
        m_state.List1.selected = static_cast<int>(row);
        List1_Click();
    });
    connect(advance->List2, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means the list has no current row, for example when it has been emptied;
        // such a row is not forwarded.
        if (row >= 0)
            List2_Click(row);
    });
    // The editors, grid clicks and settings boxes forward to their rules on their own.
    m_fieldEditors = new FieldEditorsController(*this);
    m_settingsBoxes = new SettingsBoxesController(*this);
    connectPlainControls();
}

// Controls whose only effect is their own value: the state follows them.
void frmMain::connectPlainControls()
{
    // The button ids are cast straight to CommandPhp, so each id in option2Group must equal its
    // enum value; nothing else changes, so there is no refresh.
    connect(configPage->option2Group, &QButtonGroup::idClicked, this,
            [this](int id) { m_state.option2 = static_cast<CommandPhp>(id); });
    connect(configPage->option1Group, &QButtonGroup::idClicked, this, [this](int id) {
        // Option1 runs a core rule on the whole state, so the widgets are refreshed after it.
        Option1_Click(m_state, id);
        refreshFromState();
    });
    // Index i is captured by value; m_state.check1 needs at least as many entries as there are
    // boxes.
    for (size_t i = 0; i < configPage->Check1.size(); ++i)
        connect(configPage->Check1[i], &QCheckBox::toggled, this,
                [this, i](bool on) { m_state.check1[i] = on; });
    connect(configPage->Check3, &QCheckBox::toggled, this,
            [this](bool on) { m_state.check3 = on; });
    connect(configPage->Text4, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_state.text4 = text; });

    SqlScriptPanel* script = sqlScript();
    connect(script->optCreatedbGroup, &QButtonGroup::idClicked, this,
            [this](int id) { m_state.optCreatedb = id; });
    for (size_t i = 0; i < script->chkCreatedb.size(); ++i)
        connect(script->chkCreatedb[i], &QCheckBox::toggled, this,
                [this, i](bool on) { m_state.chkCreatedb[i] = on; });

    const auto picker = [this](QComboBox* combo, EditorState& state) {
        // The inner lambda keeps a reference to a member of m_state, which lives as long as this,
        // the connection's context.
        connect(combo, &QComboBox::currentTextChanged, this,
                [&state](const QString& text) { state.text = text; });
    };
    picker(outputCode->CboBox, m_state.CboBox);
    picker(outputCode->Cbocon, m_state.Cbocon);
    picker(advance->Cbofiled, m_state.Cbofiled);
    picker(advance->CboTable, m_state.CboTable);
    const auto editor = [this](QLineEdit* edit, EditorState& state) {
        connect(edit, &QLineEdit::textChanged, this,
                [&state](const QString& text) { state.text = text; });
    };
    editor(outputCode->Text3, m_state.Text3);
    editor(advance->Text1, m_state.Text1);

    // paneText turns the pane's LF line ends into CR LF, so m_state.outputPane keeps the form that
    // written pages use.
    connect(output->rtb, &QTextEdit::textChanged, this,
            [this] { m_state.outputPane = output->paneText(); });
}

void frmMain::createCodeClick()
{
    // Each run starts with selectCounter at zero and the Cbofiled editor hidden, whatever an
    // earlier run left.
    m_program.selectCounter = 0;
    m_state.Cbofiled.visible = false;
    createCode(m_program, m_state);
    refreshFromState();
}

void frmMain::cmdClick(int index)
{
    if (index == 2) {
        // "Connect" connects the way the database button does.
        openConnectionDialog();
        return;
    }
    cmd_Click(m_program, m_state, index);
    refreshFromState();
    // The selection comes after the refresh, because a refresh that rewrites the pane's text would
    // drop it.
    if (index == 4)
        output->selectAll(); // the copied text stays selected, with the focus on the pane
}

void frmMain::lstTables_Click()
{
    // The core runs the field-list click and the tab-switch refresh itself.
    ::lstTables_Click(m_program, m_state);
    refreshFromState();
}

void frmMain::List1_Click()
{
    ::List1_Click(m_state);
    refreshFromState();
}

void frmMain::List2_Click(int index)
{
    m_state.List2.selected = index;
    chooseList2Item(m_program, m_state, index);
    refreshFromState();
}

void frmMain::SSTab1_Click(int previousTab)
{
    Q_UNUSED(previousTab) // the refresh is the same whichever tab was left
    tabSwitch(m_program, m_state);
    refreshFromState();
}

void frmMain::MSHFGrid1_Click(int row, int col)
{
    ::MSHFGrid1_Click(m_state, row, col);
    refreshFromState();
}

void frmMain::MSHFGrid2_Click(int row, int col)
{
    ::MSHFGrid2_Click(m_state, row, col);
    refreshFromState();
}
