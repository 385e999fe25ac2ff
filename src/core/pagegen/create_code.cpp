/*
 * Runs the page-building action: createCode resets the select counter, hides Cbofiled and reloads
 * the page templates, then genScript checks that a table is chosen, gathers the grids, options and
 * session data into PageInputs and passes them to generatePage. Both steps run inside trap under
 * the same label and routine, and a failed template reload stops before genScript runs.
 */
#include "pagegen/create_code.h"

#include "app/error_report.h"
#include "app/program.h"
#include "pagegen/generate_page.h"
#include "templates/template_loaders.h"

namespace {

const QString kLabel = QStringLiteral("frmMain");
const QString kRoutine = QStringLiteral("cmd_Click");

void genScript(Program& program, MainState& state)
{
    UserInterface& ui = program.ui;
    // A table must be both stored as current and selected in lstTables; otherwise the stored table
    // is cleared.
    if (state.currentTable.isEmpty() || state.lstTables.selectedText().isEmpty()) {
        ui.showMessage(kNoTableMessage, kNoTableTitle, MessageIcon::None, MessageButtons::Ok);
        ui.setBusyPointer(false);
        state.currentTable.clear();
        return;
    }
    const bool done = trap(program.reporter, kLabel, kRoutine, [&] {
        ui.setBusyPointer(true);
        // Cleared first, so a page stopped for lacking a condition leaves the pane empty rather
        // than showing an older page.
        state.outputPane.clear();
        const PageInputs in{program.templates,
                            state.MSHFGrid1,
                            state.MSHFG1,
                            fieldNames(program.session.tableFields(state.currentTable)),
                            state.currentTable,
                            state.option1,
                            state.option2,
                            program.session.kind(),
                            state.text4,
                            program.connectionVariables,
                            program.conditionStore,
                            program.selectCounter};
        const PageResult result = generatePage(in);
        if (result.status == PageResult::Status::NoCondition) {
            ui.showMessage(kNoConditionMessage, kNoConditionTitle, MessageIcon::Information,
                           MessageButtons::Ok);
            ui.setBusyPointer(false);
            return;
        }
        state.outputPane = result.page;
        ui.setClipboardText(result.page);
        ui.setBusyPointer(false);
    });
    // The body may have stopped after turning the busy pointer on, so it is turned off here.
    if (!done)
        ui.setBusyPointer(false);
}

} // namespace

void createCode(Program& program, MainState& state)
{
    // Restarts at 0 for each page, since PageInputs hands this counter to generatePage.
    program.selectCounter = 0;
    state.Cbofiled.visible = false;
    // A missing or malformed page template ends the action with the pane unchanged.
    if (!trap(program.reporter, kLabel, kRoutine, [&] { reloadPageTemplates(program.templates); }))
        return;
    genScript(program, state);
}
