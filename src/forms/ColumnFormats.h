#pragma once

#include "forms/RecordListLogic.h"

#include <initializer_list>

struct RecordDescription;

// Grid column formats shared by the register lists and the lookups.
namespace ColumnFormats {

GridColumn text(const QString &column, const QString &title);
// Dates as dd/MM/yyyy.
GridColumn date(const QString &column, const QString &title);
// Currency with 2 decimals: "R$ 1.234,56".
GridColumn money(const QString &column, const QString &title);
// A number with thousands separator and `decimals` decimals ("#,##0.000" for 3).
GridColumn number(const QString &column, const QString &title, int decimals);

// A list column from a field of a register's data: titled `title` when given,
// otherwise by the field's label without its ":"; a figure with `decimals`
// when given, otherwise with the field's.
struct FieldColumn {
    const char *column;
    const char *title = nullptr;
    int decimals = -1;
};
// The columns of a register's list from its data description, each formatted
// as its field's kind: text, yes/no and the code as stored (a right-aligned
// code stays right-aligned), dates, money, other figures with the field's
// decimals. `fromFields` takes the columns named; `everyField` takes every
// field in its order, showing the ones named as they say.
std::vector<GridColumn> fromFields(const RecordDescription &data, std::initializer_list<FieldColumn> columns);
std::vector<GridColumn> everyField(const RecordDescription &data, std::initializer_list<FieldColumn> retitled = {});

} // namespace ColumnFormats
