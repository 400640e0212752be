/*
 * Shows one user's rows of Permissoes in a grid and flips a single row between "S" and "N" on
 * request. mostrar normalises the code and reads the rows, keeping the code so that altera can
 * read the same user again after each write. altera indexes the rows last read, so it only acts
 * after a successful read. Database errors are caught and shown through the message service rather
 * than passed on.
 */
#include "security/PermissionsLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "forms/ColumnFormats.h"
#include "security/ModuleCodes.h"

namespace {

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

} // namespace

const std::vector<GridColumn> &PermissionsLogic::columns()
{
    static const std::vector<GridColumn> list{
        ColumnFormats::text(QStringLiteral("PER_CODMOD"), QStringLiteral("Cód.Módulo")),
        ColumnFormats::text(QStringLiteral("PER_DESCRICAO"), QStringLiteral("Descrição do Módulo")),
        ColumnFormats::text(QStringLiteral("PER_ATIVO"), QStringLiteral("Tem Permissão")),
    };
    return list;
}

// Only the exact text "N" counts as revoked; "S", a null or any other value draws normally.
bool PermissionsLogic::revoked(const Row &row) { return row.text(QStringLiteral("PER_ATIVO")) == kNao; }

UserRules::Pick PermissionsLogic::leaveCode(const QString &typed)
{
    return UserRules::pickByCode(m_ctx.db, m_ctx.messages, typed, kNaoCadastrado);
}

PermissionsLogic::Shown PermissionsLogic::mostrar(const QString &codigo)
{
    // A blank or all-space code is refused before any query runs.
    if (codigo.trimmed().isEmpty()) {
        m_ctx.messages.error(kEscolhaUsuario);
        return Shown::NoUser;
    }
    try {
        read(UserRules::normaliseCode(codigo));
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return Shown::Failed;
    }
    return Shown::Rows;
}

void PermissionsLogic::read(const QString &codigo)
{
    // Stored before the select, so the new code is kept even when the select throws and the grid
    // still holds its old rows.
    m_codigo = codigo;
    m_rows = m_ctx.db.select(QStringLiteral("Select PER_CodUser, PER_CodMod, PER_Descricao, PER_Ativo From Permissoes "
                                            "Where PER_CodUser=:CodUserC Order By PER_CodMod"),
                             {{QStringLiteral("CodUserC"), codigo}});
}

bool PermissionsLogic::altera(int row)
{
    // Bounds are checked against the rows last read; an empty grid refuses every index.
    if (row < 0 || row >= m_rows.size())
        return false;
    const Row r = m_rows.row(row);
    const QString codUser = r.text(QStringLiteral("PER_CODUSER"));
    const QString codMod = r.text(QStringLiteral("PER_CODMOD"));
    // Anything other than "N", a null included, becomes "N"; only "N" becomes "S".
    const QString novo = r.text(QStringLiteral("PER_ATIVO")) == kNao ? kSim : kNao;

    // Refused only when revoking the trimmed Usuarios code from the logged-in user itself. With an
    // empty session code nothing is refused here.
    if (novo == kNao && codMod.trimmed() == Modulo::Usuarios && !m_ctx.session.codUsuario.isEmpty() &&
        codUser == m_ctx.session.codUsuario) {
        m_ctx.messages.error(kPropriaPermissao);
        return false;
    }

    QString failure;
    try {
        Transaction tx(m_ctx.db);
        // Only rows not yet at the new value: a row another workstation has
        // just toggled is reported instead of being toggled back.
        const qint64 changed =
            m_ctx.db.execute(tx,
                             QStringLiteral("Update Permissoes set PER_Ativo=:AtivoC Where PER_CodUser=:CodUserC and "
                                            "PER_CodMod=:CodModC and PER_Ativo is distinct from :AtivoC"),
                             {{QStringLiteral("AtivoC"), novo},
                              {QStringLiteral("CodUserC"), codUser},
                              {QStringLiteral("CodModC"), codMod}});
        // Zero rows updated leaves the transaction uncommitted. Example: the grid showed "S",
        // another station already wrote "N", so the update finds no row distinct from "N".
        if (changed == 0)
            failure = kAlteradaEmOutraEstacao;
        else
            tx.commit();
    } catch (const DbError &e) {
        failure = e.message();
    }
    try {
        // Read again in every case so the grid shows what is stored. A read error is reported only
        // when the write did not already fail; the first failure's text wins.
        read(m_codigo);
    } catch (const DbError &e) {
        if (failure.isEmpty())
            failure = e.message();
    }
    if (!failure.isEmpty()) {
        m_ctx.messages.warning(kFalha + failure);
        return false;
    }
    return true;
}
