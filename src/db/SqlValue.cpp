/*
 * Converts the value held in a SqlValue's variant into whatever type the caller asks for. Each
 * converter tries the alternatives it can read and otherwise gives a default-constructed result,
 * so null and unconvertible values come back alike; callers tell them apart with isNull.
 */
#include "db/SqlValue.h"

namespace {
// Merges the lambdas passed to it into one visitor, so std::visit calls the lambda whose parameter
// matches the held alternative; every alternative of Storage needs a lambda or the visit does not
// compile.
template <class... Ts> struct overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts> overloaded(Ts...) -> overloaded<Ts...>;
} // namespace

QString SqlValue::toString() const
{
    return std::visit(overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString &s) { return s; },
                          [](const Decimal &d) { return d.toString(); },
                          [](std::int64_t i) { return QString::number(i); },
                          [](double d) { return QString::number(d, 'g', 15); },
                          [](const QDate &d) { return d.toString(Qt::ISODate); },
                          [](const QTime &t) { return t.toString(Qt::ISODateWithMs); },
                          [](const QDateTime &t) { return t.toString(Qt::ISODateWithMs); },
                      },
                      m_v);
}

Decimal SqlValue::toDecimal() const
{
    if (auto d = std::get_if<Decimal>(&m_v))
        return *d;
    if (auto i = std::get_if<std::int64_t>(&m_v))
        return Decimal::fromInt(*i);
    if (auto s = std::get_if<QString>(&m_v)) {
        // Text is tried with '.' first and ',' only if that fails, so both "12.50" and "12,50"
        // read as a Decimal.
        if (auto d = Decimal::parse(*s, u'.'))
            return *d;
        if (auto d = Decimal::parse(*s, u','))
            return *d;
    }
    if (auto f = std::get_if<double>(&m_v)) {
        // A double is routed through fixed six-decimal text, so 1.1 becomes "1.100000" before
        // parsing, and digits past the sixth are rounded away by QString::number.
        if (auto d = Decimal::parse(QString::number(*f, 'f', 6), u'.'))
            return *d;
    }
    // Null, dates, times and unreadable text all end here with a default-constructed Decimal.
    return {};
}

std::int64_t SqlValue::toInt() const
{
    if (auto i = std::get_if<std::int64_t>(&m_v))
        return *i;
    // Anything other than a stored integer goes through toDecimal, so the text "42" or a Decimal
    // reaches toInt64 as well.
    return toDecimal().toInt64();
}

QDate SqlValue::toDate() const
{
    if (auto d = std::get_if<QDate>(&m_v))
        return *d;
    if (auto t = std::get_if<QDateTime>(&m_v))
        return t->date();
    return {};
}

QTime SqlValue::toTime() const
{
    if (auto t = std::get_if<QTime>(&m_v))
        return *t;
    if (auto t = std::get_if<QDateTime>(&m_v))
        return t->time();
    return {};
}

QDateTime SqlValue::toDateTime() const
{
    if (auto t = std::get_if<QDateTime>(&m_v))
        return *t;
    // A date alone becomes midnight of that day; a QTime alone gives a null QDateTime.
    if (auto d = std::get_if<QDate>(&m_v))
        return QDateTime(*d, QTime(0, 0));
    return {};
}
