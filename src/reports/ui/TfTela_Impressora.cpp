/*
 * Implements the output chooser and the ways a chosen report is produced. ask runs the dialog
 * modally and records which button closed it. offer works on a report already read, while
 * askThenRead asks first and then reads: it prints after a full read, or for "Tela" hands over to
 * readIntoPreview. readIntoPreview opens the preview as soon as page 1 exists and keeps feeding it
 * while reading. The printer and the way the preview is run are replaceable members.
 */
#include "reports/ui/TfTela_Impressora.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/WindowConventions.h"
#include "controls/ui/ModalRunner.h"
#include "reports/ListReport.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"

#include "reports/ReportDocument.h"
#include "reports/ui/ReportReadingProgress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfTela_Impressora::TfTela_Impressora(MessageService &messages, QWidget *parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_printer(std::make_shared<DefaultPrinter>(messages))
    , m_runPreview([](ReportPreview &preview) { Modal::run(preview); })
{
    setObjectName(QStringLiteral("TfTela_Impressora"));
    setWindowTitle(QStringLiteral("Escolha uma Opção"));
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(QStringLiteral("Escolha uma Opção ?"), this);
    question->setFont(ControlFonts::bold(12));
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);
    auto *buttons = new QHBoxLayout;
    // Every button stores its Choice and then ends the modal loop with accept; ask reads m_choice
    // once the run returns.
    const auto button = [&](const QString &caption, Choice choice) {
        auto *b = new TBitBtnV(caption, this);
        b->setObjectName(caption);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            accept();
        });
        return b;
    };
    m_tela = button(QStringLiteral("Tela"), Choice::Tela);
    m_impressora = button(QStringLiteral("Impressora"), Choice::Impressora);
    m_cancelar = button(QStringLiteral("Cancelar"), Choice::Cancelar);
    layout->addLayout(buttons);
    WindowConventions::noTitleBarButtons(this);
}

TfTela_Impressora::~TfTela_Impressora() = default;

TfTela_Impressora::Choice TfTela_Impressora::offer(std::shared_ptr<const Report::ListReport> report,
                                                   const QString &outputKey)
{
    const Choice choice = ask(outputKey);
    if (!report || !report->document || outputKey.isEmpty())
        return choice; // an output key that names no layout produces nothing
    switch (choice) {
    case Choice::Tela: {
        ReportPreview preview(report->document, m_messages, parentWidget());
        preview.offerSpreadsheet(report);
        m_runPreview(preview);
        break;
    }
    case Choice::Impressora:
        m_printer->print(*report->document);
        break;
    case Choice::Cancelar:
        break;
    }
    return choice;
}

TfTela_Impressora::Choice TfTela_Impressora::ask(const QString &outputKey)
{
    m_outputKey = outputKey;
    m_choice = Choice::Cancelar; // however else it closes
    m_tela->setFocus();
    Modal::run(*this);
    return m_choice;
}

ReportProduced TfTela_Impressora::askThenRead(const QString &outputKey, const Reader &read, QWidget *progressParent)
{
    const Choice choice = ask(outputKey);
    if (choice == Choice::Cancelar || outputKey.isEmpty()) // an output key that names no layout produces nothing
        return {.next = ReportProduced::Next::Close};
    if (choice == Choice::Tela)
        return readIntoPreview(read, progressParent);
    ReportProduced produced;
    {
        // Scoped so the progress dialog is destroyed before printing starts.
        ReportReadingProgress progress(progressParent);
        // No first-page callback: the printer path waits for the whole report.
        produced = read(progress.callback(), {});
    }
    if (produced.next == ReportProduced::Next::Choose && produced.report && produced.report->document)
        m_printer->print(*produced.report->document);
    return produced;
}

ReportProduced TfTela_Impressora::readIntoPreview(const Reader &read, QWidget *progressParent)
{
    std::unique_ptr<ReportPreview> preview;
    ReportProduced produced;
    {
        ReportReadingProgress progress(progressParent);
        const Report::ReportProgress shown = progress.callback();
        // Called by the reader once page 1 exists. The progress dialog moves onto the preview and
        // turns non-modal, so the preview can be used while the reading goes on.
        const auto open = [&](const std::shared_ptr<const Report::ListReport> &report) {
            preview = std::make_unique<ReportPreview>(report->document, m_messages, parentWidget());
            preview->offerSpreadsheet(report);
            progress.moveInto(preview.get());
            preview->show(); // modal: the windows below wait
            if (m_previewOpened)
                m_previewOpened(*preview);
        };
        // Each step: the preview follows the pages laid out so far and
        // answers its buttons; closing it stops the reading.
        const auto step = [&](qint64 rows) {
            if (preview) {
                preview->followDocument();
                // Handles the preview's button presses between steps. Once the preview is closed,
                // isVisible is false and the step returns false, which stops the reading.
                QCoreApplication::processEvents();
                if (!preview->isVisible())
                    return false;
            }
            // Before the preview exists, only the progress dialog decides whether to go on.
            return shown(rows);
        };
        produced = read(step, open);
    }
    // A reading that ended in Choose but whose preview never opened or was closed returns a
    // default ReportProduced in place of Choose; any other outcome is returned as it came.
    if (produced.next != ReportProduced::Next::Choose || !preview || !preview->isVisible())
        return produced.next == ReportProduced::Next::Choose ? ReportProduced{} : produced;
    preview->followDocument(); // the whole report: every page, the totals on the last
    // m_runPreview keeps the already shown preview until it is closed; the unique_ptr destroys it
    // on return.
    m_runPreview(*preview);
    return produced;
}
