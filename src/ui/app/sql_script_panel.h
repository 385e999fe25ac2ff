// The SQL-script controls of the main window: the frame "Generate SQL Script" with
// the kind options OptCreatedb(0..3) and statement boxes chkCreatedb(0..3), the label
// "Create Database" and the command buttons cmd(2, 3, 4, 5, 8, 14). They sit inside
// the frame "Advance Database" of the tab "Table Select", beside the lists they act
// on, so the mouse reaches them. Keyboard order: Connect, Delete, Copy, Clean,
// Update, gDUZa.
#pragma once

#include "common/main_state.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class SqlScriptPanel : public QWidget {
    Q_OBJECT
public:
    explicit SqlScriptPanel(QWidget* parent);

    void refreshFromState(const MainState& state);

    // The cmd button of a design index (2, 3, 4, 5, 8, 14), nullptr for others.
    [[nodiscard]] QPushButton* cmd(int index) const;
    static constexpr std::array<int, 6> cmdIndexes{2, 3, 4, 5, 8, 14};

    QGroupBox* fraCreatedb = nullptr;
    std::array<QRadioButton*, 4> OptCreatedb{};
    QButtonGroup* optCreatedbGroup = nullptr;
    std::array<QCheckBox*, 4> chkCreatedb{};
    QLabel* lblCreateDatabase = nullptr;

private:
    std::array<QPushButton*, 15> m_cmd{};
};
