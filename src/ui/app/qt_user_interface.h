// The Qt side of UserInterface: message boxes, the system clipboard and the
// hourglass pointer. Main thread only; needs a QApplication.
#pragma once

#include "common/user_interface.h"

class QtUserInterface : public UserInterface {
public:
    QtUserInterface() = default;
    ~QtUserInterface() override;
    QtUserInterface(const QtUserInterface&) = delete;
    QtUserInterface& operator=(const QtUserInterface&) = delete;

    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void setClipboardText(const QString& text) override;
    [[nodiscard]] QString clipboardText() const override;
    void setBusyPointer(bool busy) override;

private:
    bool m_busy = false;
};
