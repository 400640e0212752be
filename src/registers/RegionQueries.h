#pragma once

#include "values/Decimal.h"

#include <QString>
#include <optional>

class Database;
class Transaction;

// A delivery region as order delivery data needs one.
struct Region {
    QString code;
    QString description;
    Decimal fee; // reais per delivery, 2 decimals
};

// Finding a region by code: nullopt when no row has the code. They are reads
// of the database layer and add no failure of their own: its DbError reaches
// the calling logic, which turns it into its outcome.
namespace RegionQueries {
std::optional<Region> find(Database &db, const QString &code);
std::optional<Region> find(Transaction &tx, const QString &code);
} // namespace RegionQueries
