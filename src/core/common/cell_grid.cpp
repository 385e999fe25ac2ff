/*
 * Keeps each grid as rows of cells beside per-row heights and per-column widths of matching
 * lengths. Reads outside the grid give defaults (empty text, white, zero size). Writes go through
 * checkIndex and throw error 381. Each change bumps the revision, and resizing clamps the current
 * cell back into range.
 */
#include "cell_grid.h"

#include "ostrafel_error.h"

#include <algorithm>

// m_cols is set first because setRows builds each new row m_cols cells wide.
CellGrid::CellGrid(int rows, int cols) : m_cols(std::max(cols, 0))
{
    setRows(rows);
    m_colWidths.assign(static_cast<size_t>(m_cols), defaultColWidth);
}

void CellGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    m_cells.resize(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(m_cols)));
    m_rowHeights.resize(static_cast<size_t>(rows), defaultRowHeight);
    // Shrinking from 5 rows to 3 moves a current row of 4 to 2; zero rows give 0.
    m_row = std::min(m_row, std::max(rows - 1, 0));
    ++m_revision;
}

void CellGrid::setCols(int cols)
{
    m_cols = std::max(cols, 0);
    for (auto& row : m_cells)
        row.resize(static_cast<size_t>(m_cols));
    m_colWidths.resize(static_cast<size_t>(m_cols), defaultColWidth);
    m_col = std::min(m_col, std::max(m_cols - 1, 0));
    ++m_revision;
}

void CellGrid::checkIndex(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        throw OstrafelError(381, QStringLiteral("CellGrid"),
                            QStringLiteral("Subscript out of range"));
}

QString CellGrid::text(int row, int col) const
{
    return textRef(row, col);
}

const QString& CellGrid::emptyText()
{
    static const QString empty;
    return empty;
}

void CellGrid::setText(int row, int col, const QString& text)
{
    checkIndex(row, col);
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text = text;
    ++m_revision;
}

void CellGrid::clearContents()
{
    for (auto& row : m_cells)
        for (auto& cell : row)
            cell.text.clear();
    ++m_revision;
}

Rgb CellGrid::background(int row, int col) const
{
    // Unlike setBackground, an out-of-range read does not throw; it answers white.
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return rgb(255, 255, 255);
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].background;
}

void CellGrid::setBackground(int row, int col, Rgb colour)
{
    checkIndex(row, col);
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].background = colour;
    ++m_revision;
}

int CellGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? m_rowHeights[static_cast<size_t>(row)] : 0;
}

void CellGrid::setRowHeight(int row, int twips)
{
    // Only the row is checked, through column 0; with zero columns -1 is passed, so any row
    // throws.
    checkIndex(row, 0 < m_cols ? 0 : -1);
    m_rowHeights[static_cast<size_t>(row)] = twips;
    ++m_revision;
}

int CellGrid::colWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[static_cast<size_t>(col)] : 0;
}

void CellGrid::setColWidth(int col, int twips)
{
    // Likewise only the column is checked, through row 0.
    checkIndex(rows() > 0 ? 0 : -1, col);
    m_colWidths[static_cast<size_t>(col)] = twips;
    ++m_revision;
}

int CellGrid::cellLeft(int col) const
{
    int left = 0;
    // Sums the widths before col and stops at the last column: widths 960 and 960 with col 2 give
    // 1920.
    for (int c = 0; c < col && c < m_cols; ++c)
        left += m_colWidths[static_cast<size_t>(c)];
    return left;
}

int CellGrid::cellTop(int row) const
{
    int top = 0;
    for (int r = 0; r < row && r < rows(); ++r)
        top += m_rowHeights[static_cast<size_t>(r)];
    return top;
}

void CellGrid::setCurrentCell(int row, int col)
{
    checkIndex(row, col);
    m_row = row;
    m_col = col;
    ++m_revision;
}
