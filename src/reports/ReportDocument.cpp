/*
 * Lays out a report's rows as compact page plans, then places bands and item texts on any page
 * when asked. The growing constructor opens the first page; layOutArrived packs newly arrived
 * detail rows into the current page and pushes it once the next row would overflow; finish places
 * the summary and pushes the last page. The plain constructor does all three at once. Totals are
 * summed from the data by sumUp only when asked for, and are kept only once the document is
 * finished.
 */
#include "reports/ReportDocument.h"

#include "values/BrFormat.h"

namespace Report {

namespace {

// Slack so that band heights adding up to exactly the room, give or take rounding, do not push a
// row onto the next page.
constexpr double kEpsilon = 1e-6;

// A Sum with its factor columns and its condition column turned into column indices; a negative
// index stands for a column the data lacks, and -1 in `when` also means no condition.
struct ResolvedSum {
    const Sum *sum;
    std::vector<int> factors;
    int when = -1;
};

} // namespace

// Money is given scale 2 and quantities scale 3 before formatting; a Format value not listed falls
// through to an empty text.
QString formatValue(const SqlValue &value, Format format)
{
    if (value.isNull())
        return {};
    switch (format) {
    case Format::Text:
        return value.toString();
    case Format::Money:
        return BrFormat::money(value.toDecimal().withScale(2));
    case Format::Quantity:
        return BrFormat::number(value.toDecimal().withScale(3), 3);
    case Format::Date:
        return BrFormat::date(value.toDate());
    case Format::Time:
        return BrFormat::time(value.toTime());
    }
    return {};
}

Document::Document(std::shared_ptr<const Definition> definition, std::shared_ptr<const ReportData> data,
                   QDateTime printedAt)
    : Document(std::move(definition), std::move(data), std::move(printedAt), Growing{})
{
    // With every row already in the data, the whole layout and the summary are done here, so the
    // document comes out finished.
    layOutArrived();
    finish();
}

Document::Document(std::shared_ptr<const Definition> definition, std::shared_ptr<const ReportData> data,
                   QDateTime printedAt, Growing)
    : m_def(std::move(definition))
    , m_data(std::move(data))
    , m_printedAt(std::move(printedAt))
{
    // The first page is opened at once, so the title and column header count against its room
    // before any row arrives.
    startPage(true, 0);
}

double Document::detailHeight(int row) const
{
    const Band &d = m_def->detail;
    if (!d.heightFor)
        return d.height;
    // The height function sees only the data and the row; no page, document or print time is given
    // to it.
    Context c;
    c.data = m_data.get();
    c.row = row;
    return d.heightFor(c);
}

// Resets the page being filled: the title goes only on the first page, and the column header goes
// there or on every page when columnHeaderEveryPage is set. Their heights start m_used.
void Document::startPage(bool first, int firstRow)
{
    const Definition &def = *m_def;
    m_current = PagePlan{};
    m_current.firstRow = firstRow;
    m_used = 0;
    if (first && def.title.present()) {
        m_current.title = true;
        m_used += def.title.height;
    }
    if (def.columnHeader.present() && (first || def.columnHeaderEveryPage)) {
        m_current.columnHeader = true;
        m_used += def.columnHeader.height;
    }
}

int Document::layOutArrived()
{
    const Definition &def = *m_def;
    if (m_finished || !def.detail.present())
        return pageCount();
    // Page header and footer appear on every page, so they are taken off the body once instead of
    // being counted into m_used.
    const double room = def.bodyHeight() - def.pageHeader.height - def.pageFooter.height;
    const bool perRowHeight = bool(def.detail.heightFor);
    const int rows = m_data->rowCount();
    // Starts at m_laidRows, so each row is laid out only once however often this is called.
    for (int row = m_laidRows; row < rows; ++row) {
        const double h = perRowHeight ? detailHeight(row) : def.detail.height;
        // A row taller than an empty page still gets a page of its own.
        if (m_used + h > room + kEpsilon && (m_current.rowCount > 0 || m_current.title)) {
            m_pages.push_back(m_current);
            startPage(false, row);
        }
        m_used += h;
        ++m_current.rowCount;
    }
    m_laidRows = rows;
    // Counts only pushed pages; the page still being filled is not among them until it is pushed.
    return pageCount();
}

void Document::finish()
{
    if (m_finished)
        return;
    layOutArrived();
    const Definition &def = *m_def;
    const double room = def.bodyHeight() - def.pageHeader.height - def.pageFooter.height;
    if (def.summary.present()) {
        // Same rule as for rows: a summary that does not fit opens a page with no rows, starting
        // at m_laidRows.
        if (m_used + def.summary.height > room + kEpsilon && (m_current.rowCount > 0 || m_current.title)) {
            m_pages.push_back(m_current);
            startPage(false, m_laidRows);
        }
        m_current.summary = true;
    }
    // Pushed whether or not it has rows, so a finished document has at least one page.
    m_pages.push_back(m_current);
    m_finished = true;
}

const Totals &Context::totals() const
{
    static const Totals none;
    // Without a document, the shared empty Totals is returned.
    return document ? document->totals() : none;
}

const Totals &Document::totals() const
{
    // Sums again on every call until the document is finished and summed once; after that the
    // cached totals are returned.
    if (!m_summed || !m_finished)
        sumUp();
    return m_totals;
}

void Document::sumUp() const
{
    const Definition &def = *m_def;
    std::vector<ResolvedSum> sums;
    for (const Sum &s : def.sums) {
        ResolvedSum r{&s, {}, s.whenColumn.isEmpty() ? -1 : m_data->columnIndex(s.whenColumn)};
        for (const QString &f : s.factors)
            r.factors.push_back(m_data->columnIndex(f));
        sums.push_back(std::move(r));
    }
    std::vector<Decimal> totals(sums.size());
    // An unfinished document sums only the rows already laid out; without a detail band nothing is
    // summed.
    const int rows = def.detail.present() ? (m_finished ? m_data->rowCount() : m_laidRows) : 0;
    for (int row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const ResolvedSum &s = sums[i];
            // Counted only when the text match differs from whenNot: with whenNot false, only
            // matching rows; with it true, only rows that do not match.
            if (s.when >= 0 && m_data->textEquals(row, s.when, s.sum->whenValue) == s.sum->whenNot)
                continue;
            // A single factor is a plain sum; a missing column adds nothing.
            if (s.factors.size() == 1) {
                if (s.factors[0] >= 0)
                    totals[i] = totals[i] + m_data->decimal(row, s.factors[0]);
                continue;
            }
            // Several factors are multiplied per row, e.g. quantity 4 times price 2.50 adds 10.00;
            // a missing factor column replaces the product with a default Decimal.
            Decimal product = Decimal::fromInt(1);
            for (int f : s.factors)
                product = f < 0 ? Decimal() : product * m_data->decimal(row, f);
            totals[i] = totals[i] + product;
        }
    }
    m_totals.clear();
    for (std::size_t i = 0; i < sums.size(); ++i)
        m_totals.insert(sums[i].sum->id, totals[i]);
    // Derived values run in order after every sum is stored, so each sees the sums and the derived
    // values before it.
    for (const Derived &d : def.derived)
        m_totals.insert(d.id, d.compute(m_totals));
    // Cached only when finished, so a growing document sums again on the next call.
    m_summed = m_finished;
}

