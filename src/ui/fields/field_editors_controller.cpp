/*
 * Wires the main window's field table and detail grid to the state routines. Qt signals carry the
 * user's choices and edits, while EventHook filters catch the focus losses, key presses, key
 * releases and pane clicks that the widgets have no signal for. Each handler changes MainState
 * through its routine, and refresh then redraws the window from that state. The controller is a
 * child of the window. detach switches off every hook and turns refresh into a no-op, for use
 * while the window is being torn down.
 */
#include "fields/field_editors_controller.h"

#include "app/advance_tab.h"
#include "app/cell_grid_view.h"
#include "app/frm_main.h"
#include "app/output_code_tab.h"
#include "app/output_panel.h"
#include "fields/editors.h"
#include "fields/event_hook.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

FieldEditorsController::FieldEditorsController(frmMain& window) : QObject(&window), m_window(window)
{
    connectFieldTable();
    connectDetailGrid();
}

void FieldEditorsController::detach()
{
    m_attached = false;
    // Hooks are only switched off, not deleted: each one is a child of its target and dies with
    // it.
    for (EventHook* hook : m_hooks)
        hook->setActive(false);
}

void FieldEditorsController::hook(QObject* target, std::function<bool(QEvent*)> handler)
{
    // The pointer is kept only so that detach can reach the hook later; the target owns it.
    m_hooks.push_back(new EventHook(target, std::move(handler)));
}

void FieldEditorsController::refresh()
{
    if (m_attached)
        m_window.refreshFromState();
}

void FieldEditorsController::connectFieldTable()
{
    MainState& state = m_window.state();
    OutputCodeTab* tab = m_window.outputCode;

    connect(tab->MSHFGrid1, &CellGridView::cellClicked, &m_window, &frmMain::MSHFGrid1_Click);
    // activated fires only for the user's choices, not for changes the refresh makes to the list.
    connect(tab->CboBox, &QComboBox::activated, this, [this, &state, tab](int index) {
        CboBox_Choose(state, tab->CboBox->itemText(index));
        refresh();
    });
    connect(tab->Cbocon, &QComboBox::activated, this, [this, &state, tab](int index) {
        Cbocon_Choose(state, tab->Cbocon->itemText(index));
        refresh();
    });
    connect(tab->Text3, &QLineEdit::textEdited, this, [this, &state](const QString& text) {
        Text3_Change(state, text);
        refresh();
    });
    // Returning false lets the combo box still handle its own focus change.
    hook(tab->CboBox, [this, &state](QEvent* event) {
        if (isLostFocus(event)) {
            CboBox_LostFocus(state);
            refresh();
        }
        return false;
    });
    hook(tab->Cbocon, [this, &state](QEvent* event) {
        if (isLostFocus(event)) {
            Cbocon_LostFocus(state);
            refresh();
        }
        return false;
    });
    // The design's Click is a press and release on the pane.
    hook(m_window.output->rtb->viewport(), [this, &state](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            rtb_Click(state);
            refresh();
        }
        return false;
    });
}

void FieldEditorsController::connectDetailGrid()
{
    MainState& state = m_window.state();
    AdvanceTab* tab = m_window.advance;

    connect(tab->MSHFGrid2, &CellGridView::cellClicked, &m_window, &frmMain::MSHFGrid2_Click);
    hook(tab->MSHFGrid2, [this, &state](QEvent* event) {
        if (isLostFocus(event)) {
            MSHFGrid2_LostFocus(state);
            refresh();
        }
        return false;
    });

    connect(tab->Text1, &QLineEdit::textEdited, this, [this, &state](const QString& text) {
        Text1_Change(state, text);
        refresh();
    });
    hook(tab->Text1, [this, &state, tab](QEvent* event) {
        // Every key release sends the box's current text again, including keys that textEdited
        // does not report.
        if (event->type() == QEvent::KeyRelease) {
            Text1_Change(state, tab->Text1->text());
            refresh();
        } else if (isLostFocus(event)) {
            Text1_LostFocus(state);
            refresh();
        }
        return false;
    });

    // With the source "DataBase" the field picker only offers its list.
    hook(tab->Cbofiled, [this, &state, tab](QEvent* event) {
        // A typed character is discarded when Cbofiled_KeyPress returns false.
        if (typedCharacter(event) >= 0)
            return !Cbofiled_KeyPress(state);
        // Key releases carry the current text, including releases of keys that type nothing.
        if (event->type() == QEvent::KeyRelease) {
            Cbofiled_KeyUp(state, tab->Cbofiled->currentText());
            refresh();
        }
        return false;
    });
    connect(tab->Cbofiled, &QComboBox::activated, this, [this, &state, tab](int index) {
        Cbofiled_Choose(state, tab->Cbofiled->itemText(index));
        refresh();
    });

    // The table picker never takes typed text; Delete still edits it and clears the
    // source table on its release.
    hook(tab->CboTable, [this, &state, tab](QEvent* event) {
        if (typedCharacter(event) >= 0)
            return !CboTable_KeyPress(state);
        // Of all releases, only Delete's reaches CboTable_KeyUp.
        if (event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            CboTable_KeyUp(state, kKeyDelete, tab->CboTable->currentText());
            refresh();
        }
        return false;
    });
    connect(tab->CboTable, &QComboBox::activated, this, [this, &state, tab](int index) {
        // Unlike the other choices, choosing a table also passes the program to its routine.
        CboTable_Choose(m_window.program(), state, tab->CboTable->itemText(index));
        refresh();
    });
}
