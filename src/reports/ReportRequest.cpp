/*
 * Runs a catalogued report: finds its entry by key, builds the list description and heading, and
 * streams the statement's rows into a compact table. Pages are laid out by a growing document as
 * each row arrives. The outcome is UnknownKey, Failed (with the database's or the missing column's
 * text), Cancelled, or Done with the report. firstPage is called once: when the first page is
 * complete or, for a report of one page, after finish.
 */
#include "reports/ReportRequest.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"

namespace Report {

ReportRequest::ReportRequest(Database &db, CompanyHeader company)
    : m_db(db)
    , m_company(std::move(company))
{}

ReportResult ReportRequest::run(const QString &key, const ReportParameters &parameters, const QDateTime &printedAt,
                                const ReportProgress &progress, const FirstPageReady &firstPage) const
{
    ReportResult result;
    const CatalogueEntry *entry = findReport(key);
    if (!entry) {
        result.outcome = ReportResult::Outcome::UnknownKey;
        return result;
    }

    auto report = std::make_shared<ListReport>();
    report->description = describe(entry->layout, entry->texts);
    report->heading = {.companyName = m_company.nome,
                       .companyPhone = m_company.fone,
                       .from = parameters.from,
                       .to = parameters.to,
                       .code = parameters.code,
                       .name = parameters.name};

    // Only the columns the description needs are stored; each gets the position in the query that
    // it is read from.
    const std::vector<CompactTable::Column> columns = neededColumns(report->description);
    auto table = std::make_shared<CompactTable>(columns);
    report->rows = table;
    auto document = std::make_shared<Document>(buildDefinition(report->description, report->heading), table, printedAt,
                                               Document::Growing{});
    report->document = document;
    bool firstPageTold = false;

    // Every statement takes what it names of these; the code as the dialog padded it.
    Params params;
    // The same values are given under every name the statements use, so any statement finds the
    // ones it names.
    params.set(QStringLiteral("dDataInicial"), parameters.from).set(QStringLiteral("dDataFinal"), parameters.to);
    params.set(QStringLiteral("DataIniD"), parameters.from).set(QStringLiteral("DataFimD"), parameters.to);
    params.set(QStringLiteral("cCodCli"), parameters.code).set(QStringLiteral("cCodEnt"), parameters.code);
    params.set(QStringLiteral("CodPro"), parameters.code).set(QStringLiteral("Oper"), entry->oper);

    std::vector<int> from(columns.size(), -1); // query position of each kept column
    QString missingColumn;                     // the first column the statement does not give
    bool cancelled = false;
    qint64 fetched = 0;
    Database::FetchedRowSink sink;
    // Names are matched without regard to case; the search stops at the first column the statement
    // lacks.
    sink.columns = [&](const QStringList &names) {
        for (std::size_t i = 0; i < columns.size() && missingColumn.isEmpty(); ++i) {
            for (qsizetype n = 0; n < names.size() && from[i] < 0; ++n)
                if (names[n].compare(columns[i].name, Qt::CaseInsensitive) == 0)
                    from[i] = int(n);
            if (from[i] < 0)
                missingColumn = QStringLiteral("Coluna ausente do relatório: %1").arg(columns[i].name);
        }
    };
    sink.row = [&](const FetchedRow &row) {
        // Once a column is missing, every row is refused.
        if (!missingColumn.isEmpty())
            return false; // no row is kept of a report that cannot be made
        table->append(row, from);
        ++fetched;
        // Page by page as the rows come: the first page is ready after a
        // page's worth of rows, and nothing is left to lay out at the end.
        if (document->layOutArrived() > 0 && !firstPageTold) {
            firstPageTold = true;
            if (firstPage)
                firstPage(report);
        }
        // Progress is asked every kProgressRows rows; a false answer cancels and stops the fetch.
        if (progress && fetched % kProgressRows == 0 && !progress(fetched)) {
            cancelled = true;
            return false;
        }
        return true;
    };

    try {
        // The statement runs in a read-only transaction; a DbError makes the result Failed with
        // its own message, and the rows read so far are dropped with the report.
        Transaction tx(m_db, Transaction::Access::ReadOnly);
        m_db.selectEach(tx, entry->statement, params, sink);
        tx.commit();
    } catch (const DbError &e) {
        result.outcome = ReportResult::Outcome::Failed;
        result.error = e.message();
        return result;
    }
    // Checked after the fetch, since refusing rows raises no database error.
    if (!missingColumn.isEmpty()) {
        result.outcome = ReportResult::Outcome::Failed;
        result.error = missingColumn;
        return result;
    }
    // One last progress call with the final count, so a report of fewer than kProgressRows rows
    // can still be cancelled.
    if (!cancelled && progress && !progress(fetched))
        cancelled = true;
    if (cancelled) {
        result.outcome = ReportResult::Outcome::Cancelled;
        return result;
    }

    // Places the summary and pushes the last page.
    document->finish();
    if (!firstPageTold && firstPage)
        firstPage(report); // a report of one page: ready only now
    result.outcome = ReportResult::Outcome::Done;
    result.report = std::move(report);
    return result;
}

} // namespace Report
