/*
 * Describes the delivery-person register and builds its list from that description. makeData fills
 * in the table, a six-digit code policy, thirteen fields (one of them a masked CEP and one a
 * two-decimal commission), the audit events, the required name and the captions. data() keeps it
 * in a function-local static that is built on first call and shared. list() starts from
 * RegisterList::of(data()) and sets its own captions, search labels, headings, an ordering
 * statement and the gate codes.
 */
#include "registers/DeliveryPersonRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "forms/RegisterList.h"
#include "security/ModuleCodes.h"

namespace DeliveryPersonRegister {

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    const auto text = &FieldDescription::text;
    RecordDescription d;
    d.table = QStringLiteral("Entregadores");
    d.codeColumn = QStringLiteral("ENT_CODIGO");
    // Codes hold digits only and are kCodeWidth (6) wide; the code field below uses the same
    // width.
    d.code = {.form = CodePolicy::Form::Digits,
              .width = kCodeWidth,
              .takenMessage = QStringLiteral("Código já Cadastrado, tente outro"),
              .digitsOnly = true};
    // ENT_CEP is masked as "99.999-999", and its width of 10 equals the mask's length.
    // ENT_COMISSAO is a percentage with scale 2, which matches the two-decimal commission returned
    // by DeliveryPersonQueries.
    d.fields = {
        text("ENT_CODIGO", "Código:", kCodeWidth, ""),
        text("ENT_NOME", "Nome:", 60, "cNome"),
        text("ENT_ENDER", "Endereço", 50, "cEnder"),
        text("ENT_NUMERO", "Número", 10, "cNumero"),
        text("ENT_COMPLE", "Complemento:", 25, "cComple"),
        text("ENT_BAIRRO", "Bairro:", 30, "cBairro"),
        text("ENT_CID", "Cidade:", 30, "cCid"),
        text("ENT_UF", "Estado:", 2, "cUF"),
        {.column = QStringLiteral("ENT_CEP"),
         .label = QStringLiteral("CEP:"),
         .kind = K::Masked,
         .width = 10,
         .parameter = QStringLiteral("cCep"),
         .mask = QStringLiteral("99.999-999")},
        text("ENT_FONE", "Telefone:", 15, "cFone"),
        text("ENT_CELULAR", "Celular:", 15, "cCelular"),
        {.column = QStringLiteral("ENT_DCAD"),
         .label = QStringLiteral("D.Cadastramento:"),
         .kind = K::Date,
         .parameter = QStringLiteral("dDCad")},
        {.column = QStringLiteral("ENT_COMISSAO"),
         .label = QStringLiteral("Comissão do Valor da Entrega:"),
         .kind = K::Percentage,
         .scale = 2,
         .parameter = QStringLiteral("nComissao")},
    };
    d.audit = {AuditEvent::CadastroEntregador, AuditEvent::AlteracaoEntregador, AuditEvent::ExclusaoEntregador};
    d.requiredColumn = QStringLiteral("ENT_NOME");
    d.requiredMessage = QStringLiteral("O Campo Nome Precisa ser Preenchido");
    d.todayColumn = QStringLiteral("ENT_DCAD");
    // The clear and delete buttons get their own captions, "Limpa" and "Exclui".
    d.clearCaption = QStringLiteral("Limpa");
    d.deleteCaption = QStringLiteral("Exclui");
    // Only the noun is given; every other mode caption keeps what standardModes supplies.
    d.modes = RecordDescription::standardModes({.noun = QStringLiteral("Entregadores")});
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
    d.caption = QStringLiteral("Manutenção de Entregadores");
    d.nameOrderLabel = QStringLiteral("Nome");
    d.searchGroupTitle = QStringLiteral("Busca:");
    // The label stays "Nome:" whatever the order.
    d.searchLabelOnShow = d.searchLabelName = d.searchLabelCode = QStringLiteral("Nome:");
    // Headings are set for ENT_UF and ENT_COMISSAO only; the commission entry also carries a third
    // value, 3.
    d.columns = ColumnFormats::everyField(data(), {{"ENT_UF", "UF"}, {"ENT_COMISSAO", "Comissão(%)", 3}});
    // The filter argument is ignored, and byCode alone decides between ordering by code and
    // ordering by name.
    d.statement = [](bool byCode, int) {
        return byCode ? QStringLiteral("Select * From Entregadores Order By ENT_Codigo")
                      : QStringLiteral("Select * From Entregadores Order By ENT_Nome");
    };
    // The gate codes are in the order new, change, delete, view.
    d.gateCodes = {Modulo::EntregadoresNovo, Modulo::EntregadoresAltera, Modulo::EntregadoresExclui,
                   Modulo::EntregadoresConsulta};
    return d;
}

} // namespace DeliveryPersonRegister
