/*
 * Makes the delivery-person data window from the generic record logic over
 * DeliveryPersonRegister's description, with a separate delete button.
 */
#include "registers/ui/TfDadosEnt.h"

#include "registers/DeliveryPersonRegister.h"

TfDadosEnt::TfDadosEnt(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<RecordDataLogic>(ctx, DeliveryPersonRegister::data()), DeleteButton::Separate, parent)
{
}
