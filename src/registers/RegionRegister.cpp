/*
 * Describes the delivery-region register and builds its list from that description. makeData fills
 * in the table, a six-digit code policy, four fields, the audit events, the required description
 * and the captions. data() keeps it in a shared function-local static built on first call. list()
 * derives from RegisterList::of(data()) and sets its own captions, labels, headings, an ordering
 * statement and the gate codes.
 */
#include "registers/RegionRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "forms/RegisterList.h"
#include "security/ModuleCodes.h"

namespace RegionRegister {

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    RecordDescription d;
    d.table = QStringLiteral("Regioes");
    d.codeColumn = QStringLiteral("REG_CODIGO");
    // Codes hold digits only and are kCodeWidth (6) wide; the code field below uses the same
    // width.
    d.code = {.form = CodePolicy::Form::Digits,
              .width = kCodeWidth,
              .takenMessage = QStringLiteral("Código já Cadastrado !, tente outro"),
              .digitsOnly = true};
    // REG_CODIGO and REG_DESC are written out in full rather than with FieldDescription::text, and
    // they leave kind at its default; only REG_CODIGO has no parameter.
    d.fields = {
        {.column = QStringLiteral("REG_CODIGO"), .label = QStringLiteral("Código:"), .width = kCodeWidth},
        {.column = QStringLiteral("REG_DESC"),
         .label = QStringLiteral("Descrição:"),
         .width = 60,
         .parameter = QStringLiteral("cDesc")},
        {.column = QStringLiteral("REG_VALOR"),
         .label = QStringLiteral("Valor:"),
         .kind = K::Money,
         .parameter = QStringLiteral("nValor")},
        {.column = QStringLiteral("REG_OBS"),
         .label = QStringLiteral("Obs.:"),
         .kind = K::Memo,
         .width = 300,
         .parameter = QStringLiteral("cObs")},
    };
    d.audit = {AuditEvent::CadastroRegiao, AuditEvent::AlteracaoRegiao, AuditEvent::ExclusaoRegiao};
    // Saving is refused while REG_DESC is empty, and requiredMessage is then shown.
    d.requiredColumn = QStringLiteral("REG_DESC");
    d.requiredMessage = QStringLiteral("O Campo Descrição Precisa ser Preenchido");
    d.clearCaption = QStringLiteral("Limpa");
    d.modes = RecordDescription::standardModes(
        {.noun = QStringLiteral("Região de Entrega"), .changeCaption = QStringLiteral("Altera")});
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
    d.caption = QStringLiteral("Manutenção de Regiões");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.searchGroupTitle = QStringLiteral("Busca:");
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Descrição:");
    d.searchLabelCode = QStringLiteral("Código:");
    // Headings are replaced only for REG_VALOR and REG_OBS.
    d.columns = ColumnFormats::everyField(data(), {{"REG_VALOR", "Preço"}, {"REG_OBS", "Observações"}});
    // The filter argument is ignored, and byCode chooses between ordering by REG_Codigo and by
    // REG_Desc.
    d.statement = [](bool byCode, int) {
        return byCode ? QStringLiteral("Select * From Regioes Order By REG_Codigo")
                      : QStringLiteral("Select * From Regioes Order By REG_Desc");
    };
    d.gateCodes = {Modulo::RegioesNovo, Modulo::RegioesAltera, Modulo::RegioesExclui, Modulo::RegioesConsulta};
    return d;
}

} // namespace RegionRegister
