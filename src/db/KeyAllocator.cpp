/*
 * Gives the next key of a table from the keys already stored. A text code comes from the caller's
 * MAX statement: when the maximum is a plain number whose successor fits the width, that successor
 * is used. Otherwise freeCodeBelowTheTop pages down through the existing codes. Both nextCode
 * overloads hand allocate a select function, so a Database and a Transaction take the same path.
 * Internal ledger numbers are the maximum plus one, and isTaken checks a code again inside the
 * saving transaction.
 */
#include "db/KeyAllocator.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QRegularExpression>
#include <functional>
#include <optional>

namespace KeyAllocator {

QString nextCodeAfter(const SqlValue &max, int width)
{
    // A null or blank maximum means the table has no rows yet, so the code starts at 1.
    const QString text = max.toString().trimmed();
    std::int64_t next = 1;
    if (!text.isEmpty()) {
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        // A leading '+' is refused, along with anything toLongLong cannot read and any negative
        // number.
        if (!ok || value < 0 || text.contains(u'+'))
            throw DbError(DbError::Category::Conversion,
                          QStringLiteral("'%1' não é um número inteiro válido").arg(max.toString()));
        next = value + 1;
    }
    // rightJustified pads but never cuts. With width 8, a maximum of 00000041 gives 00000042, but
    // 99999999 gives the nine-character 100000000, which allocate turns away.
    return QString::number(next).rightJustified(width, u'0');
}

namespace {

using Select = std::function<ResultSet(const QString &, const Params &)>;

std::optional<qlonglong> numberIn(const QString &code)
{
    const QString text = code.trimmed();
    // At most 18 digits, so the value always fits a qlonglong. A sign, an inner space or any other
    // character means it is not a number.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toLongLong();
}

// The highest code is not a number, or its successor no longer fits: the
// codes are read from the top down, a page at a time, and the first number
// whose successor fits and is not taken gives the code. The column and table
// come from the program's own "Select MAX(<column>) ... From <table>".
QString freeCodeBelowTheTop(const Select &select, const QString &maxStatement, int width)
{
    static const QRegularExpression source(QStringLiteral("MAX\\s*\\(\\s*(\\w+)\\s*\\).*\\bFrom\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = source.match(maxStatement);
    if (!m.hasMatch())
        throw DbError(DbError::Category::Conversion, QStringLiteral("Sem código livre: %1").arg(maxStatement));
    const QString column = m.captured(1);
    // Pages of 50 rows, highest first. Because codes are padded with zeros, text order is also
    // numeric order.
    const QString page = QStringLiteral("Select First 50 %1 From %2 ").arg(column, m.captured(2));
    const QString order = QStringLiteral(" Order By %1 Descending").arg(column);
    // limit is 10 to the power of width: with width 8 it is 100000000.
    qlonglong limit = 1; // the first number that does not fit
    for (int i = 0; i < width; ++i)
        limit *= 10;
    std::optional<qlonglong> above; // the number read just before, one step higher
    QString below;
    for (;;) {
        const ResultSet rows = below.isNull() ? select(page + order, {})
                                              : select(page + QStringLiteral("Where %1 < :cAbaixo").arg(column) + order,
                                                       {{QStringLiteral("cAbaixo"), below}});
        for (int i = 0; i < rows.size(); ++i) {
            const std::optional<qlonglong> value = numberIn(rows.value(i, 0).toString());
            if (!value)
                continue;
            // Rows come highest first, so above is the next higher number, and above equal to
            // value+1 means that successor is taken. With width 8 and codes 99999999, 00000007 and
            // 00000005: the successor of 99999999 does not fit, so 7 is tried next and gives
            // 00000008.
            if (*value + 1 < limit && above != *value + 1)
                return QString::number(*value + 1).rightJustified(width, u'0');
            above = value;
        }
        if (rows.size() < 50)
            break;
        // The next page starts below the last text read, whether or not it was a number.
        below = rows.value(rows.size() - 1, 0).toString();
    }
    // Every successor was taken or too long. 1 is still free unless the lowest number read was 1;
    // reading no number at all also gives 1.
    if (above != 1)
        return QString::number(1).rightJustified(width, u'0');
    throw DbError(DbError::Category::Conversion, QStringLiteral("Sem código livre: %1").arg(maxStatement));
}

QString allocate(const Select &select, const QString &maxStatement, int width)
{
    const ResultSet rows = select(maxStatement, {});
    // An empty result is treated like a null maximum.
    const SqlValue max = rows.isEmpty() ? SqlValue() : rows.value(0, 0);
    // A maximum that is not a number goes straight to the search, so nextCodeAfter never raises
    // its Conversion error from here.
    if (max.isNull() || max.toString().trimmed().isEmpty() || numberIn(max.toString())) {
        const QString next = nextCodeAfter(max, width);
        if (next.size() <= width)
            return next;
    }
    return freeCodeBelowTheTop(select, maxStatement, width);
}

} // namespace

QString nextCode(Database &db, const QString &maxStatement, int width)
{
    // Without a transaction, each select runs on its own, as Database::select does.
    return allocate([&](const QString &sql, const Params &params) { return db.select(sql, params); }, maxStatement,
                    width);
}

QString nextCode(Transaction &tx, const QString &maxStatement, int width)
{
    return allocate([&](const QString &sql, const Params &params) { return tx.database().select(tx, sql, params); },
                    maxStatement, width);
}

std::int64_t nextInternalAfter(const SqlValue &max, std::int64_t firstOnEmpty)
{
    if (max.isNull() || max.toString().trimmed().isEmpty())
        return firstOnEmpty;
    // The maximum is read as a decimal and taken as a 64-bit integer before one is added: a
    // maximum of 41 gives 42.
    return max.toDecimal().toInt64() + 1;
}

std::int64_t nextInternal(Transaction &tx, const QString &maxStatement, std::int64_t firstOnEmpty)
{
    const ResultSet rows = tx.database().select(tx, maxStatement);
    return nextInternalAfter(rows.isEmpty() ? SqlValue() : rows.value(0, 0), firstOnEmpty);
}

bool isTaken(Transaction &tx, const QString &existsStatement, const QString &code)
{
    // Any returned row counts as taken. The code is bound to :cCodigo.
    return !tx.database().select(tx, existsStatement, {{QStringLiteral("cCodigo"), code}}).isEmpty();
}

} // namespace KeyAllocator
