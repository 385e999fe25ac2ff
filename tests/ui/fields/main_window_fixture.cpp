/*
 * Helpers for MainWindowTest that drive the window as a user would. connectDirect runs the
 * connection flow on a ConnectionDialogState without showing any dialog, then runs the window's
 * post-dialog steps and refreshes the window from state. The click helpers aim real mouse clicks
 * at the on-screen centre of a list entry or grid cell. cellRect and covers compare an editor's
 * geometry with where a cell is drawn.
 */
#include "main_window_fixture.h"

#include "app/main_load.h"
#include "db/connection_flow.h"

#include <QTabWidget>

namespace testsupport {

void MainWindowTest::connectDirect()
{
    ConnectionDialogState dialog;
    openConnectionDialog(dialog);
    chooseMySqlServer(dialog);
    dialog.txtConnect[1] = server.hostAndPort();
    dialog.txtConnect[2] = server.database;
    dialog.txtConnect[3] = server.user;
    dialog.txtConnect[4] = server.password;
    // On success connectDatabase sets dialog.closed, as the real dialog closes itself, so a dialog
    // still open here is treated as a failed connect.
    connectDatabase(*f.program, state(), dialog);
    ASSERT_TRUE(dialog.closed) << "connect failed";
    afterConnectionDialog(state());
    // The window reads back what afterConnectionDialog changed in state(); without this its
    // widgets keep their earlier contents.
    window->refreshFromState();
}

void MainWindowTest::clickItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // Exactly one match is required: with none there is nothing to click, and with duplicates the
    // clicked entry would be ambiguous.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport, not the list
    // widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

void MainWindowTest::clickCell(CellGridView* grid, int row, int col)
{
    const QRect rect = grid->visualRect(grid->model()->index(row, col));
    // An invalid rectangle means the view gives the cell no place, so the test stops instead of
    // clicking a meaningless point.
    ASSERT_TRUE(rect.isValid()) << "cell " << row << "," << col << " not shown";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

QRect MainWindowTest::cellRect(CellGridView* grid, int row, int col, const QWidget* editor)
{
    const QRect rect = grid->visualRect(grid->model()->index(row, col));
    // Goes from viewport coordinates through global ones into the editor's parent, the system
    // editor->geometry() uses.
    const QPoint topLeft =
        editor->parentWidget()->mapFromGlobal(grid->viewport()->mapToGlobal(rect.topLeft()));
    return {topLeft, rect.size()};
}

bool MainWindowTest::covers(const QWidget* editor, CellGridView* grid, int row, int col)
{
    const QRect cell = cellRect(grid, row, col, editor);
    const QRect box = editor->geometry();
    // Example: cell at 10,20 sized 80x18, editor at 9,19 sized 82x20: lefts and tops differ by 1,
    // and right 90 >= 88, bottom 38 >= 36, so it passes; an editor at 11,20 fails because its left
    // lies inside the cell.
    const bool ok = editor->isVisible() && std::abs(box.left() - cell.left()) <= 1 &&
                    std::abs(box.top() - cell.top()) <= 1 && box.left() <= cell.left() &&
                    box.top() <= cell.top() && box.right() >= cell.right() - 1 &&
                    box.bottom() >= cell.bottom() - 1;
    if (!ok)
        ADD_FAILURE() << editor->objectName().toStdString() << " at " << box.x() << "," << box.y()
                      << " " << box.width() << "x" << box.height() << " visible "
                      << editor->isVisible() << "; cell at " << cell.x() << "," << cell.y() << " "
                      << cell.width() << "x" << cell.height();
    return ok;
}

void MainWindowTest::type(QWidget* box, const QString& text)
{
    QTest::keyClicks(box, text);
}

void MainWindowTest::switchTab(int index)
{
    // The assertion checks that the tab change reached state() synchronously, before the next step
    // of the test.
    window->SSTab1->setCurrentIndex(index);
    ASSERT_EQ(state().currentTab, index);
}

} // namespace testsupport
