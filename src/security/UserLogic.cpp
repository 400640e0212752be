/*
 * Supplies the user-specific steps of RecordDataLogic for the Usuarios table: proposing codes,
 * field checks, the active flag and the writes done alongside the user row. check and checkRemove
 * run mayLeaveActive, which records in m_wasActive whether the stored row is active. alongside
 * later reads that flag inside the write's transaction to lock the active rows and refuse a change
 * that leaves none. m_refusedAt holds the field of the last refused check for the window.
 */
#include "security/UserLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/KeyAllocator.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "security/ModuleCodes.h"
#include "security/UserRegister.h"
#include "security/UserRules.h"

namespace {

const QString kNome = QStringLiteral("USU_NOME");
const QString kLogin = QStringLiteral("USU_LOGIN");
const QString kSenha = QStringLiteral("USU_SENHA");
const QString kAtivoColumn = QStringLiteral("USU_ATIVO");

// Reads within the caller's transaction; a missing row counts as not active.
bool storedActive(Transaction &tx, const QString &code)
{
    const ResultSet rows = tx.database().select(
        tx, QStringLiteral("Select USU_Ativo From Usuarios Where USU_Codigo=:CodigoC"), {{"CodigoC", code}});
    return !rows.isEmpty() && rows.value(0, 0).toString() == UserRules::kAtivo;
}

} // namespace

UserLogic::UserLogic(AppContext &ctx)
    : RecordDataLogic(ctx, UserRegister::data())
{}

bool UserLogic::ativo() const { return values().yes(kAtivoColumn); }

void UserLogic::setAtivo(bool ativo) { values().setYes(kAtivoColumn, ativo); }

std::optional<QString> UserLogic::proposeCode()
{
    // Only in Inclui. A DbError is swallowed and nullopt returned, with no message.
    if (modo() != Modo::Inclui)
        return std::nullopt;
    try {
        // The next code comes from the description's max statement at UserRules::kCodeWidth and is
        // written into the code field as well as returned.
        const QString next = KeyAllocator::nextCode(m_ctx.db, description().maxStatement(), UserRules::kCodeWidth);
        setField(description().codeColumn, next);
        return next;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

void UserLogic::loaded(const Row &row)
{
    setAtivo(row.text(kAtivoColumn) == UserRules::kAtivo);
    // Altera keeps the password read by the custom select, with the same value in both fields, so
    // an untouched password passes the match check. Every other mode blanks both fields.
    if (modo() != Modo::Altera) {
        setField(kSenha, QString());
        setField(UserRegister::kSenha2, QString());
    }
}

bool UserLogic::check(std::optional<ModeSetup::Focus> &)
{
    const struct {
        bool failed;
        const QString &warning;
        Field focus;
    } checks[] = {
        {field(kNome).trimmed().isEmpty(), kNomeVazio, Field::Nome},
        {field(kLogin).trimmed().isEmpty(), kLoginVazio, Field::Login},
        {field(kSenha).trimmed().isEmpty(), kSenhaVazia, Field::Senha},
        {field(kSenha) != field(UserRegister::kSenha2), kSenhasDiferentes, Field::Senha},
    };
    // Reset on each call. The checks run in order and only the first failure is reported: an empty
    // name with mismatched passwords gives only kNomeVazio, with focus on Nome. A password of
    // spaces counts as empty, but the match test compares the untrimmed texts.
    m_refusedAt = Field::None;
    for (const auto &c : checks)
        if (c.failed) {
            m_ctx.messages.warning(c.warning);
            m_refusedAt = c.focus;
            return false;
        }
    // Cleared so that a save keeping the user active skips the lock in alongside; only Altera with
    // Ativo off can set it again, through mayLeaveActive.
    m_wasActive = false;
    if (modo() == Modo::Altera && !ativo())
        return mayLeaveActive(kProprioInativa, kUltimoInativa);
    return true;
}

bool UserLogic::checkRemove() { return mayLeaveActive(kProprioExclui, kUltimoExclui); }

bool UserLogic::mayLeaveActive(const QString &self, const QString &last)
{
    // The logged-in user is refused before any read.
    if (code() == m_ctx.session.codUsuario) {
        m_ctx.messages.error(self);
        return false;
    }
    bool lastActive = false;
    try {
        Transaction tx(m_ctx.db, Transaction::Access::ReadOnly);
        m_wasActive = storedActive(tx, code());
        // The user is the last active one only when this row is stored active and activeUsers,
        // given this code, counts zero.
        lastActive = m_wasActive && UserRules::activeUsers(tx, code()) == 0;
        tx.commit();
    } catch (const DbError &) {
        // Unreadable now: the write checks again inside its transaction.
        m_wasActive = true;
    }
    if (lastActive) {
        m_ctx.messages.error(last);
        return false;
    }
    return true;
}

void UserLogic::bindExtra(Params &params, RecordSave::Write) const
{
    // USU_ATIVO is bound here rather than by the register, as kAtivo or kInativo.
    params.set(QStringLiteral("AtivoC"), ativo() ? UserRules::kAtivo : UserRules::kInativo);
}

std::optional<QString> UserLogic::alongside(Transaction &tx, RecordSave::Write write, const QString &code)
{
    using W = RecordSave::Write;
    // On Insert, every entry of ModuleCodes::table() is written granted ('S'), with code and
    // description padded to their stored widths, in the caller's transaction. nullopt means
    // nothing was refused.
    if (write == W::Insert) {
        // Rows a deleted user left under this code are not inherited.
        m_ctx.db.execute(tx, QStringLiteral("Delete From Permissoes Where PER_CodUser=:CodUserC"),
                         {{QStringLiteral("CodUserC"), code}});
        for (const ModuleCode &m : ModuleCodes::table())
            m_ctx.db.execute(
                tx,
                QStringLiteral("Insert Into Permissoes (PER_CODMOD, PER_Descricao, PER_CodUser, PER_Ativo) "
                               "Values (:CodModC, :DescricaoC, :CodUserC, 'S')"),
                {{QStringLiteral("CodModC"), ModuleCodes::storedCode(m.code)},
                 {QStringLiteral("DescricaoC"), ModuleCodes::storedDescription(m.description)},
                 {QStringLiteral("CodUserC"), code}});
        return std::nullopt;
    }
    // Another workstation may be deactivating the others at this moment:
    // locking the rows still active makes the two wait for each other, and
    // the one that comes second is refused instead of both succeeding.
    const bool leavesActive = write == W::Delete || !ativo();
    // Applies only when a row stored active is deleted or deactivated. Zero locked rows returns
    // the message matching the write: Delete or deactivation.
    if (leavesActive && m_wasActive && UserRules::lockActiveUsers(tx) == 0)
        return write == W::Delete ? kUltimoExclui : kUltimoInativa;
    return std::nullopt;
}
