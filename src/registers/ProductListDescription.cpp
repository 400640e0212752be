/*
 * Builds a product list description by hand rather than from RegisterList::of. It sets its own
 * statement with an active filter, a code normaliser, the code and name columns, and the grid
 * columns. productGridColumns returns fourteen columns, and when withNotes is set it also inserts
 * the observations column at index 9.
 */
#include "registers/ProductListDescription.h"

#include "forms/ColumnFormats.h"
#include "registers/ProductLogic.h"
#include "security/ModuleCodes.h"

using namespace ColumnFormats;

ListDescription productListDescription()
{
    ListDescription d;
    d.caption = QStringLiteral("Manutenção de Produtos");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.filterLabels = {QStringLiteral("Ativos"), QStringLiteral("Não Ativos"), QStringLiteral("Todos")};
    d.searchLabelOnShow = d.searchLabelCode = d.searchLabelName = QStringLiteral("Descrição:");
    d.clearSearch = ListDescription::ClearSearch::Never;
    // filter 0, 1 or 2 picks the condition, and any other value falls back to 0 (active only). For
    // example, (false, 2) gives "Select * From Produtos Order By PRO_Descricao", and (true, 7)
    // gives the 'S' condition ordered by PRO_Codigo.
    d.statement = [](bool byCode, int filter) {
        static const QString where[] = {QStringLiteral(" Where PRO_Ativo='S'"), QStringLiteral(" Where PRO_Ativo='N'"),
                                        QString()};
        return QStringLiteral("Select * From Produtos") + where[filter >= 0 && filter < 3 ? filter : 0] +
               (byCode ? QStringLiteral(" Order By PRO_Codigo") : QStringLiteral(" Order By PRO_Descricao"));
    };
    // Typed search codes are padded with the same right-aligned policy the product data window
    // uses.
    d.normaliseCode = &ProductLogic::padCode;
    d.codeColumn = QStringLiteral("PRO_CODIGO");
    d.nameColumn = QStringLiteral("PRO_DESCRICAO");
    d.columns = productGridColumns(false);
    d.gateCodes = {Modulo::ProdutosNovo, Modulo::ProdutosAltera, Modulo::ProdutosExclui, Modulo::ProdutosConsulta};
    d.deleteButtonCaption = QStringLiteral("Excluir");
    return d;
}

std::vector<GridColumn> productGridColumns(bool withNotes)
{
    // The code column is right-aligned, matching codes that are stored with leading spaces.
    GridColumn code = text(QStringLiteral("PRO_CODIGO"), QStringLiteral("Código"));
    code.alignRight = true;
    std::vector<GridColumn> columns = {
        code,
        text(QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição")),
        text(QStringLiteral("PRO_UNID"), QStringLiteral("Unidade")),
        text(QStringLiteral("PRO_PF"), QStringLiteral("Prod.Próprio/Prod. de Fora")),
        number(QStringLiteral("PRO_QUANT"), QStringLiteral("Quantidade"), 3),
        number(QStringLiteral("PRO_MIN"), QStringLiteral("Est.Mínimo"), 0),
        money(QStringLiteral("PRO_PCUSTO"), QStringLiteral("P.Custo")),
        date(QStringLiteral("PRO_UCOMP"), QStringLiteral("U.Compra")),
        date(QStringLiteral("PRO_DCAD"), QStringLiteral("D.Cadastramento")),
        number(QStringLiteral("PRO_EMAX"), QStringLiteral("E.Max"), 0),
        money(QStringLiteral("PRO_PVENDA"), QStringLiteral("P.Venda")),
        number(QStringLiteral("PRO_MARGEM"), QStringLiteral("Margem"), 2),
        text(QStringLiteral("PRO_FEITOHORA"), QStringLiteral("Feito na Hora")),
        text(QStringLiteral("PRO_ATIVO"), QStringLiteral("Ativo")),
    };
    // Index 9 falls between PRO_DCAD and PRO_EMAX, so the notes appear after the registration
    // date.
    if (withNotes)
        columns.insert(columns.begin() + 9, text(QStringLiteral("PRO_OBS"), QStringLiteral("Observações")));
    return columns;
}
