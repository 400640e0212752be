/*
 * Describes the product register: its fields, codes, audit events and captions, its filtered list,
 * and its grid columns. makeData builds the description once, and data() keeps it in a
 * function-local static that is shared. list() starts from RegisterList::of(data()) and adds three
 * active-filter conditions matching the filter labels, search behaviour, the grid and the gate
 * codes. gridColumns builds the grid from the field descriptions in data(), with some headings
 * replaced, so ProductLogic and the lookup see the same field kinds.
 */
#include "registers/ProductRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "forms/RegisterList.h"
#include "security/ModuleCodes.h"

namespace ProductRegister {

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    const auto text = &FieldDescription::text;
    RecordDescription d;
    d.table = QStringLiteral("Produtos");
    d.codeColumn = QStringLiteral("PRO_CODIGO");
    // Unlike the other registers shown, product codes are right-aligned rather than digit codes;
    // ProductLogic::padCode applies this policy, and ProductLogic::check adds its own empty and
    // taken checks on insert.
    d.code = {.form = CodePolicy::Form::RightAligned,
              .width = kCodeWidth,
              .takenMessage = QStringLiteral("Código já cadastrado, tente outro")};
    // PRO_PF drives the own-product rule in ProductLogic: leaveOwnProduct and bindExtra read it to
    // decide PRO_FEITOHORA. PRO_FEITOHORA and PRO_QUANT are boundByLogic, so bindExtra sets their
    // parameters, cFeitoHora always and nQuant only on insert. PRO_UCOMP is shownOnly with no
    // parameter and shows "  /  /    " when empty. PRO_QUANT and PRO_DCAD are marked insertOnly.
    // PRO_MARGEM, PRO_PCUSTO and PRO_PVENDA are the three values that leaveMargin and leavePrice
    // tie together.
    d.fields = {
        text("PRO_CODIGO", "Código:", kCodeWidth, ""),
        text("PRO_DESCRICAO", "Descrição:", 50, "cDescricao"),
        text("PRO_UNID", "Unidade:", 3, "cUnid"),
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
    // The audit events for add, change and delete, in that order.
    d.audit = {AuditEvent::CadastroProduto, AuditEvent::AlteracaoProduto, AuditEvent::ExclusaoProduto};
    // The registration date uses the same PRO_DCAD column as the insert-only date field.
    d.todayColumn = QStringLiteral("PRO_DCAD");
    // Saving is refused while the description is empty, and requiredMessage is what the user sees.
    d.requiredColumn = QStringLiteral("PRO_DESCRICAO");
    d.requiredMessage = QStringLiteral("O Campo Descrição Precisa ser Preenchido");
    // The mode text uses "Produto", with "Produtos" for adding; changing is captioned "Altera" and
    // the idle caption is an empty QString.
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
    ListDescription d = RegisterList::of(data());
    d.caption = QStringLiteral("Manutenção de Produtos");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.filterLabels = {QStringLiteral("Ativos"), QStringLiteral("Não Ativos"), QStringLiteral("Todos")};
    // These run parallel to filterLabels: index 0 is active, 1 is inactive, and 2 is an empty
    // condition, which lists every product.
    d.filterConditions = {QStringLiteral("PRO_Ativo='S'"), QStringLiteral("PRO_Ativo='N'"), QString()};
    d.searchLabelOnShow = d.searchLabelCode = d.searchLabelName = QStringLiteral("Descrição:");
    // The search text is never cleared, which matches the hand-built product list description.
    d.clearSearch = ListDescription::ClearSearch::Never;
    d.selectSearchOnEntry = true;
    // The list passes false, so its grid leaves out PRO_OBS; only callers passing true get the
    // observations column.
    d.columns = gridColumns(false);
    // The gate codes are in the order new, change, delete, view.
    d.gateCodes = {Modulo::ProdutosNovo, Modulo::ProdutosAltera, Modulo::ProdutosExclui, Modulo::ProdutosConsulta};
    d.deleteButtonCaption = QStringLiteral("Excluir");
    return d;
}

std::vector<GridColumn> gridColumns(bool withNotes)
{
    // This list fixes the grid order, which differs from the field order (for example PRO_QUANT
    // comes right after PRO_PF, and PRO_EMAX after PRO_DCAD). Entries with a second value replace
    // the heading.
    std::vector<GridColumn> columns = ColumnFormats::fromFields(data(), {{"PRO_CODIGO"},
                                                                         {"PRO_DESCRICAO"},
                                                                         {"PRO_UNID"},
                                                                         {"PRO_PF", "Prod.Próprio/Prod. de Fora"},
                                                                         {"PRO_QUANT", "Quantidade"},
                                                                         {"PRO_MIN", "Est.Mínimo"},
                                                                         {"PRO_PCUSTO", "P.Custo"},
                                                                         {"PRO_UCOMP", "U.Compra"},
                                                                         {"PRO_DCAD"},
                                                                         {"PRO_EMAX", "E.Max"},
                                                                         {"PRO_PVENDA", "P.Venda"},
                                                                         {"PRO_MARGEM", "Margem"},
                                                                         {"PRO_FEITOHORA", "Feito na Hora"},
                                                                         {"PRO_ATIVO"}});
    if (withNotes)
        columns.insert(columns.begin() + 9, ColumnFormats::fromFields(data(), {{"PRO_OBS"}}).front());
    return columns;
}

} // namespace ProductRegister
