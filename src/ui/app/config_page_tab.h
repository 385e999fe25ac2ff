// The tab "Config Page" of SSTab1: the "Command PHP" choice Option2, the page kind
// Option1, the "Output And Input" boxes Check1(0..1), Check3 and Text4, and the
// update-condition button Command3 ("...").
#pragma once

#include "common/main_state.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ConfigPageTab : public QWidget {
    Q_OBJECT
public:
    explicit ConfigPageTab(QWidget* parent = nullptr);

    void refreshFromState(const MainState& state);

    QGroupBox* fraConfigPage = nullptr;
    QGroupBox* fraCommandPhp = nullptr;
    std::array<QRadioButton*, 5> Option2{};
    QButtonGroup* option2Group = nullptr;
    QGroupBox* fraPageKind = nullptr;
    std::array<QRadioButton*, 5> Option1{};
    QButtonGroup* option1Group = nullptr;
    QGroupBox* fraOutputInput = nullptr;
    std::array<QCheckBox*, 2> Check1{};
    QLabel* lblPathUpload = nullptr;
    QCheckBox* Check3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QGroupBox* fraAdvanceConfig = nullptr;
    QLabel* lblCondition = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Image1 = nullptr;
};
