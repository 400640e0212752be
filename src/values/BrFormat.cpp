/*
 * Turns Decimal values into Brazilian figure text and reads it back. Formatting runs formatted,
 * scale, digitsText: scale rounds the value's integer units to the requested decimals within a
 * significant-digit limit, and digitsText turns the magnitude into grouped digits with a comma
 * before the decimals; the sign, then any prefix and suffix, are added last. parse filters the
 * text to digits, comma and minus before Decimal reads it, and formatForLeaving chains parse with
 * the matching formatter or zeroText.
 */
#include "values/BrFormat.h"

#include "values/TextFilters.h"
#include "values/WideInteger.h"

#include <algorithm>

namespace BrFormat {

namespace {

using WideInteger::i128;
using WideInteger::pow10;

// num / 10^places, rounded half away from zero.
i128 dropPlaces(i128 num, int places) { return places <= 0 ? num : WideInteger::roundedDiv(num, pow10(places)); }

// Zero counts as 0 digits, so for 0,5 the whole part uses none of the limit.
int digitCount(i128 v)
{
    if (v < 0)
        v = -v;
    int n = 0;
    while (v != 0) {
        v /= 10;
        ++n;
    }
    return n;
}

QString digitsOf(i128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    while (v != 0) {
        s.prepend(QChar(u'0' + static_cast<char16_t>(v % 10)));
        v /= 10;
    }
    return s;
}

// Puts a dot before each group of three counted from the right: "1234567" becomes "1.234.567".
QString groupThousands(const QString &whole)
{
    QString out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += whole[i];
    }
    return out;
}

// The magnitude of v in units of 10^-decimals, limited to `limit` significant
// digits, and whether the shown value is negative.
struct Scaled {
    i128 units = 0;
    bool negative = false;
};

Scaled scale(const Decimal &v, int decimals, int limit)
{
    const i128 units = v.units();
    const int wholeDigits = digitCount(units / pow10(v.scale()));
    // Decimal places kept exactly; negative means rounding inside the whole part.
    const int kept = std::min(decimals, limit - wholeDigits);
    i128 r = kept >= v.scale() ? units * pow10(kept - v.scale()) : dropPlaces(units, v.scale() - kept);
    r *= pow10(decimals - kept);
    Scaled s;
    s.negative = r < 0;
    s.units = r < 0 ? -r : r;
    return s;
}

QString digitsText(const Scaled &s, int decimals)
{
    QString all = digitsOf(s.units);
    // Left-pads so at least one whole digit exists: units 5 with 2 decimals become "005", shown
    // "0,05".
    if (all.size() <= decimals)
        all = QString(decimals - all.size() + 1, u'0') + all;
    const QString whole = all.left(all.size() - decimals);
    QString text = groupThousands(whole);
    if (decimals > 0)
        text += u',' + all.right(decimals);
    return text;
}

int clampDecimals(int decimals) { return std::clamp(decimals, 0, kMaxDecimals); }

QString formatted(const Decimal &v, int decimals, int limit, const QString &prefix, const QString &suffix)
{
    decimals = clampDecimals(decimals);
    const Scaled s = scale(v, decimals, limit);
    // The sign comes from the rounded value, so -0,001 with 2 decimals rounds to 0 and shows
    // "0,00" without a minus.
    return (s.negative ? QStringLiteral("-") : QString()) + prefix + digitsText(s, decimals) + suffix;
}

} // namespace

QString number(const Decimal &v, int decimals) { return formatted(v, decimals, kNumberDigits, QString(), QString()); }

QString money(const Decimal &v, int decimals)
{
    return formatted(v, decimals, kNumberDigits, QStringLiteral("R$ "), QString());
}

QString percent(const Decimal &v, int decimals)
{
    return formatted(v, decimals, kPercentDigits, QString(), QStringLiteral("%"));
}

std::optional<Decimal> parse(const QString &text)
{
    // Every figure field holds a NUMERIC(15,x) column: a whole part past its
    // 15 digits cannot be stored nor carried at the column's scale.
    constexpr int kWholeDigits = 15;
    const std::optional<Decimal> value = Decimal::parse(TextFilters::soNumeros(text), u',');
    // Significant digits minus scale is the whole-part length: 1234,56 has 6 and scale 2, so 4
    // whole digits.
    if (value && value->significantDigits() - value->scale() > kWholeDigits)
        return std::nullopt;
    return value;
}

QString zeroText(const FigureFormat &format)
{
    if (format.moeda)
        return QStringLiteral("0,00");
    const int decimals = clampDecimals(format.casaDecimal);
    QString text = QStringLiteral("0");
    if (decimals > 0)
        text += u',' + QString(decimals, u'0');
    if (format.porcentagem)
        text += u'%';
    return text;
}

Leaving formatForLeaving(const QString &text, const FigureFormat &format)
{
    const std::optional<Decimal> value = parse(text);
    if (!value)
        return {.text = zeroText(format), .read = false};
    if (format.porcentagem)
        return {.text = percent(*value, format.casaDecimal), .read = true};
    if (format.moeda)
        return {.text = money(*value, format.casaDecimal), .read = true};
    return {.text = number(*value, format.casaDecimal), .read = true};
}

QString date(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString time(const QTime &t) { return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString(); }

QString dateTime(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

} // namespace BrFormat
