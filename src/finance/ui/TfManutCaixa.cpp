/*
 * The cash-flow list window. It builds its layout through LedgerWindowFrame with a balance line,
 * reads rows and the balance through its logic, and opens the shared entry window to add or delete
 * entries after a permission check. Each action pulls the dates and the balance option into the
 * logic, runs it and pushes the results back. The entry window reports saves through onSave, which
 * re-reads the rows only when something was saved.
 */
#include "finance/ui/TfManutCaixa.h"

#include "controls/ui/TEditV.h"
#include "access/Funcoes.h"
#include "context/AppContext.h"
#include "controls/ui/ModalRunner.h"
#include "finance/ui/LedgerGrid.h"
#include "finance/ui/LedgerWindowFrame.h"
#include "finance/ui/TfDados_Caixa.h"
#include "forms/ColumnFormats.h"
#include "security/ModuleCodes.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

std::vector<GridColumn> cashColumns()
{
    using namespace ColumnFormats;
    return {date(QStringLiteral("CAI_DATA"), QStringLiteral("Data")),
            text(QStringLiteral("CAI_DC"), QStringLiteral("D/C")),
            money(QStringLiteral("CAI_VALOR"), QStringLiteral("Valor")),
            text(QStringLiteral("CAI_DESC"), QStringLiteral("Descrição")),
            text(QStringLiteral("CAI_DOC"), QStringLiteral("Documento"))};
}

} // namespace

TfManutCaixa::TfManutCaixa(AppContext &ctx, TfDados_Caixa &entry, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_logic(ctx)
    , m_entry(entry)
{
    const LedgerWindowFrame frame = LedgerWindowFrame::build(
        this, ctx.messages,
        {.title = QStringLiteral("Manutenção de Fluxo de Caixa"),
         .heading = QStringLiteral("Manutenção de Caixa"),
         .rows = &m_logic.rows(),
         .columns = cashColumns(),
         .size = QSize(800, 500),
         .bottomFields =
             [this](QHBoxLayout *line) {
                 m_saldo = new TEditV(this, Qt::AlignRight);
                 m_saldo->setObjectName(QStringLiteral("Saldo"));
                 m_saldo->setReadOnly(true);
                 m_saldo->setFocusPolicy(Qt::NoFocus);
                 // The box changes only how the balance is computed, so clicking it recomputes the
                 // balance without re-reading rows.
                 m_saldoAnterior = new QCheckBox(QStringLiteral("Calcular o Saldo com Saldo Anterior"), this);
                 line->addWidget(new QLabel(QStringLiteral("Saldo:"), this));
                 line->addWidget(m_saldo);
                 line->addWidget(m_saldoAnterior);
             },
         .buttons = {QStringLiteral("Novo"), QStringLiteral("Excluir")}});
    m_dataInicial = frame.dataInicial;
    m_dataFinal = frame.dataFinal;
    m_filtrar = frame.filtrar;
    m_grid = frame.grid;
    m_novo = frame.buttons[0];
    m_excluir = frame.buttons[1];

    connect(m_filtrar, &QPushButton::clicked, this, [this] {
        pull();
        m_logic.filtrar();
        push();
        m_grid->rowsChanged();
    });
    connect(m_saldoAnterior, &QCheckBox::clicked, this, [this] {
        pull();
        m_logic.computeBalance();
        push();
    });
    connect(m_novo, &QPushButton::clicked, this, [this] {
        // Nothing opens unless the permission gate answers Allowed.
        if (Funcoes::permissionGate(m_ctx, Modulo::FluxoCaixaNovo) == Funcoes::Gate::Allowed)
            openEntry(QStringLiteral("Inclui"));
    });
    connect(m_excluir, &QPushButton::clicked, this, [this] {
        // Without a code for the selected row nothing opens, and the permission check is skipped.
        // Otherwise the code is handed to the entry before it opens.
        const auto code = m_logic.codeAt(m_grid->selectedRow());
        if (!code || Funcoes::permissionGate(m_ctx, Modulo::FluxoCaixaExcluir) != Funcoes::Gate::Allowed)
            return;
        m_entry.logic().setSelectedCode(*code);
        openEntry(QStringLiteral("Exclui"));
    });
}

void TfManutCaixa::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // Only a show started by the program sets up the list, so restoring a minimized window
        // keeps what it holds.
        m_logic.show();
        push();
        m_grid->rowsChanged();
        m_dataInicial->setFocus();
    }
    QDialog::showEvent(event);
}

void TfManutCaixa::openEntry(const QString &modo)
{
    // The position is taken before the modal run, so the re-read keeps the selection on the same
    // row number, clamped to the new count.
    const int keep = m_grid->selectedRow();
    m_entry.logic().setModo(modo);
    // The handler pulls first, so a reload uses the dates now on screen; the balance is recomputed
    // even when nothing was saved.
    m_entry.onSave = [this, keep](bool saved) {
        pull();
        if (saved) {
            m_logic.reload();
            m_grid->rowsChanged(keep);
        }
        m_logic.computeBalance();
        push();
    };
    Modal::run(m_entry);
    // Cleared after the run, so the shared entry window calls nothing in this list once it has
    // closed.
    m_entry.onSave = nullptr;
}

void TfManutCaixa::pull()
{
    m_logic.dataInicial = m_dataInicial->date();
    m_logic.dataFinal = m_dataFinal->date();
    m_logic.saldoAnterior = m_saldoAnterior->isChecked();
}

void TfManutCaixa::push()
{
    m_dataInicial->setDate(m_logic.dataInicial);
    m_dataFinal->setDate(m_logic.dataFinal);
    m_saldoAnterior->setChecked(m_logic.saldoAnterior);
    m_saldo->setText(m_logic.saldoText());
}
