/*
 * The commission list window. It builds its layout through LedgerWindowFrame, adding a
 * delivery-person code row, a "Mostrar" box of three status filters and three totals, then wires
 * each control to CommissionList. Every action follows one order: pull copies the fields into the
 * logic, the logic acts, push shows its results and the grid re-reads the rows. The code field
 * uses the shared lookup, and leaving it lets the logic check the code and fill in the name.
 */
#include "finance/ui/TfManutCCE.h"

#include "controls/ui/TEditV.h"
#include "context/AppContext.h"
#include "finance/ui/LedgerGrid.h"
#include "finance/ui/LedgerWindowFrame.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/LookupWindow.h"
#include "forms/ColumnFormats.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

std::vector<GridColumn> commissionColumns()
{
    using namespace ColumnFormats;
    // These names must match the columns of the statement behind m_logic.rows(); the grid shows
    // them in this order.
    return {text(QStringLiteral("CCE_DOC"), QStringLiteral("Documento")),
            text(QStringLiteral("CCE_SITU"), QStringLiteral("Situação")),
            date(QStringLiteral("CCE_DATA"), QStringLiteral("Data")),
            date(QStringLiteral("CCE_DATAP"), QStringLiteral("Data do Pagamento")),
            money(QStringLiteral("CCE_VALOR"), QStringLiteral("Valor")),
            text(QStringLiteral("CCE_CODENT"), QStringLiteral("Cod.Entregador")),
            text(QStringLiteral("ENT_NOME"), QStringLiteral("Nome do Entregador"))};
}

} // namespace

TfManutCCE::TfManutCCE(AppContext &ctx, LookupWindow &deliveryLookup, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx)
    , m_lookup(deliveryLookup)
{
    const QString caption = QStringLiteral("Manutenção de Comissão de Entregadores");
    const LedgerWindowFrame frame = LedgerWindowFrame::build(
        this, ctx.messages,
        {.title = caption,
         .heading = caption,
         .rows = &m_logic.rows(),
         .columns = commissionColumns(),
         .size = QSize(950, 550),
         .enterMovesOn = true,
         .filterFields =
             [this](LedgerFilter &filter) {
                 m_codEnt = new TEditV(filter.box);
                 m_codEnt->setObjectName(QStringLiteral("CCE_CODENT"));
                 m_codEnt->setMaxLength(6);
                 m_nomeEnt = new TEditV(filter.box);
                 m_nomeEnt->setObjectName(QStringLiteral("ENT_NOME"));
                 m_nomeEnt->setReadOnly(true);
                 // The logic fills the name from the code, so the field takes no focus and can't
                 // be typed into.
                 m_nomeEnt->setFocusPolicy(Qt::NoFocus);
                 m_busca = new QToolButton(filter.box);
                 m_busca->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
                 // The button takes no focus, so tabbing goes past it.
                 m_busca->setFocusPolicy(Qt::NoFocus);
                 // The code under the first date, the name across the second date and its
                 // caption, the search button under "Filtrar".
                 const int row = filter.addRow(QStringLiteral("Entregador:"));
                 filter.grid->addWidget(m_codEnt, row, 1);
                 filter.grid->addWidget(m_nomeEnt, row, 2, 1, 2);
                 filter.grid->addWidget(m_busca, row, 4);
             },
         .besideFilter = [this] { return makeMostrar(); },
         .bottomFields =
             [this](QHBoxLayout *line) {
                 const QString totalLabels[3] = {QStringLiteral("Total a Pagar"), QStringLiteral("Total Pago"),
                                                 QStringLiteral("Total Cancelado")};
                 // m_totals 0 to 2 hold the amounts to pay, paid and cancelled, in the same order
                 // push fills them.
                 for (int i = 0; i < 3; ++i) {
                     auto *t = new TEditV(this, Qt::AlignRight);
                     t->setReadOnly(true);
                     t->setFocusPolicy(Qt::NoFocus);
                     m_totals[i] = t;
                     line->addWidget(new QLabel(totalLabels[i], this));
                     line->addWidget(t);
                 }
             },
         .buttons = {QStringLiteral("Pagar"), QStringLiteral("Cancelar")}});
    // The hooks above ran inside build, so m_codEnt, m_status and m_totals already exist here.
    m_dataInicial = frame.dataInicial;
    m_dataFinal = frame.dataFinal;
    m_filtrar = frame.filtrar;
    m_grid = frame.grid;
    // The buttons are indexed as listed in the shape: 0 is "Pagar" and 1 is "Cancelar".
    m_pagar = frame.buttons[0];
    m_cancelar = frame.buttons[1];

    LookupCodeField::attach({.field = m_codEnt,
                             .button = m_busca,
                             .origem = kOrigem,
                             .lookup = [this]() -> LookupWindow & { return m_lookup; },
                             .leave = [this]() -> QWidget * {
                                 // pull runs first so leaveCode sees the code as typed; push then
                                 // shows the name or the fields the logic reset.
                                 pull();
                                 const bool ok = m_logic.leaveCode();
                                 push();
                                 // nullptr lets the focus move on; the code field is returned when
                                 // leaveCode refuses the code.
                                 return ok ? nullptr : m_codEnt;
                             }});
    connect(m_filtrar, &QPushButton::clicked, this, [this] {
        pull();
        m_logic.filtrar();
        push();
        rowsChanged();
    });
    connect(m_pagar, &QPushButton::clicked, this, [this] {
        // This is -1 when no row is selected, and the logic gets it as is. rowsChanged(row) then
        // reselects the same position, or the last row when the list got shorter.
        const int row = m_grid->selectedRow();
        m_logic.pagar(row);
        push();
        rowsChanged(row);
    });
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        const int row = m_grid->selectedRow();
        m_logic.cancelar(row);
        push();
        rowsChanged(row);
    });
    // Shows the logic's starting values; this relies on every field from the hooks having been
    // made.
    push();
}

