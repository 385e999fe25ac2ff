// A main window state after a table pick, built the way the table click builds it,
// with a Program whose session is not connected and a recording user interface.
#pragma once

#include "app/program.h"
#include "common/main_state.h"
#include "common/user_interface.h"
#include "fields/field_config.h"
#include "fields/settings_boxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class FieldsTest : public ::testing::Test {
protected:
    RecordingUserInterface ui;
    QTemporaryDir logFolder;
    Program program{ui, logFolder.path(), logFolder.path()};
    MainState state;

    // The table click of the table browsing, condensed: List1 filled and checked, both
    // tables sized n + 1, the field-table defaults, Txtsize emptied, "DataBase" chosen,
    // then the tab switch. checkSize finds no server and reports once.
    void pickTable(const QStringList& fields, const QString& table = QStringLiteral("t"))
    {
        state.lstTables.items = {table};
        state.lstTables.selected = 0;
        state.currentTable = table;
        state.List1.items = fields;
        state.List1.checked.assign(static_cast<size_t>(fields.size()), true);
        state.MSHFG1.clearContents();
        state.MSHFGrid1.clearContents();
        headgrid(state);
        const int n = static_cast<int>(fields.size());
        state.MSHFGrid1.setRows(n + 1);
        state.MSHFG1.setRows(n + 1);
        for (int i = 0; i < n; ++i) {
            state.MSHFGrid1.setRowHeight(i + 1, 315);
            state.MSHFGrid1.setText(i + 1, 0, fields[i]);
            state.MSHFGrid1.setText(i + 1, 1, QStringLiteral("Text"));
            state.MSHFGrid1.setText(i + 1, 3, fields[i]);
        }
        Txtsize_Change(state, QString());
        setOption3(state, 0);
        tabSwitch(program, state);
    }

    // The user gives field k (0-based) another InputType and switches tabs.
    void retype(int field, const QString& type)
    {
        state.MSHFGrid1.setText(field + 1, 1, type);
        tabSwitch(program, state);
    }

    // A settings row of field k, columns 1..6 as the user would have left them.
    void storeSettings(int k, const QString& count, const QString& labels, const QString& values,
                       const QString& source = QStringLiteral("1"))
    {
        state.MSHFG1.setText(k, 1, count);
        state.MSHFG1.setText(k, 3, labels);
        state.MSHFG1.setText(k, 4, values);
        state.MSHFG1.setText(k, 5, source);
    }

    [[nodiscard]] QStringList column(const CellGrid& grid, int col, int firstRow = 0) const
    {
        QStringList cells;
        for (int r = firstRow; r < grid.rows(); ++r)
            cells << grid.text(r, col);
        return cells;
    }
};
