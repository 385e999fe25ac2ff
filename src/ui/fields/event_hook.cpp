/*
 * Runs a handler on one object's events before the object sees them. Two helpers read a key press
 * as the character it types and a focus-out as a design-style loss of focus.
 */
#include "fields/event_hook.h"

#include <QFocusEvent>
#include <QKeyEvent>

EventHook::EventHook(QObject* target, Handler handler)
    : QObject(target), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    // An inactive hook or an empty handler falls through to the base filter; a handler that
    // returns true swallows the event.
    if (m_active && m_handler && m_handler(event))
        return true;
    return QObject::eventFilter(watched, event);
}

int typedCharacter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return -1;
    const QString text = static_cast<const QKeyEvent*>(event)->text();
    if (text.isEmpty())
        return -1;
    // Only the first UTF-16 unit counts; for example, "a" gives 97.
    const int code = text.at(0).unicode();
    // Delete reports the DEL character on some platforms; it edits, it types nothing.
    return code == 127 ? -1 : code;
}

bool isLostFocus(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Focus lost to an opening popup or to a change of active window is not counted.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
