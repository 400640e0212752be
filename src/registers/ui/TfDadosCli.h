#pragma once

#include "forms/ui/RecordDataWindow.h"
#include "registers/CustomerLogic.h"

// The customer data window. Order entry sets the request on logic() before
// each opening from it (RegisterWindows does it); the list opens it on a mode
// and a code.
class TfDadosCli final : public RecordDataWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfDadosCli)
public:
    explicit TfDadosCli(AppContext &ctx, QWidget *parent = nullptr);

    CustomerLogic &logic() { return static_cast<CustomerLogic &>(dataLogic()); }
};
