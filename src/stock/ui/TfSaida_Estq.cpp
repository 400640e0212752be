#include "stock/ui/TfSaida_Estq.h"

TfSaida_Estq::TfSaida_Estq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent)
    : StockForm({.caption = QStringLiteral("Saída do Estoque"),
                 .title = QStringLiteral("Saída do Estoque"),
                 .origem = kOrigem,
                 // The quantity, current stock and sale price are plain text fields.
                 .plainFigures = true},
                std::make_unique<StockExitLogic>(ctx), productLookup, parent)
{}
