// frmWhere: the modal dialog that builds the WHERE condition of the update page by
// double-clicking fields. A view over ConditionBuilder; what it stores goes into the
// program's ConditionStore. Created for one opening and destroyed after it.
#pragma once

#include "common/main_state.h"
#include "conditions/condition_builder.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
struct Program;

class frmWhere : public QDialog {
public:
    // Runs the opening step of the main window's "..." (slot 0 named "updatewhere"
    // with "Update Code" chosen) and the dialog's load.
    frmWhere(Program& program, MainState& state, QWidget* parent = nullptr);

    // Every way of closing (the close box, Escape, the buttons) ends here, so the
    // question about an unstored change is asked whichever way the user leaves.
    void done(int result) override;

    [[nodiscard]] const ConditionBuilder& builder() const { return m_builder; }

private:
    void buildControls();
    void List1_DblClick(QListWidgetItem* item);
    void Command2_Click(int index);
    void showText();

    MainState& m_state;
    ConditionBuilder m_builder;

    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 2> Label1{}; // Label1(0) and Label1(3)
    QListWidget* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 3> Command2{};
    QButtonGroup* m_command2Group = nullptr;
};
