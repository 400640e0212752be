/*
 * Shared access routines. `temPermissao` reads the user's Permissoes row for a module in a
 * read-only transaction of its own. `permissionGate` wraps that check: it answers Allowed without
 * a query when the login or permission switch is off, and turns a DbError into an error message
 * and Failed. `gravaLog` adds an audit line inside the caller's transaction, dated by the
 * context's clock, unless logging is off. The padding helpers and `soNumeros` work on text alone,
 * `soNumeros` by delegating to TextFilters.
 */
#include "access/Funcoes.h"

#include "values/TextFilters.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/ConnectionMessages.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/Session.h"

namespace Funcoes {

bool temPermissao(Database &db, const QString &codUsuario, const QString &codModulo)
{
    // A short code is padded with spaces to 15 characters: "PED" becomes "PED" followed by 12
    // spaces.
    const QString filled = codModulo.size() < 15 ? codModulo.leftJustified(15, u' ') : codModulo;
    // Asked before every gated item and button: read-only, so that ending the
    // transaction writes nothing.
    Transaction tx(db, Transaction::Access::ReadOnly);
    const ResultSet rows = db.select(
        tx, QStringLiteral("Select PER_Ativo From Permissoes Where PER_CodUser=:CodUserC and PER_CodMod=:CodModC"),
        {{QStringLiteral("CodUserC"), codUsuario}, {QStringLiteral("CodModC"), filled}});
    // The transaction is committed right after the read, once the rows are in hand.
    tx.commit();
    // A missing row counts as no permission, and only the exact text "S" grants it.
    return !rows.isEmpty() && rows.value(0, 0).toString() == QStringLiteral("S");
}

Gate permissionGate(AppContext &ctx, const QString &codModulo)
{
    // Either switch off lets everything through, so no query runs.
    if (!ctx.session.permissionsOn() || !ctx.session.loginOn())
        return Gate::Allowed;
    try {
        if (temPermissao(ctx.db, ctx.session.codUsuario, codModulo))
            return Gate::Allowed;
    } catch (const DbError &e) {
        ctx.messages.error(ConnectionMessages::errorText(e));
        return Gate::Failed;
    }
    ctx.messages.warning(kSemPermissao);
    return Gate::Denied;
}

void gravaLog(AppContext &ctx, Transaction &tx, const QString &codUsuario, const QString &evento)
{
    // With logging off, nothing is written and the caller's transaction is left untouched.
    if (!ctx.session.logOn())
        return;
    // A single `now()` call, so the date and the time come from the same instant.
    const QDateTime now = ctx.clock.now();
    ctx.db.execute(tx,
                   QStringLiteral("Insert Into LOG (LOG_CodUser,LOG_Descricao, LOG_data, LOG_Hora)\n"
                                  "Values (:CodUserC, :DescricaoC, :DataC, :HoraC)"),
                   {{QStringLiteral("CodUserC"), codUsuario},
                    {QStringLiteral("DescricaoC"), evento},
                    {QStringLiteral("DataC"), now.date()},
                    {QStringLiteral("HoraC"), now.time()}});
}

void gravaLog(AppContext &ctx, Transaction &tx, const QString &evento)
{
    gravaLog(ctx, tx, ctx.session.codUsuario, evento);
}

QString completaEspacos(const QString &text, int width, Align align)
{
    // The number of spaces missing. For example, "AB" with width 5 needs 3, and Right gives "
    // AB".
    const int n = width - int(text.size());
    if (n <= 0)
        return text;
    const QString spaces(n, u' ');
    return align == Align::Left ? text + spaces : spaces + text;
}

QString completaZeros(const QString &text, int width)
{
    // For example, "42" with width 5 becomes "00042".
    return text.size() >= width ? text : QString(width - text.size(), u'0') + text;
}

QString soNumeros(const QString &text) { return TextFilters::soNumeros(text); }

} // namespace Funcoes
