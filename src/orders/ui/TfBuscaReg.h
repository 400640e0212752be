/*
 * Declares the region lookup, a LookupWindow built from the context alone.
 */
#pragma once

#include "orders/ui/LookupWindow.h"

// The region lookup.
class TfBuscaReg final : public LookupWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfBuscaReg)
public:
    explicit TfBuscaReg(AppContext &ctx, QWidget *parent = nullptr);
};
