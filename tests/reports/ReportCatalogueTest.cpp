/*
 * Runs every catalogue report against a small fixed shop database. For each one it checks the rows
 * by their first column, the labelled totals, and the page layout against a stored golden dump.
 * The fixture's run helper acts like a dialog: it pads the typed code the way the entry's dialog
 * does and looks up the party name, then hands the parameters to ReportRequest. The other tests
 * check that the catalogue is consistent, that period bounds include the end day, and how empty
 * results and joined commission rows come out. They also cover code padding, cancellation,
 * database failures, row streaming through selectEach and the query plans.
 */
#include "ReportShop.h"
#include "db/DbError.h"
#include "reports/LayoutDump.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRequest.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <set>

using namespace Report;

namespace {

const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 2);
// Passed to every run as the print moment, so each run gets the same value and the golden dumps
// can match byte for byte.
const QDateTime kPrintedAt(QDate(2026, 12, 10), QTime(10, 30, 15));

// What a report of the small shop must give, figured by hand.
struct Expected {
    const char *key;
    const char *code;                                // as typed in the dialog
    std::vector<QString> firstColumn;                // the rows, by their first field, in order
    std::vector<std::pair<QString, QString>> totals; // label, value as plain number
};

const std::vector<Expected> kExpected = {
    {"Lista Preco Codigo", "", {"         1", "         2", "         3"}, {}},
    {"Lista Preco Descricao", "", {"         1", "         3", "         2"}, {}},
    {"Itens Estoque Codigo",
     "",
     {"         1", "         3"},
     {{"Total em Estoque em Preço de Venda:", "108.13"}, {"Total em Estoque pelo Preço de Custo:", "60.00"}}},
    {"Itens Estoque Descricao",
     "",
     {"         1", "         3"},
     {{"Total em Estoque em Preço de Venda:", "108.13"}, {"Total em Estoque pelo Preço de Custo:", "60.00"}}},
    {"Estoque Minimo", "", {"         1"}, {}},
    // Product 9 was deleted: its entry stays, with an empty description.
    {"Mov_Estq Geral Datas",
     "",
     {"         1", "         3", "         1", "         9"},
     {{"Total de Entradas(Quantidade):", "6.000"},
      {"Total de Entradas(R$):", "100.00"},
      {"Total de Saídas(Quantidade):", "5.000"},
      {"Total de Saídas(R$):", "150.00"},
      {"Balanço do Período:", "50.00"}}},
    {"Rel MovEstq Entradas",
     "",
     {"         1", "         9"},
     {{"Total de Entradas (Quantidade):", "6.000"}, {"Total de Entradas (R$):", "100.00"}}},
    {"Rel MovEstq Saídas",
     "",
     {"         3", "         1"},
     {{"Total de Saídas (Quantidade):", "5.000"}, {"Total de Saídas (R$):", "150.00"}}},
    // The product code typed without its leading spaces.
    {"Rel MovEstq Produto Geral",
     "1",
     {"2026-12-01", "2026-12-02"},
     {{"Total de Entradas(Quantidade):", "5.000"},
      {"Total de Entradas(R$):", "60.00"},
      {"Total de Saídas(Quantidade):", "3.000"},
      {"Total de Saídas(R$):", "135.50"},
      {"Balanço do Período:", "75.50"}}},
    {"Mov Estq Produto Entrada",
     "1",
     {"2026-12-01"},
     {{"Total de Entradas(Quantidade)", "5.000"}, {"Total de Entradas(R$)", "60.00"}}},
    {"Mov Estq Produto Saida",
     "1",
     {"2026-12-02"},
     {{"Total de Saídas(Quantidade)", "3.000"}, {"Total de Saídas(R$)", "135.50"}}},
    // Order 2 names a deleted customer and region; closed orders in closing-date order, ties by code.
    {"RelPed Fechados", "", {"00000002", "00000001", "00000006"}, {{"Valor Total dos Pedidos:", "105.00"}}},
    {"Pedidos Fechados Cliente", "1", {"00000001", "00000006"}, {{"Valor Total dos Pedidos:", "75.00"}}},
    // Order 1 has two commission rows and is listed once; order 5 has none.
    {"Pedidos Fechados Ent", "1", {"00000002", "00000005", "00000001"}, {{"Valor Total dos Pedidos:", "120.00"}}},
    {"RelPed Cancelados", "", {"00000003"}, {{"Valor Total dos Pedidos:", "20.00"}}},
    {"RelPed Data",
     "",
     {"00000001", "00000002", "00000003", "00000004", "00000006"},
     {{"Valor Total dos Pedidos:", "137.34"}}},
    // Delivery person 9 was deleted: the commission stays.
    {"Comi Data Pagas", "", {"00000099", "00000002"}, {{"Valor Total das Comissões Pagas:", "4.60"}}},
    // No payment date: booking date, then the code.
    {"Comi Data APagar", "", {"00000007", "00000001", "00000006"}, {{"Valor Total das Comissões a Pagar:", "4.50"}}},
    {"Comi Data Canceladas", "", {"00000001"}, {{"Valor Total das Comissões Canceladas:", "2.00"}}},
    {"Comi Entregador Pagas", "1", {"00000002"}, {{"Valor Total das Comissões Paga:", "1.50"}}},
    {"Comi Entregador APagar", "1", {"00000001"}, {{"Valor Total das Comissões a Pagar:", "2.50"}}},
    {"Comi Entregador Canceladas", "1", {"00000001"}, {{"Valor Total das Comissões Canceladas:", "2.00"}}},
};

