/*
 * Checks a login and password against active users and applies the result either to signing in or
 * to a check made on closing. lookup has three outcomes: nullopt when the database fails, after
 * showing the error; a not-found User when no row matched; and a found User with code and login
 * otherwise. entrar and closingCheck map these outcomes to their own results and session updates.
 */
#include "security/LoginLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "security/UserRules.h"

std::optional<LoginLogic::User> LoginLogic::lookup(const QString &login, const QString &senha)
{
    // The texts go as typed: the database tells case apart and ignores
    // trailing spaces. An inactive user is not found, so the warning is the
    // same as for a wrong password and tells nothing about who exists.
    ResultSet rows;
    try {
        rows = m_ctx.db.select(QStringLiteral("Select USU_Codigo, USU_Login From Usuarios "
                                              "Where USU_Login=:LoginC and USU_Senha =:SenhaC and USU_Ativo = :AtivoC"),
                               {{QStringLiteral("LoginC"), login},
                                {QStringLiteral("SenhaC"), senha},
                                {QStringLiteral("AtivoC"), UserRules::kAtivo}});
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return std::nullopt;
    }
    if (rows.isEmpty())
        return User{};
    const Row row = rows.first();
    return User{true, row.text(QStringLiteral("USU_Codigo")), row.text(QStringLiteral("USU_Login"))};
}

bool LoginLogic::entrar(const QString &login, const QString &senha)
{
    const std::optional<User> user = lookup(login, senha);
    if (!user)
        return false;
    if (!user->found) {
        m_ctx.messages.warning(kTenteNovamente);
        return false;
    }
    // Both code and login are stored; statusPanel shows the login.
    m_ctx.session.codUsuario = user->codigo;
    m_ctx.session.loginUsuario = user->login;
    return true;
}

LoginLogic::Closing LoginLogic::closingCheck(const QString &login, const QString &senha)
{
    const std::optional<User> user = lookup(login, senha);
    if (!user)
        return Closing::Failed;
    if (!user->found) {
        // Unlike entrar, a miss here also marks the end as requested.
        m_ctx.messages.warning(kSistemaFechado);
        m_endRequested = true;
        return Closing::Unknown;
    }
    // Only the code is set here; loginUsuario keeps its earlier value.
    m_ctx.session.codUsuario = user->codigo;
    return Closing::Known;
}

QString LoginLogic::statusPanel() const { return QStringLiteral("Usuario:") + m_ctx.session.loginUsuario; }
