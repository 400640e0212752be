#pragma once

#include "reports/ListReport.h"

#include <QStringList>

namespace Report {

// The thirteen layouts of the Relatórios menu.
enum class Layout {
    PriceList,
    StockItems,
    BelowMinimum,
    MovementsByDate,
    EntriesOrExitsByDate,
    MovementsOfProduct,
    EntriesOrExitsOfProduct,
    ClosedOrCancelledOrders,
    OrdersByDate,
    ClosedOrdersOfCustomer,
    ClosedOrdersOfDeliveryPerson,
    CommissionsByDate,
    CommissionsOfDeliveryPerson,
};

// What a report key changes in its layout: the title, the date column (field
// and head), the total labels in the layout's order, the operation its rows
// carry (entries or exits only).
struct LayoutTexts {
    QString title{};
    QString dateField{};
    QString dateHead{};
    QStringList totalLabels{};
};

ListDescription describe(Layout layout, const LayoutTexts &texts);

} // namespace Report
