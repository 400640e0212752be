/*
 * Declares the whole main menu as one flat list in menu order, built once on first use and handed
 * out by reference. Each entry's path comes from splitting its caption text on " > ", so nesting
 * is given by shared path prefixes rather than by links between entries. hasChildren recovers the
 * tree by prefix comparison, and findAction maps an action id back to its entry. The helpers layer
 * on each other: title sets path and code, item adds the action id, report adds dialog and
 * statement, and hidden marks an entry without removing it.
 */
#include "app/MenuDefinition.h"

#include "security/ModuleCodes.h"

namespace {

// Splits on the exact separator " > " with its spaces, so "Cadastros > Clientes" gives the path
// [Cadastros, Clientes]. A caption containing that sequence would split into extra levels. An
// empty code means the entry has no gate of its own.
MenuEntry title(const char *path, const QString &code = {})
{
    MenuEntry e;
    e.path = QString::fromUtf8(path).split(QStringLiteral(" > "));
    e.code = code;
    return e;
}

// Built on title, so an item carries its path and code and adds the action id that the dispatcher
// looks up.
MenuEntry item(const char *path, const QString &code, const QString &actionId)
{
    MenuEntry e = title(path, code);
    e.actionId = actionId;
    return e;
}

// A report item: no gate of its own (its submenu title carries it).
MenuEntry report(const char *path, const char *dialog, const char *kind, const char *statement = "")
{
    // The report's kind text doubles as its action id, for example "Lista Preco Codigo", so
    // findAction reaches only the first entry holding a given kind. The statement stays empty for
    // the date-range reports.
    MenuEntry e = title(path);
    e.actionId = QString::fromUtf8(kind);
    e.dialog = QString::fromUtf8(dialog);
    e.statement = QString::fromUtf8(statement);
    return e;
}

// Takes the entry by value and returns the marked copy, so it can wrap a title call in place
// inside the list.
MenuEntry hidden(MenuEntry e)
{
    e.hidden = true;
    return e;
}

// The four titles under the hidden Relatórios > Fluxo de Caixa have neither code nor action id and
// nothing beneath them, so findAction never returns them. The Usuários items carry no code of
// their own and rely on their Usuários submenu title's gate. Manutenção de Movimentação de Estoque
// has no code either and lies directly under Utilitários, whose top-level gate only warns.
std::vector<MenuEntry> build()
{
    using namespace MenuAction;
    // The dialog names are written once here and shared by the report entries below.
    const char *datas = "TfDatas";
    const char *datasProduto = "TfDatas_Produto";
    const char *datasCli = "TfDatasCli";
    const char *datasEnt = "TfDatasEnt";
    const char *telaImpressora = "TfTela_Impressora";
    // List order is display order only. Parentage comes from paths alone, so a title becomes a
    // menu because later paths extend it, not because of where its items sit. Top-level entries
    // with no sub-path, such as Comissão Entregadores, Fluxo de Caixa and Saída, are items on the
    // menu bar itself.
    return {
        title("Cadastros", Modulo::Cadastros),
        item("Cadastros > Clientes", Modulo::Clientes, ManutCli),
        item("Cadastros > Entregadores", Modulo::Entregadores, ManutEnt),
        item("Cadastros > Produtos", Modulo::Produtos, ManutPro),
        item("Cadastros > Regiões de Entrega", Modulo::Regioes, ManutReg),

        title("Movimentação de Estoque", Modulo::Estoque),
        item("Movimentação de Estoque > Entrada", Modulo::EstoqueEntrada, EntradaEstq),
        item("Movimentação de Estoque > Saída", Modulo::EstoqueSaida, SaidaEstq),

        title("Delivery", Modulo::Delivery),
        item("Delivery > Pedidos", Modulo::Pedidos, ManutPed),

        item("Comissão Entregadores", Modulo::Comissoes, ManutCCE),
        item("Fluxo de Caixa", Modulo::FluxoCaixa, ManutCaixa),

        title("Relatórios", Modulo::Relatorios),
        title("Relatórios > Listas de Preços", Modulo::RelListasPrecos),
        report("Relatórios > Listas de Preços > Lista de Preço (Ordenada por Código)", telaImpressora,
               "Lista Preco Codigo", "Select * From Produtos Where PRO_Ativo='S' Order By PRO_Codigo"),
        report("Relatórios > Listas de Preços > Lista de Preço (Ordenada pela Descrição)", telaImpressora,
               "Lista Preco Descricao", "Select * From Produtos Where PRO_Ativo='S' Order By PRO_Descricao"),
        title("Relatórios > Itens no Estoque", Modulo::RelItensEstoque),
        report("Relatórios > Itens no Estoque > Itens no Estoque (Ordenado por Código)", telaImpressora,
               "Itens Estoque Codigo",
               "Select * From Produtos Where PRO_Ativo='S' and PRO_FeitoHOra='N' Order By PRO_Codigo"),
        report("Relatórios > Itens no Estoque > Itens no Estoque(Ordenado pela Descrição)", telaImpressora,
               "Itens Estoque Descricao",
               "Select * From Produtos Where PRO_Ativo='S' and PRO_FeitoHOra='N' Order By PRO_Descricao"),
        report("Relatórios > Itens no Estoque > Estoque Mínimo", telaImpressora, "Estoque Minimo",
               "Select * From Produtos Where PRO_Ativo='S' and PRO_FeitoHOra='N' and PRO_QUANT <= PRO_MIN "
               "Order By PRO_Codigo"),
        title("Relatórios > Movimentação de Estoque", Modulo::RelMovEstoque),
        report("Relatórios > Movimentação de Estoque > Geral por Data", datas, "Mov_Estq Geral Datas"),
        report("Relatórios > Movimentação de Estoque > Somente Entradas (por Data)", datas, "Rel MovEstq Entradas"),
        report("Relatórios > Movimentação de Estoque > Somente Saídas (por Data)", datas, "Rel MovEstq Saídas"),
        report("Relatórios > Movimentação de Estoque > Geral por Produto", datasProduto, "Rel MovEstq Produto Geral"),
        report("Relatórios > Movimentação de Estoque > Somente Entradas (por Produto)", datasProduto,
               "Mov Estq Produto Entrada"),
        report("Relatórios > Movimentação de Estoque > Somente Saídas (por Produto)", datasProduto,
               "Mov Estq Produto Saida"),
        title("Relatórios > Pedidos", Modulo::RelPedidos),
        report("Relatórios > Pedidos > Pedidos Fechados (por Data)", datas, "RelPed Fechados"),
        report("Relatórios > Pedidos > Pedidos Fechados (por Cliente)", datasCli, "Pedidos Fechados Cliente"),
        report("Relatórios > Pedidos > Pedidos Fechados (por Entregador)", datasEnt, "Pedidos Fechados Ent"),
        report("Relatórios > Pedidos > Pedidos Cancelados (Por Data)", datas, "RelPed Cancelados"),
        report("Relatórios > Pedidos > Pedidos (por Data)", datas, "RelPed Data"),
        // Kept in the menu but never shown; its items have no action.
        hidden(title("Relatórios > Fluxo de Caixa", Modulo::RelFluxoCaixa)),
        title("Relatórios > Fluxo de Caixa > Débitos/Créditos"),
        title("Relatórios > Fluxo de Caixa > Débitos e Créditos (com Saldo Anterior)"),
        title("Relatórios > Fluxo de Caixa > Somente Créditos"),
        title("Relatórios > Fluxo de Caixa > Somente Débitos"),
        title("Relatórios > Comissões de Entregadores", Modulo::RelComissoes),
        report("Relatórios > Comissões de Entregadores > Comissões Pagas", datas, "Comi Data Pagas"),
        report("Relatórios > Comissões de Entregadores > Comissões a Pagar", datas, "Comi Data APagar"),
        report("Relatórios > Comissões de Entregadores > Comissões Canceladas", datas, "Comi Data Canceladas"),
        report("Relatórios > Comissões de Entregadores > Comissões Pagas por Entregador", datasEnt,
               "Comi Entregador Pagas"),
        report("Relatórios > Comissões de Entregadores > Comissões a Pagar por Entregador", datasEnt,
               "Comi Entregador APagar"),
        report("Relatórios > Comissões de Entregadores > Comissões Canceladas por Entregador", datasEnt,
               "Comi Entregador Canceladas"),

        title("Utilitários", Modulo::Utilitarios),
        item("Utilitários > Backup", Modulo::Backup, Backup),
        item("Utilitários > Restaura Backup", Modulo::RestauraBackup, RestauraBackup),
        title("Utilitários > Usuários", Modulo::Usuarios),
        item("Utilitários > Usuários > Manutenção de Usuários", {}, ManutUsuarios),
        item("Utilitários > Usuários > Configuração de Login", {}, ConfigLogin),
        item("Utilitários > Usuários > Configuração de Log", {}, ConfigLog),
        item("Utilitários > Usuários > Consulta de Log", {}, ConsultaLog),
        item("Utilitários > Usuários > Configuração de Permissão", {}, PermissaoUsuarios),
        item("Utilitários > Usuários > Dá/Retira Permissões", {}, DaRetiraPermissoes),
        item("Utilitários > Manutenção de Movimentação de Estoque", {}, ManutMovEstq),
        item("Utilitários > Dados da Empresa", Modulo::DadosEmpresa, Empresa),
        item("Utilitários > Configuração do Tipo de Impressora para a Impressão dos Pedidos", Modulo::ImpressoraPedidos,
             ConfigImpPed),

        title("Ajuda"),
        item("Ajuda > Sobre", {}, Sobre),
        item("Saída", {}, Saida),
    };
}

} // namespace

namespace MenuDefinition {

// A function-local static, so the list is built on the first call and never changed afterwards.
// The references and pointers that entries and findAction hand out therefore stay valid for the
// rest of the program.
const std::vector<MenuEntry> &entries()
{
    static const std::vector<MenuEntry> tree = build();
    return tree;
}

// Compares whole path elements as a prefix. For "Relatórios > Listas de Preços" (two elements),
// the entry "Relatórios > Listas de Preços > Lista de Preço (Ordenada por Código)" has three, and
// its first two match, so the answer is true. The entry itself never counts, because the other
// path must be strictly longer.
bool hasChildren(const MenuEntry &entry)
{
    for (const MenuEntry &e : entries())
        if (e.path.size() > entry.path.size() && e.path.mid(0, entry.path.size()) == entry.path)
            return true;
    return false;
}

// Returns the first entry in menu order with this id. An empty actionId never matches, so asking
// for an empty id gives nullptr rather than a title.
const MenuEntry *findAction(const QString &actionId)
{
    for (const MenuEntry &e : entries())
        if (!e.actionId.isEmpty() && e.actionId == actionId)
            return &e;
    return nullptr;
}

} // namespace MenuDefinition
