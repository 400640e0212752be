/*
 * Edits the single Empresa row with code "001" through RecordDataLogic. After each save it copies
 * the name and telephone into the session and confirms the save to the person.
 */
#include "registers/CompanyLogic.h"

#include "context/AppContext.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "registers/CompanyRegister.h"

namespace {

const QString kCodigo = QStringLiteral("EMP_CODIGO");

} // namespace

QString CompanyLogic::missingText()
{
    return QStringLiteral("Os Dados da Empresa (código 001) não existem no Banco de Dados.");
}

CompanyLogic::CompanyLogic(AppContext &ctx)
    : RecordDataLogic(ctx, CompanyRegister::data())
{
    open(Modo::Altera, QStringLiteral("001"));
    clear();
}

// Putting "001" back as the defaults are applied keeps every save on the company row.
void CompanyLogic::applyDefaults() { setField(kCodigo, QStringLiteral("001")); }

CompanyHeader CompanyLogic::header() const
{
    return {field(QStringLiteral("EMP_NOME")), field(QStringLiteral("EMP_ENDER")), field(QStringLiteral("EMP_FONE")),
            field(QStringLiteral("EMP_EMAIL")), field(QStringLiteral("EMP_HOMEP"))};
}

RecordSaveResult CompanyLogic::saved(RecordSave::Write, const RecordSave::Outcome &)
{
    // Tickets and report headers read the session's values.
    m_ctx.session.empNome = field(QStringLiteral("EMP_NOME"));
    // Only the name and telephone are copied into the session; header() reads the other values
    // from this logic's fields.
    m_ctx.session.empFone = field(QStringLiteral("EMP_FONE"));
    m_ctx.messages.information(QStringLiteral("Dados Gravados com Sucesso !"));
    // The base saved is not called: the result sets only saved, and all its other members keep
    // their defaults.
    RecordSaveResult result;
    result.saved = true;
    return result;
}
