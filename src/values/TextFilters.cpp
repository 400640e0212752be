/*
 * Keeps digits, commas and minus signs in order, dropping dots, letters, spaces and symbols.
 */
#include "values/TextFilters.h"

namespace TextFilters {

QString soNumeros(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-')
            out += c;
    return out;
}

} // namespace TextFilters
