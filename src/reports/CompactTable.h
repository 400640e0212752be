#pragma once

#include "reports/ReportData.h"

#include "db/FetchedRow.h"

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Report rows kept column by column in a few bytes a cell: exact numbers as
// their units, dates as day numbers, texts as an index into the distinct
// texts of the column (codes, names and descriptions repeat over long
// movement lists). Three million movement rows take about 100 MB this way
// instead of gigabytes of variant cells.
class CompactTable final : public ReportData
{
public:
    enum class Kind { Text, Number, Date };
    struct Column {
        QString name;
        Kind kind = Kind::Text;
        int scale = 0; // Number only
    };

    explicit CompactTable(std::vector<Column> columns);

    void reserve(int rows);
    // One row, values in column order; a number is kept at its column's scale.
    void append(const std::vector<SqlValue> &values);
    // One row as fetched, `from[i]` its column for the table's column i. A
    // text is looked up by its stored bytes and decoded only the first time
    // it comes, so a long list makes no string a row.
    void append(const FetchedRow &row, const std::vector<int> &from);

    int rowCount() const override { return m_rows; }
    int columnIndex(const QString &name) const override;
    SqlValue value(int row, int column) const override;
    Decimal decimal(int row, int column) const override;
    bool textEquals(int row, int column, const QString &text) const override;

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view b) const { return std::hash<std::string_view>{}(b); }
    };
    struct Store {
        Column column;
        std::vector<std::int64_t> numbers;
        std::vector<std::int32_t> days;
        std::vector<std::uint32_t> texts;
        QStringList distinct;
        QHash<QString, std::uint32_t> index;
        std::unordered_map<std::string, std::uint32_t, BytesHash, std::equal_to<>> byBytes;
    };
    std::uint32_t textIndex(Store &s, const QString &text);
    std::vector<Store> m_columns;
    int m_rows = 0;
};
