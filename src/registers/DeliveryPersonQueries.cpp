/*
 * Looks up one delivery person by code, either straight on a Database or inside a Transaction.
 * Both overloads run the same kFind statement and convert its result with fromRows.
 */
#include "registers/DeliveryPersonQueries.h"

#include "db/Database.h"

namespace {

const QString kFind =
    QStringLiteral("Select ENT_Codigo, ENT_Nome, ENT_Comissao From Entregadores Where ENT_Codigo=:cCodigo");

// Only the first row is read, and an empty result gives nullopt. The commission is rescaled to 2
// decimals, so a stored 5 comes back as 5.00.
std::optional<DeliveryPerson> fromRows(const ResultSet &rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    const Row r = rows.first();
    return DeliveryPerson{r.text(QStringLiteral("ENT_CODIGO")), r.text(QStringLiteral("ENT_NOME")),
                          r.value(QStringLiteral("ENT_COMISSAO")).toDecimal().withScale(2)};
}

} // namespace

namespace DeliveryPersonQueries {

std::optional<DeliveryPerson> find(Database &db, const QString &code)
{
    return fromRows(db.select(kFind, {{QStringLiteral("cCodigo"), code}}));
}

std::optional<DeliveryPerson> find(Transaction &tx, const QString &code)
{
    // Selecting through tx makes the read part of the caller's open transaction.
    return fromRows(tx.database().select(tx, kFind, {{QStringLiteral("cCodigo"), code}}));
}

} // namespace DeliveryPersonQueries
