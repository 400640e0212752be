/*
 * Shows an order's ticket in a modal preview. preview returns false when the loader finds no
 * ticket, and true once the preview window has closed. Notes are included when the session's obs
 * flag is "S", and the clock's current time goes into the document.
 */
#include "orders/ui/TfRel_Ped.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "controls/ui/ModalRunner.h"
#include "orders/TicketData.h"
#include "orders/TicketReport.h"
#include "reports/ReportDocument.h"
#include "reports/ui/ReportPreview.h"

namespace TfRel_Ped {

bool preview(AppContext &ctx, const QString &codPed, QWidget *parent)
{
    const std::optional<TicketData> ticket = TicketLoader::loadShowing(ctx, codPed);
    if (!ticket)
        return false;
    ReportPreview window(TicketReport::document(*ticket, ctx.session.obs == QStringLiteral("S"), ctx.clock.now()),
                         ctx.messages, parent);
    Modal::run(window);
    return true;
}

} // namespace TfRel_Ped
