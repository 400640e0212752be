#include "registers/ui/TfDadosPro.h"

#include "controls/ui/FocusWatch.h"

TfDadosPro::TfDadosPro(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<ProductLogic>(ctx), DeleteButton::Separate, parent)
{
    QWidget *feito = fieldWidget(QStringLiteral("PRO_FEITOHORA"));
    QWidget *ativo = fieldWidget(QStringLiteral("PRO_ATIVO"));
    FocusWatch::onLeave(fieldWidget(QStringLiteral("PRO_PF")), [this, feito, ativo] {
        pull();
        const bool enabled = logic().leaveOwnProduct();
        push();
        (enabled ? feito : ativo)->setFocus();
    });
    FocusWatch::onLeave(fieldWidget(QStringLiteral("PRO_MARGEM")), [this] {
        pull();
        logic().leaveMargin();
        push();
    });
    FocusWatch::onLeave(fieldWidget(QStringLiteral("PRO_PVENDA")), [this] {
        pull();
        logic().leavePrice();
        push();
    });
}

void TfDadosPro::push()
{
    RecordDataWindow::push();
    const bool readOnly = logic().modeSetup().fieldsReadOnly;
    fieldWidget(QStringLiteral("PRO_FEITOHORA"))->setEnabled(!readOnly && logic().madeOnTheSpotEnabled());
}
