/*
 * Builds the "Config Page" tab at fixed pixel places with the shared control builders. It has two
 * radio groups whose button ids equal their index 0 to 4, two output check boxes, the upload-path
 * check box and text box, the condition button and a picture. The constructor connects no signals.
 * refreshFromState copies the MainState values into the widgets with signals blocked, so mirroring
 * the state fires no handler.
 */
#include "app/config_page_tab.h"

#include "app/controls.h"
#include "app/state_mirror.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// kRow is the vertical pitch of the radio buttons, so option i sits at y = 22 + i * 22. Option 4
// lands at y 110, which still fits inside the 140-pixel frames.
constexpr int kRow = 22;

void checkOption(QButtonGroup* group, int id)
{
    // This blocks only the group's own signals; each button's toggled signal still fires. If the
    // group has no button with that id, button() returns null and the old choice stays checked.
    const QSignalBlocker blocker(group);
    if (auto* button = group->button(id))
        button->setChecked(true);
}
} // namespace

ConfigPageTab::ConfigPageTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabConfigPage"));
    fraConfigPage = makeFrame(this, QStringLiteral("fraConfigPage"), QStringLiteral("Config Page"),
                              QRect(3, 3, 400, 398));

    fraCommandPhp = makeFrame(fraConfigPage, QStringLiteral("fraCommandPhp"),
                              QStringLiteral("Command PHP"), QRect(8, 20, 185, 140));
    const QStringList phpCaptions = {QStringLiteral("Direct"), QStringLiteral("ODBC"),
                                     QStringLiteral("MSQL Server"), QStringLiteral("Orcal"),
                                     QStringLiteral("Sybase")};
    const QStringList phpTips = {
        QStringLiteral("Command For Direct"), QStringLiteral("Command For ODBC"),
        QStringLiteral("Command For Microsoft SQL SERVER"), QStringLiteral("Command For Orcal"),
        QStringLiteral("Command For Orcal")};
    option2Group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* option = makeOption(fraCommandPhp, QStringLiteral("Option2_%1").arg(i),
                                  phpCaptions[i], phpTips[i], QRect(10, 22 + i * kRow, 165, 20));
        // Only ids 0 and 1 can be clicked. refreshFromState can still check a disabled button,
        // because setChecked works on disabled buttons.
        option->setEnabled(i < 2);
        Option2[static_cast<size_t>(i)] = option;
        // The id equals the index, so refreshFromState can pass state.option2 cast to int straight
        // to the group.
        option2Group->addButton(option, i);
    }

    fraPageKind = makeFrame(fraConfigPage, QStringLiteral("fraPageKind"),
                            QString::fromUtf16(u"รูปแบบ Page"), QRect(201, 20, 191, 140));
    const QStringList kindCaptions = {QStringLiteral("Delete Code"), QStringLiteral("Insert Code"),
                                      QStringLiteral("Search Code"), QStringLiteral("Update Code"),
                                      QStringLiteral("View Code")};
    option1Group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* option = makeOption(fraPageKind, QStringLiteral("Option1_%1").arg(i), kindCaptions[i],
                                  QString(), QRect(10, 22 + i * kRow, 170, 20));
        // Only the insert and update pages can be written.
        option->setEnabled(i == 1 || i == 3);
        Option1[static_cast<size_t>(i)] = option;
        // The ids 0 to 4 follow the order of kindCaptions, and state.option1 is matched against
        // them the same way.
        option1Group->addButton(option, i);
    }

    fraOutputInput = makeFrame(fraConfigPage, QStringLiteral("fraOutputInput"),
                               QStringLiteral("Output And Input"), QRect(8, 166, 384, 84));
    Check1[0] = makeCheck(fraOutputInput, QStringLiteral("Check1_0"),
                          QStringLiteral("Create Form Input"), QRect(10, 22, 170, 20));
    Check1[1] = makeCheck(fraOutputInput, QStringLiteral("Check1_1"),
                          QStringLiteral("Create Script Php"), QRect(190, 22, 170, 20));
    lblPathUpload = makeLabel(fraOutputInput, QStringLiteral("lblPathUpload"),
                              QStringLiteral("Path Upload"), QRect(10, 50, 86, 22));
    // The orange bold label stands in as the caption of Check3, which is built without text just
    // to its right.
    setBold(lblPathUpload);
    setTextColour(lblPathUpload, 255, 128, 0);
    Check3 = makeCheck(fraOutputInput, QStringLiteral("Check3"), QString(), QRect(100, 51, 20, 20));
    Text4 = makeTextBox(fraOutputInput, QStringLiteral("Text4"), QRect(124, 49, 250, 24));

    fraAdvanceConfig = makeFrame(fraConfigPage, QStringLiteral("fraAdvanceConfig"),
                                 QStringLiteral("Advance Config Page"), QRect(8, 258, 270, 66));
    lblCondition = makeLabel(fraAdvanceConfig, QStringLiteral("lblCondition"),
                             QString::fromUtf16(u"เงื่อนไขในการแก้ไขข้อมูล"), QRect(10, 28, 180, 22));
    Command3 = makeButton(fraAdvanceConfig, QStringLiteral("Command3"), QStringLiteral("..."),
                          QStringLiteral("Update Condition Where"), QRect(200, 26, 56, 26));

    // Image1 is a child of the outer frame, not of fraAdvanceConfig, so it can sit at x 296,
    // beyond that frame's right edge at 278.
    Image1 = makePicture(fraConfigPage, QStringLiteral("Image1"), QStyle::SP_FileDialogDetailedView,
                         QRect(296, 264, 88, 88));
}

void ConfigPageTab::refreshFromState(const MainState& state)
{
    // The groups are exclusive, so checking the stored id unchecks the button chosen before.
    checkOption(option2Group, static_cast<int>(state.option2));
    checkOption(option1Group, static_cast<int>(state.option1));
    for (size_t i = 0; i < Check1.size(); ++i) {
        // Each check box gets its own blocker, scoped to one loop pass, so its toggled signal
        // stays silent while it is set.
        const QSignalBlocker blocker(Check1[i]);
        Check1[i]->setChecked(state.check1[i]);
    }
    {
        const QSignalBlocker blocker(Check3);
        Check3->setChecked(state.check3);
    }
    showText(Text4, state.text4);
    // Command3 follows the state on every refresh, so it can be enabled and disabled again by
    // later state changes.
    Command3->setEnabled(state.command3Enabled);
}
