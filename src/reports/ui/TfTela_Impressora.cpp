#include "reports/ui/TfTela_Impressora.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/WindowConventions.h"
#include "app/ui/ModalRunner.h"
#include "reports/ListReport.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfTela_Impressora::TfTela_Impressora(MessageService &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_printer(std::make_shared<DefaultPrinter>(messages)),
      m_runPreview([](ReportPreview &preview) { Modal::run(preview); })
{
    setObjectName(QStringLiteral("TfTela_Impressora"));
    setWindowTitle(QStringLiteral("Escolha uma Opção"));
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(QStringLiteral("Escolha uma Opção ?"), this);
    question->setFont(ControlFonts::bold(12));
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);
    auto *buttons = new QHBoxLayout;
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
    m_outputKey = outputKey;
    m_choice = Choice::Cancelar; // however else it closes
    m_tela->setFocus();
    Modal::run(*this);
    const Choice choice = m_choice;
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
