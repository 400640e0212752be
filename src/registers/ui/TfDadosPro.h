/*
 * Declares the product data window; logic() reaches the ProductLogic it was built on, and push()
 * adds the rule for the made-on-the-spot field.
 */
#pragma once

#include "forms/ui/RecordDataWindow.h"
#include "registers/ProductLogic.h"

// The product data window.
class TfDadosPro final : public RecordDataWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfDadosPro)
public:
    explicit TfDadosPro(AppContext &ctx, QWidget *parent = nullptr);

    ProductLogic &logic() { return static_cast<ProductLogic &>(dataLogic()); }

protected:
    void push() override;
};
