#pragma once

#include "db/SqlValue.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Where each column of a fetched row lies in the engine's message buffer and
// what it holds, worked out once when the statement is prepared.
struct FetchedColumn {
    enum class Kind : unsigned char { Text, Number, Real, Date, Time, Timestamp, Boolean, Blob, Unsupported };
    Kind kind = Kind::Text;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    int scale = 0; // Number: decimals
    int blob = -1; // Blob: its place among the row's blob texts
};

// One row as the engine handed it over, read in place: nothing is converted
// until asked for, and nothing of it stays valid after the call it was given
// to. A long list kept in its own compact form (the reports) reads the bytes
// and the units straight from here instead of making a SqlValue of every cell.
class FetchedRow
{
public:
    FetchedRow(const std::vector<FetchedColumn> &columns, const unsigned char *buffer, const QString *blobs)
        : m_columns(&columns)
        , m_buffer(buffer)
        , m_blobs(blobs)
    {}

    int columnCount() const { return int(m_columns->size()); }
    FetchedColumn::Kind kind(int column) const { return at(column).kind; }
    bool isNull(int column) const
    {
        short flag;
        std::memcpy(&flag, m_buffer + at(column).nullOffset, sizeof flag);
        return flag != 0;
    }
    // Text: the bytes as stored, in the database's character set (WIN1252).
    std::string_view bytes(int column) const
    {
        const unsigned char *field = m_buffer + at(column).offset;
        unsigned short n;
        std::memcpy(&n, field, sizeof n);
        return {reinterpret_cast<const char *>(field + sizeof n), n};
    }
    // Number: the exact value as units at scale(column) decimals.
    std::int64_t units(int column) const
    {
        std::int64_t u;
        std::memcpy(&u, m_buffer + at(column).offset, sizeof u);
        return u;
    }
    int scale(int column) const { return at(column).scale; }
    // Date: the day as QDate's Julian day number.
    std::int64_t julianDay(int column) const
    {
        std::int32_t days; // since 17 November 1858
        std::memcpy(&days, m_buffer + at(column).offset, sizeof days);
        return std::int64_t(days) + kJulianDayOfEpoch;
    }
    // Any column as a SqlValue (what Database::select gives for it); throws
    // DbError for a type the program does not read.
    SqlValue value(int column) const;

private:
    static constexpr std::int64_t kJulianDayOfEpoch = 2400001;
    const FetchedColumn &at(int column) const { return (*m_columns)[std::size_t(column)]; }

    const std::vector<FetchedColumn> *m_columns;
    const unsigned char *m_buffer;
    const QString *m_blobs;
};
