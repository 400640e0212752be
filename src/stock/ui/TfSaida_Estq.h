#pragma once

#include "stock/StockExitLogic.h"
#include "stock/ui/StockForm.h"

class LookupWindow;

// The stock exit window ("Saída do Estoque").
class TfSaida_Estq final : public StockForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfSaida_Estq)
public:
    static inline const QString kOrigem = QStringLiteral("Saída Estoque");

    // The product lookup hands its code back under kOrigem.
    TfSaida_Estq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent = nullptr);

    StockExitLogic &logic() const { return static_cast<StockExitLogic &>(formLogic()); }
};
