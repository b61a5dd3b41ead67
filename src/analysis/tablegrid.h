#pragma once

#include <QtGlobal>

#include <vector>

// The grid Qt lays a table out on, built as Qt builds it from the table's HTML: a row for every
// row, as many columns as the widest row reaches, and each cell placed after the cells of the rows
// above that still span into its row. Overlapping row spans push a row's cells to the right, so a
// few cells can make a grid of millions, every one of which Qt lays out.
class TableGrid
{
public:
    [[nodiscard]] qint64 cells() const { return qint64(m_rows) * m_columns; }
    // The cells once another row has begun, which Qt fills out to the grid's width.
    [[nodiscard]] qint64 cellsWithRow() const { return qint64(m_rows + 1) * m_columns; }
    void beginRow();
    // The most columns the row's next cell can span while the grid keeps within `maxCells`; 0 when
    // not even one fits, or no row has begun.
    [[nodiscard]] int widestSpan(qint64 maxCells);
    void addCell(int columnSpan, int rowSpan);

private:
    // None at all where no cell has been placed, as in Qt.
    struct Span
    {
        int row = 0;
        int rowSpan = 0;
        int columnSpan = 0;
    };

    // Qt steps over a column by the span last placed in it while that span reaches this row.
    void skipSpannedColumns();

    int m_rows = 0;
    int m_columns = 0;
    int m_column = 0;          // where the row's next cell may start
    std::vector<Span> m_spans; // the span last placed in each column
};
