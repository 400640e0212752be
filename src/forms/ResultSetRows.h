#pragma once

#include "db/ResultSet.h"
#include "forms/RowSource.h"

// Rows read at once (a window's whole list), shown through the grid model.
class ResultSetRows final : public RowSource
{
public:
    void setRows(const ResultSet &rows) { m_rows = rows; }
    const ResultSet &rows() const { return m_rows; }

    int rowCount() const override { return m_rows.size(); }
    SqlValue cell(int row, const QString &column) override
    {
        const int index = m_rows.columnIndex(column);
        return index < 0 ? SqlValue::null() : m_rows.value(row, index);
    }

private:
    ResultSet m_rows;
};
