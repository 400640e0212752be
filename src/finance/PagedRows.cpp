/*
 * Keeps a growing copy of a statement's rows, read a page at a time by adding a row range with
 * 1-based, inclusive bounds. reset and reload start over, and fetchMore adds the next page.
 * setValues and removeRow patch the rows already held by rebuilding them. m_more stays true while
 * the last page came back full.
 */
#include "finance/PagedRows.h"

void PagedRows::reset(const QString &statement, const Params &params)
{
    m_statement = statement;
    m_params = params;
    m_rows = ResultSet();
    // An empty statement means there is nothing to read, so the fetchMore below returns 0 at once.
    m_more = !m_statement.isEmpty();
    fetchMore();
}

void PagedRows::clear()
{
    m_statement.clear();
    m_params = {};
    m_rows = ResultSet();
    m_more = false;
}

int PagedRows::fetchMore()
{
    if (!m_more)
        return 0;
    Params params = m_params;
    // With a page size of 200 and 200 rows held, the range asked for is 201 to 400.
    params.set(QStringLiteral("nPrimeiraLinha"), m_rows.size() + 1);
    params.set(QStringLiteral("nUltimaLinha"), m_rows.size() + m_pageSize);
    const ResultSet page = m_db.select(m_statement + QStringLiteral("\nRows :nPrimeiraLinha To :nUltimaLinha"), params);
    // Columns are taken from the first page only, even an empty one, so the grid still gets its
    // headers when the period has no rows.
    if (m_rows.isEmpty() && m_rows.columns().isEmpty())
        m_rows = ResultSet(page.columns());
    const int columns = int(page.columns().size());
    for (int r = 0; r < page.size(); ++r) {
        std::vector<SqlValue> values;
        values.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c)
            values.push_back(page.value(r, c));
        m_rows.appendRow(std::move(values));
    }
    // When the last page is exactly full, one more read comes back empty, and only then does
    // reading stop.
    m_more = page.size() == m_pageSize;
    return page.size();
}

void PagedRows::fetchAll()
{
    while (m_more)
        fetchMore();
}

template <class Edit> void PagedRows::rebuild(int row, Edit edit)
{
    ResultSet copy(m_rows.columns());
    const int columns = int(m_rows.columns().size());
    for (int r = 0; r < m_rows.size(); ++r) {
        std::vector<SqlValue> values;
        values.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c)
            values.push_back(m_rows.value(r, c));
        if (r != row || edit(values))
            copy.appendRow(std::move(values));
    }
    m_rows = copy;
}

void PagedRows::setValues(int row, const std::vector<std::pair<QString, SqlValue>> &values)
{
    rebuild(row, [&](std::vector<SqlValue> &cells) {
        for (const auto &[column, value] : values)
            cells.at(size_t(m_rows.columnIndex(column))) = value;
        return true;
    });
}

void PagedRows::removeRow(int row)
{
    rebuild(row, [](std::vector<SqlValue> &) { return false; });
}

SqlValue PagedRows::cell(int row, const QString &column)
{
    // Unlike setValues, an unknown column reads here as null instead of throwing.
    const int index = m_rows.columnIndex(column);
    return index < 0 ? SqlValue::null() : m_rows.value(row, index);
}
