/*
 * Rebuilds the demonstration database in a temporary folder and writes documentation pictures into
 * the folder named by an environment variable. Each test skips when that variable is unset. The
 * first test loads one demo order's ticket, fills in the company's name and telephone from the
 * Empresa table, writes the ticket as a PDF and grabs a whole-page preview of it. The second test
 * opens the order entry window in query mode on the same order and grabs that window.
 */
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/Session.h"
#include "db/NewDatabase.h"
#include "orders/TicketData.h"
#include "orders/TicketReport.h"
#include "orders/ui/TfDadosPed.h"
#include "reports/ReportDocument.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Remakes the ticket pictures of the documentation from the demonstration
// database: VELMORA_DOCS_DIR=docs test_orders --gtest_filter='TicketDocs.*'
TEST(TicketDocs, DemoTicketPdfAndPreviewScreenshot)
{
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    // Without a target folder the test skips instead of failing, so ordinary runs never write into
    // the documentation.
    if (docs.isEmpty())
        GTEST_SKIP() << "set VELMORA_DOCS_DIR to write the documentation pictures";
    // The database file lives in a temporary folder that goes away with dir, so every run starts
    // from fresh demo content.
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file, NewDatabase::Content::WithDemoData);
    Database db;
    db.open(file, Database::Engine::Embedded);
    // first() needs the Empresa table of the demo data to hold at least one row.
    const Row empresa = db.select(QStringLiteral("Select EMP_Nome, EMP_Fone From Empresa")).first();

    std::optional<TicketData> t = TicketLoader::load(db, QStringLiteral("00000004"));
    ASSERT_TRUE(t);
    // The company fields are filled by hand from the Empresa row before the document is built, so
    // the picture shows them.
    t->empresa = empresa.text(QStringLiteral("EMP_NOME"));
    t->empresaFone = empresa.text(QStringLiteral("EMP_FONE"));
    // Only the date follows the day of the run; the time is fixed at 17:50 so the printed time is
    // always the same.
    const QDateTime now(QDate::currentDate(), QTime(17, 50, 0));
    const auto document = TicketReport::document(*t, true, now);
    ASSERT_TRUE(Report::writePdf(docs + QStringLiteral("/ticket-demo.pdf"), *document));

    ScriptedMessages messages;
    ReportPreview preview(document, messages);
    preview.resize(980, 1040);
    preview.show();
    // The zoom is set after resize and show, so the whole page is fitted to the shown 980 by 1040
    // window before the grab.
    preview.setZoom(ReportPreview::Zoom::WholePage);
    ASSERT_TRUE(preview.grab().save(docs + QStringLiteral("/ticket-preview.png")));
}

// The order entry window on an order of the demonstration database, as
// "Consulta" shows it: VELMORA_DOCS_DIR=docs test_orders --gtest_filter='TicketDocs.*'
TEST(TicketDocs, DemoOrderEntryScreenshot)
{
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (docs.isEmpty())
        GTEST_SKIP() << "set VELMORA_DOCS_DIR to write the documentation pictures";
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file, NewDatabase::Content::WithDemoData);
    Database db;
    db.open(file, Database::Engine::Embedded);
    Session session;
    ScriptedMessages messages;
    // The window reads "now" from this FixedClock, which gives the same 17:50 as the ticket
    // picture.
    FixedClock clock(QDateTime(QDate::currentDate(), QTime(17, 50, 0)));
    AppContext ctx{db, session, messages, clock};

    TfDadosPed window(ctx);
    // Consulta opens the existing order 00000004 for viewing; the test stops if prepare reports
    // failure.
    ASSERT_TRUE(window.prepare(OrderMode::Consulta, QStringLiteral("00000004")));
    window.show();
    ASSERT_TRUE(window.grab().save(docs + QStringLiteral("/order-entry.png")));
}

} // namespace
