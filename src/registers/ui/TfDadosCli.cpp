#include "registers/ui/TfDadosCli.h"

#include "controls/ui/FocusWatch.h"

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

RecordSaveResult TfDadosCli::saveRecord()
{
    const CustomerLogic::SaveResult result = logic().save();
    if (result.handBack)
        emit handedBack(*result.handBack);
    return result;
}
