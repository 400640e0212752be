/*
 * Shared statements on an order's rows: the next order code taken inside a transaction, the items
 * with their product and line total, the items' sum read with or without a transaction through one
 * summing helper over the same query, and a guard for item changes. lockForItemChange takes the
 * order row's lock with an update that changes nothing and succeeds only on a provisional or open
 * order. The lock holds until the caller's transaction ends, so item changes must go in that same
 * transaction.
 */
#include "orders/OrderStore.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/KeyAllocator.h"
#include "orders/OrderFigures.h"

namespace OrderStore {

namespace {

// Expects quantity in column 0 and unit price in column 1, the order kLinesOfOrder selects them;
// starts at zero on the money scale, so an order without items sums to zero.
Decimal sumLines(const ResultSet &rows)
{
    Decimal total(0, OrderFigures::kMoneyScale);
    for (int i = 0; i < rows.size(); ++i)
        total = total + OrderFigures::lineTotal(rows.value(i, 0).toDecimal(), rows.value(i, 1).toDecimal());
    return total;
}

const QString kLinesOfOrder = QStringLiteral("Select IPD_Quant, IPD_Valor From IPedidos Where IPD_CodPed=:cCodigo");

} // namespace

QString nextOrderCode(Transaction &tx)
{
    return KeyAllocator::nextCode(tx, QStringLiteral("Select MAX(PED_Codigo) as Maior From Pedidos"), kCodeWidth);
}

ResultSet items(Database &db, const QString &orderCode)
{
    // The inner join leaves out any item whose product row no longer exists, and IPD_Total is the
    // database's product of quantity and price, unrounded.
    return db.select(QStringLiteral("Select I.*, p.PRO_Codigo, p.PRO_Descricao, i.IPD_Quant*i.IPD_Valor as IPD_Total "
                                    "From IPedidos I Join Produtos p on(i.IPD_CodPro=p.PRO_codigo) "
                                    "Where i.IPD_CodPed=:cCodigo Order By i.IPD_Sequen"),
                     {{"cCodigo", orderCode}});
}

Decimal itemsTotal(Database &db, const QString &orderCode)
{
    return sumLines(db.select(kLinesOfOrder, {{"cCodigo", orderCode}}));
}

Decimal itemsTotal(Transaction &tx, const QString &orderCode)
{
    return sumLines(tx.database().select(tx, kLinesOfOrder, {{"cCodigo", orderCode}}));
}

bool lockForItemChange(Transaction &tx, const QString &orderCode)
{
    // Retries only on a lock conflict: conflicts on attempts 1 to 4 loop again, while a conflict
    // on attempt 5 (kAllocationAttempts) or any other error is rethrown.
    for (int attempt = 1;; ++attempt) {
        try {
            // Setting PED_Situ to itself writes nothing new but locks the row; the count is 1 only
            // when the row exists and is provisional or open.
            return tx.database().execute(
                       tx,
                       QStringLiteral("Update Pedidos SET PED_Situ=PED_Situ Where PED_Codigo=:cCodigo "
                                      "And ((PED_Situ='F' And PED_Data Is Null) Or PED_Situ='A')"),
                       {{"cCodigo", orderCode}}) == 1;
        } catch (const DbError &e) {
            // Another window changed the order and committed while this one
            // waited: look again at what it left.
            if (e.category() != DbError::Category::LockConflict || attempt >= kAllocationAttempts)
                throw;
        }
    }
}

QString itemChangeRefusal()
{
    return QStringLiteral("Este pedido não está mais em aberto (foi alterado em outra estação),\r"
                          "seus itens não podem ser alterados !");
}

} // namespace OrderStore
