/*
 * Connects the ticket printer settings window to its menu action, and prints a ticket on the
 * default printer without preview.
 */
#include "orders/ui/TicketWindows.h"

#include "context/AppContext.h"
#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "orders/TicketPrinting.h"
#include "orders/ui/TfConfigImpPed.h"
#include "reports/ui/ReportOutput.h"

#include <memory>

namespace TicketWindows {

void plugInto(MenuActions &menu, AppContext &ctx)
{
    // Every copy of the action shares this one slot, so the window is made at the first trigger
    // and the same window is reused on later openings.
    auto made = std::make_shared<std::unique_ptr<TfConfigImpPed>>();
    menu.setAction(MenuAction::ConfigImpPed, [made, main = menu.windowParent(), context = &ctx] {
        if (!*made)
            *made = std::make_unique<TfConfigImpPed>(*context, main);
        Modal::run(**made);
    });
}

bool printTicket(AppContext &ctx, const QString &codPed)
{
    DefaultPrinter printer(ctx.messages);
    // The printer object lives only for this call; the result is what print returns.
    return TicketPrinting(ctx, printer).print(codPed);
}

} // namespace TicketWindows