void TfManutCCE::showEvent(QShowEvent *event)
{
    // Only on a show started by the program does the logic set up its list and the focus go to the
    // first date.
    if (!event->spontaneous()) {
        m_logic.show();
        push();
        rowsChanged();
        m_dataInicial->setFocus();
    }
    QDialog::showEvent(event);
}

QWidget *TfManutCCE::makeMostrar()
{
    auto *mostrar = new QGroupBox(QStringLiteral("Mostrar"), this);
    auto *boxes = new QVBoxLayout(mostrar);
    const QString labels[3] = {QStringLiteral("A Pagar"), QStringLiteral("Pagas"), QStringLiteral("Canceladas")};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QCheckBox(labels[i], mostrar);
        boxes->addWidget(m_status[i]);
        // clicked fires on user clicks and not on setChecked, so the push below does not trigger
        // it again.
        connect(m_status[i], &QCheckBox::clicked, this, [this] {
            pull();
            m_logic.statusChanged();
            push();
            rowsChanged();
        });
    }
    return mostrar;
}

void TfManutCCE::rowsChanged(int keep) { m_grid->rowsChanged(keep); }

void TfManutCCE::pull()
{
    m_logic.dataInicial = m_dataInicial->date();
    m_logic.dataFinal = m_dataFinal->date();
    m_logic.codEnt = m_codEnt->text();
    m_logic.aPagar = m_status[0]->isChecked();
    m_logic.pagas = m_status[1]->isChecked();
    m_logic.canceladas = m_status[2]->isChecked();
}

void TfManutCCE::push()
{
    m_dataInicial->setDate(m_logic.dataInicial);
    m_dataFinal->setDate(m_logic.dataFinal);
    m_codEnt->setText(m_logic.codEnt);
    m_nomeEnt->setText(m_logic.nomeEnt);
    m_status[0]->setChecked(m_logic.aPagar);
    m_status[1]->setChecked(m_logic.pagas);
    m_status[2]->setChecked(m_logic.canceladas);
    m_totals[0]->setText(m_logic.totalAPagarText());
    m_totals[1]->setText(m_logic.totalPagoText());
    m_totals[2]->setText(m_logic.totalCanceladoText());
}
