// The tab "Advance" of SSTab1 (frame "Advace Code"): the list List2, the source
// option Option3 ("DataBase", "User Defend"), the settings boxes Txtsize, txtchrsize,
// txtmaxlength with their labels Label2(0..3), the check box Check2, the detail grid
// MSHFGrid2 with its editors Text1, Cbofiled, CboTable, and the hidden settings
// table MSHFG1.
#pragma once

#include "common/main_state.h"

#include <QWidget>
#include <array>

class CellGridView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class AdvanceTab : public QWidget {
    Q_OBJECT
public:
    AdvanceTab(MainState& state, QWidget* parent = nullptr);

    void refreshFromState(const MainState& state);

    QGroupBox* fraAdvance = nullptr;
    QListWidget* List2 = nullptr;
    // Label2(0) "ขนาดข้อมูล :", (1) "Char Size :", (2) "MaxLength :" / "Num Lines :",
    // (3) "เลือกข้อมูล :".
    std::array<QLabel*, 4> Label2{};
    std::array<QRadioButton*, 2> Option3{};
    QButtonGroup* option3Group = nullptr;
    QLineEdit* Txtsize = nullptr;
    QLineEdit* txtchrsize = nullptr;
    QLineEdit* txtmaxlength = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* lblSelect = nullptr;
    CellGridView* MSHFGrid2 = nullptr;
    CellGridView* MSHFG1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Cbofiled = nullptr;
    QComboBox* CboTable = nullptr;
};
