/*
 * Forwards the settings boxes, the Check2 tick and the Option3 choice of the advance tab to their
 * core rules. Each handler acts on the window's shared MainState and then calls refresh, so the
 * window redraws from that state. Key presses pass through an event hook that asks the core first
 * and may swallow the key. Edits, ticks and option changes arrive as Qt signals. detach ends the
 * redraws and silences every hook once the window is being torn down.
 */
#include "fields/settings_boxes_controller.h"

#include "app/advance_tab.h"
#include "app/frm_main.h"
#include "fields/event_hook.h"
#include "fields/settings_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

SettingsBoxesController::SettingsBoxesController(frmMain& window)
    : QObject(&window), m_window(window)
{
    AdvanceTab* tab = m_window.advance;
    tab->Txtsize->setMaxLength(kTxtsizeMaxLength);
    connectBox(tab->Txtsize, &Txtsize_KeyPress, &Txtsize_Change);
    connectBox(tab->txtchrsize, &txtchrsize_KeyPress, &txtchrsize_Change);
    connectBox(tab->txtmaxlength, &txtmaxlength_KeyPress, &txtmaxlength_Change);

    MainState& state = m_window.state();
    // clicked, not toggled: only the user's tick runs the rule, never the mirror.
    connect(tab->Check2, &QCheckBox::clicked, this, [this, &state](bool ticked) {
        Check2_Click(state, ticked);
        refresh();
    });
    connectSourceOption();
}

void SettingsBoxesController::detach()
{
    // refresh checks this flag, so after detach no handler redraws the window.
    m_attached = false;
    for (EventHook* hook : m_hooks)
        hook->setActive(false);
}

void SettingsBoxesController::refresh()
{
    if (m_attached)
        m_window.refreshFromState();
}

void SettingsBoxesController::connectBox(QLineEdit* box, KeyPress keyPress, Change change)
{
    MainState& state = m_window.state();
    m_hooks.push_back(new EventHook(box, [this, &state, box, keyPress](QEvent* event) {
        const int code = typedCharacter(event);
        // A negative code means the event is no typed character, so it passes on to the box
        // untouched.
        if (code < 0)
            return false;
        const bool accepted = keyPress(state, code);
        // The lock must be on the box before the box handles this key.
        refresh();
        // Returning true swallows the key: either the core rejected it, or the rule has just made
        // the box read-only.
        return !accepted || box->isReadOnly();
    }));
    // textEdited fires only for the user's edits, not for text that refresh sets, so redrawing
    // never loops back into the Change rule.
    connect(box, &QLineEdit::textEdited, this, [this, &state, change](const QString& text) {
        change(state, text);
        refresh();
    });
}

void SettingsBoxesController::connectSourceOption()
{
    MainState& state = m_window.state();
    AdvanceTab* tab = m_window.advance;
    for (QRadioButton* button : tab->Option3)
        m_hooks.push_back(new EventHook(button, [this, &state](QEvent* event) {
            if (event->type() == QEvent::FocusIn) {
                Option3_GotFocus(state);
                refresh();
            }
            // False lets the focus change go ahead as normal.
            return false;
        }));
    // Only a change of the option is a click: pressing the button already set leaves
    // the stored source alone.
    connect(tab->option3Group, &QButtonGroup::idToggled, this,
            [this, &state](int id, bool checked) {
                // idToggled fires for the button losing the check as well as for the one gaining
                // it. Only the gaining one runs the rule, so the rule runs once per change.
                if (!checked)
                    return;
                Option3_Click(state, id);
                refresh();
            });
}
