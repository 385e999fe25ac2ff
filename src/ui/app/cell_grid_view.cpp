/*
 * Shows a CellGrid in a read-only Qt table. CellGridModel answers Qt's queries straight from the
 * grid, and CellGridView owns that model, hides both headers, uses a small font and scrolls by
 * pixel. refresh() compares the grid's revision with the last one shown. When they differ, it
 * resets the model, reapplies the twips column widths and row heights, and restores the grid's
 * current cell, with the view's signals blocked. Clicks on a cell go out as cellClicked(row, col)
 * in grid coordinates, and the view never writes to the grid.
 */
#include "app/cell_grid_view.h"

#include "common/twips.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

CellGridModel::CellGridModel(const CellGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid)
{
}

int CellGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows, and every real cell reports none, so Qt
    // never treats a cell as a tree parent.
    return parent.isValid() ? 0 : m_grid.rows();
}

int CellGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.cols();
}

QVariant CellGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_grid.text(row, col);
    case Qt::BackgroundRole:
        // Row 0 is always painted grey, whatever background the grid holds for it, because the
        // grid writes its header texts into that row as ordinary cells.
        return QColor::fromRgba(row == 0 ? CellGridView::fixedRowColour
                                         : m_grid.background(row, col));
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags CellGridModel::flags(const QModelIndex& index) const
{
    // Cells change only through the in-place editors, never by typing into the view.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CellGridModel::reload()
{
    // An empty reset throws away every cached index and size, so the view asks rowCount,
    // columnCount and data again, and a change in the grid's shape is picked up too.
    beginResetModel();
    endResetModel();
}

CellGridView::CellGridView(CellGrid& grid, const QString& name, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new CellGridModel(grid, this))
{
    setObjectName(name);
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 0 keeps narrow design widths from being raised to the style's
    // minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The design's column widths were made for a small font: keep its texts inside them.
    QFont small = font();
    small.setPointSizeF(kGridPointSize);
    setFont(small);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QTableView::clicked, this, &CellGridView::onClicked);
    // m_shownRevision starts at ~0ULL, so this first call reloads for any grid whose revision is
    // not that value.
    refresh();
}

void CellGridView::refresh()
{
    // If revision 4 is shown and the grid is still at 4, nothing happens, which saves a model
    // reset and a geometry pass on every call.
    if (m_shownRevision == m_grid.revision())
        return;
    m_shownRevision = m_grid.revision();
    // Blocking the view's signals keeps the reset and the restored selection from reaching
    // cellClicked listeners as if the user had acted.
    const QSignalBlocker blocker(this);
    m_model->reload();
    applyGeometry();
    const QModelIndex current = m_model->index(m_grid.currentRow(), m_grid.currentCol());
    // Row 0 is the header row and is never made current. The selection model's signals are blocked
    // as well, so restoring the cell looks like no selection change.
    if (current.isValid() && m_grid.currentRow() > 0) {
        const QSignalBlocker selectionBlocker(selectionModel());
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
}

void CellGridView::applyGeometry()
{
    for (int c = 0; c < m_grid.cols(); ++c) {
        const int width = twipsToPixels(m_grid.colWidth(c));
        // A column whose width comes out at 0 pixels or less is hidden rather than given width 0.
        // Because the hidden flag is set on every pass, a column shows again once its width turns
        // positive.
        setColumnHidden(c, width <= 0);
        if (width > 0)
            setColumnWidth(c, width);
    }
    for (int r = 0; r < m_grid.rows(); ++r) {
        const int height = twipsToPixels(m_grid.rowHeight(r));
        // Rows follow the same rule as columns: a height of 0 pixels or less hides the row.
        setRowHidden(r, height <= 0);
        if (height > 0)
            setRowHeight(r, height);
    }
}

void CellGridView::onClicked(const QModelIndex& index)
{
    // A click outside any cell gives an invalid index and is dropped. Row numbers count the header
    // row as 0.
    if (index.isValid())
        emit cellClicked(index.row(), index.column());
}
