/*
 * Checks how a Document splits rows into pages, stacks bands, sums totals and formats values,
 * using a tiny sheet measured by hand and tables held in memory. Each PageCase gives, for every
 * page, its first row, its row count and whether the title, column header and summary appear. Each
 * case runs twice: once over a complete table, and once over an Arriving table that reveals rows
 * in steps of 1, 2 and 7. In the second run every page counted by layOutArrived must already match
 * what finish() ends with. The totals, placement and format tests read the results through
 * totals(), placements() and itemText().
 */
#include "reports/ReportDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <set>

using namespace Report;

namespace {

// A table of MOV_OPER / MOV_QUANT / MOV_VALOR rows.
std::shared_ptr<ResultSetData> movements(const std::vector<std::tuple<QString, QString, QString>> &rows)
{
    ResultSet set(QStringList{QStringLiteral("MOV_OPER"), QStringLiteral("MOV_QUANT"), QStringLiteral("MOV_VALOR")});
    // Decimal::parse is dereferenced without a check, so every quant and valor passed in must
    // parse with '.' as separator. The scale written in the text is kept, which is why "0.100" and
    // "0.200" later sum to "0.300".
    for (const auto &[oper, quant, valor] : rows)
        set.appendRow({SqlValue(oper), SqlValue(*Decimal::parse(quant, u'.')), SqlValue(*Decimal::parse(valor, u'.'))});
    return std::make_shared<ResultSetData>(set);
}

std::shared_ptr<ResultSetData> rowsOf(int n)
{
    // Every row is an "EE" entry of quantity 1 and value 1, so a sum over MOV_VALOR equals the
    // number of rows counted, for example 4 after four rows arrive.
    std::vector<std::tuple<QString, QString, QString>> rows(std::size_t(n), {QStringLiteral("EE"), "1", "1"});
    return movements(rows);
}

// A 100 x 100 mm sheet with 10 mm margins: 80 mm of body; header and footer
// take 10 each, leaving 60 for title (20), column header (10), rows (10 each)
// and summary (15).
std::shared_ptr<Definition> smallSheet(bool headerEveryPage, std::set<int> tallRows = {})
{
    // Margins are left unset; the 80 mm body described above takes them as 10 mm on each side.
    auto def = std::make_shared<Definition>();
    def->pageSizeMm = {100, 100};
    def->pageHeader.height = 10;
    def->title.height = 20;
    def->columnHeader.height = 10;
    def->columnHeaderEveryPage = headerEveryPage;
    def->detail.height = 10;
    // Rows named in tallRows take 20 mm. In TwoLineRowBreaksEarlier the first page holds 30 mm of
    // title and header, 10 for row 0 and 20 for row 1, 60 in all, so page 2 starts at row 2.
    if (!tallRows.empty())
        def->detail.heightFor = [tallRows](const Context &c) { return tallRows.count(c.row) ? 20.0 : 10.0; };
    def->summary.height = 15;
    def->pageFooter.height = 10;
    return def;
}

// One pagination scenario: name labels the generated test, rows sets the table size, and pages is
// the full expected plan.
struct PageCase {
    const char *name;
    int rows;
    bool headerEveryPage;
    std::set<int> tallRows;
    // Per page: first row, row count, title, column header, summary.
    std::vector<std::tuple<int, int, bool, bool, bool>> pages;
};

class PageBreaking : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(PageBreaking, PlacesRowsTitleHeaderAndSummary)
{
    const PageCase &c = GetParam();
    // Built over the complete table, so pageCount() and every page are final straight after
    // construction.
    const Document doc(smallSheet(c.headerEveryPage, c.tallRows), rowsOf(c.rows), QDateTime());
    std::vector<std::tuple<int, int, bool, bool, bool>> got;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const PagePlan &p = doc.page(i);
        got.emplace_back(p.firstRow, p.rowCount, p.title, p.columnHeader, p.summary);
    }
    EXPECT_EQ(got, c.pages);
}

// The first `shown` rows of a table, as rows arrive during a fetch.
class Arriving final : public ReportData
{
public:
    explicit Arriving(std::shared_ptr<const ReportData> all)
        : m_all(std::move(all))
    {}
    // Raised by the test between layOutArrived() calls. It must not exceed the wrapped table's row
    // count, because value() reads straight through to that table.
    int shown = 0;
    int rowCount() const override { return shown; }
    int columnIndex(const QString &name) const override { return m_all->columnIndex(name); }
    // Rows beyond shown stay readable here; only rowCount() hides them from the document.
    SqlValue value(int row, int column) const override { return m_all->value(row, column); }

private:
    std::shared_ptr<const ReportData> m_all;
};