// Builds the golden file path for a report key by turning every character outside ASCII letters
// and digits into an underscore.
QString reportGoldenPath(const QString &key)
{
    QString name = key;
    // For example, "Rel MovEstq Saídas" becomes "Rel_MovEstq_Sa_das". The accented letter is one
    // QString character, so it gives one underscore.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return goldenPath("reports", name + QStringLiteral(".txt"));
}

// Renders a sum at the scale its format calls for, so quantity totals compare as "6.000" and money
// totals as "100.00" against kExpected.
QString plain(const Decimal &v, Format f) { return v.withScale(scaleOf(f)).toString(); }

class ReportCatalogueTest : public DatabaseTest
{
protected:
    // The shop data must be loaded after the base setup, which provides the db every test here
    // uses.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fillReportShop(db);
    }

    // Builds the parameters the way a dialog would. Period-only and no-dialog entries get just the
    // dates. Other entries also get the padded code and, when the lookup succeeds, the party's
    // name. An unknown key skips the code handling, and ReportRequest then reports UnknownKey.
    ReportResult run(const QString &key, const QString &typed, QDate from = kFrom, QDate to = kTo,
                     const ReportProgress &progress = {})
    {
        const CatalogueEntry *entry = findReport(key);
        ReportParameters p{.from = from, .to = to};
        if (entry && entry->dialog != DialogKind::None && entry->dialog != DialogKind::Period) {
            // For a product, "1" becomes nine spaces and "1", which is the form the first-column
            // strings of kExpected are written in.
            p.code = padCode(entry->dialog, typed);
            // findParty returns an empty optional when nothing matches, so the name stays empty
            // for unknown or blank codes.
            if (const auto party = findParty(db, entry->dialog, typed))
                p.name = party->name;
        }
        CompanyHeader company;
        company.nome = QStringLiteral("Velmora Teste Ltda");
        company.fone = QStringLiteral("(11) 5555-0101");
        return ReportRequest(db, company).run(key, p, kPrintedAt, progress);
    }

    static std::vector<QString> firstColumn(const ListReport &r)
    {
        // The first column is located by the field its description names, not by position 0, so a
        // reordered result set still reads the right values.
        const int column = r.rows->columnIndex(r.description.columns.front().field);
        std::vector<QString> out;
        for (int row = 0; row < r.rows->rowCount(); ++row)
            out.push_back(r.rows->value(row, column).toString());
        return out;
    }
};

} // namespace

