/*
 * Builds the order windows once and wires order management to order entry, its delivery window and
 * ticket printing through hooks. When order entry reports a changed list, the management list
 * reloads and keeps the current order. plugInto puts off building everything until the menu action
 * is first chosen.
 */
#include "orders/ui/OrderWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "orders/OrderMode.h"
#include "orders/ui/TfDadosEntrega.h"
#include "orders/ui/TfDadosPed.h"
#include "orders/ui/TfManutPed.h"
#include "orders/ui/TicketWindows.h"

OrderWindows::OrderWindows(AppContext &ctx, QWidget *parent)
    : m_ctx(ctx)
    , m_parent(parent)
    , m_dadosPed(std::make_unique<TfDadosPed>(ctx, parent))
{
    m_manutPed = std::make_unique<TfManutPed>(ctx, connectOrderWindows(), parent);
    // A finished or deleted order: the list reads its rows again, on the
    // order just finished (the next status button acts on it).
    QObject::connect(
        m_dadosPed.get(), &TfDadosPed::listChanged, m_manutPed.get(),
        [list = &m_manutPed->list(), entry = m_dadosPed.get()] { list->reloadKeeping(entry->logic().code()); });
}

OrderWindows::~OrderWindows() = default;

void OrderWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // The slot is shared by every copy of the lambda, so the first call builds the windows and
    // later calls reuse the same instance.
    auto made = std::make_shared<std::unique_ptr<OrderWindows>>();
    auto windows = [made, main = menu.windowParent(), context = &ctx]() -> OrderWindows & {
        if (!*made)
            *made = std::make_unique<OrderWindows>(*context, main);
        return **made;
    };
    menu.setAction(MenuAction::ManutPed, [windows] { windows().openOrders(); });
}

void OrderWindows::openOrders() { Modal::run(*m_manutPed); }

OrderWindowHooks OrderWindows::connectOrderWindows()
{
    return {
        .openOrderEntry = [this](const QString &modo,
                                 const QString &code) { m_dadosPed->openOrder(OrderModeText::fromText(modo), code); },
        .openDelivery =
            [this](const QString &modo, const QString &code) {
                TfDadosEntrega &delivery = m_dadosPed->deliveryWindow();
                // True only when the delivery window read the order and "Gravar" saved during that
                // opening. An unreadable order, or one closed without saving, gives false.
                return delivery.openForTransition(OrderModeText::fromText(modo), code) &&
                       delivery.logic().savedDuringOpening();
            },
        .printTicket = [ctx = &m_ctx](const QString &codPedido) { TicketWindows::printTicket(*ctx, codPedido); },
    };
}
