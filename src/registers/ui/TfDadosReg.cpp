/*
 * Makes the delivery-region data window from the generic record logic over RegionRegister's
 * description, with a separate delete button.
 */
#include "registers/ui/TfDadosReg.h"

#include "registers/RegionRegister.h"

TfDadosReg::TfDadosReg(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<RecordDataLogic>(ctx, RegionRegister::data()), DeleteButton::Separate, parent)
{
}
