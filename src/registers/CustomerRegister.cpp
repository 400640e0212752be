/*
 * Describes the customer register once and builds its list from that description. makeData fills
 * in the table, the digit-code policy, seventeen fields, the audit events, the required name and
 * the mode captions. data() keeps the result in a function-local static, so it is built on the
 * first call and every caller shares that one instance. list() starts from
 * RegisterList::of(data()) and then replaces the caption, the search labels, three column headings
 * and the four module gate codes.
 */
#include "registers/CustomerRegister.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "forms/RegisterList.h"
#include "security/ModuleCodes.h"

namespace CustomerRegister {

namespace {

RecordDescription makeData()
{
    using K = FieldDescription::Kind;
    const auto text = &FieldDescription::text;
    RecordDescription d;
    d.table = QStringLiteral("Clientes");
    d.codeColumn = QStringLiteral("CLI_CODIGO");
    // Codes hold digits only and are kCodeWidth (10) wide; when the code is already in use,
    // takenMessage is the text shown.
    d.code = {.form = CodePolicy::Form::Digits,
              .width = kCodeWidth,
              .takenMessage = QStringLiteral("Código já Cadastrado, tente outro"),
              .digitsOnly = true};
    // Only CLI_CODIGO is given an empty parameter name; every other field has its own parameter.
    // CLI_DCAD and CLI_EREFER are spelled out in full because they need a kind other than text.
    d.fields = {
        text("CLI_CODIGO", "Código", 10, ""),
        text("CLI_NOME", "Nome", 60, "cNome"),
        text("CLI_ENDER", "Endereço", 50, "cEnder"),
        text("CLI_NUMERO", "Nro.", 10, "cNumero"),
        text("CLI_COMPLE", "Complemento", 25, "cComple"),
        text("CLI_BAIRRO", "Bairro", 30, "cBairro"),
        text("CLI_CID", "Cidade", 30, "cCid"),
        text("CLI_UF", "Estado", 2, "cUF"),
        text("CLI_CEP", "CEP:", 10, "cCep"),
        text("CLI_FONE", "Telefone 1", 15, "cFone"),
        text("CLI_FONE2", "Telefone 2", 15, "cFone2"),
        text("CLI_FONE3", "Telefone 3", 15, "cFone3"),
        text("CLI_CELULAR", "Celular", 15, "cCelular"),
        text("CLI_CONTATO", "Contato:", 20, "cContato"),
        text("CLI_EMAIL", "Email", 80, "cEmail"),
        {.column = QStringLiteral("CLI_DCAD"),
         .label = QStringLiteral("D.Cad"),
         .kind = K::Date,
         .parameter = QStringLiteral("dDCad")},
        {.column = QStringLiteral("CLI_EREFER"),
         .label = QStringLiteral("Referência"),
         .kind = K::Memo,
         .width = 200,
         .parameter = QStringLiteral("cERefer")},
    };
    d.audit = {AuditEvent::CadastroCliente, AuditEvent::AlteracaoCliente, AuditEvent::ExclusaoCliente};
    // The today column is the same CLI_DCAD that the date field binds as dDCad.
    d.todayColumn = QStringLiteral("CLI_DCAD");
    // A save is refused while CLI_NOME is empty, and requiredMessage is then shown.
    d.requiredColumn = QStringLiteral("CLI_NOME");
    d.requiredMessage = QStringLiteral("O Campo do Nome do Cliente deve ser Preenchido !");
    // All three save-button captions are "Gravar", and deleting is done through a save captioned
    // "Excluir".
    d.modes = RecordDescription::standardModes({.noun = QStringLiteral("Clientes"),
                                                .addCaption = QStringLiteral("Gravar"),
                                                .changeCaption = QStringLiteral("Gravar"),
                                                .idleCaption = QStringLiteral("Gravar"),
                                                .deleteBySave = QStringLiteral("Excluir")});
    return d;
}

} // namespace

const RecordDescription &data()
{
    // Function-local static: C++ guarantees it is initialised once, on first use, and it is
    // returned by reference.
    static const RecordDescription d = makeData();
    return d;
}

ListDescription list()
{
    // Starting from data() lets the list inherit the table, the code column and the fields before
    // the overrides below.
    ListDescription d = RegisterList::of(data());
    d.caption = QStringLiteral("Manutenção de Clientes");
    d.nameOrderLabel = QStringLiteral("Nome");
    // The chained assignment gives the label on show and the name-order label the same "Nome:".
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Nome:");
    d.searchLabelCode = QStringLiteral("Código:");
    d.normaliseAt = ListDescription::NormaliseAt::LeavingField;
    // The grid takes every field of data(); these pairs give the headings for CLI_NOME, CLI_UF and
    // CLI_DCAD.
    d.columns = ColumnFormats::everyField(
        data(), {{"CLI_NOME", "Nome do Cliente"}, {"CLI_UF", "UF"}, {"CLI_DCAD", "D.Cadastramento"}});
    // The gate codes are in the order new, change, delete, view.
    d.gateCodes = {Modulo::ClientesNovo, Modulo::ClientesAltera, Modulo::ClientesExclui, Modulo::ClientesConsulta};
    return d;
}

} // namespace CustomerRegister
