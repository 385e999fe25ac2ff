/*
 * Builds the SQL-script controls and mirrors MainState into them. The four kind options form one
 * exclusive QButtonGroup with ids 0..3, matching MainState.optCreatedb, and the four statement
 * boxes match MainState.chkCreatedb by position. Each command button sits in the 15-slot m_cmd at
 * its design index, so the slots other than 2, 3, 4, 5, 8 and 14 stay null. refreshFromState
 * writes the option, the boxes and the Update button's enabled state.
 */
#include "app/sql_script_panel.h"

#include "app/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
constexpr int kRowHeight = 22;    // Thai marks above and below need more than the design's 18
constexpr int kButtonWidth = 63;  // 945 twips
constexpr int kButtonHeight = 25; // 375 twips
} // namespace

SqlScriptPanel::SqlScriptPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SqlScriptPanel"));

    fraCreatedb = makeFrame(this, QStringLiteral("fraCreatedb"),
                            QStringLiteral("Generate SQL Script"), QRect(8, 20, 250, 118), true);
    // The frame fills its own background, so the light blue Window colour shows.
    fraCreatedb->setAutoFillBackground(true);
    QPalette blue = fraCreatedb->palette();
    blue.setColor(QPalette::Window, QColor(192, 192, 255));
    fraCreatedb->setPalette(blue);

    const QStringList kinds = {QStringLiteral("MYSQL"), QStringLiteral("SQL Server"),
                               QStringLiteral("Orcal"), QStringLiteral("Access")};
    const QStringList statements = {
        QString::fromUtf16(u"คำสั่ง Drop Table"), QString::fromUtf16(u"คำสั่ง Create Table"),
        QString::fromUtf16(u"คำสั่ง Insetr Table"), QString::fromUtf16(u"คำสั่ง Replace Table")};
    optCreatedbGroup = new QButtonGroup(this);
    optCreatedbGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        // Rows step by kRowHeight from 22, so the fourth option (i = 3) sits at 88.
        const int top = 22 + i * kRowHeight;
        OptCreatedb[static_cast<size_t>(i)] =
            makeOption(fraCreatedb, QStringLiteral("OptCreatedb_%1").arg(i), kinds[i], QString(),
                       QRect(6, top, 92, 20));
        setBold(OptCreatedb[static_cast<size_t>(i)], false);
        // The button id is i, which is the value idClicked sends and MainState.optCreatedb holds.
        optCreatedbGroup->addButton(OptCreatedb[static_cast<size_t>(i)], i);
    }
    auto* line = new QFrame(fraCreatedb);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The divider runs from 18 to 110 (4 × 22 + 4 = 92 tall), just past the last row, which ends
    // at 108.
    line->setGeometry(98, 18, 4, 4 * kRowHeight + 4);
    for (int i = 0; i < 4; ++i)
        chkCreatedb[static_cast<size_t>(i)] =
            makeCheck(fraCreatedb, QStringLiteral("chkCreatedb_%1").arg(i), statements[i],
                      QRect(102, 22 + i * kRowHeight, 144, 20));
    // The frame's bold caption must not make its contents bold.
    for (QCheckBox* check : chkCreatedb)
        setBold(check, false);

    lblCreateDatabase = makeLabel(this, QStringLiteral("lblCreateDatabase"),
                                  QStringLiteral("Create Database"), QRect(264, 40, 116, 20));
    setBold(lblCreateDatabase);
    // adjustSize sizes the label to its bold caption instead of the 116 × 20 given.
    lblCreateDatabase->adjustSize();

    auto button = [this](int index, const QString& caption, const QString& tooltip, int x, int y) {
        // Each button lands in m_cmd at its design index, so cmd(index) finds it.
        m_cmd[static_cast<size_t>(index)] =
            makeButton(this, QStringLiteral("cmd_%1").arg(index), caption, tooltip,
                       QRect(x, y, kButtonWidth, kButtonHeight));
    };
    // One row under the frame, in the design's left-to-right order.
    constexpr int row = 146;
    button(2, QStringLiteral("Connect"), QStringLiteral("Connect to Database"), 8, row);
    button(5, QStringLiteral("Clean"), QStringLiteral("Cleans the Box"), 82, row);
    button(4, QStringLiteral("Copy"), QStringLiteral("Copy to Clipboard"), 156, row);
    button(3, QStringLiteral("Delete"), QStringLiteral("Format SELECT Query"), 230, row);
    button(8, QStringLiteral("Update"), QStringLiteral("Checks the Query and removes all rubish"),
           304, row);
    // gDUZa sits beside the frame, under the label, and not in the row.
    button(14, QStringLiteral("gDUZa"), QStringLiteral("Generate SQL Script"), 264, 66);

    // The keyboard order follows index order, not the left-to-right order of the row.
    setTabOrder(m_cmd[2], m_cmd[3]);
    setTabOrder(m_cmd[3], m_cmd[4]);
    setTabOrder(m_cmd[4], m_cmd[5]);
    setTabOrder(m_cmd[5], m_cmd[8]);
    setTabOrder(m_cmd[8], m_cmd[14]);
}

QPushButton* SqlScriptPanel::cmd(int index) const
{
    // Indexes out of range and unused slots both give nullptr; cmd(15) and cmd(7) both do.
    return index >= 0 && index < static_cast<int>(m_cmd.size()) ? m_cmd[static_cast<size_t>(index)]
                                                                : nullptr;
}

void SqlScriptPanel::refreshFromState(const MainState& state)
{
    {
        const QSignalBlocker blocker(optCreatedbGroup);
        if (state.optCreatedb >= 0 && state.optCreatedb < 4) {
            // Checking the chosen option unchecks the others through the exclusive group.
            OptCreatedb[static_cast<size_t>(state.optCreatedb)]->setChecked(true);
        } else {
            // No kind chosen: an exclusive group cannot show that, so lift it briefly.
            optCreatedbGroup->setExclusive(false);
            // For example, optCreatedb = -1 leaves all four options unchecked.
            for (QRadioButton* option : OptCreatedb)
                option->setChecked(false);
            optCreatedbGroup->setExclusive(true);
        }
    }
    for (size_t i = 0; i < chkCreatedb.size(); ++i) {
        // Blocked signals keep toggled from writing the value back into the state.
        const QSignalBlocker blocker(chkCreatedb[i]);
        chkCreatedb[i]->setChecked(state.chkCreatedb[i]);
    }
    // The Update button follows state.cmd8Enabled; the null check covers cmd returning nullptr.
    if (QPushButton* update = cmd(8))
        update->setEnabled(state.cmd8Enabled);
}
