// The reports of the Relatórios menu on the ten-year shop: for each of the
// 22 keys (13 layouts), one month and one year of data from the query to the
// first page drawn; then the ten-year movement list "Geral por Data" (about
// 3,000,000 rows): when its first page's rows have come, the whole report and
// its memory.
//   velmora-bench-reports [orders]        (default 1,000,000: ten years)
#include "TenYearShop.h"

#include "core/DbError.h"
#include "core/SchemaUpgrade.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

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
    const int orders = argc > 1 ? std::atoi(argv[1]) : 1000000;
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
    const QString customer = firstText(db, QStringLiteral("Select First 1 PED_CodCli From Pedidos Order By PED_Codigo Desc"));
    const QString person = firstText(db, QStringLiteral("Select First 1 PED_CodEnt From Pedidos Order By PED_Codigo Desc"));
    const QString product =
        firstText(db, QStringLiteral("Select First 1 MOV_CodPro From Mov_Estq Order By MOV_CodInt Desc"));
    std::printf("shop of %d orders, movements from %s to %s\n", orders, qPrintable(first.toString(Qt::ISODate)),
                qPrintable(last.toString(Qt::ISODate)));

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

    std::printf("%-28s %-9s %9s %9s %7s\n", "report key", "period", "rows", "1st page", "pages");
    for (const CatalogueEntry &e : catalogue()) {
        const std::vector<std::pair<const char *, QDate>> periods =
            e.dialog == DialogKind::None ? std::vector<std::pair<const char *, QDate>>{{"-", last}}
                                         : std::vector<std::pair<const char *, QDate>>{
                                               {"month", last.addMonths(-1).addDays(1)},
                                               {"year", last.addYears(-1).addDays(1)}};
        for (const auto &[name, from] : periods) {
            QElapsedTimer t;
            t.start();
            const ReportResult r =
                request.run(e.key, {.from = from, .to = last, .code = codeFor(e.dialog)}, QDateTime::currentDateTime());
            if (!r.done()) {
                std::printf("%s: %s\n", qPrintable(e.key), qPrintable(r.error));
                continue;
            }
            drawFirstPage(*r.report->document);
            std::printf("%-28s %-9s %9d %7.0f ms %7d\n", qPrintable(e.key), name, r.report->rows->rowCount(),
                        double(t.nsecsElapsed()) / 1e6, r.report->document->pageCount());
        }
    }

    // The ten-year movement list.
    const auto before = residentMb();
    QElapsedTimer t;
    t.start();
    double firstRowsMs = -1;
    const ReportResult whole = request.run(
        QStringLiteral("Mov_Estq Geral Datas"), {.from = first, .to = last}, QDateTime::currentDateTime(),
        [&](qint64) {
            if (firstRowsMs < 0)
                firstRowsMs = double(t.nsecsElapsed()) / 1e6;
            return true;
        });
    const double fetchedMs = double(t.nsecsElapsed()) / 1e6;
    drawFirstPage(*whole.report->document);
    const double firstPageMs = double(t.nsecsElapsed()) / 1e6;
    whole.report->document->totals();
    const double totalsMs = double(t.nsecsElapsed()) / 1e6;
    const auto after = residentMb();
    std::printf("ten-year \"Geral por Data\": %d rows, %d pages\n", whole.report->rows->rowCount(),
                whole.report->document->pageCount());
    std::printf("  first %lld rows fetched after %.0f ms (more than a page)\n",
                static_cast<long long>(ReportRequest::kProgressRows), firstRowsMs);
    std::printf("  every row fetched and laid out: %.0f ms; first page drawn at %.0f ms; totals at %.0f ms\n",
                fetchedMs, firstPageMs, totalsMs);
    std::printf("  resident memory: %.1f MB before, %.1f MB after, %.1f MB at peak\n", before.first, after.first,
                after.second);
    std::printf("  balance: %s\n", qPrintable(whole.report->document->totals().value("balanco").toString()));
    return 0;
}
