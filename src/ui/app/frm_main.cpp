/*
 * The main window's life cycle. The constructor fixes the window's size, builds the frame, the
 * four tabs, the output panel and the button bar, mirrors the state, connects the events and runs
 * Form_Load. Form_Load resets the state and loads the settings and templates inside a reporting
 * trap, then mirrors again. The dialog openers run a modal dialog and refresh afterwards. Closing
 * runs Form_Unload only once: it frees the database result, saves the settings and the recent
 * list, closes the other windows and emits programEnded. The destructor detaches both controllers
 * and deletes the tab widget while m_state still exists.
 */
#include "app/frm_main.h"

#include "app/advance_tab.h"
#include "app/config_page_tab.h"
#include "app/controls.h"
#include "app/error_report.h"
#include "app/frm_help.h"
#include "app/main_load.h"
#include "app/output_code_tab.h"
#include "app/output_panel.h"
#include "app/program.h"
#include "app/sql_script_panel.h"
#include "app/table_select_tab.h"
#include "app/window_settings.h"
#include "common/twips.h"
#include "conditions/frm_where.h"
#include "db/c_mysql.h"
#include "db/frm_db_connection.h"
#include "fields/field_editors_controller.h"
#include "fields/settings_boxes_controller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {
const QString kFormName = QStringLiteral("frmMain");
// The design size is in twips and is converted once for setFixedSize.
constexpr int kDesignWidth = 12225;
constexpr int kDesignHeight = 8130;
} // namespace

frmMain::frmMain(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setObjectName(kFormName);
    // Fixed single border, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The widgets must exist before the first mirror. Mirroring before connectEvents means the
    // initial values reach no handler, and Form_Load runs last, with its own refresh at the end.
    buildControls();
    refreshFromState();
    connectEvents();
    Form_Load();
}

frmMain::~frmMain()
{
    // The grid views read the grids of m_state, which dies before the base class
    // deletes the children: take the views down first, with no editor event (a focus
    // loss while they go) reaching the state any more.
    if (m_fieldEditors)
        m_fieldEditors->detach();
    if (m_settingsBoxes)
        m_settingsBoxes->detach();
    // m_state is a member and is destroyed before the QWidget base deletes the children. Deleting
    // the tab widget here removes the grid views while the grids they read still exist.
    delete SSTab1;
}

void frmMain::buildControls()
{
    fraSelectDatabase = makeFrame(this, QStringLiteral("fraSelectDatabase"),
                                  QStringLiteral("Select Database"), QRect(6, 2, 413, 54));
    Label3[0] = makeLabel(fraSelectDatabase, QStringLiteral("Label3_0"),
                          QStringLiteral("ConnectionString:"), QRect(8, 24, 126, 20));
    setBold(Label3[0]);
    Label3[1] = makeLabel(fraSelectDatabase, QStringLiteral("Label3_1"), QStringLiteral("Name"),
                          QRect(136, 24, 236, 20));
    // A composed connection string is long: a smaller font keeps it on the line.
    QFont small = Label3[1]->font();
    // One point smaller than the label's own font.
    small.setPointSizeF(small.pointSizeF() - 1);
    Label3[1]->setFont(small);
    cmdDatabase = makePictureButton(fraSelectDatabase, QStringLiteral("cmdDatabase"),
                                    QString::fromUtf16(u"เลือกฐานข้อมูล"), QStyle::SP_DriveNetIcon,
                                    QRect(376, 14, 32, 32));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(90, 870, 6195, 6525));
    // The tabs are created without a parent; addTab reparents them into SSTab1, which then owns
    // them.
    tableSelect = new TableSelectTab;
    configPage = new ConfigPageTab;
    // m_state is a member, constructed before this body runs, so these tabs can hold on to it.
    outputCode = new OutputCodeTab(m_state);
    advance = new AdvanceTab(m_state);
    SSTab1->addTab(tableSelect, QStringLiteral("Table Select"));
    SSTab1->addTab(configPage, QStringLiteral("Config Page"));
    SSTab1->addTab(outputCode, QStringLiteral("Output Code"));
    SSTab1->addTab(advance, QStringLiteral("Advance"));

    output = new OutputPanel(this);
    output->setGeometry(424, 0, 391, 542);
    buttons = new ButtonBar(this);
    buttons->setGeometry(6, 496, 413, 44);
}