TEST_P(PageBreaking, AGrowingDocumentEndsWithTheSamePagesWhicheverStepsTheRowsComeIn)
{
    const PageCase &c = GetParam();
    // Rows arrive one at a time, in pairs, or in bursts that cross page boundaries; for example,
    // 10 rows with step 7 arrive as 7 and then 10.
    for (const int step : {1, 2, 7}) {
        SCOPED_TRACE(step);
        auto arriving = std::make_shared<Arriving>(rowsOf(c.rows));
        Document doc(smallSheet(c.headerEveryPage, c.tallRows), arriving, QDateTime(), Document::Growing{});
        int pages = 0;
        // With zero rows the loop never runs, and finish() alone must produce the single page with
        // title, column header and summary.
        while (arriving->shown < c.rows) {
            arriving->shown = std::min(c.rows, arriving->shown + step);
            // Returns how many pages are settled. Each of them is compared at once with the final
            // plan, so a page counted early must never change later.
            const int now = doc.layOutArrived();
            EXPECT_GE(now, pages); // pages only ever come
            pages = now;
            // only whole pages count, each already as it ends up
            for (int i = 0; i < now; ++i) {
                const PagePlan &p = doc.page(i);
                ASSERT_LT(std::size_t(i), c.pages.size());
                EXPECT_EQ(std::make_tuple(p.firstRow, p.rowCount, p.title, p.columnHeader, p.summary),
                          c.pages[std::size_t(i)]);
            }
        }
        // All rows are shown by now; finish() marks the table complete so that the last page and
        // the summary can be placed.
        doc.finish();
        std::vector<std::tuple<int, int, bool, bool, bool>> got;
        for (int i = 0; i < doc.pageCount(); ++i) {
            const PagePlan &p = doc.page(i);
            got.emplace_back(p.firstRow, p.rowCount, p.title, p.columnHeader, p.summary);
        }
        EXPECT_EQ(got, c.pages);
    }
}

