// The table list and field list of the main window's first tab as core functions
// over MainState: the table click (CurrentTable, List1, grid sizes, defaults), the
// field-list click (KeyFieldList, KeyCondition) and the grid striping. Main thread
// only.
#pragma once

#include <QString>

struct Program;
struct MainState;
class CellGrid;

// lstTables click: reads the selected table's fields into List1 (all checked), sizes
// MSHFGrid1 and MSHFG1 to one row per field plus the header, writes the defaults,
// runs the tab-switch refresh and stripes the field table. A failure is reported as
// "frmMain"/"lstTables_Click"; what was done before it stays done.
void lstTables_Click(Program& program, MainState& state);

// List1 click (and every check change): KeyFieldList "a,b", KeyCondition
// "a='$a' and b='$b'" (the PHP variable in lower case, as the written pages name
// it) and the default cells of every checked field's MSHFGrid1 row.
void List1_Click(MainState& state);

// Rows 2, 4, 6 ... in the colour, rows 1, 3, 5 ... white; the header row is left
// alone. The current cell ends at the last cell painted.
void StripeGrid(CellGrid& grid, int red, int green, int blue);
