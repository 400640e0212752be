/*
 * Writes one Caixa row. LedgerCode::insertWithNext allocates the next internal code from the MAX
 * query, with 1 as the starting code, and the lambda inserts the entry under that code. The insert
 * runs in the caller's transaction, so the row commits or rolls back with the caller's own work.
 */
#include "finance/CashLedger.h"

#include "db/Database.h"
#include "finance/LedgerCode.h"

std::int64_t CashLedger::book(Transaction &tx, const Entry &entry)
{
    return LedgerCode::insertWithNext(
        tx, QStringLiteral("Select MAX(CAI_CodInt) as Maior From Caixa"), 1, [&](std::int64_t code) {
            // The value is bound at scale 2. The date, dc, description and document are bound as
            // given; no length or dc check is made here.
            tx.database().execute(tx,
                                  QStringLiteral("Insert into Caixa (CAI_CodInt, CAI_Data, CAI_DC, CAI_DESC, "
                                                 "CAI_VALOR, CAI_DOC)\n"
                                                 " Values( :nCodInt, :dData, :cDC, :cDesc,  :nValor, :cDoc)"),
                                  {{QStringLiteral("nCodInt"), code},
                                   {QStringLiteral("dData"), entry.data},
                                   {QStringLiteral("cDC"), entry.dc},
                                   {QStringLiteral("cDesc"), entry.desc},
                                   {QStringLiteral("nValor"), entry.valor.withScale(2)},
                                   {QStringLiteral("cDoc"), entry.doc}});
        });
}
