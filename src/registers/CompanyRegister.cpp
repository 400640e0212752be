/*
 * Describes the Empresa table for the generic record forms. It gives ten text fields and one memo,
 * each with a label, width and parameter name, plus the code column and parameter, the select
 * statement, the failure texts and one setup used by every mode. data builds this once and returns
 * the same object on every call.
 */
#include "registers/CompanyRegister.h"

#include "context/MessageService.h"
#include "registers/CompanyLogic.h"

namespace CompanyRegister {

namespace {

RecordDescription makeData()
{
    // Each text row below passes column, label, width and parameter name, in that order.
    const auto text = &FieldDescription::text;
    RecordDescription d;
    d.table = QStringLiteral("Empresa");
    d.codeColumn = QStringLiteral("EMP_CODIGO");
    d.codeParameter = QStringLiteral("CodigoC");
    d.fields = {
        text("EMP_NOME", "Nome Fantasia/Nome:", 80, "NomeC"),
        text("EMP_INSC", "I.Estadual/R.G.:", 18, "InscC"),
        text("EMP_ENDER", "Endereço:", 50, "EnderC"),
        text("EMP_BAIRRO", "Bairro:", 30, "BairroC"),
        text("EMP_CIDADE", "Cidade:", 29, "CidadeC"),
        text("EMP_UF", "UF:", 4, "UFC"),
        text("EMP_FONE", "Telefone:", 15, "FoneC"),
        text("EMP_FAX", "FAX:", 15, "FAXC"),
        text("EMP_HOMEP", "Home Page:", 80, "HomePC"),
        text("EMP_EMAIL", "Email:", 80, "EmailC"),
        {.column = QStringLiteral("EMP_OBS"),
         .label = QStringLiteral("Observações:"),
         .kind = FieldDescription::Kind::Memo,
         .width = 200,
         .parameter = QStringLiteral("OBSC")},
    };
    // The select reads every row of the table.
    d.customSelect = QStringLiteral("Select * From EMPRESA");
    d.failure.update = QStringLiteral("Ocorreu um Erro, tente novamente !\rErro:  ");
    // Failures are shown as information messages.
    d.failure.kind = MessageService::Kind::Information;
    // The one company row is never deleted by the program: missing, it was
    // never there or its code was changed outside it.
    d.failure.missing = CompanyLogic::missingText();
    const ModeSetup only{.title = QStringLiteral("Dados da Empresa"),
                         .saveVisible = true,
                         .saveCaption = QStringLiteral("Gravar"),
                         .focus = ModeSetup::Focus::Name};
    // All four modes share one setup, so the title, the "Gravar" caption and the first focus on
    // the name never change with the mode.
    d.modes = {only, only, only, only};
    return d;
}

} // namespace

const RecordDescription &data()
{
    // A function-local static is built on the first call, and that construction is thread-safe in
    // C++11.
    static const RecordDescription d = makeData();
    return d;
}

} // namespace CompanyRegister
