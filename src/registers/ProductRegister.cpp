#include "registers/ProductRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "registers/ProductLogic.h"
#include "security/ModuleCodes.h"

namespace ProductRegister {

using namespace ColumnFormats;

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    RecordDescription d;
    d.table = QStringLiteral("Produtos");
    d.codeColumn = QStringLiteral("PRO_CODIGO");
    d.code = {.form = CodePolicy::Form::RightAligned,
              .width = kCodeWidth,
              .takenMessage = QStringLiteral("Código já cadastrado, tente outro")};
    d.fields = {
        {.column = QStringLiteral("PRO_CODIGO"), .label = QStringLiteral("Código:"), .width = 10},
        {.column = QStringLiteral("PRO_DESCRICAO"),
         .label = QStringLiteral("Descrição:"),
         .width = 50,
         .parameter = QStringLiteral("cDescricao")},
        {.column = QStringLiteral("PRO_UNID"),
         .label = QStringLiteral("Unidade:"),
         .width = 3,
         .parameter = QStringLiteral("cUnid")},
        {.column = QStringLiteral("PRO_PF"),
         .label = QStringLiteral("Produto Próprio ?"),
         .kind = K::YesNo,
         .parameter = QStringLiteral("cPF")},
        // Written by the own-product rule (bindExtra).
        {.column = QStringLiteral("PRO_FEITOHORA"),
         .label = QStringLiteral("Feito na Hora ?"),
         .kind = K::YesNo,
         .parameter = QStringLiteral("cFeitoHora"),
         .boundByLogic = true},
        {.column = QStringLiteral("PRO_ATIVO"),
         .label = QStringLiteral("Ativo:"),
         .kind = K::YesNo,
         .parameter = QStringLiteral("cAtivo")},
        {.column = QStringLiteral("PRO_QUANT"),
         .label = QStringLiteral("Quantidade em Estoque"),
         .kind = K::Quantity,
         .scale = 3,
         .parameter = QStringLiteral("nQuant"),
         .shownOnly = true,
         .insertOnly = true,
         .boundByLogic = true}, // a new product starts with none
        {.column = QStringLiteral("PRO_MIN"),
         .label = QStringLiteral("Estoque Mínimo:"),
         .kind = K::Whole,
         .scale = 0,
         .parameter = QStringLiteral("nMin")},
        {.column = QStringLiteral("PRO_EMAX"),
         .label = QStringLiteral("Estoque Máximo"),
         .kind = K::Whole,
         .scale = 0,
         .parameter = QStringLiteral("nEMAX")},
        {.column = QStringLiteral("PRO_PCUSTO"),
         .label = QStringLiteral("Preço de Custo:"),
         .kind = K::Money,
         .parameter = QStringLiteral("nPCusto")},
        {.column = QStringLiteral("PRO_MARGEM"),
         .label = QStringLiteral("Margem de Lucro:"),
         .kind = K::Percentage,
         .parameter = QStringLiteral("nMargem")},
        {.column = QStringLiteral("PRO_PVENDA"),
         .label = QStringLiteral("Preço de Venda:"),
         .kind = K::Money,
         .parameter = QStringLiteral("nPVenda")},
        {.column = QStringLiteral("PRO_UCOMP"),
         .label = QStringLiteral("Última Compra:"),
         .kind = K::Date,
         .shownOnly = true,
         .emptyText = QStringLiteral("  /  /    ")},
        {.column = QStringLiteral("PRO_DCAD"),
         .label = QStringLiteral("D.Cadastramento:"),
         .kind = K::Date,
         .parameter = QStringLiteral("dDCad"),
         .insertOnly = true},
        {.column = QStringLiteral("PRO_OBS"),
         .label = QStringLiteral("Observações:"),
         .kind = K::Memo,
         .width = 300,
         .parameter = QStringLiteral("cObs")},
    };
    d.audit = {AuditEvent::CadastroProduto, AuditEvent::AlteracaoProduto, AuditEvent::ExclusaoProduto};
    d.todayColumn = QStringLiteral("PRO_DCAD");
    d.requiredColumn = QStringLiteral("PRO_DESCRICAO");
    d.requiredMessage = QStringLiteral("O Campo Descrição Precisa ser Preenchido");
    d.modes = RecordDescription::standardModes({.noun = QStringLiteral("Produto"),
                                                .addNoun = QStringLiteral("Produtos"),
                                                .changeCaption = QStringLiteral("Altera"),
                                                .idleCaption = QString()});
    return d;
}

} // namespace

const RecordDescription &data()
{
    static const RecordDescription d = makeData();
    return d;
}

ListDescription list()
{
    ListDescription d;
    d.caption = QStringLiteral("Manutenção de Produtos");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.filterLabels = {QStringLiteral("Ativos"), QStringLiteral("Não Ativos"), QStringLiteral("Todos")};
    d.searchLabelOnShow = d.searchLabelCode = d.searchLabelName = QStringLiteral("Descrição:");
    d.clearSearch = ListDescription::ClearSearch::Never;
    d.statement = [](bool byCode, int filter) {
        static const QString where[] = {QStringLiteral(" Where PRO_Ativo='S'"), QStringLiteral(" Where PRO_Ativo='N'"),
                                        QString()};
        return QStringLiteral("Select * From Produtos") + where[filter >= 0 && filter < 3 ? filter : 0] +
               (byCode ? QStringLiteral(" Order By PRO_Codigo") : QStringLiteral(" Order By PRO_Descricao"));
    };
    d.normaliseCode = &ProductLogic::padCode;
    d.codeColumn = QStringLiteral("PRO_CODIGO");
    d.nameColumn = QStringLiteral("PRO_DESCRICAO");
    d.columns = gridColumns(false);
    d.gateCodes = {Modulo::ProdutosNovo, Modulo::ProdutosAltera, Modulo::ProdutosExclui, Modulo::ProdutosConsulta};
    d.deleteButtonCaption = QStringLiteral("Excluir");
    return d;
}

std::vector<GridColumn> gridColumns(bool withNotes)
{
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
    if (withNotes)
        columns.insert(columns.begin() + 9, text(QStringLiteral("PRO_OBS"), QStringLiteral("Observações")));
    return columns;
}

} // namespace ProductRegister
