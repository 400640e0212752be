/*
 * Declares the delivery-person data window, whose logic() is the plain RecordDataLogic it was
 * built on, with no rules of its own.
 */
#pragma once

#include "core/ui/RecordDataWindow.h"

// The delivery-person data window.
class TfDadosEnt final : public RecordDataWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfDadosEnt)
public:
    explicit TfDadosEnt(AppContext &ctx, QWidget *parent = nullptr);
    RecordDataLogic &logic() { return dataLogic(); }
};
