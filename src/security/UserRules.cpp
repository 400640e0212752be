/*
 * Looks users up in Usuarios by code or by login, and counts active users inside a transaction.
 * The pickBy functions wrap a lookup for a window leaving a user field. They turn blank input, a
 * database error, a miss and a hit into the four Pick outcomes and show any message themselves, so
 * the caller only reacts to the outcome.
 */
#include "security/UserRules.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"

#include <functional>

namespace UserRules {

namespace {

std::optional<UserRef> first(const ResultSet &rows)
{
    // A lookup can return several rows. Only the first is used, so with a shared login the user is
    // whichever row the database returns first.
    if (rows.isEmpty())
        return std::nullopt;
    const Row r = rows.first();
    return UserRef{r.text(QStringLiteral("USU_Codigo")), r.text(QStringLiteral("USU_Login")),
                   r.text(QStringLiteral("USU_Nome"))};
}

Pick pick(MessageService &messages, const QString &typed, const QString &notFound,
          const std::function<std::optional<UserRef>()> &find)
{
    // Blank is returned before any query, so input of only spaces never reaches the database or
    // shows a message.
    if (typed.trimmed().isEmpty())
        return {};
    std::optional<UserRef> user;
    try {
        user = find();
    } catch (const DbError &e) {
        messages.error(e.message());
        return {Pick::Outcome::Failed, {}};
    }
    if (user)
        return {Pick::Outcome::Found, *user};
    messages.error(notFound);
    return {Pick::Outcome::NotFound, {}};
}

} // namespace

// For example, " 42 " is trimmed to "42" and then filled to "000042".
QString normaliseCode(const QString &typed) { return Funcoes::completaZeros(typed.trimmed(), kCodeWidth); }

std::optional<UserRef> findByCode(Database &db, const QString &codigo)
{
    return first(
        db.select(QStringLiteral("Select USU_Codigo, USU_Login, USU_Nome From Usuarios Where USU_Codigo=:CodigoC"),
                  {{QStringLiteral("CodigoC"), codigo}}));
}

std::optional<UserRef> findByLogin(Database &db, const QString &login)
{
    return first(
        db.select(QStringLiteral("Select USU_Codigo, USU_Login, USU_Nome From Usuarios Where USU_Login=:LoginC"),
                  {{QStringLiteral("LoginC"), login}}));
}

Pick pickByCode(Database &db, MessageService &messages, const QString &typed, const QString &notFound)
{
    // The lambda holds references to db and typed. pick calls it at once and keeps no copy, so the
    // references are still live when it runs.
    return pick(messages, typed, notFound, [&] { return findByCode(db, normaliseCode(typed)); });
}

Pick pickByLogin(Database &db, MessageService &messages, const QString &typed, const QString &notFound)
{
    // Unlike the code, the login is searched exactly as typed, without trimming.
    return pick(messages, typed, notFound, [&] { return findByLogin(db, typed); });
}

int activeUsers(Transaction &tx, const QString &except)
{
    const ResultSet rows = tx.database().select(
        tx, QStringLiteral("Select Count(*) From Usuarios Where USU_Ativo = :AtivoC and USU_Codigo <> :CodigoC"),
        {{QStringLiteral("AtivoC"), kAtivo}, {QStringLiteral("CodigoC"), except}});
    return int(rows.value(0, 0).toInt());
}

int lockActiveUsers(Transaction &tx)
{
    return tx.database()
        .select(tx, QStringLiteral("Select USU_Codigo From Usuarios Where USU_Ativo = :AtivoC With Lock"),
                {{QStringLiteral("AtivoC"), kAtivo}})
        .size();
}

} // namespace UserRules
