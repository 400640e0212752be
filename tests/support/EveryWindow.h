#pragma once

#include "app/ui/TfPrincipal.h"
#include "finance/ui/FinanceWindows.h"
#include "orders/ui/OrderWindows.h"
#include "orders/ui/TicketWindows.h"
#include "registers/ui/RegisterWindows.h"
#include "reports/ui/ReportWindows.h"
#include "security/ui/SecurityWindows.h"
#include "stock/ui/StockWindows.h"
#include "utilities/ui/UtilitiesWindows.h"

// The main window with every menu item's window behind it, as the program
// plugs them in at start-up.
inline void plugEveryWindow(TfPrincipal &principal, AppContext &ctx)
{
    RegisterWindows::plugInto(principal, ctx);
    OrderWindows::plugInto(principal, ctx);
    TicketWindows::plugInto(principal, ctx);
    StockWindows::plugInto(principal, ctx);
    FinanceWindows::plugInto(principal, ctx);
    SecurityWindows::plugInto(principal, ctx);
    ReportWindows::plugInto(principal, ctx);
    UtilitiesWindows::plugInto(principal, ctx);
}
