#include "sqltools/commands.h"

#include "app/program.h"
#include "sqltools/sql_script.h"
#include "sqltools/statement_pages.h"

namespace {

enum Button { Connect = 2, Delete = 3, Copy = 4, Clean = 5, Update = 8, Script = 14 };

// The script and both pages need a table; without one the user is told and nothing
// else changes.
bool tableChosen(Program& program, const MainState& state)
{
    if (!state.currentTable.isEmpty())
        return true;
    program.ui.showMessage(QStringLiteral("Please select Table and try again."),
                           QStringLiteral("Ostrafel"), MessageIcon::None, MessageButtons::Ok);
    return false;
}

// Both session kinds give the field collection: the direct MySQL connect is the one
// that records the connection values the pages need.
FieldList currentFields(Program& program, const MainState& state)
{
    return program.session.tableFields(state.currentTable, FieldTypes::AdoMapped);
}

void writeScript(Program& program, MainState& state)
{
    if (!tableChosen(program, state))
        return;
    const FieldList fields = currentFields(program, state);
    const ScriptOptions options{databaseKindFor(state.optCreatedb), state.chkCreatedb[0],
                                state.chkCreatedb[1]};
    const QString script = sqlScript(state.currentTable, fields, state.keyFieldList,
                                     state.keyCondition, options, &program.reporter);
    state.outputPane = script;
    program.ui.setClipboardText(script);
}

void writePage(Program& program, MainState& state, StatementPageKind kind)
{
    if (!tableChosen(program, state))
        return;
    const FieldList fields = currentFields(program, state);
    const QString page =
        statementPage(kind, state.currentTable, fieldNames(fields), state.keyFieldList,
                      state.keyCondition, program.connectionSettings);
    state.outputPane = page;
    if (kind == StatementPageKind::Update)
        program.ui.setClipboardText(page);
}

} // namespace

void cmd_Click(Program& program, MainState& state, int index)
{
    trap(program.reporter, QStringLiteral("frmMain"), QStringLiteral("cmd_Click"), [&] {
        switch (index) {
        case Script:
            writeScript(program, state);
            break;
        case Delete:
            writePage(program, state, StatementPageKind::Delete);
            break;
        case Update:
            writePage(program, state, StatementPageKind::Update);
            break;
        // The shell selects the whole pane first; the core hands its text over.
        case Copy:
            program.ui.setClipboardText(state.outputPane);
            break;
        case Clean:
            state.outputPane.clear();
            break;
        case Connect: // the shell opens the connection dialog
        default:
            break;
        }
    });
    program.ui.setBusyPointer(false);
}
