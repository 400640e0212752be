/*
 * Shows a report document one page at a time as an image, while the document may still be growing.
 * followDocument brings the page spin box, the page total and the output buttons in line with the
 * document's page count and finished state. render draws the current page into m_image at a scale
 * set by the zoom mode, then updateButtons refreshes navigation. Printing, saving a PDF and, once
 * offerSpreadsheet hands over the list report, exporting a spreadsheet are allowed only when the
 * document is finished.
 */
#include "reports/ui/ReportPreview.h"

#include "context/MessageService.h"
#include "controls/ui/ModalRunner.h"
#include "reports/ListReport.h"
#include "reports/ReportDocument.h"
#include "reports/SpreadsheetWriter.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPainter.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// These are zoom combo items 2 to 6, after the two fit modes; zoomChosen maps back to them with
// index - 2.
const int kPercents[] = {50, 75, 100, 150, 200};

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ReportPreview::ReportPreview(std::shared_ptr<const Report::Document> document, MessageService &messages,
                             QWidget *parent)
    : QDialog(parent)
    , m_document(std::move(document))
    , m_messages(messages)
    , m_image(std::make_unique<QImage>())
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Visualização do Relatório"));
    setModal(true);
    // A replaceable printer chooser: a print dialog limited to pages 1 through the page count,
    // returning true when accepted.
    m_choosePrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, m_document->pageCount());
        return Modal::run(dialog) == QDialog::Accepted;
    };

    m_first = button(QStringLiteral("|< Primeira"), QStringLiteral("btPrimeira"), this);
    m_prev = button(QStringLiteral("< Anterior"), QStringLiteral("btAnterior"), this);
    m_next = button(QStringLiteral("Próxima >"), QStringLiteral("btProxima"), this);
    m_last = button(QStringLiteral("Última >|"), QStringLiteral("btUltima"), this);
    m_pageNumber = new QSpinBox(this);
    m_pageNumber->setObjectName(QStringLiteral("edPagina"));
    // The page changes only when the typed number is committed, not on each digit.
    m_pageNumber->setKeyboardTracking(false);
    m_pageTotal = new QLabel(this);
    m_zoomChoice = new QComboBox(this);
    m_zoomChoice->setObjectName(QStringLiteral("cbZoom"));
    m_zoomChoice->addItem(QStringLiteral("Página Inteira"));
    m_zoomChoice->addItem(QStringLiteral("Largura da Página"));
    for (int p : kPercents)
        m_zoomChoice->addItem(QStringLiteral("%1%").arg(p));
    // The preview opens fitting the page width.
    m_zoomChoice->setCurrentIndex(1);
    m_imprimir = button(QStringLiteral("Imprimir"), QStringLiteral("btImprimir"), this);
    m_salvar = button(QStringLiteral("Salvar PDF"), QStringLiteral("btSalvarPDF"), this);
    auto *fechar = button(QStringLiteral("Fechar"), QStringLiteral("btFechar"), this);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_prev, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(m_document->pageCount() - 1); });
    // The spin box counts from 1, pages from 0.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int n) { showPage(n - 1); });
    connect(m_zoomChoice, &QComboBox::activated, this, &ReportPreview::zoomChosen);
    connect(m_imprimir, &QPushButton::clicked, this, &ReportPreview::printWithDialog);
    connect(m_salvar, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_prev)})
        bar->addWidget(w);
    bar->addWidget(new QLabel(QStringLiteral("Página:"), this));
    bar->addWidget(m_pageNumber);
    bar->addWidget(m_pageTotal);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    bar->addWidget(m_zoomChoice);
    bar->addStretch();
    bar->addWidget(m_imprimir);
    bar->addWidget(m_salvar);
    bar->addWidget(fechar);

    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("pagina"));
    m_view->setAlignment(Qt::AlignCenter);
    m_area = new QScrollArea(this);
    m_area->setWidget(m_view);
    m_area->setWidgetResizable(true);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_area, 1);
    resize(900, 1000);
    followDocument();
}

bool ReportPreview::wholeReport() const { return m_document->finished(); }

void ReportPreview::followDocument()
{
    const int pages = m_document->pageCount();
    const bool whole = wholeReport();
    // If the page count and the finished state are the same as at the last call, nothing is
    // redrawn.
    if (pages == m_pagesShown && whole == m_wholeShown)
        return;
    const bool wasWhole = m_wholeShown;
    m_pagesShown = pages;
    m_wholeShown = whole;
    {
        // Blocked so that a range change which clamps the value does not emit valueChanged and
        // jump to another page.
        const QSignalBlocker block(m_pageNumber);
        m_pageNumber->setRange(1, qMax(1, pages));
    }
    m_pageTotal->setText(QStringLiteral("de %1").arg(pages));
    // m_exportar is null until offerSpreadsheet adds it, hence the check.
    for (QPushButton *b : {m_imprimir, m_salvar, m_exportar})
        if (b)
            b->setEnabled(whole);
    // Whole pages never change once counted; only the end adds the totals
    // (and the first drawing needs a page at all).
    if (m_image->isNull() || (whole && !wasWhole))
        render();
    else
        updateButtons();
}

ReportPreview::~ReportPreview() = default;

const QImage &ReportPreview::pageImage() const { return *m_image; }

void ReportPreview::showPage(int index)
{
    // Requests out of range land on the first or the last page.
    index = qBound(0, index, m_document->pageCount() - 1);
    // The same page with an image already drawn needs no redraw.
    if (index == m_page && !m_image->isNull())
        return;
    m_page = index;
    render();
    m_area->verticalScrollBar()->setValue(0); // a new page is read from its top
}

