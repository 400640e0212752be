/*
 * Creates the shared product lookup and the three stock windows together, and binds their menu
 * items so the set is built on the first choice.
 */
#include "stock/ui/StockWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "orders/ui/TfBusca_Produtos.h"
#include "stock/ui/TfEntrada_Estq.h"
#include "stock/ui/TfManutMovEstq.h"
#include "stock/ui/TfSaida_Estq.h"

// Members start in declaration order, so the lookup exists before the windows take a reference to
// it and is destroyed after them.
StockWindows::StockWindows(AppContext &ctx, QWidget *parent)
    : m_produtos(std::make_unique<TfBusca_Produtos>(ctx, parent))
    , m_entrada(std::make_unique<TfEntrada_Estq>(ctx, *m_produtos, parent))
    , m_saida(std::make_unique<TfSaida_Estq>(ctx, *m_produtos, parent))
    , m_manut(std::make_unique<TfManutMovEstq>(ctx, *m_produtos, parent))
{}

StockWindows::~StockWindows() = default;

void StockWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // The three menu actions share this, so whichever runs first builds the one set the others
    // reuse.
    auto made = std::make_shared<std::unique_ptr<StockWindows>>();
    auto windows = [made, main = menu.windowParent(), context = &ctx]() -> StockWindows & {
        if (!*made)
            *made = std::make_unique<StockWindows>(*context, main);
        return **made;
    };
    menu.setAction(MenuAction::EntradaEstq, [windows] { Modal::run(windows().entrada()); });
    menu.setAction(MenuAction::SaidaEstq, [windows] { Modal::run(windows().saida()); });
    menu.setAction(MenuAction::ManutMovEstq, [windows] { Modal::run(windows().manutMovEstq()); });
}
