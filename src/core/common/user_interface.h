// What the core needs from the screen: message boxes, the clipboard's text and the
// mouse pointer. The shell implements it with Qt; tests and the CLI record instead,
// so every path runs without a display and nothing ever blocks on a message box.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    [[nodiscard]] virtual QString clipboardText() const = 0;
    // true shows the hourglass, false the default arrow.
    virtual void setBusyPointer(bool busy) = 0;
};

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
    bool busyPointerWhileShown; // the pointer state when the box came up
};

// Records every call; answers Yes/No questions from a queue (default: Yes).
class RecordingUserInterface : public UserInterface {
public:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; ++m_clipboardWrites; }
    [[nodiscard]] QString clipboardText() const override { return m_clipboard; }
    void setBusyPointer(bool busy) override { m_busy = busy; }

    std::vector<RecordedMessage> messages;
    std::deque<MessageAnswer> answers;

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] int clipboardWrites() const { return m_clipboardWrites; }

private:
    QString m_clipboard;
    bool m_busy = false;
    int m_clipboardWrites = 0;
};
