/*
 * Holds the fixed list of module codes paired with their menu-path descriptions, and helpers that
 * test a code against it and pad a code or description to its stored width. The list is built once
 * and shared by every caller. Its order, each parent ahead of its children, is the order in which
 * callers walking it meet the modules. contains compares a code exactly as given, so a padded
 * stored code must be trimmed before it is tested.
 */
#include "security/ModuleCodes.h"

namespace ModuleCodes {

// Returns a reference to one function-local static vector, initialised on the first call (C++ runs
// that initialisation once, even with concurrent callers) and never changed afterwards, so the
// reference stays valid for the whole program.
const std::vector<ModuleCode> &table()
{
    using namespace Modulo;
    // Descriptions spell out the menu path with "->" between levels: "Delivery->Pedidos->Novo" is
    // the Novo entry under Pedidos under Delivery.
    static const std::vector<ModuleCode> rows{
        {Cadastros, QStringLiteral("Cadastros")},
        {Clientes, QStringLiteral("Cadastros->Clientes")},
        {ClientesNovo, QStringLiteral("Cadastros->Clientes->Novo")},
        {ClientesAltera, QStringLiteral("Cadastros->Clientes->Altera")},
        {ClientesExclui, QStringLiteral("Cadastros->Clientes->Exclui")},
        {ClientesConsulta, QStringLiteral("Cadastros->Clientes->Consulta")},
        {Entregadores, QStringLiteral("Cadastros->Entregadores")},
        {EntregadoresNovo, QStringLiteral("Cadastros->Entregadores->Novo")},
        {EntregadoresAltera, QStringLiteral("Cadastros->Entregadores->Altera")},
        {EntregadoresExclui, QStringLiteral("Cadastros->Entregadores->Exclui")},
        {EntregadoresConsulta, QStringLiteral("Cadastros->Entregadores->Consulta")},
        {Produtos, QStringLiteral("Cadastros->Produtos")},
        {ProdutosNovo, QStringLiteral("Cadastros->Produtos->Novo")},
        {ProdutosAltera, QStringLiteral("Cadastros->Produtos->Altera")},
        {ProdutosExclui, QStringLiteral("Cadastros->Produtos->Excluir")},
        {ProdutosConsulta, QStringLiteral("Cadastros->Produtos->Consulta")},
        {Regioes, QStringLiteral("Cadastros->Regiões")},
        {RegioesNovo, QStringLiteral("Cadastros->Regiões->Novo")},
        {RegioesAltera, QStringLiteral("Cadastros->Regiões->Altera")},
        {RegioesExclui, QStringLiteral("Cadastros->Regiões->Exclui")},
        {RegioesConsulta, QStringLiteral("Cadastros->Regiões->Consulta")},
        {Estoque, QStringLiteral("Movimentação de Estoque")},
        {EstoqueEntrada, QStringLiteral("Movimentação de Estoque->Entrada")},
        {EstoqueSaida, QStringLiteral("Movimentação de Estoque->Saída")},
        {Delivery, QStringLiteral("Delivery")},
        {Pedidos, QStringLiteral("Delivery->Pedidos")},
        {PedidosNovo, QStringLiteral("Delivery->Pedidos->Novo")},
        {PedidosAltera, QStringLiteral("Delivery->Pedidos->Altera")},
        {PedidosConsulta, QStringLiteral("Delivery->Pedidos->Consulta")},
        {PedidosImprimir, QStringLiteral("Delivery->Pedidos->Imprimir")},
        {PedidosAberto, QStringLiteral("Delivery->Pedidos->Aberto")},
        {PedidosCancelar, QStringLiteral("Delivery->Pedidos->Cancelar")},
        {PedidosEmAndamento, QStringLiteral("Delivery->Pedidos->Em Andamento")},
        {PedidosSaiuEntrega, QStringLiteral("Delivery->Pedidos->Saiu p/ Entrega")},
        {PedidosFechado, QStringLiteral("Delivery->Pedidos->Fechado")},
        {Comissoes, QStringLiteral("Comissões")},
        {ComissoesPagar, QStringLiteral("Comissões->Pagar")},
        {ComissoesCancelar, QStringLiteral("Comissões->Cancelar")},
        {FluxoCaixa, QStringLiteral("Fluxo de Caixa")},
        {FluxoCaixaNovo, QStringLiteral("Fluxo de Caixa->Novo")},
        {FluxoCaixaExcluir, QStringLiteral("Fluxo de Caixa->Excluir")},
        {Relatorios, QStringLiteral("Relatórios")},
        {RelListasPrecos, QStringLiteral("Relatórios->Listas de Preços")},
        {RelItensEstoque, QStringLiteral("Relatórios->Itens no Estoque")},
        {RelMovEstoque, QStringLiteral("Relatórios->Movimentação de Estoque")},
        {RelPedidos, QStringLiteral("Relatórios->Pedidos")},
        {RelFluxoCaixa, QStringLiteral("Relatórios->Fluxo de Caixa")},
        {RelComissoes, QStringLiteral("Relatórios->Comissão de Entregadores")},
        {Utilitarios, QStringLiteral("Utilitários")},
        {Backup, QStringLiteral("Utilitários->Backup")},
        {RestauraBackup, QStringLiteral("Utilitários->Restaura Backup")},
        {Usuarios, QStringLiteral("Utilitários->Usuários")},
        {DadosEmpresa, QStringLiteral("Utilitários->Dados da Empresa")},
        {ImpressoraPedidos, QStringLiteral("Utilitários->Conf. Tipo da Impressora para o Ped.")},
    };
    return rows;
}

// Linear scan with an exact, case-sensitive QString comparison and no trimming, so a code carrying
// the trailing spaces added by storedCode does not match an unpadded table code.
bool contains(const QString &code)
{
    for (const ModuleCode &m : table())
        if (m.code == code)
            return true;
    return false;
}

// Pads on the right with spaces up to kCodeWidth. leftJustified leaves a longer string whole
// because its truncate flag is left false. For example, a three-character code with a width of 5
// comes back with two spaces appended.
QString storedCode(const QString &code) { return code.leftJustified(kCodeWidth, u' '); }

// Same padding for descriptions, up to kDescriptionWidth. A longer description is returned whole,
// not cut.
QString storedDescription(const QString &description) { return description.leftJustified(kDescriptionWidth, u' '); }

} // namespace ModuleCodes
