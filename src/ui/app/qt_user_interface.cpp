/*
 * Implements UserInterface through Qt. showMessage builds a modal QMessageBox over the active
 * window, and the clipboard calls go to the system clipboard. setBusyPointer pushes or pops one
 * wait cursor, tracked in m_busy so the destructor can pop it if it is still set.
 */
#include "app/qt_user_interface.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

QtUserInterface::~QtUserInterface()
{
    if (m_busy && QGuiApplication::instance())
        QGuiApplication::restoreOverrideCursor();
}

MessageAnswer QtUserInterface::showMessage(const QString& text, const QString& title,
                                           MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    // Only YesNo gets two buttons, with Yes as the default; every other value shows a single OK
    // button.
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // With one OK button the answer is always Ok; otherwise anything but Yes counts as No.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtUserInterface::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtUserInterface::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void QtUserInterface::setBusyPointer(bool busy)
{
    // Qt stacks override cursors, so a repeated call with the same value returns here, and at most
    // one cursor is pushed.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
