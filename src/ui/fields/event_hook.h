// EventHook: runs a handler on the events of one widget before the widget sees them,
// for the design's KeyPress, KeyUp, LostFocus and GotFocus events that Qt has no
// signal for. The hook is a child of its target and dies with it.
#pragma once

#include <QObject>

#include <functional>

class QEvent;

class EventHook : public QObject {
public:
    // Return true from the handler to discard the event.
    using Handler = std::function<bool(QEvent*)>;

    EventHook(QObject* target, Handler handler);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // A switched-off hook passes every event through untouched (used while the
    // window that owns the state is being torn down).
    void setActive(bool active) { m_active = active; }

private:
    Handler m_handler;
    bool m_active = true;
};

// The key a key press types, as the design's KeyPress sees it: the character code,
// or -1 for keys that type nothing (arrows, Delete, function keys).
[[nodiscard]] int typedCharacter(const QEvent* event);

// A loss of focus the design counts as LostFocus: not the opening of a drop-down and
// not another application taking the activation.
[[nodiscard]] bool isLostFocus(const QEvent* event);
