/*
 * Builds and runs the audit-log query and describes its grid columns. Picking a user on leaving a
 * field is delegated to UserRules, with this form's not-found message. filtrar adds an optional
 * user condition and the date range to a fixed select, runs it in a read-only transaction, and
 * keeps the rows only when this succeeds.
 */
#include "security/ConsultaLogLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "forms/ColumnFormats.h"

namespace {

// Ends in Where, so filtrar always appends at least the date condition after it.
const QString kSelect = QStringLiteral("Select L.LOG_CodUser, L.LOG_Descricao, L.LOG_Data, L.LOG_Hora, U.USU_Nome "
                                       "From Log l Join Usuarios U on (l.LOG_CodUser =u.USU_Codigo)  Where ");
const QString kOrder = QStringLiteral(" Order By l.LOG_DATA,l.LOG_HOra");

} // namespace

const std::vector<GridColumn> &ConsultaLogLogic::columns()
{
    // Built once, on the first call; the time column has its own formatter, which gives an empty
    // cell for null.
    static const std::vector<GridColumn> list{
        ColumnFormats::text(QStringLiteral("LOG_CODUSER"), QStringLiteral("Cód.Usuário")),
        ColumnFormats::text(QStringLiteral("LOG_DESCRICAO"), QStringLiteral("Evento")),
        ColumnFormats::date(QStringLiteral("LOG_DATA"), QStringLiteral("Data")),
        {QStringLiteral("LOG_HORA"), QStringLiteral("Hora"),
         [](const SqlValue &v) { return v.isNull() ? QString() : v.toTime().toString(QStringLiteral("HH:mm:ss")); }},
        ColumnFormats::text(QStringLiteral("USU_NOME"), QStringLiteral("Nome do Usuário")),
    };
    return list;
}

UserRules::Pick ConsultaLogLogic::leaveCode(const QString &typed)
{
    return UserRules::pickByCode(m_ctx.db, m_ctx.messages, typed, kCodigoNaoCadastrado);
}

UserRules::Pick ConsultaLogLogic::leaveLogin(const QString &typed)
{
    return UserRules::pickByLogin(m_ctx.db, m_ctx.messages, typed, kLoginNaoCadastrado);
}

bool ConsultaLogLogic::filtrar(const QString &codigo, const QDate &inicial, const QDate &final)
{
    // The dates go as dates: a day's lines are found whatever their time.
    Params params{{QStringLiteral("DataInicialC"), inicial}, {QStringLiteral("DataFinalC"), final}};
    QString sql = kSelect;
    if (!codigo.trimmed().isEmpty()) {
        // Ends in "and" because the date condition is always appended next.
        sql += QStringLiteral("l.LOG_CodUser=:CodUserC and ");
        // The typed code is normalised by UserRules before it is compared.
        params.set(QStringLiteral("CodUserC"), UserRules::normaliseCode(codigo));
    }
    sql += QStringLiteral("l.LOG_Data Between :DataInicialC and :DataFinalC") + kOrder;
    try {
        Transaction tx(m_ctx.db, Transaction::Access::ReadOnly);
        ResultSet rows = m_ctx.db.select(tx, sql, params);
        tx.commit();
        // Assigned only after the commit, so a failure at any step leaves the previous result in
        // place.
        m_rows = std::move(rows);
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return false;
    }
    return true;
}
