/*
 * Computes delivery-person commissions and books them into CCE. commissionOf multiplies before
 * dividing, so the only rounding is the final division to 2 places. book allocates the next
 * CCE_CodInt through LedgerCode::insertWithNext and inserts the row as an order commission still
 * to be paid, inside the caller's transaction.
 */
#include "finance/CommissionLedger.h"

#include "db/Database.h"
#include "finance/LedgerCode.h"

Decimal CommissionLedger::commissionOf(const Decimal &deliveryTotal, const Decimal &ratePercent)
{
    // A total of 123.45 at a rate of 5 gives 617.25, and 617.25 ÷ 100 = 6.1725 becomes 6.17 at two
    // places.
    return (deliveryTotal * ratePercent).divide(Decimal::fromInt(100), 2);
}

std::int64_t CommissionLedger::book(Transaction &tx, const Entry &entry)
{
    return LedgerCode::insertWithNext(
        tx, QStringLiteral("Select MAX(CCE_CodInt) as Maior From CCE"), 1, [&](std::int64_t code) {
            // Operation and status are always kOperacaoPedido and kAPagar; the caller supplies
            // only person, date, value and document.
            tx.database().execute(tx,
                                  QStringLiteral("Insert into CCE (CCE_CodEnt, CCE_Data, CCE_Valor, CCE_Op, "
                                                 "CCE_Situ, CCE_Doc, CCE_CodInt) Values\n"
                                                 "(:cCodEnt, :dData, :nValor, :cOp, :cSitu, :cDoc, :nCodInt)"),
                                  {{QStringLiteral("cCodEnt"), entry.codEnt},
                                   {QStringLiteral("dData"), entry.data},
                                   {QStringLiteral("nValor"), entry.valor.withScale(2)},
                                   {QStringLiteral("cOp"), kOperacaoPedido},
                                   {QStringLiteral("cSitu"), kAPagar},
                                   {QStringLiteral("cDoc"), entry.doc},
                                   {QStringLiteral("nCodInt"), code}});
        });
}
