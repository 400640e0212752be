/*
 * Turns a figure a person typed into an exact Decimal, stripping "R$" and spaces and refusing
 * stray characters before the Brazilian-format parser reads it.
 */
#include "orders/OrderFigures.h"

#include "values/BrFormat.h"

namespace OrderFigures {

std::optional<Decimal> readTyped(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QStringLiteral("R$"));
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'-')
            return std::nullopt;
    // QChar::isDigit also accepts digits of other scripts, so only ASCII 0–9 pass.
    for (const QChar c : t)
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return std::nullopt;
    return BrFormat::parse(t);
}

} // namespace OrderFigures
