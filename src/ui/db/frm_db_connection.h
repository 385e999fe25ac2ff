// frmDBConnection: the modal connection dialog, the only place the DatabaseSession is
// opened. A view over ConnectionDialogState: each event hands the boxes to the core
// routines of the connection flow and writes their result back. Created for one
// opening and destroyed after it; it keeps nothing but what it writes into Program and
// MainState. Main thread only.
#pragma once

#include "db/connection_flow.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct MainState;
struct Program;

class frmDBConnection : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the load step: the saved place is restored, the
    // boxes are emptied and the data-source list is read afresh.
    frmDBConnection(Program& program, MainState& state, QWidget* parent = nullptr);

    // Every way of closing (close button, Escape, the window's close box, a connect)
    // ends here, so the place is saved whichever way the user leaves.
    void done(int result) override;

    [[nodiscard]] const ConnectionDialogState& dialogState() const { return m_dialog; }

    QLabel* Image1 = nullptr;
    QLabel* Label4_1 = nullptr;
    std::array<QLabel*, 7> Label1{}; // Label1(1) to Label1(6); slot 0 unused
    QComboBox* cmbDSNList = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLineEdit*, 5> txtConnect{}; // txtConnect(1) to txtConnect(4); slot 0 unused
    QPushButton* Command1 = nullptr;
    std::array<QRadioButton*, 3> opt{};
    QPushButton* cmdConnect = nullptr;
    QToolButton* cmdClose = nullptr;

private:
    void buildControls();
    void buildServerGroup();
    void connectEvents();
    void Form_Load();
    void opt_Click(int index);
    void Command1_Click();
    void cmdConnect_Click();
    void refreshFromState();

    Program& m_program;
    MainState& m_state;
    ConnectionDialogState m_dialog;
    bool m_saved = false;
};

// Shows the connection dialog modally and returns when it has closed: true when a
// connect closed it, false when the user closed it without one.
bool runConnectionDialog(Program& program, MainState& state, QWidget* parent);
