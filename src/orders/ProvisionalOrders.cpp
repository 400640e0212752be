/*
 * Lists, claims and discards orders left provisional, using a mark each connection sets in its own
 * session context and the server's monitoring tables to see marks held by other connections. read
 * lists every provisional order not marked by this connection, flagging those another connection
 * marks. claim sets this connection's mark first, then checks for other marks and that the order
 * is still provisional, and clears its own mark on any refusal. discard locks the
 * still-provisional row in one transaction, gives back the stock of each exit movement really
 * deleted, then deletes the items and the order. Database errors become a message and false.
 */
#include "orders/ProvisionalOrders.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "orders/OrderFigures.h"
#include "orders/OrderStore.h"
#include "stock/StockService.h"

namespace ProvisionalOrders {

namespace {

// Must match 'VD_PEDIDO_' || p.PED_Codigo in the monitoring queries: the code 00000042 gives the
// name VD_PEDIDO_00000042.
QString markName(const QString &orderCode) { return QStringLiteral("VD_PEDIDO_") + orderCode; }

// Selecting from the one-row RDB$Database just runs the function; 'S' sets the mark and Null (next
// line) clears it.
const QString kSetMark = QStringLiteral("Select RDB$Set_Context('USER_SESSION', :cNome, 'S') From RDB$Database");
const QString kClearMark = QStringLiteral("Select RDB$Set_Context('USER_SESSION', :cNome, Null) From RDB$Database");

// Another live connection marks the order. The monitoring tables are read as
// of the transaction's first look at them.
const QString kMarkedElsewhere = QStringLiteral(
    "Exists (Select 1 From MON$Context_Variables v Where v.MON$Variable_Name = 'VD_PEDIDO_' || p.PED_Codigo "
    "And v.MON$Attachment_Id <> Current_Connection)");
// Used by read to leave out the orders this connection is typing itself.
const QString kMarkedHere = QStringLiteral(
    "Exists (Select 1 From MON$Context_Variables v Where v.MON$Variable_Name = 'VD_PEDIDO_' || p.PED_Codigo "
    "And v.MON$Attachment_Id = Current_Connection)");
const QString kProvisional = QStringLiteral("p.PED_Situ='F' And p.PED_Data Is Null");

const QString kTypedElsewhere =
    QStringLiteral("Este pedido está marcado por outra estação conectada: pode estar sendo digitado agora.\r"
                   "Uma estação desligada sem energia continua conectada até o servidor perceber sua queda;\r"
                   "tente novamente em alguns minutos.");
const QString kGone =
    QStringLiteral("Este pedido não está mais pendente (foi finalizado ou descartado em outra estação).");

// False also when no order has the code, since the outer select then returns no row.
bool markedElsewhere(Transaction &tx, const QString &orderCode)
{
    return !tx.database()
                .select(tx,
                        QStringLiteral("Select 1 From Pedidos p Where p.PED_Codigo=:cCodigo And ") + kMarkedElsewhere,
                        {{"cCodigo", orderCode}})
                .isEmpty();
}

} // namespace

void mark(Database &db, const QString &orderCode) { db.select(kSetMark, {{"cNome", markName(orderCode)}}); }

void mark(Transaction &tx, const QString &orderCode)
{
    tx.database().select(tx, kSetMark, {{"cNome", markName(orderCode)}});
}

void unmark(Database &db, const QString &orderCode)
{
    // Errors are swallowed, so unmark never raises.
    try {
        db.select(kClearMark, {{"cNome", markName(orderCode)}});
    } catch (const DbError &) {
        // A lost connection took its marks with it.
    }
}

bool Logic::read()
{
    // Cleared first, so a failed read leaves the list empty rather than stale.
    m_orders.clear();
    try {
        const ResultSet rows =
            m_ctx.db.select(QStringLiteral("Select p.PED_Codigo, Case When ") + kMarkedElsewhere +
                            QStringLiteral(" Then 1 Else 0 End As EM_OUTRA From Pedidos p Where ") + kProvisional +
                            QStringLiteral(" And Not ") + kMarkedHere + QStringLiteral(" Order By p.PED_Codigo"));
        for (int i = 0; i < rows.size(); ++i) {
            Order o;
            o.code = rows.value(i, 0).toString();
            o.typedElsewhere = rows.value(i, 1).toInt() == 1;
            // The count comes from the joined items query, which skips items whose product is
            // gone, while the total below sums every line.
            o.items = OrderStore::items(m_ctx.db, o.code).size();
            o.itemsTotal = OrderStore::itemsTotal(m_ctx.db, o.code);
            m_orders << o;
        }
        return true;
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
        return false;
    }
}

ResultSet Logic::items(const QString &orderCode)
{
    try {
        return OrderStore::items(m_ctx.db, orderCode);
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
        return {};
    }
}

bool Logic::claim(const QString &orderCode)
{
    // Marked first, looked at after: of two workstations claiming at once, each
    // sees the other's mark (both give way) or one sees none and keeps it.
    QString refusal;
    try {
        // The mark goes on the connection before the read-only transaction starts, so that
        // transaction's first look at the monitoring tables comes after this mark is set.
        mark(m_ctx.db, orderCode);
        Transaction tx(m_ctx.db, Transaction::Access::ReadOnly);
        if (markedElsewhere(tx, orderCode))
            refusal = kTypedElsewhere;
        else if (m_ctx.db
                     .select(tx,
                             QStringLiteral("Select 1 From Pedidos p Where p.PED_Codigo=:cCodigo And ") + kProvisional,
                             {{"cCodigo", orderCode}})
                     .isEmpty())
            refusal = kGone;
        else
            return true;
    } catch (const DbError &e) {
        refusal = e.message();
    }
    // Reached on every refusal or error; without the unmark this connection would keep the order
    // marked, and read would then leave it out of this connection's list.
    unmark(m_ctx.db, orderCode);
    m_ctx.messages.error(refusal);
    return false;
}

bool Logic::discard(const QString &orderCode)
{
    QString refusal;
    try {
        Transaction tx(m_ctx.db);
        if (markedElsewhere(tx, orderCode)) {
            refusal = kTypedElsewhere;
        } else if (m_ctx.db.execute(tx,
                                    QStringLiteral("Update Pedidos p Set PED_Situ=PED_Situ Where "
                                                   "p.PED_Codigo=:cCodigo And ") +
                                        kProvisional,
                                    {{"cCodigo", orderCode}}) != 1) {
            refusal = kGone;
        } else {
            const ResultSet lines = m_ctx.db.select(
                tx, QStringLiteral("Select IPD_CodInt, IPD_CodPro, IPD_Quant From IPedidos Where IPD_CodPed=:cCodigo"),
                {{"cCodigo", orderCode}});
            // Stock goes back for a line only when deleteMovement reports that its exit movement
            // was really removed.
            for (int i = 0; i < lines.size(); ++i) {
                // Stock comes back only with the movement that really went.
                if (StockService::deleteMovement(tx, lines.value(i, 0).toInt(), orderCode, StockService::kExit))
                    StockService::changeStockIfStocked(tx, lines.value(i, 1).toString(), lines.value(i, 2).toDecimal());
            }
            // Items are deleted only after their stock has been dealt with, because the loop above
            // reads their codes and quantities.
            m_ctx.db.execute(tx, QStringLiteral("Delete From IPedidos Where IPD_CodPed=:cCodigo"),
                             {{"cCodigo", orderCode}});
            // Guarded by the provisional condition again, so only a row still provisional is
            // deleted.
            m_ctx.db.execute(tx,
                             QStringLiteral("Delete From Pedidos p Where p.PED_Codigo=:cCodigo And ") + kProvisional,
                             {{"cCodigo", orderCode}});
            tx.commit();
            return true;
        }
    } catch (const DbError &e) {
        refusal = e.message();
    }
    m_ctx.messages.error(refusal);
    return false;
}

} // namespace ProvisionalOrders
