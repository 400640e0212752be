/*
 * Sends a laid-out document's pages to a printer or to a PDF file, drawing each page with drawPage
 * on a sheet the size the document defines. The two ReportPrinter classes wrap these functions:
 * DefaultPrinter uses the system's default printer and warns on failure, while PdfFilePrinter
 * writes to a fixed path and counts the writes that succeed.
 */
#include "reports/ui/ReportOutput.h"

#include "context/MessageService.h"
#include "reports/ReportDocument.h"
#include "reports/ui/ReportPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace Report {

namespace {

// Uses the exact size in millimetres, with no snapping to a standard size and no margins, since
// drawPage adds the document's own margin.
QPageLayout sheetOf(const Document &document)
{
    const QSizeF mm = document.definition().pageSizeMm;
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

bool printOn(QPrinter &printer, const Document &document)
{
    printer.setFullPage(true);
    printer.setPageLayout(sheetOf(document));
    int from = 0, to = document.pageCount() - 1;
    // Printer page numbers start at 1, and 0 means no range was chosen: pages 2 to 5 of 10 become
    // indexes 1 to 4, with the end clamped to the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = qMin(to, printer.toPage() - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF sheet(QPointF(0, 0), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    for (int i = from; i <= to; ++i) {
        // Starts a new page only between pages, never before the first.
        if (i > from)
            printer.newPage();
        drawPage(painter, document, i, sheet);
    }
    return painter.end();
}

bool writePdf(const QString &path, const Document &document)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(sheetOf(document));
    writer.setCreator(QStringLiteral("Velmora Delivery"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF sheet(0, 0, writer.width(), writer.height());
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        drawPage(painter, document, i, sheet);
    }
    return painter.end();
}

} // namespace Report

bool DefaultPrinter::print(const Report::Document &document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        m_messages.warning(Report::kSemImpressora);
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!Report::printOn(printer, document)) {
        m_messages.warning(Report::kErroImpressora + info.printerName() + QStringLiteral(" !"));
        return false;
    }
    return true;
}

bool PdfFilePrinter::print(const Report::Document &document)
{
    if (!Report::writePdf(m_path, document))
        return false;
    // Counts only the writes that succeeded.
    ++m_printed;
    return true;
}
