/*
 * Writes a finished list report as an xlsx workbook or as semicolon-separated text. Both writers
 * start from sheetColumns, which binds each sheet column to a column of the compact table, and
 * then walk every row once, in order. The workbook adds the heading lines, native numbers and
 * dates, estimated widths and the labelled totals; the text file has only the heads and the rows.
 * Each returns false, with a message in *error when one is given.
 */
#include "reports/SpreadsheetWriter.h"

#include "reports/ListReport.h"
#include "reports/ReportDocument.h"

#include <QFile>
#include <QSaveFile>
#include <xlsxwriter.h>

#include <algorithm>

namespace Report {

namespace {

// A column of the sheet: a column of the report, or each of its two fields.
struct SheetColumn {
    QString head;
    int data = -1; // column of the compact table
    Format format = Format::Text;
};

// One sheet column per report column, plus a headless text column right after it for a second
// field. For example, "Cliente" (with the name as its second field) and "Valor" give three sheet
// columns: "Cliente", "", "Valor".
std::vector<SheetColumn> sheetColumns(const ListReport &report)
{
    std::vector<SheetColumn> out;
    for (const ListColumn &c : report.description.columns) {
        out.push_back({c.head, report.rows->columnIndex(c.field), c.format});
        if (!c.secondField.isEmpty())
            out.push_back({QString(), report.rows->columnIndex(c.secondField), Format::Text});
    }
    return out;
}

bool isFigure(Format f) { return f == Format::Money || f == Format::Quantity; }

// A figure as a spreadsheet reads it here: decimal comma, no thousands separator.
QString csvFigure(const Decimal &v, Format f) { return v.withScale(scaleOf(f)).toString().replace(u'.', u','); }

// Quotes the text only when it holds ';', a quote or a line break, and doubles any inner quote:
// a"b;c becomes "a""b;c", while plain text passes unchanged.
QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The heading lines as the page shows them.
QStringList headingLines(const ListReport &r)
{
    // The company name and telephone are joined by two spaces, then comes the title; the party
    // line goes above or below the period line, as the description says.
    QStringList lines = {r.heading.companyName + QStringLiteral("  ") + r.heading.companyPhone, r.description.title};
    if (r.description.partyLine == PartyLine::AbovePeriod)
        lines << partyText(r.description, r.heading);
    if (r.description.periodLine)
        lines << periodText(r.heading);
    if (r.description.partyLine == PartyLine::BelowPeriod)
        lines << partyText(r.description, r.heading);
    return lines;
}

} // namespace

bool writeXlsx(const QString &path, const ListReport &report, QString *error)
{
    const std::vector<SheetColumn> columns = sheetColumns(report);
    const CompactTable &rows = *report.rows;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook_options options{};
    // Constant-memory mode flushes each row when the next one starts, so cells must be written
    // from top to bottom, as the steps below do: heading, heads, rows, then totals.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a planilha %1").arg(path);
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Relatório");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *title = workbook_add_format(book);
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format *money = workbook_add_format(book);
    format_set_num_format(money, "\"R$\" #,##0.00;-\"R$\" #,##0.00");
    lxw_format *quantity = workbook_add_format(book);
    format_set_num_format(quantity, "#,##0.000");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *boldMoney = workbook_add_format(book);
    format_set_bold(boldMoney);
    format_set_num_format(boldMoney, "\"R$\" #,##0.00;-\"R$\" #,##0.00");
    lxw_format *boldQuantity = workbook_add_format(book);
    format_set_bold(boldQuantity);
    format_set_num_format(boldQuantity, "#,##0.000");
    // Money and quantities get their bold variants only when strong (the totals); dates always get
    // the date format; text gets bold or the default (null).
    auto figureFormat = [&](Format f, bool strong) {
        if (f == Format::Money)
            return strong ? boldMoney : money;
        if (f == Format::Quantity)
            return strong ? boldQuantity : quantity;
        if (f == Format::Date)
            return date;
        return strong ? bold : static_cast<lxw_format *>(nullptr);
    };

    // Widths from the heads, the first rows and the totals: a width found
    // over millions of rows would cost a second pass for nothing.
    std::vector<int> widths(columns.size(), 8);
    const int sample = std::min(rows.rowCount(), 2000);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A width starts at 8 and grows to the longest head or sampled value, counted in
        // characters over at most the first 2000 rows: a head of 5 and a longest value of 11 give
        // 11.
        widths[c] = std::max<int>(widths[c], int(columns[c].head.size()));
        for (int r = 0; r < sample; ++r)
            widths[c] =
                std::max<int>(widths[c], int(formatValue(rows.value(r, columns[c].data), columns[c].format).size()));
    }
    const auto totals = report.shownTotals();
    // Totals are written in the last sheet column, so only that column's width takes them into
    // account.
    if (!columns.empty())
        for (const auto &t : totals)
            widths.back() = std::max<int>(widths.back(), int(formatValue(SqlValue(t.second), Format::Money).size()));
    for (std::size_t c = 0; c < columns.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::min(widths[c], 60) + 2, nullptr);

