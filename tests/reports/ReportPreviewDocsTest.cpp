/*
 * Builds the demonstration database in a temporary directory and runs the orders-by-date report
 * over the whole span of its orders. It then saves a screenshot of the preview window as a PNG in
 * the directory named by VELMORA_DOCS_DIR. Without that variable the test is skipped.
 */
#include "db/Database.h"
#include "db/NewDatabase.h"
#include "reports/ListReport.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPreview.h"
#include "support/ScriptedMessages.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Remakes the report picture of the documentation from the demonstration
// database: VELMORA_DOCS_DIR=docs test_reports --gtest_filter='ReportPreviewDocs.*'
TEST(ReportPreviewDocs, OrdersByDateInThePreview)
{
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (docs.isEmpty())
        GTEST_SKIP() << "set VELMORA_DOCS_DIR to write the documentation pictures";
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file, NewDatabase::Content::WithDemoData);
    Database db;
    db.open(file, Database::Engine::Embedded);
    const Row empresa = db.select(QStringLiteral("Select EMP_Nome, EMP_Fone From Empresa")).first();
    // The earliest and latest order dates make the period cover every order in the demonstration
    // data.
    const Row period = db.select(QStringLiteral("Select Min(PED_Data), Max(PED_Data) From Pedidos")).first();

    CompanyHeader company;
    company.nome = empresa.text(QStringLiteral("EMP_NOME"));
    company.fone = empresa.text(QStringLiteral("EMP_FONE"));
    // The generation time comes from the last order date rather than the clock, so repeated runs
    // give the same picture.
    const Report::ReportResult result =
        Report::ReportRequest(db, company)
            .run(QStringLiteral("RelPed Data"), {.from = period.value(0).toDate(), .to = period.value(1).toDate()},
                 QDateTime(period.value(1).toDate(), QTime(17, 50)));
    ASSERT_TRUE(result.done()) << result.error.toStdString();

    ScriptedMessages messages;
    ReportPreview preview(result.report->document, messages);
    preview.offerSpreadsheet(result.report);
    preview.resize(980, 1040);
    preview.show();
    preview.setZoom(ReportPreview::Zoom::WholePage);
    // grab() renders the widget into a pixmap; the test fails if the PNG cannot be written.
    ASSERT_TRUE(preview.grab().save(docs + QStringLiteral("/report-preview.png")));
}

} // namespace
