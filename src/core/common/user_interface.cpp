/*
 * Records each message box with the pointer state at that moment and answers it without showing
 * anything.
 */
#include "user_interface.h"

MessageAnswer RecordingUserInterface::showMessage(const QString& text, const QString& title,
                                                  MessageIcon icon, MessageButtons buttons)
{
    messages.push_back({text, title, icon, buttons, m_busy});
    // An Ok box leaves the answer queue untouched.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::Yes;
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}
