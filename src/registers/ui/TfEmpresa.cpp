/*
 * Builds the company data window on CompanyLogic with no delete button, and emits the saved
 * company header after each successful save.
 */
#include "registers/ui/TfEmpresa.h"

TfEmpresa::TfEmpresa(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<CompanyLogic>(ctx), DeleteButton::None, parent)
{}

RecordSaveResult TfEmpresa::saveRecord()
{
    const RecordSaveResult result = logic().save();
    if (result.saved)
        emit companySaved(logic().header());
    return result;
}
