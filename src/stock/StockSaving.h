#pragma once

#include "values/Decimal.h"

#include <QString>
#include <functional>
#include <optional>

class Database;
class Transaction;

// What the stock windows share when they save.
namespace StockSaving {

// How many times a save that met another workstation's change of the same
// product is run again, in a new transaction, before its failure is shown.
inline constexpr int kConflictAttempts = 5;

// A figure the operator typed, read through the numeric filter and brought
// to the column's scale; nothing when it cannot be read.
std::optional<Decimal> typedFigure(const QString &text, int scale);

// A movement's value: the unit figure times the quantity, rounded half away
// from zero to cents; nothing when the product goes past what a figure holds.
std::optional<Decimal> movementValue(const Decimal &unit, const Decimal &quantity);

struct Outcome {
    enum class Result { Done, Refused, Failed };
    Result result = Result::Failed;
    QString failure{}; // the database's own text, when it failed
};

// Runs `body` in a transaction and commits it. When a statement meets a row
// another workstation changed and committed meanwhile (an update conflict),
// the transaction is rolled back and the whole body runs again on what the
// database holds now, so both changes count. `body` returns false to roll
// back without an error (a refusal the caller reports after the rollback).
// Any other database error rolls back and is handed back as the failure.
Outcome runRetryingConflicts(Database &db, const std::function<bool(Transaction &)> &body);

} // namespace StockSaving
