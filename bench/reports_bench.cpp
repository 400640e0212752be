// The reports of the Relatórios menu on the ten-year shop: for each of the
// 22 keys (13 layouts), one month and one year of data from the query to the
// first page drawn; then the ten-year movement list "Geral por Data" (about
// 3,000,000 rows): when its first page's rows have come, the whole report and
// its memory.
//   velmora-bench-reports [orders]        (default 1,000,000: ten years)
//   velmora-bench-reports fetch [orders]  the plain fetch rate only: one year
//                                         of movements through the database
//                                         layer, no report made
#include "TenYearShop.h"

#include "db/DbError.h"
#include "db/SchemaUpgrade.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

using namespace Report;

namespace {

std::pair<double, double> residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double now = 0, peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                now = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return {now, peak};
}

void drawFirstPage(const Document &doc)
{
    QImage image(794, 1123, QImage::Format_RGB32); // A4 at 96 dpi, as the preview shows it
    QPainter painter(&image);
    drawPage(painter, doc, 0, QRectF(QPointF(0, 0), image.size()));
}

QString firstText(Database &db, const QString &sql)
{
    const ResultSet rows = db.select(sql);
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool fetchOnly = argc > 1 && std::strcmp(argv[1], "fetch") == 0;
    const int ordersArg = fetchOnly ? 2 : 1;
    const int orders = argc > ordersArg ? std::atoi(argv[ordersArg]) : 1000000;
    const QString file = TenYearShop::ensure(orders);

    Database db;
    db.open(file, Database::Engine::Embedded);
    // A shop generated before the report indexes gets them here.
    for (const auto &index : SchemaUpgrade::queryIndexStatements()) {
        try {
            db.execute(index.createSql);
        } catch (const DbError &) {
        }
    }

    const QDate last = db.select(QStringLiteral("Select Max(MOV_Data) From Mov_Estq")).value(0, 0).toDate();
    const QDate first = db.select(QStringLiteral("Select Min(MOV_Data) From Mov_Estq")).value(0, 0).toDate();
    const QString customer =
        firstText(db, QStringLiteral("Select First 1 PED_CodCli From Pedidos Order By PED_Codigo Desc"));
    const QString person =
        firstText(db, QStringLiteral("Select First 1 PED_CodEnt From Pedidos Order By PED_Codigo Desc"));
    const QString product =
        firstText(db, QStringLiteral("Select First 1 MOV_CodPro From Mov_Estq Order By MOV_CodInt Desc"));
    std::printf("shop of %d orders, movements from %s to %s\n", orders, qPrintable(first.toString(Qt::ISODate)),
                qPrintable(last.toString(Qt::ISODate)));

    // The plain fetch rate of the database layer, apart from any report:
    // a year of the movement list's statement, every row handed to a sink
    // that keeps nothing (best of three).
    {
        const CatalogueEntry *movements = findReport(QStringLiteral("Mov_Estq Geral Datas"));
        Params params;
        params.set(QStringLiteral("DataIniD"), last.addYears(-1).addDays(1)).set(QStringLiteral("DataFimD"), last);
        // as values (what any caller of selectEach gets), and in place (what the reports read)
        for (const bool asValues : {true, false}) {
            double best = 0;
            qint64 rows = 0;
            for (int run = 0; run < 3; ++run) {
                QElapsedTimer t;
                t.start();
                Transaction tx(db, Transaction::Access::ReadOnly);
                if (asValues) {
                    Database::RowSink sink;
                    sink.row = [](const std::vector<SqlValue> &) { return true; };
                    rows = db.selectEach(tx, movements->statement, params, sink);
                } else {
                    Database::FetchedRowSink sink;
                    sink.row = [](const FetchedRow &) { return true; };
                    rows = db.selectEach(tx, movements->statement, params, sink);
                }
                tx.commit();
                best = std::max(best, double(rows) / (double(t.nsecsElapsed()) / 1e9));
            }
            std::printf("plain fetch %s: %lld rows of a year, %.0f rows/s (best of 3)\n",
                        asValues ? "as values" : "in place ", static_cast<long long>(rows), best);
        }
        // Each period's statement on this shop: a plan that sorts or walks a
        // whole table is named (the index of the period must lead).
        for (const CatalogueEntry &e : catalogue()) {
            const QString plan = db.plan(e.statement);
            if (e.dialog != DialogKind::None &&
                (plan.contains(QStringLiteral("SORT")) || plan.contains(QStringLiteral("NATURAL"))))
                std::printf("plan of %s: %s\n", qPrintable(e.key), qPrintable(plan));
        }
        if (fetchOnly)
            return 0;
    }

    CompanyHeader company;
    company.nome = QStringLiteral("Loja de Medida");
    const ReportRequest request(db, company);
    auto codeFor = [&](DialogKind d) {
        switch (d) {
        case DialogKind::Customer:
            return customer;
        case DialogKind::DeliveryPerson:
            return person;
        case DialogKind::Product:
            return product;
        default:
            return QString();
        }
    };

    // "1st page": from the query to page 1 drawn, as soon as its rows have
    // come (the document lays out pages while the rest arrives); "whole":
    // every row fetched and laid out.
    std::printf("%-28s %-9s %9s %11s %11s %7s\n", "report key", "period", "rows", "1st page", "whole", "pages");
    for (const CatalogueEntry &e : catalogue()) {
        const std::vector<std::pair<const char *, QDate>> periods =
            e.dialog == DialogKind::None
                ? std::vector<std::pair<const char *, QDate>>{{"-", last}}
                : std::vector<std::pair<const char *, QDate>>{{"month", last.addMonths(-1).addDays(1)},
                                                              {"year", last.addYears(-1).addDays(1)}};
        for (const auto &[name, from] : periods) {
            QElapsedTimer t;
            t.start();
            double firstPageMs = -1;
            const ReportResult r =
                request.run(e.key, {.from = from, .to = last, .code = codeFor(e.dialog)}, QDateTime::currentDateTime(),
                            {}, [&](const std::shared_ptr<const ListReport> &partial) {
                                drawFirstPage(*partial->document);
                                firstPageMs = double(t.nsecsElapsed()) / 1e6;
                            });
            if (!r.done()) {
                std::printf("%s: %s\n", qPrintable(e.key), qPrintable(r.error));
                continue;
            }
            std::printf("%-28s %-9s %9d %8.0f ms %8.0f ms %7d\n", qPrintable(e.key), name, r.report->rows->rowCount(),
                        firstPageMs, double(t.nsecsElapsed()) / 1e6, r.report->document->pageCount());
        }
    }

    // The ten-year movement list.
    const auto before = residentMb();
    QElapsedTimer t;
    t.start();
    double firstRowsMs = -1;
    double firstPageMs = -1;
    const ReportResult whole = request.run(
        QStringLiteral("Mov_Estq Geral Datas"), {.from = first, .to = last}, QDateTime::currentDateTime(),
        [&](qint64) {
            if (firstRowsMs < 0)
                firstRowsMs = double(t.nsecsElapsed()) / 1e6;
            return true;
        },
        [&](const std::shared_ptr<const ListReport> &partial) {
            drawFirstPage(*partial->document);
            firstPageMs = double(t.nsecsElapsed()) / 1e6;
        });
    const double fetchedMs = double(t.nsecsElapsed()) / 1e6;
    drawFirstPage(*whole.report->document);
    whole.report->document->totals();
    const double totalsMs = double(t.nsecsElapsed()) / 1e6;
    const auto after = residentMb();
    std::printf("ten-year \"Geral por Data\": %d rows, %d pages\n", whole.report->rows->rowCount(),
                whole.report->document->pageCount());
    std::printf("  first %lld rows fetched after %.0f ms (more than a page)\n",
                static_cast<long long>(ReportRequest::kProgressRows), firstRowsMs);
    std::printf("  first page drawn at %.0f ms (while the rest was still fetched)\n", firstPageMs);
    std::printf("  every row fetched and laid out: %.0f ms; totals summed at %.0f ms\n", fetchedMs, totalsMs);
    std::printf("  resident memory: %.1f MB before, %.1f MB after, %.1f MB at peak\n", before.first, after.first,
                after.second);
    std::printf("  balance: %s\n", qPrintable(whole.report->document->totals().value("balanco").toString()));
    return 0;
}
