// MainState: everything of the main window frmMain that the design's rules read or
// write, as plain data. The core routines (table click, tab switch, editors, boxes,
// generators) change it; the widgets of the shell only mirror it and forward events.
// Main thread only.
#pragma once

#include "common/cell_grid.h"
#include "db/quote_identifier.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// A list box: its entries and the selected index (-1: none).
struct ListState {
    QStringList items;
    int selected = -1;
    [[nodiscard]] QString selectedText() const
    {
        return selected >= 0 && selected < items.size() ? items[selected] : QString();
    }
};

// A list with a check box per entry (List1 of the main window).
struct CheckListState {
    QStringList items;
    std::vector<bool> checked;
    int selected = -1;
};

// An in-place editor over a grid cell. Geometry is in twips relative to the grid's
// top-left corner (the view adds the grid's own position).
struct EditorState {
    bool visible = false;
    QString text;
    QStringList items; // the drop-down list of a picker
    int row = 0;
    int col = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0; // 0: the editor keeps its own height (the pickers)
    // Bumped at every placement over a cell: the view then gives the editor the focus
    // and selects its whole text.
    int placed = 0;
};

// A text box of the settings area.
struct BoxState {
    QString text;
    bool locked = false;
    bool enabled = true;
};

// The page kinds of Option1, by element index.
enum class PageKind { Delete = 0, Insert = 1, Search = 2, Update = 3, View = 4 };

inline const QStringList kInputTypes = {
    QStringLiteral("Checkbox"), QStringLiteral("Hidden"),   QStringLiteral("Select"),
    QStringLiteral("Text"),     QStringLiteral("Textarea"), QStringLiteral("Radio"),
    QStringLiteral("File"),     QStringLiteral("Password"), QStringLiteral("View")};

[[nodiscard]] inline BoxState lockedBox()
{
    BoxState box;
    box.locked = true;
    return box;
}

[[nodiscard]] inline EditorState pickerOf(const QStringList& items)
{
    EditorState editor;
    editor.items = items;
    return editor;
}

struct MainState {
    // Frame "Select Database": Label3(1), the connection text.
    QString connectionLabel = QStringLiteral("Name");

    // Tab "Table Select"
    ListState lstTables;
    CheckListState List1;
    QString currentTable;
    QString keyFieldList;
    QString keyCondition;

    // Tab "Config Page"
    CommandPhp option2 = CommandPhp::Direct;  // "Command PHP"
    PageKind option1 = PageKind::Insert;      // "รูปแบบ Page"
    std::array<bool, 2> check1{false, false}; // "Create Form Input", "Create Script Php"
    bool check3 = false;
    QString text4; // upload folder
    bool command3Enabled = false;

    // Tab "Output Code" and "Advance": the three grids.
    CellGrid MSHFGrid1{2, 4}; // field table
    CellGrid MSHFG1{2, 10};   // settings table, never shown
    CellGrid MSHFGrid2{2, 4}; // detail grid

    // Tab "Advance"
    ListState List2;
    int detailKind = 0; // the detail grid's layout (DetailKind in fields/field_cells.h)
    BoxState Txtsize;
    BoxState txtchrsize = lockedBox(); // locked until a List2 item is chosen
    BoxState txtmaxlength = lockedBox();
    QString label2Caption = QStringLiteral("MaxLength :"); // Label2(2)
    bool check2 = false;                                   // "Check Filed Not Null"
    int option3 = 0;                                       // 0 "DataBase", 1 "User Defend"
    bool optionSourceFocused = false;

    // In-place editors
    EditorState CboBox = pickerOf(kInputTypes); // type picker over MSHFGrid1
    EditorState Cbocon;                         // check picker over MSHFGrid1
    EditorState Text3;                          // label box over MSHFGrid1
    EditorState Text1;                          // text box over MSHFGrid2
    EditorState Cbofiled;                       // source-field picker over MSHFGrid2
    EditorState CboTable;                       // source-table picker over MSHFGrid2

    // Frame "Generate SQL Script" and the cmd buttons
    int optCreatedb = 0; // MYSQL chosen at start so a script always has a kind
    std::array<bool, 4> chkCreatedb{false, false, false, false};
    bool cmd8Enabled = true; // "Update"

    // OutputPane rtb
    QString outputPane;

    // SSTab1's shown tab
    int currentTab = 0;
};
