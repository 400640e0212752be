/*
 * Builds the customer data window on CustomerLogic with no delete button, running leaveName
 * whenever CLI_NOME is left.
 */
#include "registers/ui/TfDadosCli.h"

TfDadosCli::TfDadosCli(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<CustomerLogic>(ctx), DeleteButton::None, parent)
{
    onLeave(QStringLiteral("CLI_NOME"), [this] { logic().leaveName(); });
}
