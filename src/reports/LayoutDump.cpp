/*
 * Writes a laid-out document as plain text, page by page. Each page starts with a "page N" line.
 * Each placement follows with its band's name and y, plus its row index when it has one. Then
 * comes each item of that band, with its x, y and width, and for a text item its alignment letter
 * and text. Every position is given to one decimal place, so a moved item shows as a changed
 * number.
 */
#include "reports/LayoutDump.h"

#include "reports/ReportDocument.h"

namespace Report {

namespace {

// A band is known by its address within this definition; any other band gets "?".
QString bandName(const Definition &def, const Band *band)
{
    if (band == &def.pageHeader)
        return QStringLiteral("pageHeader");
    if (band == &def.title)
        return QStringLiteral("title");
    if (band == &def.columnHeader)
        return QStringLiteral("columnHeader");
    if (band == &def.detail)
        return QStringLiteral("detail");
    if (band == &def.summary)
        return QStringLiteral("summary");
    if (band == &def.pageFooter)
        return QStringLiteral("pageFooter");
    return QStringLiteral("?");
}

QChar alignLetter(Align a)
{
    switch (a) {
    case Align::Left:
        return u'L';
    case Align::Right:
        return u'R';
    case Align::Center:
        return u'C';
    }
    return u'?';
}

QString mm(double v) { return QString::number(v, 'f', 1); }

} // namespace

QString layoutDump(const Document &document)
{
    const Definition &def = document.definition();
    QString out;
    for (int p = 0; p < document.pageCount(); ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        for (const Placement &pl : document.placements(p)) {
            out += QStringLiteral("  %1 y=%2").arg(bandName(def, pl.band), mm(pl.y));
            if (pl.row >= 0)
                out += QStringLiteral(" row=%1").arg(pl.row);
            out += u'\n';
            for (const Item &item : pl.band->items) {
                // An item whose top is at or past the placement's height is skipped.
                if (item.y >= pl.height)
                    continue; // below a shortened band: not drawn
                if (item.kind == Item::Kind::Rule) {
                    out += QStringLiteral("    %1,%2 w=%3 rule\n").arg(mm(item.x), mm(item.y), mm(item.width));
                    continue;
                }
                // The bars mark where the text starts and ends, so leading and trailing spaces
                // stay visible in the dump.
                out += QStringLiteral("    %1,%2 w=%3 %4 |%5|\n")
                           .arg(mm(item.x), mm(item.y), mm(item.width))
                           .arg(alignLetter(item.align))
                           .arg(document.itemText(item, p, pl.row));
            }
        }
    }
    return out;
}

} // namespace Report
