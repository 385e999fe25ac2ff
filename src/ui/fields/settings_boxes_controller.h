// SettingsBoxesController: the events of the settings boxes beside the detail grid
// (Txtsize, txtchrsize, txtmaxlength), the check box Check2 and the source option
// Option3, forwarded to their core rules. A key press asks the core before the
// character reaches the box, so its lock and filter apply to that very key. Owned by
// the frmMain it serves; main thread only.
#pragma once

#include "common/main_state.h"

#include <QObject>

#include <vector>

class EventHook;
class QLineEdit;
class frmMain;

class SettingsBoxesController : public QObject {
public:
    explicit SettingsBoxesController(frmMain& window);

    // Stops forwarding: the window is being torn down and its state with it.
    void detach();

private:
    using KeyPress = bool (*)(MainState&, int);
    using Change = void (*)(MainState&, const QString&);
    void connectBox(QLineEdit* box, KeyPress keyPress, Change change);
    void connectSourceOption();
    void refresh();

    frmMain& m_window;
    std::vector<EventHook*> m_hooks;
    bool m_attached = true;
};
