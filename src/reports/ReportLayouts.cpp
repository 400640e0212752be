/*
 * Describes each Relatórios layout as a list: title, columns with head, field, width, alignment
 * and format, the totals under the list, and a legend. Small helpers build columns and sums of
 * each kind, and describe picks a layout's set. Layouts used by more than one report key take
 * their title, date column and total labels from LayoutTexts. movementTotals and quantityAndValue
 * give the total sets shared by the stock movement layouts.
 */
#include "reports/ReportLayouts.h"

namespace Report {

namespace {

// The label of the order total, shared by every order layout.
const QString kPedTotal = QStringLiteral("Valor Total dos Pedidos:");

// Plain text column, left-aligned unless told otherwise.
ListColumn text(const QString &head, const QString &field, double width, Align a = Align::Left)
{
    return {.head = head, .field = field, .width = width, .align = a};
}
// Money and quantity columns are right-aligned and formatted with 2 and 3 decimals.
ListColumn money(const QString &head, const QString &field, double width)
{
    return {.head = head, .field = field, .width = width, .align = Align::Right, .format = Format::Money};
}
ListColumn quantity(const QString &head, const QString &field, double width)
{
    return {.head = head, .field = field, .width = width, .align = Align::Right, .format = Format::Quantity};
}
// Dates are centred; 22 is the width used when none is given.
ListColumn date(const QString &head, const QString &field, double width = 22)
{
    return {.head = head, .field = field, .width = width, .align = Align::Center, .format = Format::Date};
}
// A centred text column, as used for the short letter codes explained by the legends.
ListColumn letter(const QString &head, const QString &field, double width)
{
    return {.head = head, .field = field, .width = width, .align = Align::Center};
}
// One column showing two fields: the code in the first codeWidth of the width, the name in the
// rest.
ListColumn codeAndName(const QString &head, const QString &code, const QString &name, double codeWidth, double width)
{
    return {.head = head, .field = code, .secondField = name, .width = width, .firstWidth = codeWidth};
}

// A total over the rows of the product of `factors`. A non-empty `oper` makes the sum test
// MOV_OPER against it, with whenNot left at Sum's default; `next` goes to nextToPrevious.
ListTotal sumOf(const QString &label, const QString &id, QStringList factors, Format f = Format::Money,
                bool next = false, const QString &oper = {})
{
    ListTotal t{.label = label, .sum = {.id = id, .factors = std::move(factors)}, .format = f, .nextToPrevious = next};
    if (!oper.isEmpty()) {
        t.sum.whenColumn = QStringLiteral("MOV_OPER");
        t.sum.whenValue = oper;
    }
    return t;
}

// A label the key does not supply comes out empty, so a LayoutTexts with too few labels gives
// blank labels instead of failing.
QString label(const LayoutTexts &t, int i) { return i < t.totalLabels.size() ? t.totalLabels[i] : QString(); }

// Entries and exits, quantity and value, and the balance: what went out,
// valued, minus what came in.
std::vector<ListTotal> movementTotals()
{
    // notEntries has no label: it sums MOV_VALOR over rows whose MOV_OPER is not EE (whenNot
    // true), so it includes exits and any other operation. The balance is derived from it; e.g.
    // exits worth 500 and entries worth 300 give 500 - 300 = 200.
    const QString q = QStringLiteral("MOV_QUANT"), v = QStringLiteral("MOV_VALOR");
    const QString ee = QStringLiteral("EE"), ss = QStringLiteral("SS");
    ListTotal notEntries{.sum = {.id = QStringLiteral("naoEntradas"),
                                 .factors = {v},
                                 .whenColumn = QStringLiteral("MOV_OPER"),
                                 .whenValue = ee,
                                 .whenNot = true}};
    ListTotal balance{.label = QStringLiteral("Balanço do Período:"), .sum = {.id = QStringLiteral("balanco")}};
    // Relies on the ids naoEntradas and entradasValor below; renaming either breaks the balance.
    balance.derive = [](const Totals &t) {
        return t.value(QStringLiteral("naoEntradas")) - t.value(QStringLiteral("entradasValor"));
    };
    return {
        sumOf(QStringLiteral("Total de Entradas(Quantidade):"), QStringLiteral("entradasQuant"), {q}, Format::Quantity,
              false, ee),
        sumOf(QStringLiteral("Total de Entradas(R$):"), QStringLiteral("entradasValor"), {v}, Format::Money, true, ee),
        sumOf(QStringLiteral("Total de Saídas(Quantidade):"), QStringLiteral("saidasQuant"), {q}, Format::Quantity,
              false, ss),
        sumOf(QStringLiteral("Total de Saídas(R$):"), QStringLiteral("saidasValor"), {v}, Format::Money, true, ss),
        notEntries,
        balance,
    };
}

// The labels come from the key's texts by position (quantity first, value second); the rows'
// operation is chosen by the statement, not by these sums.
std::vector<ListTotal> quantityAndValue(const LayoutTexts &t)
{
    return {sumOf(label(t, 0), QStringLiteral("quantidade"), {QStringLiteral("MOV_QUANT")}, Format::Quantity),
            sumOf(label(t, 1), QStringLiteral("valor"), {QStringLiteral("MOV_VALOR")}, Format::Money, true)};
}

// Shared column heads for every code and description column.
const QString kCodigo = QStringLiteral("Código");
const QString kDescricao = QStringLiteral("Descrição");

} // namespace

ListDescription describe(Layout layout, const LayoutTexts &t)
{
    // Building blocks shared by several layouts, built on every call. Movement columns read
    // MOV_CODPRO for the code and order columns read PED_*.
    const ListColumn proCodigo = text(kCodigo, QStringLiteral("PRO_CODIGO"), 22, Align::Right);
    const ListColumn unid = text(QStringLiteral("Unid."), QStringLiteral("PRO_UNID"), 12);
    const ListColumn movCodigo = text(kCodigo, QStringLiteral("MOV_CODPRO"), 22, Align::Right);
    const ListColumn movQuant = quantity(QStringLiteral("Quantidade"), QStringLiteral("MOV_QUANT"), 30);
    const ListColumn movValor = money(QStringLiteral("Valor"), QStringLiteral("MOV_VALOR"), 32);
    const ListColumn movData = date(QStringLiteral("Data"), QStringLiteral("MOV_DATA"));
    const ListColumn oper = letter(QStringLiteral("Oper."), QStringLiteral("MOV_OPER"), 12);
    const ListColumn pedCodigo = text(kCodigo, QStringLiteral("PED_CODIGO"), 20);
    const ListColumn pedCliente =
        codeAndName(QStringLiteral("Cliente"), QStringLiteral("PED_CODCLI"), QStringLiteral("CLI_NOME"), 22, 90);
    const ListColumn pedEntrega = money(QStringLiteral("Valor da Entrega"), QStringLiteral("PED_VALORENTREGA"), 30);
    const ListTotal pedTotal = sumOf(kPedTotal, QStringLiteral("total"), {QStringLiteral("PED_TOTAL")});
    const ListColumn cceDoc = text(QStringLiteral("Documento"), QStringLiteral("CCE_DOC"), 24);
    const ListColumn cceValor = money(QStringLiteral("Valor"), QStringLiteral("CCE_VALOR"), 32);
    // Commission layouts take their single total label from the key's texts at index 0.
    const ListTotal cceTotal = sumOf(label(t, 0), QStringLiteral("valor"), {QStringLiteral("CCE_VALOR")});

    switch (layout) {
    // Product lists have no period line and print column heads on the first page only; the other
    // layouts leave periodLine and headsEveryPage at ListDescription's defaults.
    case Layout::PriceList:
        return {.title = QStringLiteral("Lista de Preços"),
                .periodLine = false,
                .columns = {proCodigo, text(kDescricao, QStringLiteral("PRO_DESCRICAO"), 100), unid,
                            money(QStringLiteral("P.Venda"), QStringLiteral("PRO_PVENDA"), 35)},
                .headsEveryPage = false};
    // Each stock total multiplies per row, e.g. quantity 4 at sale price 2.50 adds 10.00 to venda.
    case Layout::StockItems:
        return {.title = QStringLiteral("Lista de Itens no Estoque"),
                .periodLine = false,
                .columns = {proCodigo, text(kDescricao, QStringLiteral("PRO_DESCRICAO"), 66), unid,
                            quantity(QStringLiteral("Quantidade"), QStringLiteral("PRO_QUANT"), 26),
                            money(QStringLiteral("P.Custo"), QStringLiteral("PRO_PCUSTO"), 26),
                            money(QStringLiteral("P.Venda"), QStringLiteral("PRO_PVENDA"), 26)},
                .totals = {sumOf(QStringLiteral("Total em Estoque em Preço de Venda:"), QStringLiteral("venda"),
                                 {QStringLiteral("PRO_QUANT"), QStringLiteral("PRO_PVENDA")}),
                           sumOf(QStringLiteral("Total em Estoque pelo Preço de Custo:"), QStringLiteral("custo"),
                                 {QStringLiteral("PRO_QUANT"), QStringLiteral("PRO_PCUSTO")})},
                .headsEveryPage = false};
    case Layout::BelowMinimum:
        return {.title = QStringLiteral("Lista de Itens Abaixo do Estoque Mínimo"),
                .periodLine = false,
                .columns = {proCodigo, text(kDescricao, QStringLiteral("PRO_DESCRICAO"), 90), unid,
                            quantity(QStringLiteral("Quantidade"), QStringLiteral("PRO_QUANT"), 28),
                            quantity(QStringLiteral("Est.Min."), QStringLiteral("PRO_MIN"), 26)},
                .headsEveryPage = false};
    // Mixes entries and exits, so its totals split them by MOV_OPER and a legend explains the
    // codes.
    case Layout::MovementsByDate:
        return {.title = QStringLiteral("Lista de Movimentação de Estoque Geral por Data"),
                .columns = {movCodigo, text(kDescricao, QStringLiteral("PRO_DESCRICAO"), 60), movData, oper, movQuant,
                            movValor},
                .totals = movementTotals(),
                .legend = QStringLiteral("Legenda: EE=Entrada,  SS=Saída")};
    // One layout for entries or for exits: the title and labels come from the key's texts, and the
    // operation reaches the statement as its Oper parameter.
    case Layout::EntriesOrExitsByDate:
        return {
            .title = t.title,
            .columns = {movCodigo, text(kDescricao, QStringLiteral("PRO_DESCRICAO"), 72), movData, movQuant, movValor},
            .totals = quantityAndValue(t)};
    // The product is named on a line below the period; its columns leave out the product code and
    // description, which are the same on every row.
    case Layout::MovementsOfProduct:
        return {.title = QStringLiteral("Lista de Movimentação de Estoque por Produto"),
                .partyLine = PartyLine::BelowPeriod,
                .partyCaption = QStringLiteral("Produto:"),
                .columns = {movData, oper, movQuant, movValor},
                .totals = movementTotals()};
    case Layout::EntriesOrExitsOfProduct:
        return {
            .title = t.title,
            .partyLine = PartyLine::BelowPeriod,
            .partyCaption = QStringLiteral("Produto:"),
            .columns = {movData, text(QStringLiteral("Documento"), QStringLiteral("MOV_DOC"), 40), movQuant, movValor},
            .totals = quantityAndValue(t)};
    // The date column's field comes from the key's texts, so one layout serves both closed and
    // cancelled orders.
    case Layout::ClosedOrCancelledOrders:
        return {.title = t.title,
                .columns = {pedCodigo, pedCliente, date(QStringLiteral("Data"), t.dateField),
                            money(QStringLiteral("Valor"), QStringLiteral("PED_TOTAL"), 32)},
                .totals = {pedTotal}};
    case Layout::OrdersByDate:
        return {.title = QStringLiteral("Pedidos(por Data)"),
                .columns = {pedCodigo, pedCliente, date(QStringLiteral("Data"), QStringLiteral("PED_DATA")),
                            letter(QStringLiteral("Situação"), QStringLiteral("PED_SITU"), 16),
                            money(QStringLiteral("Valor"), QStringLiteral("PED_TOTAL"), 32)},
                .totals = {pedTotal},
                .legend = QStringLiteral("Legenda: A=Aberto, C=Cancelado, E=Em Andamento, S=Saiu para Entrega, "
                                         "F=Fechado")};
    // Customer and delivery person layouts put the party line above the period.
    case Layout::ClosedOrdersOfCustomer:
        return {.title = QStringLiteral("Pedidos Fechados por Cliente"),
                .partyLine = PartyLine::AbovePeriod,
                .partyCaption = QStringLiteral("Cliente:"),
                .columns = {pedCodigo, date(QStringLiteral("Data"), QStringLiteral("PED_DATA")), pedEntrega,
                            money(QStringLiteral("Desconto"), QStringLiteral("PED_VDESC"), 30),
                            money(QStringLiteral("Valor Total"), QStringLiteral("PED_TOTAL"), 32)},
                .totals = {pedTotal}};
    case Layout::ClosedOrdersOfDeliveryPerson:
        return {.title = QStringLiteral("Pedidos Fechados por Entregador"),
                .partyLine = PartyLine::AbovePeriod,
                .partyCaption = QStringLiteral("Entregador:"),
                .columns = {pedCodigo, date(QStringLiteral("Data"), QStringLiteral("PED_DATA")), pedEntrega,
                            money(QStringLiteral("Valor da Comissão"), QStringLiteral("CCE_VALOR"), 32),
                            letter(QStringLiteral("Situ.Comi."), QStringLiteral("CCE_SITU"), 18),
                            money(QStringLiteral("Valor Total"), QStringLiteral("PED_TOTAL"), 32)},
                .totals = {pedTotal},
                .legend = QStringLiteral("Legenda da Situ.Comissão: A=A Pagar, P=Paga, C=Cancelada")};
    // The entrega column shows the delivery person's code (16 wide) with the name in a 90-wide
    // column.
    case Layout::CommissionsByDate:
        return {.title = t.title,
                .columns = {cceDoc,
                            codeAndName(QStringLiteral("Entregador"), QStringLiteral("CCE_CODENT"),
                                        QStringLiteral("ENT_NOME"), 16, 90),
                            date(QStringLiteral("Data"), t.dateField), cceValor},
                .totals = {cceTotal}};
    // The second date column's head comes from the key's texts; its field is always CCE_DATAP.
    case Layout::CommissionsOfDeliveryPerson:
        return {.title = t.title,
                .partyLine = PartyLine::AbovePeriod,
                .partyCaption = QStringLiteral("Entregador:"),
                .columns = {cceDoc, date(QStringLiteral("Data"), QStringLiteral("CCE_DATA")),
                            date(t.dateHead, QStringLiteral("CCE_DATAP"), 32), cceValor},
                .totals = {cceTotal}};
    }
    // Reached only for a value outside the enum; it gives an empty description.
    return {};
}

} // namespace Report
