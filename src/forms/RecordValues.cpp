/*
 * Holds a data window's record values in a hash keyed by the upper-cased column, so lookups ignore
 * the case of the column name. `clear` and `load` fill every described field by its kind. `shown`
 * turns a held value back into display text through `BrFormat`, and `setTyped` stores what was
 * typed, reading numbers at the field's scale.
 */
#include "forms/RecordValues.h"

#include "values/BrFormat.h"
#include "forms/RecordDescription.h"
#include "db/ResultSet.h"

#include <stdexcept>

const SqlValue &RecordValues::value(const QString &column) const
{
    static const SqlValue null;
    // Columns are upper-cased on set and on lookup alike; a column never set gives one shared
    // static null and inserts nothing.
    const auto it = m_values.constFind(column.toUpper());
    return it == m_values.constEnd() ? null : *it;
}

void RecordValues::clear(const RecordDescription &description)
{
    m_values.clear();
    for (const FieldDescription &f : description.fields) {
        if (f.isNumber())
            set(f.column, Decimal(0, f.scale));
        else if (f.kind == FieldDescription::Kind::Date)
            set(f.column, SqlValue::null());
        else if (f.kind == FieldDescription::Kind::YesNo)
            setYes(f.column, true);
        else
            set(f.column, QString());
    }
}

void RecordValues::load(const RecordDescription &description, const Row &row)
{
    // Unlike `clear`, this does not empty the hash first, so values held for columns outside the
    // description stay.
    for (const FieldDescription &f : description.fields) {
        const SqlValue &v = row.value(f.column);
        if (f.isNumber())
            set(f.column, v.toDecimal().withScale(f.scale));
        else if (f.kind == FieldDescription::Kind::Date)
            set(f.column, v.isNull() ? SqlValue::null() : SqlValue(v.toDate()));
        else if (f.kind == FieldDescription::Kind::YesNo)
            setYes(f.column, v.toString() == QStringLiteral("S"));
        else
            set(f.column, v.toString());
    }
}

QString RecordValues::shown(const FieldDescription &field) const
{
    using Kind = FieldDescription::Kind;
    const SqlValue &v = value(field.column);
    // A null value, such as an empty date, shows the field's `emptyText`.
    if (v.isNull())
        return field.emptyText;
    // A number that could not be read shows what was typed.
    if (field.isNumber() && std::holds_alternative<QString>(v.storage()))
        return v.toString();
    if (field.isNumber())
        return shownFigure(field, v.toDecimal());
    if (field.kind == Kind::Date)
        return BrFormat::date(v.toDate());
    return v.toString();
}

QString RecordValues::shownFigure(const FieldDescription &field, const Decimal &figure)
{
    switch (field.kind) {
    case FieldDescription::Kind::Money:
        return BrFormat::money(figure, field.scale);
    case FieldDescription::Kind::Percentage:
        return BrFormat::percent(figure, field.scale);
    default:
        return BrFormat::number(figure, field.scale);
    }
}

void RecordValues::setTyped(const FieldDescription &field, const QString &typed)
{
    if (!field.isNumber()) {
        set(field.column, typed);
        return;
    }
    // `withScale` may throw for a figure too large for the field; the catch then falls through and
    // stores the typed text, as happens for text `BrFormat` cannot parse.
    const auto number = BrFormat::parse(typed);
    try {
        if (number) {
            set(field.column, number->withScale(field.scale));
            return;
        }
    } catch (const std::exception &) {
        // Too large for the field: kept as typed, the save refuses it.
    }
    set(field.column, typed);
}