TEST_F(ReportCatalogueTest, EveryMenuItemGivesItsRowsTotalsAndLayout)
{
    // Equal counts, together with the run of every expected key below, tie each catalogue entry to
    // one row of kExpected.
    ASSERT_EQ(catalogue().size(), kExpected.size());
    for (const Expected &e : kExpected) {
        const QString key = QString::fromUtf8(e.key);
        SCOPED_TRACE(e.key);
        const ReportResult result = run(key, QString::fromUtf8(e.code));
        // The database error text is streamed so that a failing report shows why it failed.
        ASSERT_TRUE(result.done()) << result.error.toStdString();
        const ListReport &r = *result.report;
        EXPECT_EQ(firstColumn(r), e.firstColumn);

        std::vector<std::pair<QString, QString>> totals;
        const Totals &sums = r.document->totals();
        // Only totals with a label take part; unlabelled ones are left out on both sides of the
        // comparison.
        for (const ListTotal &t : r.description.totals)
            if (!t.label.isEmpty())
                totals.emplace_back(t.label, plain(sums.value(t.sum.id), t.format));
        EXPECT_EQ(totals, e.totals);

        // Compares the rendered page layout against the stored golden file for this key.
        expectGolden(reportGoldenPath(key), layoutDump(*r.document).toUtf8());
    }
}

// Checks the catalogue's own consistency: keys are unique and findReport returns the very entry.
// The rule at the end says an entry has no dialog exactly when its key is its output key and its
// module code sorts at or below "6.2" as a string.
TEST_F(ReportCatalogueTest, TheCatalogueNamesEveryKeyOnceWithItsDialogModuleAndOutput)
{
    std::set<QString> keys;
    for (const CatalogueEntry &e : catalogue()) {
        SCOPED_TRACE(e.key.toStdString());
        EXPECT_TRUE(keys.insert(e.key).second);
        // The address comparison proves findReport hands back the catalogue entry itself, not a
        // copy.
        EXPECT_EQ(findReport(e.key), &e);
        EXPECT_FALSE(e.outputKey.isEmpty());
        EXPECT_TRUE(e.moduleCode.startsWith(QStringLiteral("6.")));
        EXPECT_EQ(e.dialog == DialogKind::None, e.key == e.outputKey && e.moduleCode <= QStringLiteral("6.2"));
    }
    // The same key without the accent is not found, so the lookup does no accent folding.
    EXPECT_EQ(findReport(QStringLiteral("Rel MovEstq Saidas")), nullptr); // compared exactly
    EXPECT_EQ(findReport(QStringLiteral("Comi Data")), nullptr);          // an output key, not a report key
}

// The three commission-by-date reports share one layout and output key, and differ only in the
// texts passed to describe.
TEST_F(ReportCatalogueTest, TheThreeCommissionVariantsShareOneLayoutWithTheirOwnTexts)
{
    const QStringList keys = {"Comi Data Pagas", "Comi Data APagar", "Comi Data Canceladas"};
    std::set<QString> titles, labels;
    for (const QString &key : keys) {
        const CatalogueEntry *e = findReport(key);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->layout, Layout::CommissionsByDate);
        EXPECT_EQ(e->outputKey, QStringLiteral("Comi Data"));
        // Each description is built from the entry's own texts. Three distinct titles and three
        // distinct first-total labels show the texts really vary.
        const ListDescription d = describe(e->layout, e->texts);
        titles.insert(d.title);
        labels.insert(d.totals.front().label);
    }
    EXPECT_EQ(titles.size(), 3u);
    EXPECT_EQ(labels.size(), 3u);
    // Paid commissions are filtered by the CCE_DATAP date field, while those to pay use CCE_DATA.
    EXPECT_EQ(findReport(keys[0])->texts.dateField, QStringLiteral("CCE_DATAP"));
    EXPECT_EQ(findReport(keys[1])->texts.dateField, QStringLiteral("CCE_DATA"));
}

