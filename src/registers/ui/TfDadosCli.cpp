#include "registers/ui/TfDadosCli.h"

#include "app/ui/FocusWatch.h"

#include <QLineEdit>

TfDadosCli::TfDadosCli(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<CustomerLogic>(ctx), DeleteButton::None, parent)
{
    FocusWatch::onLeave(edit(QStringLiteral("CLI_NOME")), [this] {
        pull();
        logic().leaveName();
        edit(QStringLiteral("CLI_CONTATO"))->setText(logic().field(QStringLiteral("CLI_CONTATO")));
    });
}
