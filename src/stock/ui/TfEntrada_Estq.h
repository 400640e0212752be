#pragma once

#include "stock/StockEntryLogic.h"
#include "stock/ui/StockForm.h"

class LookupWindow;

// The stock entry window ("Entrada de Estoque").
class TfEntrada_Estq final : public StockForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfEntrada_Estq)
public:
    static inline const QString kOrigem = QStringLiteral("Entrada Estoque");

    // The product lookup hands its code back under kOrigem.
    TfEntrada_Estq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent = nullptr);

    StockEntryLogic &logic() const { return static_cast<StockEntryLogic &>(formLogic()); }
};
