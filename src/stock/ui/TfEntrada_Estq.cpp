/*
 * Sets up the stock entry window and keeps cost, margin and sale price in step as each one is
 * left.
 */
#include "stock/ui/TfEntrada_Estq.h"

#include "controls/ui/FocusWatch.h"

TfEntrada_Estq::TfEntrada_Estq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent)
    : StockForm({.caption = QStringLiteral("Entrada de Estoque"),
                 .title = QStringLiteral("Entrada no Estoque"),
                 .origem = kOrigem},
                std::make_unique<StockEntryLogic>(ctx), productLookup, parent)
{
    // Leaving the cost, the margin or the sale price, the others follow.
    const auto follow = [this](const QString &column, void (StockEntryLogic::*leave)()) {
        // The logic reads the typed values before recomputing, and push() shows the figures it
        // derived.
        FocusWatch::onLeave(field(column), [this, leave] {
            pull();
            (logic().*leave)();
            push();
        });
    };
    follow(QStringLiteral("PRO_PCUSTO"), &StockEntryLogic::leaveCost);
    follow(QStringLiteral("PRO_MARGEM"), &StockEntryLogic::leaveMargin);
    follow(QStringLiteral("PRO_PVENDA"), &StockEntryLogic::leavePrice);
}
