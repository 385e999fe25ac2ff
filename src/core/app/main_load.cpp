/*
 * Puts the main window's state through its load steps: clearing, the start-up template loads, the
 * first values and the work after the connection dialog.
 */
#include "app/main_load.h"

#include "app/program.h"
#include "fields/field_config.h"
#include "templates/template_loaders.h"

void clearMainState(MainState& state)
{
    for (BoxState* box : {&state.Txtsize, &state.txtchrsize, &state.txtmaxlength})
        box->text.clear();
    state.text4.clear();
    for (EditorState* editor : {&state.CboBox, &state.Cbocon, &state.Text3, &state.Text1,
                                &state.Cbofiled, &state.CboTable})
        editor->text.clear();
    state.check1 = {false, false};
    state.check3 = false;
    state.check2 = false;
    state.chkCreatedb = {false, false, false, false};
}

void loadStartTemplates(Program& program, MainState& state)
{
    // The named variables are loaded before the table layout and the check library.
    loadNamedVariables(program.templates);
    LoadTableLayout(program.templates);
    // += keeps any labels already in the picker and adds the library's after them.
    state.Cbocon.items += LoadCheckLibrary(program.templates);
}

void setFirstControlValues(MainState& state)
{
    state.outputPane.clear();
    headgrid(state);
    state.chkCreatedb[0] = true;
    state.chkCreatedb[1] = true;
    state.check3 = true;
    state.text4 = QStringLiteral("images");
    state.check1 = {true, true};
}

void afterConnectionDialog(MainState& state)
{
    state.txtchrsize.locked = true;
    state.txtmaxlength.locked = true;
    // An empty header cell (0,0) marks a grid whose headers were lost.
    if (state.MSHFGrid1.text(0, 0).isEmpty()) {
        headgrid(state);
        state.Txtsize.text.clear();
        state.txtchrsize.text.clear();
        state.txtmaxlength.text.clear();
    }
}
