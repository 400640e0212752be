#pragma once

#include <QString>

namespace Report {

struct ListReport;

// A list report as a workbook: the heading lines, the column heads, one row a
// line (real numbers in the R$ and "#,##0.000" formats, real dates), the
// totals below, widths that fit. False with the reason in *error.
bool writeXlsx(const QString &path, const ListReport &report, QString *error = nullptr);

// The same as text for a spreadsheet: the column heads and one line a row,
// ';' between fields, decimal comma without thousands separator, dates
// dd/mm/yyyy, UTF-8 with a byte-order mark.
bool writeCsv(const QString &path, const ListReport &report, QString *error = nullptr);

} // namespace Report
