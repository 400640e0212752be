#pragma once

#include "reports/CompactTable.h"
#include "reports/ReportDefinition.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace Report {

class Document;

// The figure kinds a list report writes, as kept in the compact table: what
// the engine formats, what the spreadsheet's cell is and at which scale an
// exact number is kept. One place for all three.
CompactTable::Column compactColumn(const QString &name, Format format);
int scaleOf(Format format); // Money 2, Quantity 3, others 0

// One column of a list report: its head over one field, or over two fields
// side by side (a code and its name), the first `firstWidth` millimetres wide.
struct ListColumn {
    QString head{};
    QString field{};
    QString secondField{};
    double width = 20;
    Align align = Align::Left;
    Format format = Format::Text;
    double firstWidth = 0;
};

// A figure of the summary: the label and what is summed (or, with `derive`,
// what is computed from the other totals). A total with an empty label is
// summed but not shown (a part of a balance).
struct ListTotal {
    QString label{};
    Sum sum{};
    Format format = Format::Money;
    bool nextToPrevious = false; // on the previous total's row, at its right
    std::function<Decimal(const Totals &)> derive{};
};

// Where the customer / delivery person / product line stands.
enum class PartyLine { None, AbovePeriod, BelowPeriod };

// A list report said once: page furniture, columns and totals. The bands of
// the engine are made from it with the positions computed.
struct ListDescription {
    QString title{};
    bool periodLine = true;
    PartyLine partyLine = PartyLine::None;
    QString partyCaption{}; // "Cliente:", "Entregador:", "Produto:"
    std::vector<ListColumn> columns{};
    std::vector<ListTotal> totals{};
    QString legend{};
    // Title, period and heads on every page (movement and order lists); the
    // product lists print them once, on the first page, and only the company
    // line on every page.
    bool headsEveryPage = true;
};

// The values a report's heading shows.
struct Heading {
    QString companyName{};
    QString companyPhone{};
    QDate from{};
    QDate to{};
    QString code{}; // as the dialog shows it
    QString name{};
};

// The texts of the heading lines, as printed.
QString periodText(const Heading &heading);
QString partyText(const ListDescription &description, const Heading &heading);

// The engine's bands for a description, positions computed.
std::shared_ptr<const Definition> buildDefinition(const ListDescription &description, const Heading &heading);

// The columns a description reads (fields, summed factors, conditions), each
// once, with the kind it is kept as.
std::vector<CompactTable::Column> neededColumns(const ListDescription &description);

// A report produced: what it is, its heading, its rows and the laid-out
// document the preview, the printer and the exports use.
struct ListReport {
    ListDescription description;
    Heading heading;
    std::shared_ptr<const CompactTable> rows;
    std::shared_ptr<const Document> document;

    // The shown totals in order: label and value (summed on first use).
    std::vector<std::pair<QString, Decimal>> shownTotals() const;
};

} // namespace Report
