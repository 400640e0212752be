#include "stock/StockSaving.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "values/BrFormat.h"
#include "values/WideInteger.h"

#include <cstdint>
#include <limits>

namespace StockSaving {

std::optional<Decimal> typedFigure(const QString &text, int scale)
{
    // At most 15 whole digits (the filter's limit): any column scale of a
    // figure field still fits.
    const auto value = BrFormat::parse(text);
    if (!value)
        return std::nullopt;
    return value->withScale(scale);
}

std::optional<Decimal> movementValue(const Decimal &unit, const Decimal &quantity)
{
    using WideInteger::i128;
    // The product carried as the multiplication carries it (at most the
    // decimals a Decimal keeps), then at cents: where either step would not
    // fit, nothing.
    constexpr int kCents = 2;
    i128 units = i128(unit.units()) * quantity.units();
    int scale = unit.scale() + quantity.scale();
    for (; scale > Decimal::kMaxScale; --scale)
        units = WideInteger::roundedDiv(units, 10);
    const auto fits = [](i128 v) {
        return v <= std::numeric_limits<std::int64_t>::max() && v >= std::numeric_limits<std::int64_t>::min();
    };
    if (!fits(units) || (scale < kCents && !fits(units * WideInteger::pow10(kCents - scale))))
        return std::nullopt;
    return (unit * quantity).withScale(kCents);
}

Outcome runRetryingConflicts(Database &db, const std::function<bool(Transaction &)> &body)
{
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(db);
            if (!body(tx))
                return {.result = Outcome::Result::Refused};
            tx.commit();
            return {.result = Outcome::Result::Done};
        } catch (const DbError &e) {
            if (e.category() != DbError::Category::LockConflict || attempt >= kConflictAttempts)
                return {.result = Outcome::Result::Failed, .failure = e.message()};
        }
    }
}

} // namespace StockSaving
