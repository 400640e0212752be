/*
 * Describes the Usuarios record for the generic record and list logic: its table, code policy,
 * fields, select, audit events and modes. data() builds the record description once and hands out
 * the same shared instance. list() builds a new list description on each call, with the same
 * content as UserListLogic::description() plus Own controls. UserLogic supplies what the
 * description leaves to the logic, including the binding of USU_ATIVO.
 */
#include "security/UserRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "security/UserRules.h"

namespace UserRegister {

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    RecordDescription d;
    d.table = QStringLiteral("Usuarios");
    d.codeColumn = QStringLiteral("USU_CODIGO");
    d.codeParameter = QStringLiteral("CodigoC");
    // Codes are digits only and UserRules::kCodeWidth wide, the same width UserLogic::proposeCode
    // allocates with.
    d.code = {.form = CodePolicy::Form::Digits,
              .width = UserRules::kCodeWidth,
              .takenMessage = QString(),
              .digitsOnly = true};
    // Name is 50 wide, login and both password fields 10. kSenha2 has no parameter; it takes its
    // loaded value from the USU_SENHA2 alias in the custom select and is compared against
    // USU_SENHA in UserLogic::check.
    d.fields = {
        {.column = QStringLiteral("USU_CODIGO"), .label = QStringLiteral("Código:"), .width = UserRules::kCodeWidth},
        {.column = QStringLiteral("USU_NOME"),
         .label = QStringLiteral("Nome Completo do Usuário:"),
         .width = 50,
         .parameter = QStringLiteral("NomeC")},
        {.column = QStringLiteral("USU_LOGIN"),
         .label = QStringLiteral("Login:"),
         .width = 10,
         .parameter = QStringLiteral("LoginC")},
        {.column = QStringLiteral("USU_SENHA"),
         .label = QStringLiteral("Senha:"),
         .width = 10,
         .parameter = QStringLiteral("SenhaC")},
        {.column = kSenha2, .label = QStringLiteral("Redigite a Senha:"), .width = 10},
        // "Ativo" / "Inativo", stored "A" / "I" (bound by the logic).
        {.column = QStringLiteral("USU_ATIVO"),
         .label = QStringLiteral("Ativo:"),
         .kind = K::YesNo,
         .parameter = QStringLiteral("AtivoC"),
         .boundByLogic = true},
        {.column = QStringLiteral("USU_DCAD"),
         .label = QStringLiteral("D.Cadastramento"),
         .kind = K::Date,
         .parameter = QStringLiteral("DCadC")},
    };
    // Explicit columns: the password is read for the window only, never for a list.
    d.customSelect = QStringLiteral("Select USU_Codigo, USU_Nome, USU_Login, USU_Senha, USU_Senha as USU_SENHA2, "
                                    "USU_Ativo, USU_DCad From Usuarios Where USU_Codigo=:CodigoC");
    // Events in the order their names read: inclusion, change, exclusion.
    d.audit = {AuditEvent::InclusaoUsuario, AuditEvent::AlteracaoUsuario, AuditEvent::ExclusaoUsuario};
    // USU_DCAD is named the today column and also carries the DCadC parameter for writing.
    d.todayColumn = QStringLiteral("USU_DCAD");
    // The code is never typed: entering its field proposes it and moves on.
    d.modes = RecordDescription::standardModes(
        {.noun = QStringLiteral("Usuários"), .changeCaption = QStringLiteral("Alterar"), .codeProposed = true});
    return d;
}

} // namespace

// Function-local static: built by makeData on the first call, then the same reference returned
// each time.
const RecordDescription &data()
{
    static const RecordDescription d = makeData();
    return d;
}

ListDescription list()
{
    using namespace ColumnFormats;
    ListDescription d;
    d.caption = QStringLiteral("Manutencao de Usuários");
    d.codeColumn = QStringLiteral("USU_CODIGO");
    d.nameColumn = QStringLiteral("USU_NOME");
    d.orders = {
        {.label = QStringLiteral("Código"), .column = d.codeColumn, .searchLabel = QStringLiteral("Código:")},
        {.label = QStringLiteral("Nome"), .column = d.nameColumn, .searchLabel = QStringLiteral("Nome:")},
        {.label = QStringLiteral("Login"),
         .column = QStringLiteral("USU_LOGIN"),
         .searchLabel = QStringLiteral("Login:")},
    };
    // The list opens ordered by name, and searchLabelOnShow matches that order's label.
    d.orderOnShow = int(Order::Nome);
    d.orderKeepsRow = true;
    d.searchGroupTitle = QStringLiteral("Busca Rápida");
    d.searchLabelOnShow = QStringLiteral("Nome:");
    d.clearSearch = ListDescription::ClearSearch::Never;
    d.normaliseCode = UserRules::normaliseCode;
    // Explicit columns: no password in a list.
    d.select = QStringLiteral("Select USU_Codigo, USU_Nome, USU_Login, USU_Ativo, USU_DCad From Usuarios");
    d.columns = {
        text(QStringLiteral("USU_CODIGO"), QStringLiteral("Código")),
        text(QStringLiteral("USU_NOME"), QStringLiteral("Nome")),
        text(QStringLiteral("USU_LOGIN"), QStringLiteral("Login")),
        text(QStringLiteral("USU_ATIVO"), QStringLiteral("Ativo")),
        date(QStringLiteral("USU_DCAD"), QStringLiteral("D.Cadastramento")),
    };
    // Own controls is the one setting that sets this list apart from UserListLogic::description().
    d.controls = ListDescription::Controls::Own;
    d.addButtonCaption = QStringLiteral("Incluir");
    d.changeButtonCaption = QStringLiteral("Alterar");
    d.deleteButtonCaption = QStringLiteral("Excluir");
    d.emptyListMessages = {QStringLiteral("Nenhum Usuário para Alterar !"),
                           QStringLiteral("Nenhum Usuário para Excluir !"),
                           QStringLiteral("Nenhum Usuário para Consulta !")};
    return d;
}

} // namespace UserRegister