    lxw_row_t row = 0;
    const QStringList heading = headingLines(report);
    for (qsizetype i = 0; i < heading.size(); ++i, ++row)
        worksheet_write_string(sheet, row, 0, heading[i].toUtf8().constData(), i == 1 ? title : bold);
    ++row;
    for (std::size_t c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, row, lxw_col_t(c), columns[c].head.toUtf8().constData(), bold);
    ++row;
    for (int r = 0; r < rows.rowCount(); ++r, ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const SheetColumn &col = columns[c];
            const SqlValue v = rows.value(r, col.data);
            if (v.isNull())
                continue;
            if (isFigure(col.format)) {
                // The decimal goes through its text to a double, so the cell holds a real number
                // that the money or quantity format displays.
                worksheet_write_number(sheet, row, lxw_col_t(c), v.toDecimal().toString().toDouble(),
                                       figureFormat(col.format, false));
            } else if (col.format == Format::Date) {
                const QDate d = v.toDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(sheet, row, lxw_col_t(c), &when, date);
            } else {
                worksheet_write_string(sheet, row, lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            }
        }
    }
    if (!totals.empty())
        ++row;
    const lxw_col_t last = lxw_col_t(columns.empty() ? 1 : columns.size() - 1);
    std::size_t shown = 0;
    // Only labelled totals are written, one per row; `shown` walks shownTotals in step, so that
    // list must hold one entry per labelled total, in the same order.
    for (const ListTotal &t : report.description.totals) {
        if (t.label.isEmpty())
            continue;
        const Decimal value = totals[shown++].second;
        worksheet_write_string(sheet, row, 0, t.label.toUtf8().constData(), bold);
        worksheet_write_number(sheet, row, last, value.withScale(scaleOf(t.format)).toString().toDouble(),
                               figureFormat(t.format, true));
        ++row;
    }
    // The file is written on close, so a failure to write surfaces here, with the library's own
    // message appended.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar a planilha %1: %2")
                         .arg(path, QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    return true;
}

bool writeCsv(const QString &path, const ListReport &report, QString *error)
{
    const std::vector<SheetColumn> columns = sheetColumns(report);
    const CompactTable &rows = *report.rows;
    // QSaveFile replaces the target only on a successful commit, so a failed export leaves any
    // earlier file at that path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, file.errorString());
        return false;
    }
    // The buffer starts with the UTF-8 byte-order mark, so a spreadsheet reads the accents as
    // UTF-8.
    QByteArray out("\xEF\xBB\xBF");
    // CRLF ends each line; once the buffer passes 1 MiB it is written out and cleared, so a large
    // report is never held in memory whole.
    auto endLine = [&](QString &line) {
        line += QStringLiteral("\r\n");
        out += line.toUtf8();
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
        line.clear();
    };
    QString line;
    for (std::size_t c = 0; c < columns.size(); ++c)
        line += (c ? QStringLiteral(";") : QString()) + csvField(columns[c].head);
    endLine(line);
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A separator comes before every field but the first, null fields included, so empty
            // fields keep their place.
            if (c)
                line += u';';
            const SqlValue v = rows.value(r, columns[c].data);
            if (v.isNull())
                continue;
            if (isFigure(columns[c].format))
                line += csvFigure(v.toDecimal(), columns[c].format);
            else if (columns[c].format == Format::Date)
                line += v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else
                line += csvField(v.toString());
        }
        endLine(line);
    }
    file.write(out);
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Report
