/*
 * Builds the order maintenance dialog: ordering choices, a date period, a search box and status
 * filters above a grid of order rows, with entry, print, unfinished-order and status buttons
 * below. Each control passes its choice to m_list; m_list's re-read callback runs refresh, which
 * resets the model and reselects the current row, while the grid's current row flows back into
 * m_list. Order entry and printing go through m_hooks, and status moves through m_status, built on
 * the same list with the delivery hook. Each showing that is not a restore clears the search,
 * orders by date, sets the period to today and reloads with the ticked statuses.
 */
#include "orders/ui/TfManutPed.h"

#include "controls/ui/DatePicker.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TCheckBoxV.h"
#include "controls/ui/TRadioButtonV.h"
#include "controls/ui/WindowConventions.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "forms/RowSourceModel.h"
#include "controls/ui/ModalRunner.h"
#include "orders/OrderMode.h"
#include "orders/ui/TfPedidosPendentes.h"
#include "security/ModuleCodes.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {} // namespace

// m_status and m_model both work on m_list; m_status also gets the openDelivery hook.
TfManutPed::TfManutPed(AppContext &ctx, OrderWindowHooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_hooks(std::move(hooks))
    , m_list(ctx)
    , m_status(ctx, m_list, m_hooks.openDelivery)
    , m_model(new RowSourceModel(m_list, OrderListLogic::gridColumns(), this))
{
    setWindowTitle(QStringLiteral("Manutenção de Pedidos"));
    WindowConventions::noTitleBarButtons(this);
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *orderBox = new QGroupBox(QStringLiteral("Ordenado por:"), this);
    auto *orderLayout = new QVBoxLayout(orderBox);
    m_byDate = new TRadioButtonV(QStringLiteral("Data/Hora"), orderBox);
    m_byCustomer = new TRadioButtonV(QStringLiteral("Cliente"), orderBox);
    m_byStatus = new TRadioButtonV(QStringLiteral("Situação"), orderBox);
    const std::pair<QRadioButton *, OrderListLogic::Ordering> orderings[] = {
        {m_byDate, OrderListLogic::Ordering::DataHora},
        {m_byCustomer, OrderListLogic::Ordering::Cliente},
        {m_byStatus, OrderListLogic::Ordering::Situacao}};
    for (const auto &[radio, ordering] : orderings) {
        orderLayout->addWidget(radio);
        // The ordering is copied into the lambda as o; clicking a radio reorders at once.
        connect(radio, &QRadioButton::clicked, this, [this, o = ordering] { m_list.chooseOrdering(o); });
    }
    top->addWidget(orderBox);

    auto *dateBox = new QGroupBox(QStringLiteral("Filtro por Datas:"), this);
    auto *dateLayout = new QGridLayout(dateBox);
    m_inicial = DatePicker::make(dateBox);
    m_final = DatePicker::make(dateBox);
    dateLayout->addWidget(new QLabel(QStringLiteral("Data Inicial:"), dateBox), 0, 0);
    dateLayout->addWidget(m_inicial, 0, 1);
    dateLayout->addWidget(new QLabel(QStringLiteral("Data Final:"), dateBox), 1, 0);
    dateLayout->addWidget(m_final, 1, 1);
    auto *filtrarDatas = new TBitBtnV(QStringLiteral("Filtrar"), dateBox);
    dateLayout->addWidget(filtrarDatas, 0, 2, 2, 1);
    // The period is applied only when "Filtrar" is pressed, not when a date changes.
    connect(filtrarDatas, &QPushButton::clicked, this,
            [this] { m_list.setPeriod(m_inicial->date(), m_final->date()); });
    top->addWidget(dateBox);

    auto *searchBox = new QGroupBox(QStringLiteral("Busca:"), this);
    auto *searchLayout = new QGridLayout(searchBox);
    m_searchName = new TRadioButtonV(QStringLiteral("Nome do Cliente"), searchBox);
    m_searchPhone = new TRadioButtonV(QStringLiteral("Telefone do Cliente"), searchBox);
    m_searchCode = new TRadioButtonV(QStringLiteral("Código do Ped."), searchBox);
    m_searchPhone->setChecked(true);
    searchLayout->addWidget(m_searchName, 0, 0);
    searchLayout->addWidget(m_searchPhone, 0, 1);
    searchLayout->addWidget(m_searchCode, 0, 2);
    searchLayout->addWidget(new QLabel(QStringLiteral("Telefone:"), searchBox), 1, 0);
    m_search = new QLineEdit(searchBox);
    searchLayout->addWidget(m_search, 1, 1);
    auto *busca = new TBitBtnV(QStringLiteral("Busca"), searchBox);
    searchLayout->addWidget(busca, 1, 2);
    connect(busca, &QPushButton::clicked, this, [this] {
        using K = OrderListLogic::SearchKind;
        // The kind follows the ticked radio, telephone when neither name nor code is ticked;
        // telephone is ticked by default.
        const K kind = m_searchName->isChecked()   ? K::NomeCliente
                       : m_searchCode->isChecked() ? K::CodigoPedido
                                                   : K::TelefoneCliente;
        QString text = m_search->text();
        // text is passed so search may rewrite it, and the field then shows what search left; only
        // a hit moves the grid selection.
        const bool found = m_list.search(kind, text);
        m_search->setText(text);
        if (found)
            selectCurrent();
    });
    WindowConventions::enterPresses(m_search, busca);
    top->addWidget(searchBox);
    layout->addLayout(top);

    auto *statusBox = new QGroupBox(QStringLiteral("Filtrar por Situação:"), this);
    auto *statusLayout = new QHBoxLayout(statusBox);
    const QString captions[] = {QStringLiteral("Abertos"), QStringLiteral("Cancelados"), QStringLiteral("Em Andamento"),
                                QStringLiteral("Saiu para Entrega"), QStringLiteral("Fechados")};
    // Five boxes, all ticked at first; box i stands for allStatuses().at(i), which tickedStatuses
    // relies on.
    for (int i = 0; i < 5; ++i) {
        m_statusBoxes[i] = new TCheckBoxV(captions[i], statusBox);
        m_statusBoxes[i]->setChecked(true);
        statusLayout->addWidget(m_statusBoxes[i]);
    }
    auto *filtrarSitu = new TBitBtnV(QStringLiteral("Filtrar"), statusBox);
    statusLayout->addWidget(filtrarSitu);
    statusLayout->addStretch();
    connect(filtrarSitu, &QPushButton::clicked, this, [this] { m_list.setStatuses(tickedStatuses()); });
    layout->addWidget(statusBox);

    m_grid = new QTableView(this);
    m_model->setFailureReport([this](const QString &text) { m_ctx.messages.error(text); });
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of the font height plus 6 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Widths from the first rows only: a long period opens as fast as a short one.
    m_grid->horizontalHeader()->setResizeContentsPrecision(OrderListLogic::kPageSize);
    WindowConventions::stripedRows(m_grid);
    WindowConventions::listGrid(m_grid);
    layout->addWidget(m_grid, 1);
    // The grid's current row becomes the list's current order, used by the entry, print and status
    // buttons.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) { m_list.setCurrent(index.row()); });
    // Whoever re-reads the list (a move, order entry, the delivery window), the grid follows at once.
    m_list.setOnReread([this] { refresh(); });

    auto *bottom = new QHBoxLayout;
    const struct {
        const char *caption;
        std::function<void()> action;
    } entry[] = {
        {"Novo", [this] { openEntry(OrderListLogic::EntryButton::Novo); }},
        {"Altera", [this] { openEntry(OrderListLogic::EntryButton::Altera); }},
        {"Consulta", [this] { openEntry(OrderListLogic::EntryButton::Consulta); }},
        {"Imprimir",
         [this] {
             // Does nothing without a print hook, without permission, or with no current order.
             if (!m_hooks.printTicket ||
                 Funcoes::permissionGate(m_ctx, Modulo::PedidosImprimir) != Funcoes::Gate::Allowed)
                 return;
             const QString code = m_list.currentCode();
             if (!code.isEmpty())
                 m_hooks.printTicket(code);
         }},
    };
    for (const auto &e : entry) {
        auto *b = new TBitBtnV(QString::fromUtf8(e.caption), this);
        connect(b, &QPushButton::clicked, this, e.action);
        bottom->addWidget(b);
        m_buttons << b;
    }
    // Found by caption, so this relies on the "Imprimir" caption above; the button stays disabled
    // without a print hook.
    button(QStringLiteral("Imprimir"))->setEnabled(bool(m_hooks.printTicket));
    auto *pendentes = new TBitBtnV(QStringLiteral("Não Finalizados"), this);
    connect(pendentes, &QPushButton::clicked, this, &TfManutPed::openUnfinished);
    bottom->addWidget(pendentes);
    m_buttons << pendentes;

    auto *moves = new QGroupBox(QStringLiteral("Alterar Situação"), this);
    auto *movesLayout = new QHBoxLayout(moves);
    using M = OrderStatus::Move;
    const std::pair<const char *, M> moveButtons[] = {{"Aberto", M::Aberto},
                                                      {"Cancelar", M::Cancelar},
                                                      {"Em Andamento", M::EmAndamento},
                                                      {"Saiu p/ Entrega", M::SaiuEntrega},
                                                      {"Fechado", M::Fechado}};
    for (const auto &[caption, m] : moveButtons) {
        auto *b = new TBitBtnV(QString::fromUtf8(caption), moves);
        // The move is copied into the lambda; each button runs m_status for the current order.
        connect(b, &QPushButton::clicked, this, [this, m = m] { move(m); });
        movesLayout->addWidget(b);
        m_buttons << b;
    }
    bottom->addWidget(moves);
    bottom->addStretch();
    auto *fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    // "Fechar" accepts; escPresses below makes Esc press it.
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(fechar);
    m_buttons << fechar;
    layout->addLayout(bottom);

    resize(1000, 600);
    WindowConventions::focusHighlight(this);
    WindowConventions::escPresses(this, fechar);
}

TfManutPed::~TfManutPed() = default;

// Linear search of the built buttons by their text; nullptr when none matches.
QPushButton *TfManutPed::button(const QString &caption) const
{
    for (QPushButton *b : m_buttons)
        if (b->text() == caption)
            return b;
    return nullptr;
}

QList<OrderStatus::Status> TfManutPed::tickedStatuses() const
{
    // In the order of the boxes: "Abertos", "Cancelados", "Em Andamento", "Saiu para Entrega", "Fechados".
    QList<OrderStatus::Status> codes;
    // Builds the list by box index, so the statuses come in the order of allStatuses.
    for (int i = 0; i < 5; ++i)
        if (m_statusBoxes[i]->isChecked())
            codes << OrderListLogic::allStatuses().at(i);
    return codes;
}

void TfManutPed::showEvent(QShowEvent *event)
{
    // Restoring a minimised window keeps what it shows.
    if (!event->spontaneous()) {
        m_search->clear();
        m_byDate->setChecked(true);
        m_inicial->setDate(m_ctx.clock.today());
        m_final->setDate(m_ctx.clock.today());
        // Status boxes are not reset here, so their ticks carry over between showings.
        m_list.show(tickedStatuses());
        m_grid->resizeColumnsToContents();
    }
    QDialog::showEvent(event);
}

void TfManutPed::refresh()
{
    // The current row is saved before the model reset and restored after; selecting it again fires
    // currentRowChanged with the same row.
    const int keep = m_list.current();
    m_model->reset();
    m_list.setCurrent(keep);
    selectCurrent();
}

void TfManutPed::selectCurrent()
{
    // A negative current means no order is selected, and the grid is left as is.
    if (m_list.current() < 0)
        return;
    const QModelIndex index = m_model->index(m_list.current(), 0);
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index);
}

void TfManutPed::openEntry(OrderListLogic::EntryButton button)
{
    // Nothing opens unless the list allows this button and an entry hook is set; "Novo" passes an
    // empty code, the others the current order's.
    if (!m_list.mayOpenEntry(button) || !m_hooks.openOrderEntry)
        return;
    const QString code = button == OrderListLogic::EntryButton::Novo ? QString() : m_list.currentCode();
    m_hooks.openOrderEntry(OrderListLogic::entryMode(button), code);
}

void TfManutPed::openUnfinished()
{
    // The unfinished-order window uses the same gate as "Novo"; a chosen order is reopened through
    // the entry hook in "Inclui" mode, passed as its text.
    const auto may = [this] { return m_list.mayOpenEntry(OrderListLogic::EntryButton::Novo); };
    TfPedidosPendentes window(
        m_ctx,
        [this](const QString &code) {
            if (m_hooks.openOrderEntry)
                m_hooks.openOrderEntry(OrderModeText::toText(OrderMode::Inclui), code);
        },
        may, this);
    Modal::run(window);
}

// Status moves are delegated to m_status.
void TfManutPed::move(OrderStatus::Move move) { m_status.run(move); }