// A period whose start and end are the same day must include that day.
TEST_F(ReportCatalogueTest, AOneDayPeriodIncludesThatDay)
{
    const ReportResult r = run(QStringLiteral("RelPed Data"), {}, kTo, kTo);
    ASSERT_TRUE(r.done());
    // Over the two-day period the same report lists five orders totalling 137.34. The last day
    // alone holds three of them, totalling 57.34.
    EXPECT_EQ(r.report->rows->rowCount(), 3);
    EXPECT_EQ(r.report->shownTotals().front().second.toString(), QStringLiteral("57.34"));
}

// A period with no data still gives one page, with the period heading, column heads and zero
// totals.
TEST_F(ReportCatalogueTest, AnEmptyResultPrintsHeadingHeadsAndZeroTotals)
{
    const ReportResult r = run(QStringLiteral("Mov_Estq Geral Datas"), {}, QDate(2027, 1, 1), QDate(2027, 1, 31));
    ASSERT_TRUE(r.done());
    EXPECT_EQ(r.report->rows->rowCount(), 0);
    EXPECT_EQ(r.report->document->pageCount(), 1);
    const QString dump = layoutDump(*r.report->document);
    EXPECT_TRUE(dump.contains(QStringLiteral("|Período: 01/01/2027 à 31/01/2027|")));
    EXPECT_TRUE(dump.contains(QStringLiteral("|Quantidade|")));
    // Zeros appear in the printed form, with a comma decimal separator and the currency prefix,
    // not in the plain form used in kExpected.
    EXPECT_TRUE(dump.contains(QStringLiteral("|0,000|")));
    EXPECT_TRUE(dump.contains(QStringLiteral("|R$ 0,00|")));
    // An empty product code gives the product report with no lines.
    const ReportResult none = run(QStringLiteral("Rel MovEstq Produto Geral"), {});
    ASSERT_TRUE(none.done());
    EXPECT_EQ(none.report->rows->rowCount(), 0);
}

// An order with two commission rows appears once and carries its latest commission. An order with
// none still appears, with null commission columns.
TEST_F(ReportCatalogueTest, AnOrderWithTwoCommissionRowsIsListedOnceWithTheLatest)
{
    const ReportResult r = run(QStringLiteral("Pedidos Fechados Ent"), QStringLiteral("1"));
    ASSERT_TRUE(r.done());
    const CompactTable &rows = *r.report->rows;
    const int valor = rows.columnIndex(QStringLiteral("CCE_VALOR")),
              situ = rows.columnIndex(QStringLiteral("CCE_SITU"));
    ASSERT_EQ(rows.rowCount(), 3);
    // Row 2 is order 1, the last of the three listed for this delivery person in kExpected.
    EXPECT_EQ(rows.value(2, valor).toString(), QStringLiteral("2.50"));
    EXPECT_EQ(rows.value(2, situ).toString(), QStringLiteral("A"));
    // Order 5 has no commission row: empty value and status.
    EXPECT_TRUE(rows.value(1, valor).isNull());
    EXPECT_TRUE(rows.value(1, situ).isNull());
}

// Customers are trimmed and zero-padded to ten digits and delivery persons to six. Products are
// right-aligned in ten characters with spaces, and a blank product code gives an empty string.
TEST_F(ReportCatalogueTest, CodesArePaddedAsTheDialogsPadThem)
{
    EXPECT_EQ(padCode(DialogKind::Customer, QStringLiteral(" 7 ")), QStringLiteral("0000000007"));
    EXPECT_EQ(padCode(DialogKind::DeliveryPerson, QStringLiteral("12")), QStringLiteral("000012"));
    EXPECT_EQ(padCode(DialogKind::Product, QStringLiteral("1")), QStringLiteral("         1"));
    EXPECT_EQ(padCode(DialogKind::Product, QStringLiteral("  ")), QString());
    EXPECT_EQ(findParty(db, DialogKind::Customer, QStringLiteral("1"))->name, QStringLiteral("Ana Souza"));
    EXPECT_EQ(findParty(db, DialogKind::Product, QStringLiteral("3"))->name, QStringLiteral("Feijão 1kg"));
    // Delivery person 9 was deleted, so the lookup yields no value even though commissions still
    // name it.
    EXPECT_FALSE(findParty(db, DialogKind::DeliveryPerson, QStringLiteral("9")).has_value());
}

