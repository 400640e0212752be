#pragma once

#include "reports/ReportDialogLogic.h"

#include <QDialog>
#include <functional>
#include <memory>

class MessageService;
class QPushButton;
class ReportPreview;
class ReportPrinter;

namespace Report {
struct ListReport;
}

// The output chooser ("Escolha uma Opção"): "Tela" shows the report in the
// preview, "Impressora" prints it on the default printer without a further
// dialog, "Cancelar" produces nothing. It closes in every case, before the
// report goes anywhere. No title-bar buttons.
class TfTela_Impressora final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfTela_Impressora)
public:
    enum class Choice { Tela, Impressora, Cancelar };

    explicit TfTela_Impressora(MessageService &messages, QWidget *parent = nullptr);
    ~TfTela_Impressora() override;

    // Shows the chooser modally for the report the output key names and
    // produces the report as chosen; what was chosen.
    Choice offer(std::shared_ptr<const Report::ListReport> report, const QString &outputKey);
    const QString &outputKey() const { return m_outputKey; }

    // Reads the report, told how far it came and when page 1 exists.
    using Reader = std::function<ReportProduced(const Report::ReportProgress &, const Report::FirstPageReady &)>;
    // The chooser before the reading: "Cancelar" reads nothing (Close);
    // "Tela" opens the preview on page 1 as soon as it exists and keeps
    // reading into it, the page count growing; "Impressora" reads the whole
    // report, then prints it. A reading cancelled (or the preview closed
    // before the end) or failed leaves nothing shown (Stay).
    ReportProduced askThenRead(const QString &outputKey, const Reader &read, QWidget *progressParent);
    // Told once the preview opens, while the rest is still read (tests).
    void setPreviewOpened(std::function<void(ReportPreview &)> opened) { m_previewOpened = std::move(opened); }

    // Where "Impressora" prints; the system's default printer unless replaced.
    void setPrinter(std::shared_ptr<ReportPrinter> printer) { m_printer = std::move(printer); }
    // How the preview is shown; modally unless replaced (tests drive it).
    void setPreviewRunner(std::function<void(ReportPreview &)> run) { m_runPreview = std::move(run); }

    QPushButton *telaButton() const { return m_tela; }
    QPushButton *impressoraButton() const { return m_impressora; }
    QPushButton *cancelarButton() const { return m_cancelar; }

private:
    Choice ask(const QString &outputKey);
    ReportProduced readIntoPreview(const Reader &read, QWidget *progressParent);

    MessageService &m_messages;
    std::shared_ptr<ReportPrinter> m_printer;
    std::function<void(ReportPreview &)> m_runPreview;
    std::function<void(ReportPreview &)> m_previewOpened;
    QString m_outputKey;
    Choice m_choice = Choice::Cancelar;
    QPushButton *m_tela, *m_impressora, *m_cancelar;
};
