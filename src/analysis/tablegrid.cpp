/*
 * Tracks a table's grid as cells arrive: beginRow opens a row, and addCell and widestSpan first
 * step over the columns still covered by row spans from above, as Qt places cells.
 */
#include "tablegrid.h"

#include <algorithm>
#include <limits>

void TableGrid::beginRow()
{
    ++m_rows;
    m_column = 0;
}

int TableGrid::widestSpan(qint64 maxCells)
{
    if (m_rows == 0)
        return 0;
    skipSpannedColumns();
    // For example, 3,000 cells over 10 rows with the next cell at column 4 leave a widest span of
    // 296.
    const qint64 widest = maxCells / m_rows - m_column;
    return int(std::clamp<qint64>(widest, 0, std::numeric_limits<int>::max()));
}

void TableGrid::addCell(int columnSpan, int rowSpan)
{
    skipSpannedColumns();
    const int start = m_column;
    m_column += columnSpan;
    m_columns = std::max(m_columns, m_column);
    if (std::size_t(m_columns) > m_spans.size())
        m_spans.resize(std::size_t(m_columns));
    std::fill(m_spans.begin() + start, m_spans.begin() + m_column,
              Span{m_rows - 1, rowSpan, columnSpan});
}

void TableGrid::skipSpannedColumns()
{
    const int row = m_rows - 1;
    while (std::size_t(m_column) < m_spans.size()) {
        const Span &span = m_spans[std::size_t(m_column)];
        // A span placed in row 0 with a rowSpan of 2 stops covering the column at row 2.
        if (span.row + span.rowSpan <= row)
            break;
        m_column += span.columnSpan;
    }
}
