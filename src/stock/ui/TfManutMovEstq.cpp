/*
 * Builds the movement maintenance window on the shared ledger frame. The filter is a date range
 * with a product code, its lookup and a shown-only description; below it are a grid of the logic's
 * rows and two delete buttons. pull() hands the dates and code to the logic before a step, and
 * push() shows the result. The grid is refreshed after filtering, after each delete and on every
 * show made from code.
 */
#include "stock/ui/TfManutMovEstq.h"

#include "controls/ui/TEditV.h"
#include "context/AppContext.h"
#include "controls/ui/FocusWatch.h"
#include "finance/ui/LedgerGrid.h"
#include "finance/ui/LedgerWindowFrame.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/LookupWindow.h"
#include "forms/ColumnFormats.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

std::vector<GridColumn> movementColumns()
{
    using namespace ColumnFormats;
    // The grid shows the columns in this order, with the quantity at three decimals.
    return {text(QStringLiteral("MOV_CODPRO"), QStringLiteral("Cód.Prod.")),
            text(QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição do Produto")),
            text(QStringLiteral("MOV_OPER"), QStringLiteral("Operacão")),
            date(QStringLiteral("MOV_DATA"), QStringLiteral("Data")),
            money(QStringLiteral("MOV_VALOR"), QStringLiteral("Valor")),
            number(QStringLiteral("MOV_QUANT"), QStringLiteral("Quantidade"), 3),
            text(QStringLiteral("MOV_DOC"), QStringLiteral("Documento"))};
}

} // namespace

TfManutMovEstq::TfManutMovEstq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx)
    , m_lookup(productLookup)
{
    const LedgerWindowFrame frame = LedgerWindowFrame::build(
        this, ctx.messages,
        {.title = QStringLiteral("Manutenção de Movimentação de Estoque"),
         .filterCaption = QStringLiteral("Busca"),
         .rows = &m_logic.rows(),
         .columns = movementColumns(),
         .size = QSize(900, 500),
         .filterFields =
             [this](LedgerFilter &busca) {
                 // The filter controls are made inside the builder callback, parented to the
                 // filter box, and kept as members for the steps wired below.
                 m_code = new TEditV(busca.box, Qt::AlignRight);
                 m_code->setObjectName(QStringLiteral("PRO_CODIGO"));
                 // Ten characters, the width at which product codes are stored.
                 m_code->setMaxLength(10);
                 m_busca = new QToolButton(busca.box);
                 m_busca->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
                 m_busca->setFocusPolicy(Qt::NoFocus);
                 m_description = new TEditV(busca.box);
                 m_description->setObjectName(QStringLiteral("PRO_DESCRICAO"));
                 m_description->setReadOnly(true);
                 m_description->setFocusPolicy(Qt::NoFocus);
                 busca.onDatesRow(new QLabel(QStringLiteral("Código"), busca.box));
                 busca.onDatesRow(m_code);
                 busca.onDatesRow(m_busca);
                 busca.onDatesRow(new QLabel(QStringLiteral("Descrição"), busca.box));
                 busca.onDatesRow(m_description, true);
             },
         .buttons = {QStringLiteral("Somente Excluir"), QStringLiteral("Excluir e Reverter")}});
    // The frame returns its buttons in the order they were listed, so index 0 only deletes and
    // index 1 also reverts.
    m_dataInicial = frame.dataInicial;
    m_dataFinal = frame.dataFinal;
    m_filtrar = frame.filtrar;
    m_grid = frame.grid;
    m_somenteExcluir = frame.buttons[0];
    m_excluirReverter = frame.buttons[1];

    // Entering the code clears the shown description, so an old description never stays beside a
    // code being edited.
    FocusWatch::onEnter(m_code, [this] {
        m_logic.enterCode();
        m_description->clear();
    });
    LookupCodeField::attach({.field = m_code,
                             .button = m_busca,
                             .origem = kOrigem,
                             .lookup = [this]() -> LookupWindow & { return m_lookup; },
                             .leave = [this]() -> QWidget * {
                                 pull();
                                 const bool ok = m_logic.leaveCode();
                                 push();
                                 // A refused code keeps the focus, a blank code (no product
                                 // filter) lets it move on, and an accepted code jumps straight to
                                 // Filtrar.
                                 if (!ok)
                                     return m_code;
                                 return m_logic.code.trimmed().isEmpty() ? nullptr : m_filtrar;
                             }});
    connect(m_filtrar, &QPushButton::clicked, this, [this] {
        pull();
        m_logic.filtrar();
        push();
        rowsChanged();
    });
    connect(m_somenteExcluir, &QPushButton::clicked, this, [this] {
        // The logic acts on the grid's selected row, and the grid is then refreshed around that
        // row.
        const int row = m_grid->selectedRow();
        m_logic.somenteExcluir(row);
        m_grid->rowsChanged(row);
    });
    connect(m_excluirReverter, &QPushButton::clicked, this, [this] {
        const int row = m_grid->selectedRow();
        m_logic.excluirEReverter(row);
        m_grid->rowsChanged(row);
    });
}

void TfManutMovEstq::showEvent(QShowEvent *event)
{
    // On each show made from code, the logic prepares its filter and rows; the window shows both
    // and puts the cursor on the start date.
    if (!event->spontaneous()) {
        m_logic.show();
        push();
        rowsChanged();
        m_dataInicial->setFocus();
    }
    QDialog::showEvent(event);
}

void TfManutMovEstq::rowsChanged() { m_grid->rowsChanged(); }

// The description is not read back, since the logic fills it.
void TfManutMovEstq::pull()
{
    m_logic.dataInicial = m_dataInicial->date();
    m_logic.dataFinal = m_dataFinal->date();
    m_logic.code = m_code->text();
}

void TfManutMovEstq::push()
{
    m_dataInicial->setDate(m_logic.dataInicial);
    m_dataFinal->setDate(m_logic.dataFinal);
    m_code->setText(m_logic.code);
    m_description->setText(m_logic.description);
}
