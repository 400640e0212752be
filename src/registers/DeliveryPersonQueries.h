#pragma once

#include "values/Decimal.h"

#include <QString>
#include <optional>

class Database;
class Transaction;

// A delivery person as the order windows and the commission book need one.
struct DeliveryPerson {
    QString code;
    QString name;
    Decimal commission; // percentage of the delivery value, 2 decimals
};

// Finding a delivery person by code: nullopt when no row has the code. They
// are reads of the database layer and add no failure of their own: its DbError
// reaches the calling logic, which turns it into its outcome.
namespace DeliveryPersonQueries {
std::optional<DeliveryPerson> find(Database &db, const QString &code);
std::optional<DeliveryPerson> find(Transaction &tx, const QString &code);
} // namespace DeliveryPersonQueries
