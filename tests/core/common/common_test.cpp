#include "common/cell_grid.h"
#include "common/named_table.h"
#include "common/ostrafel_error.h"

#include <gtest/gtest.h>

TEST(NamedTable, SubstitutesNamedEntriesInOrderWithoutRescanning)
{
    const NamedTable table = {{QStringLiteral("vQUERY"), QStringLiteral("$q{vconnect}")},
                              {QString(), QStringLiteral("ignored")},
                              {QStringLiteral("vCONNECT"), QStringLiteral("$c")}};
    // The value of vQUERY holds a later placeholder: the later entry fills it, since
    // substitution walks the table in order over the whole text.
    EXPECT_EQ(substituteTable(QStringLiteral("{vquery}|{VQUERY}|{}"), table),
              QStringLiteral("$q$c|{VQUERY}|{}"));
}

TEST(CellGrid, GrowsShrinksAndReportsGeometry)
{
    CellGrid g(2, 3);
    g.setColWidth(0, 1500);
    g.setColWidth(1, 1200);
    g.setRowHeight(0, 315);
    g.setRowHeight(1, 315);
    g.setText(1, 2, QStringLiteral("x"));
    g.setRows(4);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("x"));
    EXPECT_EQ(g.text(3, 2), QString());
    EXPECT_EQ(g.cellLeft(2), 2700);
    EXPECT_EQ(g.cellTop(2), 630);
    g.setRows(1);
    EXPECT_EQ(g.text(1, 2), QString());
    EXPECT_THROW(g.setText(1, 0, QStringLiteral("y")), OstrafelError);
    g.clearContents();
    EXPECT_EQ(g.rows(), 1);
}

// A row read whole gives what the cell reads give, out of range as well.
TEST(CellGrid, RowTextsReadAsTextRef)
{
    CellGrid g(2, 3);
    g.setText(1, 2, QStringLiteral("x"));
    g.setText(1, 0, QStringLiteral("y"));
    g.setCols(4); // a column added later reads empty
    for (const int row : {-1, 0, 1, 2, 7}) {
        const CellGrid::RowTexts r = g.rowTexts(row);
        for (const int col : {-1, 0, 1, 2, 3, 4, 99})
            EXPECT_EQ(r[col], g.textRef(row, col)) << row << ", " << col;
    }
}
