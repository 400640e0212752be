/*
 * Wires the product data window to ProductLogic, where leaving the own-product, margin or price
 * field runs the matching logic step.
 */
#include "registers/ui/TfDadosPro.h"

namespace {

const QString kFeito = QStringLiteral("PRO_FEITOHORA");

} // namespace

TfDadosPro::TfDadosPro(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<ProductLogic>(ctx), DeleteButton::Separate, parent)
{
    onLeave(
        QStringLiteral("PRO_PF"), [this] { logic().leaveOwnProduct(); },
        [this] { return logic().madeOnTheSpotEnabled() ? kFeito : QStringLiteral("PRO_ATIVO"); });
    onLeave(QStringLiteral("PRO_MARGEM"), [this] { logic().leaveMargin(); });
    onLeave(QStringLiteral("PRO_PVENDA"), [this] { logic().leavePrice(); });
}

void TfDadosPro::push()
{
    RecordDataWindow::push();
    // Runs after the base push so that this setting wins: the field can be edited only when the
    // mode allows edits and the logic enables it.
    fieldWidget(kFeito)->setEnabled(!logic().modeSetup().fieldsReadOnly && logic().madeOnTheSpotEnabled());
}
