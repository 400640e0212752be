/*
 * Holds the fixed list of report menu items. Each item pairs a submenu and menu text with a
 * permission module, the parameter dialog to open, an SQL statement with its named parameters, a
 * layout with its texts, and an output key. build() assembles the statements from shared
 * fragments, catalogue() keeps the result for the life of the program, and findReport() looks
 * items up in it. padCode, findParty and the two message functions serve the parameter dialogs: a
 * typed code is trimmed and padded the way the registers store it, then looked up in a read-only
 * transaction to get the stored code and name.
 */
#include "reports/ReportCatalogue.h"

#include "db/Database.h"
#include "security/ModuleCodes.h"

namespace Report {

namespace {

// Only the columns a layout reads are fetched. Every join to a register is
// outer (a register row deleted never takes a report's rows with it) and
// every order ends on a code, so two runs print the same order.
const QString kProducts = QStringLiteral(
    "Select PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_Quant, PRO_Min, PRO_PCusto, PRO_PVenda From Produtos ");
// Begins with Where and ends with a space, so it can follow kProducts directly and take a further
// "and ..." condition, as the minimum-stock item does; the price lists test only PRO_Ativo and do
// not use this fragment.
const QString kStocked = QStringLiteral("Where PRO_Ativo='S' and PRO_FeitoHora='N' ");

// Walks IDX_MOV_ESTQ_DATA_CODINT in order: the first rows come back before
// the period is read whole.
const QString kMovements =
    QStringLiteral("Select m.MOV_CodPro, m.MOV_Oper, m.MOV_Data, m.MOV_Quant, m.MOV_Valor, p.PRO_Descricao "
                   "From Mov_Estq m Left Outer Join Produtos p on (p.PRO_Codigo=m.MOV_CodPro) ");
// One product's lists print its description from the dialog, not from the rows.
const QString kProductMovements =
    QStringLiteral("Select m.MOV_Oper, m.MOV_Data, m.MOV_Quant, m.MOV_Valor, m.MOV_Doc From Mov_Estq m ");
// Starts with a space because movPeriod, movProduct and oper all end without one; MOV_CodInt
// breaks ties between movements of the same date.
const QString kMovementsOrder = QStringLiteral(" Order By m.MOV_Data, m.MOV_CodInt");

// PED_ValorEntrega is computed in the select as PED_VEnt times PED_QEnt, so a layout reads the
// delivery value as a single column.
const QString kOrders =
    QStringLiteral("Select p.PED_Codigo, p.PED_CodCli, p.PED_Data, p.PED_DataT, p.PED_Situ, p.PED_Total, p.PED_VDesc, "
                   "p.PED_VEnt*p.PED_QEnt as PED_ValorEntrega, c.CLI_Nome From Pedidos p "
                   "Left Outer Join Clientes c on (c.CLI_Codigo=p.PED_CodCli) ");

// "a Pagar" and "Canceladas" have no payment date: the booking date and the
// code order them.
const QString kCommissions = QStringLiteral(
    "Select c.CCE_CodInt, c.CCE_Doc, c.CCE_CodEnt, c.CCE_Data, c.CCE_DataP, c.CCE_Valor, c.CCE_Situ, e.ENT_Nome "
    "From CCE c Left Outer Join Entregadores e on (e.ENT_Codigo=c.CCE_CodEnt) Where ");
// Starts with a space because both period clauses built in commissions() end without one.
const QString kCommissionsOrder = QStringLiteral(" Order By c.CCE_DataP, c.CCE_Data, c.CCE_CodInt");

// The situation test comes first because kCommissions already ends in "Where ". The
// delivery-person filter is added only for the per-person items, and the period is tested on the
// payment date or on the booking date. For example, commissions("A", true, false) yields "...
// Where c.CCE_Situ='A' and c.CCE_CodEnt=:cCodEnt and c.CCE_Data Between :dDataInicial and
// :dDataFinal Order By c.CCE_DataP, c.CCE_Data, c.CCE_CodInt". In the catalogue, byPayment is true
// only with situation "P".
QString commissions(const QString &situ, bool ofPerson, bool byPayment)
{
    return kCommissions + QStringLiteral("c.CCE_Situ='%1' ").arg(situ) +
           (ofPerson ? QStringLiteral("and c.CCE_CodEnt=:cCodEnt ") : QString()) +
           (byPayment ? QStringLiteral("and c.CCE_DataP Between :dDataInicial and :dDataFinal")
                      : QStringLiteral("and c.CCE_Data Between :dDataInicial and :dDataFinal")) +
           kCommissionsOrder;
}

// Called only by catalogue(), so the statements are concatenated once per run.
std::vector<CatalogueEntry> build()
{
    // Each submenu title is written once and shared, so every item meant for one submenu carries
    // the identical string.
    const QString precos = QStringLiteral("Listas de Preços"), itens = QStringLiteral("Itens no Estoque"),
                  mov = QStringLiteral("Movimentação de Estoque"), ped = QStringLiteral("Pedidos"),
                  comi = QStringLiteral("Comissões de Entregadores");
    // The movement statements use :DataIniD, :DataFimD, :CodPro and :Oper, while the order and
    // commission statements use :dDataInicial, :dDataFinal, :cCodCli and :cCodEnt. Whatever binds
    // a statement must use the names that statement carries.
    const QString movPeriod = QStringLiteral("Where m.MOV_Data Between :DataIniD and :DataFimD");
    const QString movProduct =
        QStringLiteral("Where m.MOV_CodPro=:CodPro and m.MOV_Data Between :DataIniD and :DataFimD");
    // Appended only for the entries-or-exits items, which also carry an oper of "EE" or "SS". It
    // begins with a space because movPeriod and movProduct end without one.
    const QString oper = QStringLiteral(" and m.MOV_Oper=:Oper");
    // Has no Where of its own: each orders item writes the Where, so the closed and cancelled
    // items can put their situation test in front of this clause.
    const QString pedPeriod = QStringLiteral("p.PED_Data Between :dDataInicial and :dDataFinal");

    // Each of these four texts serves one entries-or-exits item. The total labels always list
    // quantity first and money second.
    const LayoutTexts entradasData{
        .title = QStringLiteral("Lista de Movimentação de Estoque (Somente Entradas)"),
        .totalLabels = {QStringLiteral("Total de Entradas (Quantidade):"), QStringLiteral("Total de Entradas (R$):")}};
    const LayoutTexts saidasData{
        .title = QStringLiteral("Lista de Movimentação de Estoque (Somente Saídas)"),
        .totalLabels = {QStringLiteral("Total de Saídas (Quantidade):"), QStringLiteral("Total de Saídas (R$):")}};
    const LayoutTexts entradasProduto{
        .title = QStringLiteral("Movimentação de Estoque por Produto(Somente Entradas)"),
        .totalLabels = {QStringLiteral("Total de Entradas(Quantidade)"), QStringLiteral("Total de Entradas(R$)")}};
    const LayoutTexts saidasProduto{
        .title = QStringLiteral("Movimentação de Estoque por Produto(Somente Saídas)"),
        .totalLabels = {QStringLiteral("Total de Saídas(Quantidade)"), QStringLiteral("Total de Saídas(R$)")}};

    using D = DialogKind;
    using L = Layout;
    // Fields left out of an item, such as oper or texts, keep the defaults of CatalogueEntry;
    // designated initializers must name fields in declaration order. The dateField values are
    // written in capitals while the selects use mixed case, which works because
    // ReportData::columnIndex ignores case. Closed orders are ordered and dated by PED_DataT,
    // cancelled ones by PED_Data, and each item's dateField matches its order column. The three
    // "Comi Data" items share one output key, while each per-person commission item has its own.
    return {
        {.key = QStringLiteral("Lista Preco Codigo"),
         .submenu = precos,
         .menuText = QStringLiteral("Lista de Preço (Ordenada por Código)"),
         .moduleCode = Modulo::RelListasPrecos,
         .dialog = D::None,
         .statement = kProducts + QStringLiteral("Where PRO_Ativo='S' Order By PRO_Codigo"),
         .layout = L::PriceList,
         .outputKey = QStringLiteral("Lista Preco Codigo")},
        {.key = QStringLiteral("Lista Preco Descricao"),
         .submenu = precos,
         .menuText = QStringLiteral("Lista de Preço (Ordenada pela Descrição)"),
         .moduleCode = Modulo::RelListasPrecos,
         .dialog = D::None,
         .statement = kProducts + QStringLiteral("Where PRO_Ativo='S' Order By PRO_Descricao, PRO_Codigo"),
         .layout = L::PriceList,
         .outputKey = QStringLiteral("Lista Preco Descricao")},
        {.key = QStringLiteral("Itens Estoque Codigo"),
         .submenu = itens,
         .menuText = QStringLiteral("Itens no Estoque (Ordenado por Código)"),
         .moduleCode = Modulo::RelItensEstoque,
         .dialog = D::None,
         .statement = kProducts + kStocked + QStringLiteral("Order By PRO_Codigo"),
         .layout = L::StockItems,
         .outputKey = QStringLiteral("Itens Estoque Codigo")},
        {.key = QStringLiteral("Itens Estoque Descricao"),
         .submenu = itens,
         .menuText = QStringLiteral("Itens no Estoque(Ordenado pela Descrição)"),
         .moduleCode = Modulo::RelItensEstoque,
         .dialog = D::None,
         .statement = kProducts + kStocked + QStringLiteral("Order By PRO_Descricao, PRO_Codigo"),
         .layout = L::StockItems,
         .outputKey = QStringLiteral("Itens Estoque Descricao")},
        {.key = QStringLiteral("Estoque Minimo"),
         .submenu = itens,
         .menuText = QStringLiteral("Estoque Mínimo"),
         .moduleCode = Modulo::RelItensEstoque,
         .dialog = D::None,
         .statement = kProducts + kStocked + QStringLiteral("and PRO_Quant <= PRO_Min Order By PRO_Codigo"),
         .layout = L::BelowMinimum,
         .outputKey = QStringLiteral("Estoque Minimo")},

        {.key = QStringLiteral("Mov_Estq Geral Datas"),
         .submenu = mov,
         .menuText = QStringLiteral("Geral por Data"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Period,
         .statement = kMovements + movPeriod + kMovementsOrder,
         .layout = L::MovementsByDate,
         .outputKey = QStringLiteral("Mov_Estq Geral Datas")},
        {.key = QStringLiteral("Rel MovEstq Entradas"),
         .submenu = mov,
         .menuText = QStringLiteral("Somente Entradas (por Data)"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Period,
         .statement = kMovements + movPeriod + oper + kMovementsOrder,
         .oper = QStringLiteral("EE"),
         .layout = L::EntriesOrExitsByDate,
         .texts = entradasData,
         .outputKey = QStringLiteral("Rel MovEstq Entradas")},
        {.key = QStringLiteral("Rel MovEstq Saídas"),
         .submenu = mov,
         .menuText = QStringLiteral("Somente Saídas (por Data)"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Period,
         .statement = kMovements + movPeriod + oper + kMovementsOrder,
         .oper = QStringLiteral("SS"),
         .layout = L::EntriesOrExitsByDate,
         .texts = saidasData,
         .outputKey = QStringLiteral("Rel MovEstq Saídas")},
        {.key = QStringLiteral("Rel MovEstq Produto Geral"),
         .submenu = mov,
         .menuText = QStringLiteral("Geral por Produto"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Product,
         .statement = kProductMovements + movProduct + kMovementsOrder,
         .layout = L::MovementsOfProduct,
         .outputKey = QStringLiteral("Rel MovEstq Produto Geral")},
        {.key = QStringLiteral("Mov Estq Produto Entrada"),
         .submenu = mov,
         .menuText = QStringLiteral("Somente Entradas (por Produto)"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Product,
         .statement = kProductMovements + movProduct + oper + kMovementsOrder,
         .oper = QStringLiteral("EE"),
         .layout = L::EntriesOrExitsOfProduct,
         .texts = entradasProduto,
         .outputKey = QStringLiteral("Mov Estq Produto Entrada")},
        {.key = QStringLiteral("Mov Estq Produto Saida"),
         .submenu = mov,
         .menuText = QStringLiteral("Somente Saídas (por Produto)"),
         .moduleCode = Modulo::RelMovEstoque,
         .dialog = D::Product,
         .statement = kProductMovements + movProduct + oper + kMovementsOrder,
         .oper = QStringLiteral("SS"),
         .layout = L::EntriesOrExitsOfProduct,
         .texts = saidasProduto,
         .outputKey = QStringLiteral("Mov Estq Produto Saida")},

        {.key = QStringLiteral("RelPed Fechados"),
         .submenu = ped,
         .menuText = QStringLiteral("Pedidos Fechados (por Data)"),
         .moduleCode = Modulo::RelPedidos,
         .dialog = D::Period,
         .statement = kOrders + QStringLiteral("Where p.PED_Situ='F' and ") + pedPeriod +
                      QStringLiteral(" Order By p.PED_DataT, p.PED_Codigo"),
         .layout = L::ClosedOrCancelledOrders,
         .texts = {.title = QStringLiteral("Pedidos Fechados (por Data)"), .dateField = QStringLiteral("PED_DATAT")},
         .outputKey = QStringLiteral("RelPed Fechados")},
        {.key = QStringLiteral("Pedidos Fechados Cliente"),
         .submenu = ped,
         .menuText = QStringLiteral("Pedidos Fechados (por Cliente)"),
         .moduleCode = Modulo::RelPedidos,
         .dialog = D::Customer,
         .statement = kOrders + QStringLiteral("Where p.PED_Situ='F' and p.PED_CodCli=:cCodCli and ") + pedPeriod +
                      QStringLiteral(" Order By p.PED_DataT, p.PED_Codigo"),
         .layout = L::ClosedOrdersOfCustomer,
         .outputKey = QStringLiteral("Pedidos Fechados Cliente")},
        // One line an order: of an old database's two commission rows, the latest. "+ 0" keeps the
        // engine from finding the maximum by walking the descending code index, which, filtered by the
        // document, reads every later commission for each order; the document's one or two rows come
        // from IDX_CCE_DOC instead.
        {.key = QStringLiteral("Pedidos Fechados Ent"),
         .submenu = ped,
         .menuText = QStringLiteral("Pedidos Fechados (por Entregador)"),
         .moduleCode = Modulo::RelPedidos,
         .dialog = D::DeliveryPerson,
         .statement = QStringLiteral(
             "Select p.PED_Codigo, p.PED_Data, p.PED_DataT, p.PED_Total, p.PED_VEnt*p.PED_QEnt as PED_ValorEntrega, "
             "c.CCE_Valor, c.CCE_Situ From Pedidos p Left Outer Join CCE c on (c.CCE_CodInt=(Select Max(c2.CCE_CodInt "
             "+ 0) "
             "From CCE c2 Where c2.CCE_Doc=p.PED_Codigo)) Where p.PED_Situ='F' and p.PED_CodEnt=:cCodEnt and "
             "p.PED_DataT Between :dDataInicial and :dDataFinal Order By p.PED_DataT, p.PED_Codigo"),
         .layout = L::ClosedOrdersOfDeliveryPerson,
         .outputKey = QStringLiteral("Pedidos Fechados Ent")},
        {.key = QStringLiteral("RelPed Cancelados"),
         .submenu = ped,
         .menuText = QStringLiteral("Pedidos Cancelados (Por Data)"),
         .moduleCode = Modulo::RelPedidos,
         .dialog = D::Period,
         .statement = kOrders + QStringLiteral("Where p.PED_Situ='C' and ") + pedPeriod +
                      QStringLiteral(" Order By p.PED_Data, p.PED_Codigo"),
         .layout = L::ClosedOrCancelledOrders,
         .texts = {.title = QStringLiteral("Pedidos Cancelados(por Data)"), .dateField = QStringLiteral("PED_DATA")},
         .outputKey = QStringLiteral("RelPed Cancelados")},
        {.key = QStringLiteral("RelPed Data"),
         .submenu = ped,
         .menuText = QStringLiteral("Pedidos (por Data)"),
         .moduleCode = Modulo::RelPedidos,
         .dialog = D::Period,
         .statement =
             kOrders + QStringLiteral("Where ") + pedPeriod + QStringLiteral(" Order By p.PED_Data, p.PED_Codigo"),
         .layout = L::OrdersByDate,
         .outputKey = QStringLiteral("RelPed Data")},

        {.key = QStringLiteral("Comi Data Pagas"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões Pagas"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::Period,
         .statement = commissions(QStringLiteral("P"), false, true),
         .layout = L::CommissionsByDate,
         .texts = {.title = QStringLiteral("Comissões Pagas"),
                   .dateField = QStringLiteral("CCE_DATAP"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões Pagas:")}},
         .outputKey = QStringLiteral("Comi Data")},
        {.key = QStringLiteral("Comi Data APagar"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões a Pagar"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::Period,
         .statement = commissions(QStringLiteral("A"), false, false),
         .layout = L::CommissionsByDate,
         .texts = {.title = QStringLiteral("Comissões A Pagar"),
                   .dateField = QStringLiteral("CCE_DATA"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões a Pagar:")}},
         .outputKey = QStringLiteral("Comi Data")},
        {.key = QStringLiteral("Comi Data Canceladas"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões Canceladas"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::Period,
         .statement = commissions(QStringLiteral("C"), false, false),
         .layout = L::CommissionsByDate,
         .texts = {.title = QStringLiteral("Comissões Canceladas"),
                   .dateField = QStringLiteral("CCE_DATA"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões Canceladas:")}},
         .outputKey = QStringLiteral("Comi Data")},
        {.key = QStringLiteral("Comi Entregador Pagas"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões Pagas por Entregador"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::DeliveryPerson,
         .statement = commissions(QStringLiteral("P"), true, true),
         .layout = L::CommissionsOfDeliveryPerson,
         .texts = {.title = QStringLiteral("Comissões Pagas (por Entregador)"),
                   .dateHead = QStringLiteral("Data Pagamento"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões Paga:")}},
         .outputKey = QStringLiteral("Comi Ent Pagas")},
        {.key = QStringLiteral("Comi Entregador APagar"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões a Pagar por Entregador"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::DeliveryPerson,
         .statement = commissions(QStringLiteral("A"), true, false),
         .layout = L::CommissionsOfDeliveryPerson,
         .texts = {.title = QStringLiteral("Comissões a Pagar (por Entregador)"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões a Pagar:")}},
         .outputKey = QStringLiteral("Comi Ent APagar")},
        {.key = QStringLiteral("Comi Entregador Canceladas"),
         .submenu = comi,
         .menuText = QStringLiteral("Comissões Canceladas por Entregador"),
         .moduleCode = Modulo::RelComissoes,
         .dialog = D::DeliveryPerson,
         .statement = commissions(QStringLiteral("C"), true, false),
         .layout = L::CommissionsOfDeliveryPerson,
         .texts = {.title = QStringLiteral("Comissões Canceladas (por Entregador)"),
                   .totalLabels = {QStringLiteral("Valor Total das Comissões Canceladas:")}},
         .outputKey = QStringLiteral("Comi Ent Canceladas")},
    };
}

} // namespace

// The vector is built on the first call and kept until the program ends. C++ initializes a
// function-local static exactly once, even when the first calls come from several threads, and
// every later call returns that same vector.
const std::vector<CatalogueEntry> &catalogue()
{
    static const std::vector<CatalogueEntry> entries = build();
    return entries;
}

// A linear scan with an exact, case-sensitive comparison. The returned pointer stays valid because
// the static vector is never changed after it is built. Each product list's key equals its output
// key, so looking one up by either finds the same item.
const CatalogueEntry *findReport(const QString &key)
{
    for (const CatalogueEntry &e : catalogue())
        if (e.key == key)
            return &e;
    return nullptr;
}

// Examples: a customer typed as " 42 " becomes "0000000042", a delivery person "42" becomes
// "000042", and a product "42" becomes eight spaces followed by "42". The period and no-dialog
// kinds return the trimmed text unchanged. rightJustified does not truncate by default, so a code
// already longer than the width stays whole.
QString padCode(DialogKind dialog, const QString &typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty())
        return code;
    switch (dialog) {
    case DialogKind::Customer:
        return code.rightJustified(10, u'0');
    case DialogKind::DeliveryPerson:
        return code.rightJustified(6, u'0');
    case DialogKind::Product:
        return code.rightJustified(10, u' ');
    default:
        return code;
    }
}

// An empty code, or a dialog kind with no register, returns nothing without touching the database.
// The lookup runs in its own read-only transaction, committed before the rows are read, and a
// DbError thrown by select reaches the caller. The code returned is the one stored in the
// register, so callers can replace the typed text with it.
std::optional<Party> findParty(Database &db, DialogKind dialog, const QString &typed)
{
    const QString code = padCode(dialog, typed);
    if (code.isEmpty())
        return std::nullopt;
    QString sql;
    switch (dialog) {
    case DialogKind::Customer:
        sql = QStringLiteral("Select CLI_Codigo, CLI_Nome From Clientes Where CLI_Codigo=:cCodigo");
        break;
    case DialogKind::DeliveryPerson:
        sql = QStringLiteral("Select ENT_Codigo, ENT_Nome From Entregadores Where ENT_Codigo=:cCodigo");
        break;
    case DialogKind::Product:
        sql = QStringLiteral("Select PRO_Codigo, PRO_Descricao From Produtos Where PRO_Codigo=:cCodigo");
        break;
    default:
        return std::nullopt;
    }
    Transaction tx(db, Transaction::Access::ReadOnly);
    const ResultSet rows = db.select(tx, sql, {{QStringLiteral("cCodigo"), code}});
    tx.commit();
    if (rows.isEmpty())
        return std::nullopt;
    // Only the first row is read: column 0 is the stored code and column 1 the name or
    // description, matching the select order of all three statements.
    return Party{rows.value(0, 0).toString(), rows.value(0, 1).toString()};
}

// The customer and delivery-person messages are shown by the dialog as errors and the product one
// as information; any other kind gets an empty string.
QString notFoundMessage(DialogKind dialog)
{
    switch (dialog) {
    case DialogKind::Customer:
        return QStringLiteral("Cliente não Cadastrado, tente outro");
    case DialogKind::DeliveryPerson:
        return QStringLiteral("Entregador não Cadastrado, tente outro");
    case DialogKind::Product:
        return QStringLiteral("Produto não Encontrado !");
    default:
        return {};
    }
}

// Products have no message here, because a product report may run with no code while customer and
// delivery-person reports need one; any other kind gets an empty string.
QString missingMessage(DialogKind dialog)
{
    switch (dialog) {
    case DialogKind::Customer:
        return QStringLiteral("Nenhum Cliente foi Escolhido, escolha um Cliente !");
    case DialogKind::DeliveryPerson:
        return QStringLiteral("O Campo do Código do Entregador Precisa ser Preenchido");
    default:
        return {};
    }
}

} // namespace Report