// Worked for SummaryMovesToANewPage: 30 mm of title and header plus 3 rows fill the 60 mm, so the
// 15 mm summary goes to page 2, which repeats the 10 mm column header and holds no rows. In
// ColumnHeaderOnEveryPage, page 2 has 50 mm for 5 rows, and page 3 takes 10 + 20 + 15 = 45 mm.
// Without the repeated header, page 2 fits 6 rows and page 3 one row plus the summary.
INSTANTIATE_TEST_SUITE_P(
    Report, PageBreaking,
    ::testing::Values(
        PageCase{"EmptyReportKeepsHeadersAndSummary", 0, true, {}, {{0, 0, true, true, true}}},
        PageCase{"SummaryFitsAfterOneRow", 1, true, {}, {{0, 1, true, true, true}}},
        PageCase{"SummaryMovesToANewPage", 3, true, {}, {{0, 3, true, true, false}, {3, 0, false, true, true}}},
        PageCase{"ColumnHeaderOnEveryPage",
                 10,
                 true,
                 {},
                 {{0, 3, true, true, false}, {3, 5, false, true, false}, {8, 2, false, true, true}}},
        PageCase{"TitleAndColumnHeaderOnFirstPageOnly",
                 10,
                 false,
                 {},
                 {{0, 3, true, true, false}, {3, 6, false, false, false}, {9, 1, false, false, true}}},
        PageCase{"TwoLineRowBreaksEarlier", 4, true, {1}, {{0, 2, true, true, false}, {2, 2, false, true, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportTotals, ConditionedSumsProductsAndABalanceAreExact)
{
    auto def = smallSheet(true);
    def->sums = {{.id = "qEE", .factors = {"MOV_QUANT"}, .whenColumn = "MOV_OPER", .whenValue = "EE"},
                 {.id = "vEE", .factors = {"MOV_VALOR"}, .whenColumn = "MOV_OPER", .whenValue = "EE"},
                 {.id = "vOut", .factors = {"MOV_VALOR"}, .whenColumn = "MOV_OPER", .whenValue = "EE", .whenNot = true},
                 {.id = "qv", .factors = {"MOV_QUANT", "MOV_VALOR"}}};
    // Non-EE values minus EE values: (150.00 + 0.01) - (0.10 + 0.20) = 149.71. The XX row counts
    // as outgoing because vOut only excludes EE.
    def->derived = {{"balanco", [](const Totals &t) { return t["vOut"] - t["vEE"]; }}};
    const Document doc(
        def,
        movements({{"EE", "0.100", "0.10"}, {"EE", "0.200", "0.20"}, {"SS", "1.005", "150.00"}, {"XX", "1", "0.01"}}),
        QDateTime());
    // Sums keep the scale of their inputs: 0.100 + 0.200 gives 0.300, not 0.3.
    EXPECT_EQ(doc.totals()["qEE"].toString(), QStringLiteral("0.300"));
    EXPECT_EQ(doc.totals()["vEE"].toString(), QStringLiteral("0.30"));
    EXPECT_EQ(doc.totals()["balanco"].toString(), QStringLiteral("149.71"));
    // withScale(2) brings the sum of products to two decimals before the text is compared.
    EXPECT_EQ(doc.totals()["qv"].withScale(2).toString(), QStringLiteral("150.81")); // 0.01+0.04+150.75+0.01

    const Item total = Item::total(0, 0, 50, "balanco", Format::Money, Align::Right, "Balanço do Período:");
    // Page 0 with row -1 asks for text outside any data row. The label is joined to the
    // money-formatted total with no space between them.
    EXPECT_EQ(doc.itemText(total, 0, -1), QStringLiteral("Balanço do Período:R$ 149,71"));
}

TEST(ReportTotals, AGrowingDocumentSumsTheRowsSoFarAndAllOfThemOnceFinished)
{
    auto def = smallSheet(true);
    def->sums = {{.id = "v", .factors = {"MOV_VALOR"}}};
    auto arriving = std::make_shared<Arriving>(rowsOf(10));
    Document doc(def, arriving, QDateTime(), Document::Growing{});
    // Only four of the ten rows are visible when layOutArrived() runs, so the running sum is 4.
    arriving->shown = 4;
    doc.layOutArrived();
    EXPECT_EQ(doc.totals()["v"].toString(), QStringLiteral("4"));
    arriving->shown = 10;
    // finish() runs with all ten rows shown, and the totals then cover the full table.
    doc.finish();
    EXPECT_EQ(doc.totals()["v"].toString(), QStringLiteral("10")); // not the sums asked for halfway
}

TEST(ReportTotals, EmptyReportShowsZeroTotals)
{
    auto def = smallSheet(true);
    def->sums = {{.id = "v", .factors = {"MOV_VALOR"}}};
    const Document doc(def, rowsOf(0), QDateTime());
    // With no rows the sum still exists and formats as zero money, unlike a null value, which
    // formats as empty text.
    EXPECT_EQ(doc.itemText(Item::total(0, 0, 50, "v", Format::Money), 0, -1), QStringLiteral("R$ 0,00"));
}

TEST(ReportPlacement, BandsStackAndTheFooterSitsAtTheBottomWithItsPageNumber)
{
    // Row 1 is tall, so page index 1 begins with row 2, as in TwoLineRowBreaksEarlier.
    auto def = smallSheet(true, {1});
    def->pageFooter.items = {
        Item::computed(0, 0, 50, [](const Context &c) { return QStringLiteral("Página:%1").arg(c.page); })};
    const Document doc(def, rowsOf(4), QDateTime());
    std::vector<std::pair<double, int>> got;
    // Lists the bands of the second page. y is in mm from the top of the body, and row is -1 for
    // bands not tied to a data row.
    for (const Placement &p : doc.placements(1))
        got.emplace_back(p.y, p.row);
    // header, column header, rows 2 and 3, summary, footer at 80 - 10.
    const std::vector<std::pair<double, int>> expected{{0, -1}, {10, -1}, {20, 2}, {30, 3}, {40, -1}, {70, -1}};
    EXPECT_EQ(got, expected);
    // c.page is one-based, so the page at index 1 shows "Página:2".
    EXPECT_EQ(doc.itemText(def->pageFooter.items[0], 1, -1), QStringLiteral("Página:2"));
}

TEST(ReportFormats, FieldsAreWrittenInTheBrazilianFormsAndNullIsNothing)
{
    // Decimal(123456, 2) is 1234.56, written with a thousands dot, a decimal comma and the R$
    // prefix. Decimal(2750, 3) is 2.750, with its three decimals kept.
    EXPECT_EQ(formatValue(SqlValue(Decimal(123456, 2)), Format::Money), QStringLiteral("R$ 1.234,56"));
    EXPECT_EQ(formatValue(SqlValue(Decimal(2750, 3)), Format::Quantity), QStringLiteral("2,750"));
    EXPECT_EQ(formatValue(SqlValue(QDate(2026, 3, 4)), Format::Date), QStringLiteral("04/03/2026"));
    EXPECT_EQ(formatValue(SqlValue::null(), Format::Money), QString());
}

} // namespace
