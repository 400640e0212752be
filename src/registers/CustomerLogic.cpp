#include "registers/CustomerLogic.h"

#include "app/AppContext.h"
#include "app/Funcoes.h"

namespace {

const QString kNome = QStringLiteral("CLI_NOME");
const QString kContato = QStringLiteral("CLI_CONTATO");
const QString kFone = QStringLiteral("CLI_FONE");
const QString kDCad = QStringLiteral("CLI_DCAD");

RecordDescription makeDescription()
{
    using K = FieldDescription::Kind;
    const auto text = &FieldDescription::text;
    RecordDescription d;
    d.table = QStringLiteral("Clientes");
    d.codeColumn = QStringLiteral("CLI_CODIGO");
    d.code = {.form = CodePolicy::Form::Digits,
              .width = CustomerLogic::kCodeWidth,
              .takenMessage = QStringLiteral("Código já Cadastrado, tente outro"),
              .digitsOnly = true};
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
        {.column = kDCad, .label = QStringLiteral("D.Cad"), .kind = K::Date, .parameter = QStringLiteral("dDCad")},
        {.column = QStringLiteral("CLI_EREFER"),
         .label = QStringLiteral("Referência"),
         .kind = K::Memo,
         .width = 200,
         .parameter = QStringLiteral("cERefer")},
    };
    d.audit = {AuditEvent::CadastroCliente, AuditEvent::AlteracaoCliente, AuditEvent::ExclusaoCliente};
    d.todayColumn = kDCad;
    d.requiredColumn = kNome;
    d.requiredMessage = QStringLiteral("O Campo do Nome do Cliente deve ser Preenchido !");
    d.modes = RecordDescription::standardModes({.noun = QStringLiteral("Clientes"),
                                                .addCaption = QStringLiteral("Gravar"),
                                                .changeCaption = QStringLiteral("Gravar"),
                                                .idleCaption = QStringLiteral("Gravar"),
                                                .deleteBySave = QStringLiteral("Excluir")});
    return d;
}

} // namespace

CustomerLogic::CustomerLogic(AppContext &ctx)
    : RecordDataLogic(ctx, description())
{
    clear();
}

const RecordDescription &CustomerLogic::description()
{
    static const RecordDescription d = makeDescription();
    return d;
}

void CustomerLogic::prepared()
{
    // The telephone the customer calls from becomes telephone 1.
    if (m_request.caller == Caller::OrderEntry)
        setField(kFone, m_request.orderTelephone);
}

void CustomerLogic::leaveName()
{
    if (modo() != Modo::Inclui && modo() != Modo::Altera)
        return;
    const QString nome = field(kNome);
    if (!nome.trimmed().isEmpty())
        setField(kContato, nome.left(20));
}

CustomerLogic::SaveResult CustomerLogic::save()
{
    m_handBack.reset();
    SaveResult result;
    static_cast<RecordSaveResult &>(result) = RecordDataLogic::save();
    result.handBack = m_handBack;
    return result;
}

RecordSaveResult CustomerLogic::saved(RecordSave::Write write, const RecordSave::Outcome &outcome)
{
    const bool fromOrders = m_request.caller == Caller::OrderEntry;
    if (write == RecordSave::Write::Insert && fromOrders)
        m_handBack = HandBack{m_request.field, m_request.field == OrderField::Telephone ? field(kFone) : outcome.code};
    RecordSaveResult result = RecordDataLogic::saved(write, outcome);
    result.reloadList = !fromOrders;
    if (write == RecordSave::Write::Insert)
        result.closeWindow = fromOrders;
    return result;
}
