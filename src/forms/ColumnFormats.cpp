/*
 * Builds the GridColumn values that register lists display. Four factories pair a column and a
 * title with an optional formatter lambda over SqlValue and a right-alignment flag. fromFields and
 * everyField map a RecordDescription's fields onto those factories by each field's kind. The
 * shared step ofField picks the title, the decimals and the factory for one field.
 */
#include "forms/ColumnFormats.h"

#include "forms/RecordDescription.h"
#include "values/BrFormat.h"

namespace ColumnFormats {

// No formatter, so the value is shown as stored, and left-aligned. The figure factories below pass
// true to align right.
GridColumn text(const QString &column, const QString &title) { return {column, title, {}, false}; }

GridColumn date(const QString &column, const QString &title)
{
    return {column, title, [](const SqlValue &v) { return BrFormat::date(v.toDate()); }, false};
}

GridColumn money(const QString &column, const QString &title)
{
    return {column, title, [](const SqlValue &v) { return BrFormat::money(v.toDecimal(), 2); }, true};
}

GridColumn number(const QString &column, const QString &title, int decimals)
{
    // decimals is captured by value, so the formatter stays valid after this call returns.
    return {column, title, [decimals](const SqlValue &v) { return BrFormat::number(v.toDecimal(), decimals); }, true};
}

namespace {

GridColumn ofField(const RecordDescription &data, const FieldDescription &f, const FieldColumn &as)
{
    using K = FieldDescription::Kind;
    // A given title is used verbatim; only a field label loses a trailing colon, so "Nome:"
    // becomes "Nome".
    QString shownTitle = as.title ? QString::fromUtf8(as.title) : f.label;
    if (!as.title && shownTitle.endsWith(u':'))
        shownTitle.chop(1);
    switch (f.kind) {
    case K::Date:
        return date(f.column, shownTitle);
    case K::Money:
        return money(f.column, shownTitle);
    case K::Quantity:
    case K::Whole:
    case K::Percentage:
        // The default decimals of -1 means the field's own scale is used.
        return number(f.column, shownTitle, as.decimals < 0 ? f.scale : as.decimals);
    // Text, Memo, Masked and YesNo fields all fall through to a plain text column.
    default:
        break;
    }
    GridColumn c = text(f.column, shownTitle);
    // Only the register's code column is right-aligned, and only when its codes are RightAligned.
    c.alignRight = f.column == data.codeColumn && data.code.form == CodePolicy::Form::RightAligned;
    return c;
}

} // namespace

std::vector<GridColumn> fromFields(const RecordDescription &data, std::initializer_list<FieldColumn> columns)
{
    std::vector<GridColumn> out;
    for (const FieldColumn &c : columns) {
        const FieldDescription *f = data.field(QString::fromLatin1(c.column));
        // An unknown column name asserts in debug builds; in release builds it is skipped and the
        // list gets one column fewer.
        Q_ASSERT_X(f, "ColumnFormats::fromFields", c.column);
        if (f)
            out.push_back(ofField(data, *f, c));
    }
    return out;
}

std::vector<GridColumn> everyField(const RecordDescription &data, std::initializer_list<FieldColumn> retitled)
{
    std::vector<GridColumn> out;
    for (const FieldDescription &f : data.fields) {
        // A default FieldColumn has no title and decimals -1, so an unnamed field shows its label
        // and its scale.
        FieldColumn shown{};
        // If several entries name the same column, the last one wins; names matching no field are
        // ignored.
        for (const FieldColumn &c : retitled)
            if (f.column == QLatin1String(c.column))
                shown = c;
        out.push_back(ofField(data, f, shown));
    }
    return out;
}

} // namespace ColumnFormats
