/*
 * Stores report rows column by column, and each column fills only the vector that matches its
 * kind, with a reserved value standing for null. Both append overloads push exactly one cell to
 * every column, so every used vector stays rowCount long. Texts are interned per column through
 * textIndex into a list of distinct texts. The fetched-row append puts a map keyed by raw bytes in
 * front of that, so a repeated text skips decoding. value, decimal and textEquals read cells back
 * and turn the reserved values into null.
 */
#include "reports/CompactTable.h"

#include <limits>

namespace {

// The cells kept for null, one for each storage kind; value() maps them back to a null SqlValue.
constexpr std::int64_t kNullNumber = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kNullDay = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kNullText = std::numeric_limits<std::uint32_t>::max();

} // namespace

// Each Column is moved into a Store whose vectors start empty.
CompactTable::CompactTable(std::vector<Column> columns)
{
    for (Column &c : columns)
        m_columns.push_back(Store{std::move(c), {}, {}, {}, {}, {}, {}});
}

void CompactTable::reserve(int rows)
{
    // Only the vector of each column's kind is reserved; the other two stay empty for the table's
    // whole life.
    for (Store &s : m_columns) {
        switch (s.column.kind) {
        case Kind::Number:
            s.numbers.reserve(std::size_t(rows));
            break;
        case Kind::Date:
            s.days.reserve(std::size_t(rows));
            break;
        case Kind::Text:
            s.texts.reserve(std::size_t(rows));
            break;
        }
    }
}

void CompactTable::append(const std::vector<SqlValue> &values)
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        Store &s = m_columns[i];
        // A missing trailing value counts as null, so a short row still fills every column; extra
        // values are ignored.
        const SqlValue &v = i < values.size() ? values[i] : SqlValue();
        switch (s.column.kind) {
        case Kind::Number:
            // Kept as integer units at the column's scale, so 12.5 in a scale-2 column is stored
            // as 1250 and read back as Decimal(1250, 2).
            s.numbers.push_back(v.isNull() ? kNullNumber : v.toDecimal().withScale(s.column.scale).units());
            break;
        case Kind::Date:
            s.days.push_back(v.isNull() ? kNullDay : std::int32_t(v.toDate().toJulianDay()));
            break;
        case Kind::Text: {
            if (v.isNull()) {
                s.texts.push_back(kNullText);
                break;
            }
            s.texts.push_back(textIndex(s, v.toString()));
            break;
        }
        }
    }
    ++m_rows;
}

// A new text takes the next free index, so "A", "B", "A" give 0, 1, 0, and distinct.at(index)
// gives the text back.
std::uint32_t CompactTable::textIndex(Store &s, const QString &text)
{
    auto found = s.index.constFind(text);
    if (found == s.index.constEnd()) {
        found = s.index.insert(text, std::uint32_t(s.distinct.size()));
        s.distinct.append(text);
    }
    return *found;
}

// from must have an entry for every table column; from[i] is used without a check.
void CompactTable::append(const FetchedRow &row, const std::vector<int> &from)
{
    using Fetched = FetchedColumn::Kind;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        Store &s = m_columns[i];
        const int c = from[i];
        const bool null = row.isNull(c);
        const Fetched kind = row.kind(c);
        switch (s.column.kind) {
        case Kind::Number:
            if (null)
                s.numbers.push_back(kNullNumber);
            else if (kind == Fetched::Number && row.scale(c) == s.column.scale)
                s.numbers.push_back(row.units(c));
            else if (kind == Fetched::Number)
                s.numbers.push_back(Decimal(row.units(c), row.scale(c)).withScale(s.column.scale).units());
            else
                s.numbers.push_back(row.value(c).toDecimal().withScale(s.column.scale).units());
            break;
        case Kind::Date:
            if (null)
                s.days.push_back(kNullDay);
            else if (kind == Fetched::Date)
                s.days.push_back(std::int32_t(row.julianDay(c)));
            else
                s.days.push_back(std::int32_t(row.value(c).toDate().toJulianDay()));
            break;
        case Kind::Text: {
            if (null) {
                s.texts.push_back(kNullText);
                break;
            }
            // A text column fed a fetched value that is not text converts and interns it directly,
            // bypassing byBytes.
            if (kind != Fetched::Text) {
                s.texts.push_back(textIndex(s, row.value(c).toString()));
                break;
            }
            const std::string_view bytes = row.bytes(c);
            // The transparent hash and equal_to<> let the lookup use the string_view, so a
            // std::string is made only the first time those bytes are seen.
            auto found = s.byBytes.find(bytes);
            if (found == s.byBytes.end())
                found = s.byBytes.emplace(std::string(bytes), textIndex(s, row.value(c).toString())).first;
            s.texts.push_back(found->second);
            break;
        }
        }
    }
    ++m_rows;
}

// Names compare case-insensitively and the first match wins; -1 means no such column.
int CompactTable::columnIndex(const QString &name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].column.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

SqlValue CompactTable::value(int row, int column) const
{
    // An out-of-range row or column gives a null value instead of reading past a vector.
    if (column < 0 || column >= int(m_columns.size()) || row < 0 || row >= m_rows)
        return {};
    const Store &s = m_columns[std::size_t(column)];
    switch (s.column.kind) {
    case Kind::Number: {
        const std::int64_t n = s.numbers[std::size_t(row)];
        return n == kNullNumber ? SqlValue() : SqlValue(Decimal(n, s.column.scale));
    }
    case Kind::Date: {
        const std::int32_t d = s.days[std::size_t(row)];
        return d == kNullDay ? SqlValue() : SqlValue(QDate::fromJulianDay(d));
    }
    case Kind::Text: {
        const std::uint32_t t = s.texts[std::size_t(row)];
        return t == kNullText ? SqlValue() : SqlValue(s.distinct.at(qsizetype(t)));
    }
    }
    return {};
}

// Unlike value(), neither row nor column is range-checked here; a null number gives a default
// Decimal.
Decimal CompactTable::decimal(int row, int column) const
{
    const Store &s = m_columns[std::size_t(column)];
    if (s.column.kind != Kind::Number)
        return value(row, column).toDecimal();
    const std::int64_t n = s.numbers[std::size_t(row)];
    return n == kNullNumber ? Decimal() : Decimal(n, s.column.scale);
}

bool CompactTable::textEquals(int row, int column, const QString &text) const
{
    const Store &s = m_columns[std::size_t(column)];
    if (s.column.kind != Kind::Text)
        return value(row, column).toString() == text;
    const std::uint32_t t = s.texts[std::size_t(row)];
    // A null cell equals only an empty text; a stored text is compared in place, with no SqlValue
    // built.
    return t == kNullText ? text.isEmpty() : s.distinct.at(qsizetype(t)) == text;
}
