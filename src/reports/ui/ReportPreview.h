#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class MessageService;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace Report {
class Document;
struct ListReport;
} // namespace Report

// The modal preview of a report: first, previous, next and last page, a page
// number to type, zoom (whole page, page width, percentages), print with the
// printer dialog and "Salvar PDF". Only the page on screen is drawn, so a
// report of any length opens at once.
class ReportPreview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPreview)
public:
    enum class Zoom { WholePage, PageWidth, Percent };

    ReportPreview(std::shared_ptr<const Report::Document> document, MessageService &messages,
                  QWidget *parent = nullptr);
    ~ReportPreview() override;

    // The printer dialog; replaced in tests. Returns false when cancelled.
    void setPrinterChooser(std::function<bool(QPrinter &)> choose) { m_choosePrinter = std::move(choose); }

    // A document still growing (the rest of the rows arriving): the page
    // count follows it, and printing, "Salvar PDF" and "Exportar Planilha"
    // wait for the whole report. Called after every step of the reading and
    // once at its end (the totals then appear on the last page).
    void followDocument();
    bool wholeReport() const;
    const Report::Document &document() const { return *m_document; }

    int currentPage() const { return m_page; } // 0-based
    void showPage(int index);
    void setZoom(Zoom zoom, int percent = 100);
    // Painter units per millimetre of the page as shown.
    double scale() const { return m_scale; }
    const QImage &pageImage() const;

    void printWithDialog();
    void savePdf();
    // A list report (not the ticket) can also be written as a workbook: adds
    // "Exportar Planilha".
    void offerSpreadsheet(std::shared_ptr<const Report::ListReport> report);
    void exportSpreadsheet();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void updateButtons();
    void zoomChosen(int index);

    std::shared_ptr<const Report::Document> m_document;
    MessageService &m_messages;
    std::function<bool(QPrinter &)> m_choosePrinter;
    int m_page = 0;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    double m_scale = 1;
    QScrollArea *m_area;
    QLabel *m_view;
    QSpinBox *m_pageNumber;
    QLabel *m_pageTotal;
    QComboBox *m_zoomChoice;
    QPushButton *m_first, *m_prev, *m_next, *m_last;
    QPushButton *m_imprimir, *m_salvar, *m_exportar = nullptr;
    int m_pagesShown = -1;
    bool m_wholeShown = false;
    std::shared_ptr<const Report::ListReport> m_listReport;
    std::unique_ptr<QImage> m_image;
};
