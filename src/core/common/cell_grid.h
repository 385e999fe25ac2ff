// CellGrid: the storage of a grid of the design (MSHFGrid1, MSHFG1, MSHFGrid2):
// text cells, per-cell background colour, row heights and column widths in twips,
// and a current cell. Widgets are views over it; the generator reads it directly.
// Not thread-safe; main thread only, like every window.
#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <vector>

// A colour as 0xAARRGGBB, the layout of Rgb, so views can use it directly
// (the core does not link QtGui).
using Rgb = quint32;
[[nodiscard]] constexpr Rgb rgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8) |
           static_cast<Rgb>(b & 0xff);
}

class CellGrid {
public:
    static constexpr int defaultRowHeight = 240; // twips, a flex grid's default
    static constexpr int defaultColWidth = 960;

    CellGrid(int rows = 2, int cols = 2);

    [[nodiscard]] int rows() const { return static_cast<int>(m_cells.size()); }
    [[nodiscard]] int cols() const { return m_cols; }
    // Grows with empty white cells or drops rows from the end (with their cells).
    void setRows(int rows);
    void setCols(int cols);

    // Out-of-range reads give an empty text; out-of-range writes throw OstrafelError
    // (number 381, "Subscript out of range"), as the design's grid does.
    [[nodiscard]] QString text(int row, int col) const;
    // The same text without a copy, for readers that go over many cells.
    [[nodiscard]] const QString& textRef(int row, int col) const
    {
        if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
            return emptyText();
        return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
    }
    void setText(int row, int col, const QString& text);

    // One row's texts, for a reader of many cells of a row: the row is looked up once.
    // Out-of-range rows and columns read as empty texts, as with textRef.
    class RowTexts;
    [[nodiscard]] RowTexts rowTexts(int row) const;

    // Empties every cell's text; rows, columns, sizes and colours stay.
    void clearContents();

    [[nodiscard]] Rgb background(int row, int col) const;
    void setBackground(int row, int col, Rgb colour);

    [[nodiscard]] int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    [[nodiscard]] int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // Cell geometry in twips, relative to the grid's top-left corner.
    [[nodiscard]] int cellLeft(int col) const;
    [[nodiscard]] int cellTop(int row) const;

    [[nodiscard]] int currentRow() const { return m_row; }
    [[nodiscard]] int currentCol() const { return m_col; }
    void setCurrentCell(int row, int col);

    // Bumped by every change, so a view can tell whether it must repaint.
    [[nodiscard]] unsigned long long revision() const { return m_revision; }

private:
    struct Cell {
        QString text;
        Rgb background = rgb(255, 255, 255);
    };
    void checkIndex(int row, int col) const;
    static const QString& emptyText();
    friend class RowTexts;

    std::vector<std::vector<Cell>> m_cells;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    int m_cols;
    int m_row = 0;
    int m_col = 0;
    unsigned long long m_revision = 0;
};

class CellGrid::RowTexts {
public:
    [[nodiscard]] const QString& operator[](int col) const
    {
        return static_cast<size_t>(col) < m_count ? m_cells[static_cast<size_t>(col)].text
                                                  : CellGrid::emptyText();
    }

private:
    friend class CellGrid;
    RowTexts(const Cell* cells, size_t count) : m_cells(cells), m_count(count) {}
    const Cell* m_cells;
    size_t m_count;
};

inline CellGrid::RowTexts CellGrid::rowTexts(int row) const
{
    if (row < 0 || row >= rows())
        return {nullptr, 0};
    const std::vector<Cell>& cells = m_cells[static_cast<size_t>(row)];
    return {cells.data(), std::min(cells.size(), static_cast<size_t>(std::max(m_cols, 0)))};
}
