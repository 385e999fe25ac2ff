// frmMain: the main window. MainState is the truth for every control the design's
// rules touch; the window mirrors it (refreshFromState, signals blocked) and each
// event handler calls a core routine, or updates the state for plain controls, and
// then refreshes. Built from panels: the "Select Database" frame, the four tabs of
// SSTab1, the OutputPane and the bottom button row. Main thread only.
#pragma once

#include "app/settings_store.h"
#include "common/main_state.h"

#include <QWidget>
#include <array>

struct Program;
class AdvanceTab;
class FieldEditorsController;
class SettingsBoxesController;
class ButtonBar;
class ConfigPageTab;
class OutputCodeTab;
class OutputPanel;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class SqlScriptPanel;
class TableSelectTab;

class frmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load step (failures are reported, and the
    // window then opens in the state reached).
    explicit frmMain(Program& program, QWidget* parent = nullptr);
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    [[nodiscard]] MainState& state() { return m_state; }
    [[nodiscard]] Program& program() { return m_program; }
    [[nodiscard]] const RecentDatabases& recentDatabases() const { return m_recent; }
    [[nodiscard]] SqlScriptPanel* sqlScript() const;

    // Writes the whole state into the widgets.
    void refreshFromState();

    // Frame "Select Database": Label3(0) "ConnectionString:", Label3(1) the connection
    // text, and the picture button that opens the connection dialog.
    QGroupBox* fraSelectDatabase = nullptr;
    std::array<QLabel*, 2> Label3{};
    QToolButton* cmdDatabase = nullptr;
    QTabWidget* SSTab1 = nullptr;
    TableSelectTab* tableSelect = nullptr;
    ConfigPageTab* configPage = nullptr;
    OutputCodeTab* outputCode = nullptr;
    AdvanceTab* advance = nullptr;
    OutputPanel* output = nullptr;
    ButtonBar* buttons = nullptr;

    // The window's buttons.
    void openConnectionDialog();
    void openConditionDialog();
    void openHelp();
    void createCodeClick();
    void cmdClick(int index);
    void exitClick();

    // Control events the table, field and editor rules work on.
    void lstTables_Click();
    void List1_Click();
    void List2_Click(int index);
    void SSTab1_Click(int previousTab);
    void MSHFGrid1_Click(int row, int col);
    void MSHFGrid2_Click(int row, int col);

signals:
    // The unload sequence has ended: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void connectEvents();
    void connectPlainControls();
    void Form_Load();
    void Form_Unload();
    void SaveSetup();

    Program& m_program;
    MainState m_state;
    RecentDatabases m_recent;
    FieldEditorsController* m_fieldEditors = nullptr;   // child of the window
    SettingsBoxesController* m_settingsBoxes = nullptr; // child of the window
    bool m_unloaded = false;
};

// Unloads (closes) every other window of the application, in the application's order
// of top-level windows; failures are reported with label Corvane.
void UnloadAllForms(Program& program, const QWidget* unloading);
