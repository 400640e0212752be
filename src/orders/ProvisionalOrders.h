#pragma once

#include "values/Decimal.h"
#include "db/ResultSet.h"

#include <QList>
#include <QString>

struct AppContext;
class Database;
class Transaction;

// Orders a workstation left provisional (no date yet) when it died while
// typing them: their items and stock exits stay in the database, invisible to
// the order list. Order entry marks every order it types in a session context
// variable of its own connection; a provisional order that no live connection
// marks is nobody's, and may be finished (order entry keeps its number and
// items) or discarded. A connection killed by a power cut stays in the
// server's tables, marking its order, until the server notices it is gone.
namespace ProvisionalOrders {

// Marks the order as typed by this connection, or clears the mark. The mark is
// the connection's, not the transaction's: a rollback does not take it back.
void mark(Database &db, const QString &orderCode);
void mark(Transaction &tx, const QString &orderCode);
void unmark(Database &db, const QString &orderCode);

struct Order {
    QString code;
    int items = 0;
    Decimal itemsTotal;
    // Another live connection marks it: someone may still be typing it.
    bool typedElsewhere = false;
};

class Logic
{
public:
    explicit Logic(AppContext &ctx)
        : m_ctx(ctx)
    {}

    // Every provisional order but this connection's own; false after a warning.
    bool read();
    const QList<Order> &orders() const { return m_orders; }
    ResultSet items(const QString &orderCode);

    // Takes the order for this connection's order entry: false (after the
    // reason) when another connection marks it or it is no longer provisional.
    bool claim(const QString &orderCode);
    // Stock given back, items and order removed, in one transaction; refused
    // (after the reason) when another connection marks it.
    bool discard(const QString &orderCode);

private:
    AppContext &m_ctx;
    QList<Order> m_orders;
};

} // namespace ProvisionalOrders
