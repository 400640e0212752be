/*
 * Reads and writes the LOGIN, Permissao and Log flags of Configuracoes as "S" or "N". save routes
 * the login switch through saveLogin and the other two through saveDependent. Each write runs in
 * its own transaction, committed only when a row was updated. Refusals set chooseNao so the window
 * can reset its choice. Failures return a default SaveResult with nothing saved.
 */
#include "security/SwitchesLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "security/UserRules.h"

namespace {

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

// Reported when an update touches no row, that is, when the table is empty.
const QString kSemLinha = QStringLiteral("A tabela Configuracoes não tem a sua linha");

QString flag(bool sim) { return sim ? kSim : kNao; }

} // namespace

// One query reads all three flags. An empty table reads as off rather than as an error, and only
// the exact text "S" counts as on.
std::optional<bool> SwitchesLogic::isOn(Switch which)
{
    ResultSet rows;
    try {
        rows = m_ctx.db.select(QStringLiteral("Select LOGIN, Permissao, Log From Configuracoes"));
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return std::nullopt;
    }
    if (rows.isEmpty())
        return false;
    // The column index follows the select list: LOGIN 0, Permissao 1, Log 2.
    const int column = which == Switch::Login ? 0 : which == Switch::Permissao ? 1 : 2;
    return rows.value(0, column).toString() == kSim;
}

QString SwitchesLogic::loginStored()
{
    // Unlike isOn, lets a DbError reach the caller. An empty table gives an empty string, which
    // never equals "S".
    const ResultSet rows = m_ctx.db.select(QStringLiteral("Select LOGIN From Configuracoes"));
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

SwitchesLogic::SaveResult SwitchesLogic::save(Switch which, bool sim)
{
    if (which == Switch::Login) {
        std::optional<Written> written;
        try {
            // A DbError leaves written empty, so it falls into the same kFalhaLogin warning as
            // NoRow, without the database's text.
            written = saveLogin(sim);
        } catch (const DbError &) {
            // Said below as a missing row is: the database's text is not shown here.
        }
        if (written == Written::NoActiveUser) {
            m_ctx.messages.error(kLoginSemUsuarioAtivo);
            return {.saved = false, .chooseNao = true};
        }
        if (written != Written::Saved) {
            m_ctx.messages.warning(kFalhaLogin);
            return {};
        }
        m_ctx.messages.information(kReiniciar);
        return {.saved = true};
    }

    QString failure;
    try {
        // Checked on every write of the other two switches, turning them off included. For
        // example, save(Permissao, false) while LOGIN is "N" is refused with chooseNao and writes
        // nothing. This read runs outside the write's transaction.
        if (loginStored() != kSim) {
            m_ctx.messages.error(which == Switch::Permissao ? kPermissaoSemLogin : kLogSemLogin);
            return {.saved = false, .chooseNao = true};
        }
        if (saveDependent(which, sim) == Written::NoRow)
            failure = kSemLinha;
    } catch (const DbError &e) {
        failure = e.message();
    }
    if (!failure.isEmpty()) {
        m_ctx.messages.warning(kFalhaConfiguracao + failure);
        return {};
    }
    m_ctx.messages.information(kReiniciar);
    return {.saved = true};
}

SwitchesLogic::Written SwitchesLogic::saveLogin(bool sim)
{
    Transaction tx(m_ctx.db);
    // Counted inside the write's own transaction, so the check and the update see the same data;
    // turning the login off skips the count.
    if (sim && UserRules::activeUsers(tx) == 0)
        return Written::NoActiveUser;
    // Turning the login on leaves the other two as they are in the table now
    // (not as read earlier); turning it off turns them off with it.
    const qint64 changed =
        sim ? m_ctx.db.execute(tx, QStringLiteral("Update CONFIGURACOES SET LOGIN=:LoginC"), {{"LoginC", kSim}})
            : m_ctx.db.execute(
                  tx, QStringLiteral("Update CONFIGURACOES SET LOGIN=:LoginC, Permissao=:PermissaoC, Log=:LogC"),
                  {{"LoginC", kNao}, {"PermissaoC", kNao}, {"LogC", kNao}});
    // The table holds exactly one row; an update that finds none has not saved.
    if (changed == 0)
        return Written::NoRow;
    tx.commit();
    return Written::Saved;
}

SwitchesLogic::Written SwitchesLogic::saveDependent(Switch which, bool sim)
{
    Transaction tx(m_ctx.db);
    const qint64 changed =
        which == Switch::Permissao
            ? m_ctx.db.execute(tx, QStringLiteral("Update Configuracoes SET Permissao=:PermissaoC"),
                               {{"PermissaoC", flag(sim)}})
            : m_ctx.db.execute(tx, QStringLiteral("Update Configuracoes SET Log=:LogC"), {{"LogC", flag(sim)}});
    if (changed == 0)
        return Written::NoRow;
    tx.commit();
    return Written::Saved;
}
