// The tab "Table Select" of SSTab1: the table list lstTables, the check-box field
// list List1 and the frame "Advance Database", which holds the SQL-script controls.
#pragma once

#include "common/main_state.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class SqlScriptPanel;

class TableSelectTab : public QWidget {
    Q_OBJECT
public:
    explicit TableSelectTab(QWidget* parent = nullptr);

    void refreshFromState(const MainState& state);

    QGroupBox* fraTableSelect = nullptr;
    QLabel* lblTables = nullptr;
    QListWidget* lstTables = nullptr;
    QLabel* lblFields = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* fraAdvanceDatabase = nullptr;
    SqlScriptPanel* sqlScript = nullptr;
};
