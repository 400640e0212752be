/*
 * Works over a field table shared by the stock windows. It resets the fields, fills those on
 * product columns from a row, reads the editable fields into typed values and bound parameters,
 * and builds an update's SET list.
 */
#include "stock/StockFields.h"

#include "db/ResultSet.h"
#include "stock/StockMessages.h"
#include "stock/StockSaving.h"

#include <QStringList>

namespace StockFields {

namespace {

// The "PRO_" prefix alone decides which fields belong to the product's row.
bool isProductColumn(const QString &column) { return column.startsWith(QStringLiteral("PRO_")); }

} // namespace

void clear(const std::vector<StockField> &fields, const QDate &today)
{
    for (const StockField &f : fields) {
        // Date fields are tested first because their text pointer is null.
        if (f.date)
            *f.date = today;
        else if (f.description.isNumber())
            *f.text = RecordValues::shownFigure(f.description, Decimal(0, f.description.scale));
        else
            f.text->clear();
    }
}

void load(const std::vector<StockField> &fields, const Row &product)
{
    for (const StockField &f : fields) {
        // Skips date fields and non-product columns such as MOV_DOC, which keep what they hold.
        if (!f.text || !isProductColumn(f.description.column))
            continue;
        const SqlValue &v = product.value(f.description.column);
        *f.text = f.description.isNumber() ? RecordValues::shownFigure(f.description, v.toDecimal()) : v.toString();
    }
}

Typed read(const std::vector<StockField> &fields)
{
    Typed typed;
    for (const StockField &f : fields) {
        const FieldDescription &d = f.description;
        // Shown-only fields are never read back or bound.
        if (d.shownOnly)
            continue;
        SqlValue value;
        if (f.date) {
            value = *f.date;
        } else if (d.isNumber()) {
            const auto figure = StockSaving::typedFigure(*f.text, d.scale);
            if (!figure) {
                // The first unreadable figure stops the reading, and the caller refuses on
                // unreadable.
                typed.unreadable = StockMessages::naoENumero(*f.text);
                return typed;
            }
            value = *figure;
        } else {
            value = *f.text;
        }
        typed.values.set(d.column, value);
        if (!d.parameter.isEmpty())
            typed.params.set(d.parameter, value);
    }
    return typed;
}

// Joins one "column=:parameter" per product field that has a parameter, for example
// "PRO_PCUSTO=:nPCusto".
QStringList productAssignments(const std::vector<StockField> &fields)
{
    QStringList assignments;
    for (const StockField &f : fields)
        if (isProductColumn(f.description.column) && !f.description.parameter.isEmpty())
            assignments << f.description.column + QStringLiteral("=:") + f.description.parameter;
    return assignments;
}

} // namespace StockFields
