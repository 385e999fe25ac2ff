// The tab "Output Code" of SSTab1: the field table MSHFGrid1 with its in-place
// editors CboBox (type picker), Cbocon (check picker) and Text3 (label box), hidden
// until a cell is chosen, and the empty frame "Advance Code".
#pragma once

#include "common/main_state.h"

#include <QWidget>

class CellGridView;
class QComboBox;
class QGroupBox;
class QLineEdit;

class OutputCodeTab : public QWidget {
    Q_OBJECT
public:
    OutputCodeTab(MainState& state, QWidget* parent = nullptr);

    void refreshFromState(const MainState& state);

    QGroupBox* fraOutputCode = nullptr;
    CellGridView* MSHFGrid1 = nullptr;
    QComboBox* CboBox = nullptr;
    QComboBox* Cbocon = nullptr;
    QLineEdit* Text3 = nullptr;
    QGroupBox* fraAdvanceCode = nullptr;
};