// A progress callback that returns false cancels the run and no report is kept. An unknown key and
// a failing statement each give their own outcome.
TEST_F(ReportCatalogueTest, CancellingKeepsNothingAndAFailureGivesTheDatabasesText)
{
    qint64 told = -1;
    const ReportResult cancelled = run(QStringLiteral("RelPed Data"), {}, kFrom, kTo, [&](qint64 n) {
        told = n;
        return false;
    });
    EXPECT_EQ(cancelled.outcome, ReportResult::Outcome::Cancelled);
    EXPECT_EQ(cancelled.report, nullptr);
    // The count handed to the callback before it refused matches the five orders of the period.
    EXPECT_EQ(told, 5);

    EXPECT_EQ(run(QStringLiteral("Nada"), {}).outcome, ReportResult::Outcome::UnknownKey);

    // Dropping a column the commission query reads makes the database fail, and the failure's text
    // must name that column.
    db.execute(QStringLiteral("ALTER TABLE CCE DROP CCE_VALOR"));
    const ReportResult failed = run(QStringLiteral("Comi Data Pagas"), {});
    EXPECT_EQ(failed.outcome, ReportResult::Outcome::Failed);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("CCE_VALOR"), Qt::CaseInsensitive)) << failed.error.toStdString();
}

// selectEach runs inside a read-only transaction. It reports the column names first, then hands
// each row to the sink until the sink returns false.
TEST_F(ReportCatalogueTest, SelectEachHandsRowsOverAndStopsWhenTold)
{
    Transaction tx(db, Transaction::Access::ReadOnly);
    QStringList names;
    std::vector<QString> codes;
    Database::RowSink sink{.columns = [&](const QStringList &c) { names = c; },
                           .row =
                               [&](const std::vector<SqlValue> &v) {
                                   codes.push_back(v[0].toString());
                                   // Returning false after the second row stops the reading. That
                                   // row still counts, so two rows are handed over.
                                   return codes.size() < 2;
                               }};
    const qint64 handed =
        db.selectEach(tx, QStringLiteral("Select PED_Codigo, PED_Total From Pedidos Where PED_Total > :n Order By 1"),
                      {{QStringLiteral("n"), 15}}, sink);
    EXPECT_EQ(handed, 2);
    // The column names come back in upper case even though the statement wrote them in mixed case.
    EXPECT_EQ(names, QStringList({"PED_CODIGO", "PED_TOTAL"}));
    EXPECT_EQ(codes, std::vector<QString>({"00000001", "00000002"}));
}

// Every catalogue statement must have a plan. For entries with a dialog, the plan must not contain
// NATURAL, the step that walks a whole table.
TEST_F(ReportCatalogueTest, NoReportOfAPeriodWalksAWholeTable)
{
    for (const CatalogueEntry &e : catalogue()) {
        SCOPED_TRACE(e.key.toStdString());
        const QString plan = db.plan(e.statement);
        EXPECT_TRUE(plan.startsWith(QStringLiteral("PLAN"))) << plan.toStdString();
        if (e.dialog != DialogKind::None) {
            EXPECT_FALSE(plan.contains(QStringLiteral("NATURAL"))) << plan.toStdString();
        }
    }
    // The ten-year movement list streams in date order instead of sorting the period first.
    const QString movements = db.plan(findReport(QStringLiteral("Mov_Estq Geral Datas"))->statement);
    // The movement list must read M through the date index in order, so rows stream in date order
    // without a separate sort.
    EXPECT_TRUE(movements.startsWith(QStringLiteral("PLAN JOIN (M ORDER IDX_MOV_ESTQ_DATA_CODINT")))
        << movements.toStdString();
    // The latest commission of an order comes from the order's own rows, not from a walk of the code index.
    const QString ent = db.plan(findReport(QStringLiteral("Pedidos Fechados Ent"))->statement);
    // The latest commission must come through the index on the commission's document, per order.
    EXPECT_TRUE(ent.contains(QStringLiteral("PLAN (C2 INDEX (IDX_CCE_DOC))"))) << ent.toStdString();
}
