// FieldEditorsController: the events of the in-place editors of the field table
// (CboBox, Cbocon, Text3) and of the detail grid (Text1, Cbofiled, CboTable), the grid
// clicks and the OutputPane click, each forwarded to its core rule and followed by a
// refresh of the window. Owned by the frmMain it serves; main thread only.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class EventHook;
class QEvent;
class frmMain;

class FieldEditorsController : public QObject {
public:
    explicit FieldEditorsController(frmMain& window);

    // Stops forwarding: the window is being torn down and its state with it.
    void detach();

private:
    void connectFieldTable();
    void connectDetailGrid();
    void hook(QObject* target, std::function<bool(QEvent*)> handler);
    void refresh();

    frmMain& m_window;
    std::vector<EventHook*> m_hooks;
    bool m_attached = true;
};