SqlScriptPanel* frmMain::sqlScript() const
{
    return tableSelect->sqlScript;
}

void frmMain::refreshFromState()
{
    Label3[1]->setText(m_state.connectionLabel);
    Label3[1]->setToolTip(m_state.connectionLabel);
    tableSelect->refreshFromState(m_state);
    configPage->refreshFromState(m_state);
    outputCode->refreshFromState(m_state);
    advance->refreshFromState(m_state);
    output->refreshFromState(m_state);
}

void frmMain::Form_Load()
{
    // The steps run in order inside trap. The refresh after it runs in any case and shows whatever
    // state the steps reached.
    trap(m_program.reporter, kFormName, QStringLiteral("Form_Load"), [&] {
        m_program.reporter.logDirectory = m_program.reporter.programFolder() + QLatin1Char('/');
        LoadFormSettings(m_program, *this, 0);
        clearMainState(m_state);
        m_program.selectCounter = 0;
        setWindowTitle(QStringLiteral(" Ostrafel ") + SystemVersion());
        loadStartTemplates(m_program, m_state);
        setFirstControlValues(m_state);
    });
    refreshFromState();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // The close is always accepted; Form_Unload decides for itself whether it has work left.
    event->accept();
}

void frmMain::changeEvent(QEvent* event)
{
    // Activate: the window repaints itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        update();
    QWidget::changeEvent(event);
}

void frmMain::Form_Unload()
{
    // The flag is set before any work, so a second close or a nested close during unloading
    // returns at once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    trap(m_program.reporter, kFormName, QStringLiteral("Form_Unload"), [&] {
        // The order matters: other windows are closed before programEnded is emitted, so the
        // program ends after them.
        m_program.session.mysql().free_result();
        SaveFormSettings(m_program, *this);
        SaveSetup();
        UnloadAllForms(m_program, this);
        emit programEnded();
    });
}

void frmMain::SaveSetup()
{
    // This member wraps the free SaveSetup with the recent-database list under its own trap,
    // nested inside Form_Unload's trap.
    trap(m_program.reporter, kFormName, QStringLiteral("SaveSetup"),
         [&] { ::SaveSetup(m_recent); });
}

void UnloadAllForms(Program& program, const QWidget* unloading)
{
    trap(program.reporter, QStringLiteral("Corvane"), QStringLiteral("UnloadAllForms"), [&] {
        // topLevelWidgets returns a copy of the list, so closing windows inside the loop does not
        // disturb the walk. The unloading window is skipped, along with top-level widgets of any
        // type other than Window or Dialog.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window == unloading || (type != Qt::Window && type != Qt::Dialog))
                continue;
            window->close();
        }
    });
}

void frmMain::openConnectionDialog()
{
    // The window's own steps run however the dialog was closed, connected or not.
    (void)runConnectionDialog(m_program, m_state, this);
    // The dialog's result is ignored: the follow-up step and the refresh run either way.
    afterConnectionDialog(m_state);
    refreshFromState();
}

void frmMain::openConditionDialog()
{
    // The dialog lives on the stack: exec blocks until it closes, and it is destroyed when this
    // method returns.
    frmWhere dialog(m_program, m_state, this);
    dialog.exec();
    // The opening step chooses "Update Code": the window shows it.
    refreshFromState();
}

void frmMain::openHelp()
{
    // The help dialog is also modal and stack-owned, and it needs no refresh because it changes no
    // state.
    frmHelp help(this);
    help.exec();
}

void frmMain::exitClick()
{
    // close() raises closeEvent, so the exit button takes the same unload path as the title bar's
    // close button.
    close();
}
