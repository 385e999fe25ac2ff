// CellGridView: a table view over a CellGrid (MSHFGrid1, MSHFG1, MSHFGrid2). The grid
// is the truth; the view shows its texts, colours and twips geometry, with row 0 as
// the fixed header row drawn as a grey row (the design writes headers as cells).
// The CellGrid must outlive the view. Main thread only.
#pragma once

#include "common/cell_grid.h"

#include <QAbstractTableModel>
#include <QTableView>

class CellGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CellGridModel(const CellGrid& grid, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Re-reads the grid (shape and cells).
    void reload();

private:
    const CellGrid& m_grid;
};

class CellGridView : public QTableView {
    Q_OBJECT
public:
    // The grey of the fixed header row.
    static constexpr Rgb fixedRowColour = rgb(212, 208, 200);
    static constexpr double kGridPointSize = 7.5;

    CellGridView(CellGrid& grid, const QString& name, QWidget* parent = nullptr);

    [[nodiscard]] CellGrid& grid() { return m_grid; }
    [[nodiscard]] const CellGrid& grid() const { return m_grid; }
    // Re-reads the grid when it changed since the last refresh.
    void refresh();

signals:
    void cellClicked(int row, int col);

private:
    void onClicked(const QModelIndex& index);
    void applyGeometry();

    CellGrid& m_grid;
    CellGridModel* m_model; // owned by the view
    unsigned long long m_shownRevision = ~0ULL;
};
