/*
 * Builds the commission and cash windows with their helper windows and binds them to two menu
 * actions, making them on first use.
 */
#include "finance/ui/FinanceWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "finance/ui/TfDados_Caixa.h"
#include "finance/ui/TfManutCCE.h"
#include "finance/ui/TfManutCaixa.h"
#include "orders/ui/TfBuscaEnt.h"

// The lookup and the entry window are made before the windows that keep references to them; the
// members are declared in this same order.
FinanceWindows::FinanceWindows(AppContext &ctx, QWidget *parent)
    : m_entregadores(std::make_unique<TfBuscaEnt>(ctx, parent))
    , m_manutCCE(std::make_unique<TfManutCCE>(ctx, *m_entregadores, parent))
    , m_dadosCaixa(std::make_unique<TfDados_Caixa>(ctx, parent))
    , m_manutCaixa(std::make_unique<TfManutCaixa>(ctx, *m_dadosCaixa, parent))
{}

FinanceWindows::~FinanceWindows() = default;

void FinanceWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // Both actions share this one holder, so whichever runs first builds the windows and the other
    // reuses them.
    auto made = std::make_shared<std::unique_ptr<FinanceWindows>>();
    auto windows = [made, main = menu.windowParent(), context = &ctx]() -> FinanceWindows & {
        if (!*made)
            *made = std::make_unique<FinanceWindows>(*context, main);
        return **made;
    };
    menu.setAction(MenuAction::ManutCCE, [windows] { Modal::run(windows().manutCCE()); });
    menu.setAction(MenuAction::ManutCaixa, [windows] { Modal::run(windows().manutCaixa()); });
}
