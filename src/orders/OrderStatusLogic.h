#pragma once

#include "orders/OrderStatus.h"

#include <QString>
#include <functional>

struct AppContext;
class OrderListLogic;
class Row;
class Transaction;

// The moves of the group "Alterar Situação" on one order. The order's code is
// taken once, when the button is pressed, and every statement uses it. The
// status is written only from the status the database holds; the side
// effects (stock back, cash entries, commission) go in the same transaction,
// and the success box comes after the commit.
class OrderStatusLogic
{
public:
    // Opens the delivery window modally in mode "Saiu" or "Fechado" for the
    // order; true when its "Gravar" saved during this opening.
    using DeliveryWindow = std::function<bool(const QString &modo, const QString &codPedido)>;

    enum class Outcome {
        Done,    // committed, list re-read, success shown
        Refused, // permission, status or delivery-data refusal shown; nothing written
        Stopped, // no order selected, or the confirmation answered No
        Failed,  // the transaction failed; warning shown, rolled back
    };

    OrderStatusLogic(AppContext &ctx, OrderListLogic &list, DeliveryWindow delivery);

    // The button pressed on the order selected in the list.
    Outcome run(OrderStatus::Move move);
    Outcome run(OrderStatus::Move move, const QString &codigo);

    // What an order's row says of its status: a row without a date is an
    // order another workstation is still taking, whatever its letter; an
    // unknown letter is no status.
    struct Seen {
        bool beingTaken;
        std::optional<OrderStatus::Status> status;
    };

private:
    struct Commit {
        // Changed: the guarded update touched no row although the lock was
        // held; `refusal` holds the text of the failure.
        enum class Result { Done, Refused, Gone, Conflict, Changed };
        Commit(Result r, Seen s = {}, QString text = {})
            : result(r)
            , status(s)
            , refusal(std::move(text))
        {}
        Result result;
        Seen status;     // the status the locked row holds (Refused)
        QString refusal; // the delivery data's refusal (empty when the status refused), or what Changed
    };
    Seen readStatus(const QString &codigo);
    Outcome refuse(OrderStatus::Move move, Seen status);
    Outcome refuseDelivery(const QString &text);
    static QString deliveryRefusal(OrderStatus::Move move, const Row &row, bool saved);
    Commit commit(OrderStatus::Move move, const QString &codigo, bool saved);
    void close(Transaction &tx, const QString &codigo, const Row &order);
    void cancel(Transaction &tx, const QString &codigo, const Row &order, OrderStatus::Status before);

    AppContext &m_ctx;
    OrderListLogic &m_list;
    DeliveryWindow m_delivery;
    QString m_lastConflict; // the database's text of the last lock conflict met
};
