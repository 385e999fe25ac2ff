// The right-hand OutputPane of the main window (label "Code PHP Script" over the
// rich-text box rtb) and the button row along the bottom (picture, "Help",
// "สร้าง Code", exit).
#pragma once

#include "common/main_state.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

class OutputPanel : public QWidget {
    Q_OBJECT
public:
    explicit OutputPanel(QWidget* parent = nullptr);

    void refreshFromState(const MainState& state);
    // The pane's text as the state keeps it: CR LF line ends, as written pages use.
    [[nodiscard]] QString paneText() const;
    // Selects the whole text and gives the pane the focus.
    void selectAll();

    QLabel* lblCode = nullptr;
    QTextEdit* rtb = nullptr;
};

class ButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBar(QWidget* parent = nullptr);

    QLabel* Image2 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCreateCode = nullptr;
    QToolButton* cmdExit = nullptr;
};
