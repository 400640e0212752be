/*
 * Gathers everything a ticket prints for one order from three reads: the order row with the
 * customer's and delivery person's names, the items with product description and line total, and
 * the customer's row for phone and address. load returns nullopt when no order row exists and lets
 * database errors propagate. loadShowing wraps it, turns both cases into a warning, and adds the
 * session's company name and phone. Two derived amounts split the stored total into products and
 * delivery.
 */
#include "orders/TicketData.h"

#include "context/AppContext.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace {

const QString kPedidoSql = QStringLiteral(
    "Select p.*, c.CLI_Nome, e.ENT_Nome From Pedidos p Left Outer Join Clientes c on (c.CLI_Codigo=p.PED_CodCli) "
    "Left Outer Join Entregadores e on (e.ENT_Codigo=p.PED_CodEnt) Where p.PED_Codigo=:cCodPed");

} // namespace

// The delivery part is taken out and the discount added back: total 50.00, desconto 5.00, vEnt
// 3.50 and qEnt 2 give 50.00 + 5.00 - 7.00 = 48.00.
Decimal TicketData::valorProdutos() const { return (total + desconto - vEnt * qEnt).withScale(2); }

// qEnt 2 and vEnt 3.50 give 7.00.
Decimal TicketData::valorEntrega() const { return (qEnt * vEnt).withScale(2); }

namespace TicketLoader {

std::optional<TicketData> load(Database &db, const QString &codPed)
{
    const ResultSet pedido = db.select(kPedidoSql, {{QStringLiteral("cCodPed"), codPed}});
    // Only a missing order row yields nullopt; no items or customer are read for it.
    if (pedido.isEmpty())
        return std::nullopt;
    const Row p = pedido.first();
    TicketData t;
    t.codigo = p.text(QStringLiteral("PED_CODIGO"));
    // The outer joins keep the order row even when its customer or delivery person does not exist.
    t.data = p[QStringLiteral("PED_DATA")].toDate();
    t.hora = p[QStringLiteral("PED_HORA")].toTime();
    t.codEnt = p.text(QStringLiteral("PED_CODENT"));
    t.entNome = p.text(QStringLiteral("ENT_NOME"));
    t.codCli = p.text(QStringLiteral("PED_CODCLI"));
    t.cliNome = p.text(QStringLiteral("CLI_NOME"));
    t.total = p[QStringLiteral("PED_TOTAL")].toDecimal();
    t.desconto = p[QStringLiteral("PED_DESCONTO")].toDecimal();
    t.vEnt = p[QStringLiteral("PED_VENT")].toDecimal();
    t.qEnt = p[QStringLiteral("PED_QENT")].toDecimal();
    t.troco = p[QStringLiteral("PED_TROCO")].toDecimal();
    t.dataS = p[QStringLiteral("PED_DATAS")].toDate();
    t.horaS = p[QStringLiteral("PED_HORAS")].toTime();
    t.dataT = p[QStringLiteral("PED_DATAT")].toDate();
    t.horaT = p[QStringLiteral("PED_HORAT")].toTime();

    // kItensSql has no ordering clause, and its inner join drops items whose product is gone.
    t.itemRows = db.select(kItensSql, {{QStringLiteral("cCodPed"), codPed}});
    for (int i = 0; i < t.itemRows.size(); ++i) {
        const Row r = t.itemRows.row(i);
        // items follows itemRows one for one, in the same order.
        t.items.push_back({r.text(QStringLiteral("IPD_CODPRO")), r.text(QStringLiteral("PRO_DESCRICAO")),
                           r[QStringLiteral("IPD_QUANT")].toDecimal(), r[QStringLiteral("IPD_VALOR")].toDecimal(),
                           r[QStringLiteral("IPD_TOTAL")].toDecimal(), r.text(QStringLiteral("IPD_OBS"))});
    }

    // Looked up by the order's customer code; when no customer matches, the address fields keep
    // their defaults.
    const ResultSet cliente = db.select(kClienteSql, {{QStringLiteral("cCodCli"), t.codCli}});
    if (!cliente.isEmpty()) {
        const Row c = cliente.first();
        t.fone = c.text(QStringLiteral("CLI_FONE"));
        t.ender = c.text(QStringLiteral("CLI_ENDER"));
        t.numero = c.text(QStringLiteral("CLI_NUMERO"));
        t.bairro = c.text(QStringLiteral("CLI_BAIRRO"));
        t.cid = c.text(QStringLiteral("CLI_CID"));
        t.comple = c.text(QStringLiteral("CLI_COMPLE"));
        t.erefer = c.text(QStringLiteral("CLI_EREFER"));
    }
    return t;
}

std::optional<TicketData> loadShowing(AppContext &ctx, const QString &codPed)
{
    std::optional<TicketData> ticket;
    try {
        ticket = load(ctx.db, codPed);
    } catch (const DbError &e) {
        // A database failure is reported here and not raised, so callers only have to test for
        // nullopt.
        ctx.messages.warning(QStringLiteral("Erro ao Ler o Pedido ") + codPed + QStringLiteral(" !\rErro:  ") +
                             e.message());
        return std::nullopt;
    }
    if (!ticket) {
        ctx.messages.warning(QStringLiteral("Pedido ") + codPed + QStringLiteral(" não Encontrado !"));
        return std::nullopt;
    }
    // The company fields are set only here; load leaves them empty.
    ticket->empresa = ctx.session.empNome;
    ticket->empresaFone = ctx.session.empFone;
    return ticket;
}

} // namespace TicketLoader
