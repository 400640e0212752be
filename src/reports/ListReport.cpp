/*
 * Turns a ListDescription and a Heading into a report Definition. The page header holds the
 * company line. The title, heading lines and column heads either repeat with it on every page or
 * come once. A detail row carries the fields, the summary holds the labelled totals, and the page
 * footer shows the page number and print time. The same description also gives the CompactTable
 * columns the list reads and, after layout, the shown totals.
 */
#include "reports/ListReport.h"

#include "values/BrFormat.h"
#include "reports/ReportDocument.h"

#include <QSet>

namespace Report {

namespace {

// Row height, gap between columns, body width and total row height, in the units of item
// positions.
constexpr double kRow = 5;
constexpr double kGap = 2;
constexpr double kWidth = 190;
constexpr double kTotalRow = 6;

// The title advances y by 11, each present line by kRow, then 1 more; starting at 7 with the party
// line above the period, the party sits at 18, the period at 23, and y ends at 29.
void addHeadingLines(std::vector<Item> &items, double &y, const ListDescription &d, const Heading &h)
{
    items.push_back(Item::label(0, y, kWidth, d.title, Align::Center, Font::Title));
    y += 11;
    auto line = [&](const QString &text) {
        items.push_back(Item::label(0, y, kWidth, text));
        y += kRow;
    };
    if (d.partyLine == PartyLine::AbovePeriod)
        line(partyText(d, h));
    if (d.periodLine)
        line(periodText(h));
    if (d.partyLine == PartyLine::BelowPeriod)
        line(partyText(d, h));
    y += 1;
}

// Column heads with a rule under them, from `y`; gives the height used.
double addHeads(std::vector<Item> &items, double y, const ListDescription &d)
{
    double x = 0;
    for (const ListColumn &c : d.columns) {
        items.push_back(Item::label(x, y, c.width, c.head, c.align, Font::Bold));
        x += c.width + kGap;
    }
    // The rule sits at y + 5.5 and the returned 6.5 gives the band room to hold it.
    items.push_back(Item::rule(0, y + kRow + 0.5, kWidth));
    return kRow + 1.5;
}

} // namespace

// Money keeps 2 decimals, Quantity 3, anything else 0; compactColumn stores numbers at this same
// scale.
int scaleOf(Format format)
{
    switch (format) {
    case Format::Money:
        return 2;
    case Format::Quantity:
        return 3;
    default:
        return 0;
    }
}

// Money and Quantity become numbers at their scale, a Date becomes day numbers, and every other
// format becomes text.
CompactTable::Column compactColumn(const QString &name, Format format)
{
    switch (format) {
    case Format::Money:
    case Format::Quantity:
        return {name, CompactTable::Kind::Number, scaleOf(format)};
    case Format::Date:
        return {name, CompactTable::Kind::Date, 0};
    default:
        return {name, CompactTable::Kind::Text, 0};
    }
}

QString periodText(const Heading &h)
{
    return QStringLiteral("Período: ") + BrFormat::date(h.from) + QStringLiteral(" à ") + BrFormat::date(h.to);
}

// The caption is followed directly by code, a slash and the name, with no space added.
QString partyText(const ListDescription &d, const Heading &h) { return d.partyCaption + h.code + u'/' + h.name; }

std::shared_ptr<const Definition> buildDefinition(const ListDescription &d, const Heading &h)
{
    auto def = std::make_shared<Definition>();
    def->margin = 10;

    // Company line on every page; title, heading lines and heads with it or
    // once on the first page.
    auto &header = def->pageHeader.items;
    header = {Item::label(0, 0, 120, h.companyName, Align::Left, Font::Bold),
              Item::label(120, 0, 70, h.companyPhone, Align::Right, Font::Bold)};
    double y = kRow + 2;
    // With heads on every page, the heading lines go into the page header; otherwise the title
    // band holds them once and the page header is only the company line, 7 high.
    if (d.headsEveryPage) {
        addHeadingLines(header, y, d, h);
        def->pageHeader.height = y;
        def->columnHeader.height = addHeads(def->columnHeader.items, 0, d);
        def->columnHeaderEveryPage = true;
    } else {
        def->pageHeader.height = y;
        double ty = 0;
        addHeadingLines(def->title.items, ty, d, h);
        def->title.height = ty;
        def->columnHeader.height = addHeads(def->columnHeader.items, 0, d);
        def->columnHeaderEveryPage = false;
    }

    def->detail.height = kRow;
    double x = 0;
    for (const ListColumn &c : d.columns) {
        // A two-field column gives the first field firstWidth, leaves 1 unit, and gives the rest
        // to the second field as left-aligned text: width 60 with firstWidth 15 puts the second at
        // x + 16, 44 wide.
        if (c.secondField.isEmpty()) {
            def->detail.items.push_back(Item::field(x, 0, c.width, c.field, c.format, c.align));
        } else {
            def->detail.items.push_back(Item::field(x, 0, c.firstWidth, c.field, c.format, c.align));
            def->detail.items.push_back(Item::field(x + c.firstWidth + 1, 0, c.width - c.firstWidth - 1, c.secondField,
                                                    Format::Text, Align::Left));
        }
        x += c.width + kGap;
    }

    // Summary: a rule, then the totals in rows; a total next to the previous
    // one takes the right half of the row.
    auto &sum = def->summary.items;
    sum.push_back(Item::rule(0, 1, kWidth));
    double ty = 2;
    bool any = false;
    for (std::size_t i = 0; i < d.totals.size(); ++i) {
        const ListTotal &t = d.totals[i];
        // Every total is computed, whether derived or summed, even when it has no label and is
        // therefore never drawn.
        if (t.derive)
            def->derived.push_back({t.sum.id, t.derive});
        else
            def->sums.push_back(t.sum);
        if (t.label.isEmpty())
            continue;
        // pair is true when this total is a right half, or when the next labelled total will sit
        // beside it.
        const bool pair = t.nextToPrevious || (i + 1 < d.totals.size() && d.totals[i + 1].nextToPrevious &&
                                               !d.totals[i + 1].label.isEmpty());
        // A new row begins unless the total sits beside the previous one, so the first labelled
        // total stays at 2.
        if (any && !t.nextToPrevious)
            ty += kTotalRow;
        any = true;
        // A lone total takes 60 to 190, with its label 94 wide and its value at 154 to 189; halves
        // are 95 wide, from 0 and from 95, each with its value in the last 35 units before a
        // 1-unit margin.
        const double slotX = t.nextToPrevious ? 95 : (pair ? 0 : 60);
        const double slotWidth = pair ? 95 : 130;
        const double valueWidth = 35;
        sum.push_back(Item::label(slotX, ty, slotWidth - valueWidth - 1, t.label, Align::Left, Font::Bold));
        sum.push_back(
            Item::total(slotX + slotWidth - valueWidth - 1, ty, valueWidth, t.sum.id, t.format, Align::Right));
    }
    // The height covers the last total row plus 1; with no labelled total only the rule remains, 3
    // high.
    def->summary.height = any ? ty + kTotalRow + 1 : 3;

    auto &footer = def->pageFooter.items;
    double fy = 1;
    footer.push_back(Item::rule(0, fy, kWidth));
    fy += 1;
    if (!d.legend.isEmpty()) {
        footer.push_back(Item::label(0, fy, kWidth, d.legend));
        fy += kRow;
    }
    footer.push_back(Item::computed(
        0, fy, 60, [](const Context &c) { return QStringLiteral("Página:") + QString::number(c.page); }));
    footer.push_back(Item::computed(
        100, fy, 90, [](const Context &c) { return QStringLiteral("Data/Hora:") + BrFormat::dateTime(c.printedAt); },
        Align::Right));
    // The footer ends one row below the page and time line, whether or not a legend came before
    // it.
    def->pageFooter.height = fy + kRow;
    return def;
}

std::vector<CompactTable::Column> neededColumns(const ListDescription &d)
{
    std::vector<CompactTable::Column> out;
    QSet<QString> seen;
    // Names are compared upper-cased, so the first occurrence and its format win; empty names are
    // skipped.
    auto add = [&](const QString &name, Format format) {
        if (name.isEmpty() || seen.contains(name.toUpper()))
            return;
        seen.insert(name.toUpper());
        out.push_back(compactColumn(name, format));
    };
    for (const ListColumn &c : d.columns) {
        add(c.field, c.format);
        add(c.secondField, Format::Text);
    }
    for (const ListTotal &t : d.totals) {
        for (const QString &f : t.sum.factors)
            add(f, t.format == Format::Quantity ? Format::Quantity : Format::Money);
        add(t.sum.whenColumn, Format::Text);
    }
    return out;
}

// Only labelled totals, in description order, with their values looked up by sum id in the
// laid-out document's totals.
std::vector<std::pair<QString, Decimal>> ListReport::shownTotals() const
{
    std::vector<std::pair<QString, Decimal>> out;
    const Totals &totals = document->totals();
    for (const ListTotal &t : description.totals)
        if (!t.label.isEmpty())
            out.emplace_back(t.label, totals.value(t.sum.id));
    return out;
}

} // namespace Report
