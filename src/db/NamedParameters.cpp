/*
 * Scans the SQL once, copying it into out.sql and replacing each :name with ? while it records the
 * name, so names[k] belongs to the k-th ?.
 */
#include "db/NamedParameters.h"

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
} // namespace

NamedParameters NamedParameters::parse(const QString &sql)
{
    NamedParameters out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies from the opening quote through its closing match. A doubled quote is an escaped one
    // and does not close the string, and a quote that is never closed copies to the end.
    auto copyQuoted = [&](QChar quote) {
        out.sql += sql[i++];
        while (i < n) {
            const QChar c = sql[i++];
            out.sql += c;
            if (c == quote) {
                if (i < n && sql[i] == quote) { // doubled quote stays inside
                    out.sql += sql[i++];
                    continue;
                }
                return;
            }
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            copyQuoted(c);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // The newline itself is left for the main loop to copy.
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out.sql += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out.sql += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.sql += u'?';
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}
