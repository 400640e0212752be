/*
 * Reduces a telephone number to a comparable key of its last kKept digits, both in C++ and as an
 * SQL expression on a column. key strips the separators from typed text, and sqlKey builds nested
 * REPLACE calls that strip the same characters in the database. A key from key() can then be
 * compared with sqlKey(column).
 */
#include "registers/TelephoneDigits.h"

#include <string_view>

namespace TelephoneDigits {

namespace {

// Firebird 3 has no regular-expression replace: each separator is stripped in turn.
constexpr char16_t kSeparators[] = u" -.()/+";

} // namespace

QString key(const QString &typed)
{
    QString stripped = typed;
    for (const char16_t c : std::u16string_view(kSeparators))
        stripped.remove(QChar(c));
    // Any character left after stripping that is not an ASCII digit makes the whole key empty;
    // non-ASCII digits pass isDigit but fail the > '9' test. For example, "12a4" gives "", and a
    // number shorter than kKept is returned whole by right().
    for (const QChar c : stripped)
        if (!c.isDigit() || c.unicode() > u'9')
            return QString();
    return stripped.right(kKept);
}

QString sqlKey(const QString &column)
{
    QString expr = column;
    // Each pass wraps the previous expression, so the seven separators give seven nested REPLACE
    // calls. Unlike key, this SQL form does not reject non-digits.
    for (const char16_t c : std::u16string_view(kSeparators))
        expr = QStringLiteral("REPLACE(%1, '%2', '')").arg(expr, QString(QChar(c)));
    return QStringLiteral("RIGHT(%1, %2)").arg(expr).arg(kKept);
}

} // namespace TelephoneDigits