void ReportPreview::setZoom(Zoom zoom, int percent)
{
    m_zoom = zoom;
    m_percent = percent;
    // Gives the combo index for the fit modes; a percent is looked up by its text and left
    // unselected when it is not listed.
    const int choice = zoom == Zoom::WholePage ? 0 : zoom == Zoom::PageWidth ? 1 : -1;
    if (choice >= 0) {
        m_zoomChoice->setCurrentIndex(choice);
    } else {
        const int at = m_zoomChoice->findText(QStringLiteral("%1%").arg(percent));
        if (at >= 0)
            m_zoomChoice->setCurrentIndex(at);
    }
    render();
}

void ReportPreview::zoomChosen(int index)
{
    // For example, index 3 is the second percent item, kPercents[1] = 75.
    if (index <= 1)
        setZoom(index == 0 ? Zoom::WholePage : Zoom::PageWidth);
    else
        setZoom(Zoom::Percent, kPercents[index - 2]);
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The fit modes depend on the viewport size; a fixed percent does not.
    if (m_zoom != Zoom::Percent)
        render();
}

void ReportPreview::render()
{
    const QSizeF mm = m_document->definition().pageSizeMm;
    // Leaves 12 pixels of room around the page on each side.
    const QSize room = m_area->viewport()->size() - QSize(24, 24);
    // Screen pixels per millimetre.
    const double screen = logicalDpiX() / 25.4;
    switch (m_zoom) {
    case Zoom::WholePage:
        // The smaller ratio fits both width and height: a room of 852×700 for a 210×297 mm page
        // gives min(4.06, 2.36) = 2.36.
        m_scale = qMin(room.width() / mm.width(), room.height() / mm.height());
        break;
    case Zoom::PageWidth:
        m_scale = room.width() / mm.width();
        break;
    case Zoom::Percent:
        // 100% is the page's real size on screen: at 96 dpi, 96 / 25.4 ≈ 3.78 pixels per
        // millimetre, so a 210 mm wide page is about 794 pixels wide.
        m_scale = screen * m_percent / 100.0;
        break;
    }
    // At least 0.5 pixel per millimetre, even for a tiny viewport.
    m_scale = qMax(m_scale, 0.5);
    *m_image = QImage(QSize(qRound(mm.width() * m_scale), qRound(mm.height() * m_scale)), QImage::Format_RGB32);
    QPainter painter(m_image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Draws into the whole image, which is the page at the current scale.
    Report::drawPage(painter, *m_document, m_page, QRectF(QPointF(0, 0), m_image->size()));
    painter.end();
    m_view->setPixmap(QPixmap::fromImage(*m_image));

    updateButtons();
}

void ReportPreview::updateButtons()
{
    const QSignalBlocker block(m_pageNumber);
    // Blocked so that setting the shown number does not re-enter showPage.
    m_pageNumber->setValue(m_page + 1);
    const int last = m_document->pageCount() - 1;
    m_first->setEnabled(m_page > 0);
    m_prev->setEnabled(m_page > 0);
    m_next->setEnabled(m_page < last);
    m_last->setEnabled(m_page < last);
}

void ReportPreview::printWithDialog()
{
    // The slot itself refuses an unfinished document, not only its disabled button.
    if (!wholeReport())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!m_choosePrinter(printer))
        return;
    if (!Report::printOn(printer, *m_document))
        m_messages.warning(Report::kErroImpressora + printer.printerName() + QStringLiteral(" !"));
}

void ReportPreview::savePdf()
{
    if (!wholeReport())
        return;
    QString path = m_messages.saveFileName(QStringLiteral("Salvar PDF"), QDir::currentPath(),
                                           QStringLiteral("Arquivos PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Adds the extension when the chosen name lacks it.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!Report::writePdf(path, *m_document))
        m_messages.warning(QStringLiteral("Não foi Possível Gravar o Arquivo ") + path + QStringLiteral(" !"));
}

void ReportPreview::offerSpreadsheet(std::shared_ptr<const Report::ListReport> report)
{
    // Offered only once; a second call or a null report changes nothing.
    if (m_listReport || !report)
        return;
    m_listReport = std::move(report);
    m_exportar = button(QStringLiteral("Exportar Planilha"), QStringLiteral("btExportarPlanilha"), this);
    m_exportar->setEnabled(wholeReport());
    connect(m_exportar, &QPushButton::clicked, this, &ReportPreview::exportSpreadsheet);
    // The toolbar is the first item of the dialog's layout, since the constructor added it first;
    // the new button goes right after Salvar PDF.
    auto *bar = static_cast<QBoxLayout *>(layout()->itemAt(0)->layout());
    bar->insertWidget(bar->indexOf(m_salvar) + 1, m_exportar);
}

void ReportPreview::exportSpreadsheet()
{
    if (!m_listReport || !wholeReport())
        return;
    QString path = m_messages.saveFileName(QStringLiteral("Exportar Planilha"), QDir::currentPath(),
                                           QStringLiteral("Planilhas do Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    QString error;
    // The writer's reason, when there is one, follows on a new line.
    if (!Report::writeXlsx(path, *m_listReport, &error))
        m_messages.warning(QStringLiteral("Não foi Possível Gravar o Arquivo ") + path + QStringLiteral(" !") +
                           (error.isEmpty() ? QString() : QStringLiteral("\r") + error));
}
