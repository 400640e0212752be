/*
 * Lists the provisional orders that ProvisionalOrders::Logic reads, with the items of the selected
 * one, and lets the person finish or discard them. Each showing the program asks for, and each
 * action, rereads the list and puts the selection back on the first row. The grid's current row
 * indexes the logic's order list directly, so the grid rows must follow that list in order.
 * Finishing goes to the caller's finish callback and discarding goes to the logic, both behind the
 * optional permission gate.
 */
#include "orders/ui/TfPedidosPendentes.h"

#include "values/BrFormat.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/WindowConventions.h"
#include "context/AppContext.h"
#include "context/MessageService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds a read-only grid with one column per heading that selects whole rows, one at a time, as
// both grids here need.
QTableWidget *grid(const QStringList &heads, QWidget *parent)
{
    auto *g = new QTableWidget(0, int(heads.size()), parent);
    g->setHorizontalHeaderLabels(heads);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    WindowConventions::stripedRows(g);
    WindowConventions::listGrid(g);
    return g;
}

// Writes one cell; number columns pass right as true so their figures line up on the right.
void put(QTableWidget *g, int row, int column, const QString &text, bool right = false)
{
    auto *item = new QTableWidgetItem(text);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(row, column, item);
}

} // namespace

TfPedidosPendentes::TfPedidosPendentes(AppContext &ctx, std::function<void(const QString &)> finish,
                                       std::function<bool()> may, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_logic(ctx)
    , m_finish(std::move(finish))
    , m_may(std::move(may))
{
    setWindowTitle(QStringLiteral("Pedidos não Finalizados"));
    WindowConventions::noTitleBarButtons(this);
    auto *layout = new QVBoxLayout(this);
    auto *about = new QLabel(
        QStringLiteral(
            "Pedidos começados numa estação que parou antes de finalizá-los (queda de energia, travamento).\n"
            "\"Em digitação\": a estação que o começou ainda está conectada ao servidor. Pode estar fazendo "
            "o pedido agora,\nou ter caído há poucos minutos (o servidor demora a perceber a queda): "
            "confira os itens e tente de novo mais tarde."),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);
    m_orders = grid({QStringLiteral("Pedido"), QStringLiteral("Itens"), QStringLiteral("Total dos Itens"),
                     QStringLiteral("Situação")},
                    this);
    layout->addWidget(m_orders, 1);
    layout->addWidget(new QLabel(QStringLiteral("Itens do pedido:"), this));
    m_items = grid({QStringLiteral("Código"), QStringLiteral("Descrição do Produto"), QStringLiteral("Quantidade"),
                    QStringLiteral("Valor"), QStringLiteral("Total")},
                   this);
    layout->addWidget(m_items, 1);

    auto *buttons = new QHBoxLayout;
    m_finalizar = new TBitBtnV(QStringLiteral("Finalizar"), this);
    m_descartar = new TBitBtnV(QStringLiteral("Descartar"), this);
    m_fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    for (QPushButton *b : {m_finalizar, m_descartar})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_fechar);
    layout->addLayout(buttons);

    // currentCellChanged also fires when only the column changes, so the same order's items may be
    // read again.
    connect(m_orders, &QTableWidget::currentCellChanged, this, [this] { showItems(); });
    connect(m_finalizar, &QPushButton::clicked, this, [this] {
        const ProvisionalOrders::Order *o = current();
        // The gate is asked only after a row is chosen; an empty m_may means there is no gate at
        // all.
        if (!o || (m_may && !m_may()))
            return;
        m_finish(o->code);
        // The list is reread because the callback may have finished the order, and the selection
        // returns to the first row.
        reread();
    });
    connect(m_descartar, &QPushButton::clicked, this, [this] {
        const ProvisionalOrders::Order *o = current();
        if (!o || (m_may && !m_may()))
            return;
        if (!m_ctx.messages.confirm(QStringLiteral("Descartar o pedido %1 ?\rSeus itens serão excluídos e o estoque "
                                                   "devolvido.")
                                        .arg(o->code)))
            return;
        m_logic.discard(o->code);
        // Rereading drops the discarded order and moves the selection to the first row left.
        reread();
    });
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
    WindowConventions::focusHighlight(this);
    WindowConventions::escPresses(this, m_fechar);
    resize(760, 520);
}

void TfPedidosPendentes::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only showings the program asks for reread, so a restore keeps the person's
    // selection.
    if (!event->spontaneous()) {
        reread();
        m_orders->setFocus();
    }
    QDialog::showEvent(event);
}

const ProvisionalOrders::Order *TfPedidosPendentes::current() const
{
    const int row = m_orders->currentRow();
    // Guards both against -1, when no row is current, and against a grid longer than the list; the
    // pointer is valid only until the next read.
    if (row < 0 || row >= m_logic.orders().size())
        return nullptr;
    return &m_logic.orders()[row];
}

void TfPedidosPendentes::reread()
{
    m_logic.read();
    const auto &orders = m_logic.orders();
    // setRowCount trims or grows the grid and every cell of each row is then rewritten, so no rows
    // from a longer earlier read remain.
    m_orders->setRowCount(int(orders.size()));
    for (int i = 0; i < orders.size(); ++i) {
        const ProvisionalOrders::Order &o = orders[i];
        put(m_orders, i, 0, o.code);
        put(m_orders, i, 1, QString::number(o.items), true);
        put(m_orders, i, 2, BrFormat::money(o.itemsTotal), true);
        put(m_orders, i, 3, o.typedElsewhere ? QStringLiteral("Em digitação") : QStringLiteral("Sem estação"));
    }
    m_orders->resizeColumnsToContents();
    // showItems is also called directly because setCurrentCell emits nothing when the cell is
    // already current; with no orders, current is null and the items grid empties.
    m_orders->setCurrentCell(orders.isEmpty() ? -1 : 0, 0);
    showItems();
}

void TfPedidosPendentes::showItems()
{
    const ProvisionalOrders::Order *o = current();
    // With no order, an empty ResultSet gives zero item rows.
    const ResultSet items = o ? m_logic.items(o->code) : ResultSet();
    m_items->setRowCount(items.size());
    for (int i = 0; i < items.size(); ++i) {
        put(m_items, i, 0, items.value(i, QStringLiteral("PRO_CODIGO")).toString().trimmed());
        put(m_items, i, 1, items.value(i, QStringLiteral("PRO_DESCRICAO")).toString());
        // The quantity is shown with three decimal places.
        put(m_items, i, 2, BrFormat::number(items.value(i, QStringLiteral("IPD_QUANT")).toDecimal(), 3), true);
        put(m_items, i, 3, BrFormat::money(items.value(i, QStringLiteral("IPD_VALOR")).toDecimal()), true);
        put(m_items, i, 4, BrFormat::money(items.value(i, QStringLiteral("IPD_TOTAL")).toDecimal()), true);
    }
    m_items->resizeColumnsToContents();
    const bool some = o != nullptr;
    // Both buttons stay off for an order still marked as typed elsewhere, because its workstation
    // may still be working on it.
    m_finalizar->setEnabled(some && !o->typedElsewhere);
    m_descartar->setEnabled(some && !o->typedElsewhere);
}