std::vector<Placement> Document::placements(int pageIndex) const
{
    const Definition &def = *m_def;
    const PagePlan &p = page(pageIndex);
    std::vector<Placement> out;
    double y = 0;
    // Each band goes just below the previous one, at the running y.
    auto place = [&](const Band &band, double height, int row = -1) {
        out.push_back({&band, y, height, row});
        y += height;
    };
    if (def.pageHeader.present())
        place(def.pageHeader, def.pageHeader.height);
    if (p.title)
        place(def.title, def.title.height);
    if (p.columnHeader)
        place(def.columnHeader, def.columnHeader.height);
    for (int r = p.firstRow; r < p.firstRow + p.rowCount; ++r)
        place(def.detail, detailHeight(r), r);
    if (p.summary)
        place(def.summary, def.summary.height);
    if (def.pageFooter.present()) {
        // The footer is pinned to the bottom of the body, however little the page holds.
        y = def.bodyHeight() - def.pageFooter.height;
        place(def.pageFooter, def.pageFooter.height);
    }
    return out;
}

QString Document::itemText(const Item &item, int pageIndex, int row) const
{
    switch (item.kind) {
    case Item::Kind::Rule:
        return {};
    case Item::Kind::Text:
        return item.text;
    case Item::Kind::Field: {
        const int column = m_data->columnIndex(item.name);
        // Outside a detail band (row < 0), or when the data lacks the column, only the item's own
        // text is shown.
        if (column < 0 || row < 0)
            return item.text;
        return item.text + formatValue(m_data->value(row, column), item.format);
    }
    case Item::Kind::Total:
        // Asking for a total sums the rows if that has not been done, as described at totals().
        return item.text + formatValue(SqlValue(totals().value(item.name)), item.format);
    case Item::Kind::Computed: {
        if (!item.compute)
            return {};
        Context c;
        c.data = m_data.get();
        c.row = row;
        c.document = this;
        // Pages are 1-based for computed items.
        c.page = pageIndex + 1;
        c.printedAt = m_printedAt;
        return item.compute(c);
    }
    }
    return {};
}

} // namespace Report
