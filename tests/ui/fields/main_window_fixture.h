// The main window on a real MariaDB session, driven as a user drives it: shown and
// active (offscreen), connected directly to the private server, with helpers that
// click grid cells and list entries and read where an editor sits.
#pragma once

#include "../app/window_fixture.h"
#include "app/cell_grid_view.h"
#include "app/frm_main.h"
#include "test_support.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class MainWindowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        const auto found = mysqlServer();
        if (!found)
            GTEST_SKIP() << "private MariaDB not running (run scripts/test)";
        server = *found;
        window = std::make_unique<frmMain>(*f.program);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    MainState& state() { return window->state(); }

    // Connects the way the connection dialog does, then runs the window's own steps.
    void connectDirect();
    // Clicks the entry `text` of a list box.
    static void clickItem(QListWidget* list, const QString& text);
    // Clicks a cell of a grid view where the user sees it.
    static void clickCell(CellGridView* grid, int row, int col);
    // The cell as drawn, in the coordinates of `editor`'s parent.
    [[nodiscard]] static QRect cellRect(CellGridView* grid, int row, int col,
                                        const QWidget* editor);
    // Whether the editor lies over the cell: its top-left within a pixel of the cell's
    // (the design's inset) and covering the cell up to the grid line.
    [[nodiscard]] static bool covers(const QWidget* editor, CellGridView* grid, int row, int col);
    // Replaces the box's text by typing, as the user does after the editor selected it.
    static void type(QWidget* box, const QString& text);
    void switchTab(int index);
    [[nodiscard]] QString setting(int row, int col) { return state().MSHFG1.text(row, col); }

    ProgramFixture f;
    MySqlServer server;
    std::unique_ptr<frmMain> window;
};

} // namespace testsupport
