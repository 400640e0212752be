/*
 * Runs the cash-flow list. It reads the Caixa entries of a day or period into paged rows and asks
 * the database for the balance. show and filtrar each read the rows and then compute the balance
 * from the public dates and saldoAnterior, while reload repeats the last statement. Database
 * errors are caught here, shown through the message service, and leave an empty list or a zero
 * balance.
 */
#include "finance/CashFlow.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"

namespace {

// Ordered by date and internal code so that the grid's pages follow each other.
const QString kOrder = QStringLiteral("\nOrder By CAI_Data, CAI_CodInt");
// Credits add, debits subtract, and any other CAI_DC counts zero. Sum over no rows is NULL, which
// balance turns into 0,00.
const QString kBalance = QStringLiteral(
    "Select Sum(Case When CAI_DC='C' Then CAI_Valor When CAI_DC='D' Then -CAI_Valor Else 0 End) as Saldo\n"
    "From Caixa Where ");

} // namespace

CashFlow::CashFlow(AppContext &ctx)
    : m_ctx(ctx)
    , m_rows(ctx.db)
{}

void CashFlow::show()
{
    const QDate today = m_ctx.clock.today();
    dataInicial = dataFinal = today;
    m_saldo = Decimal(0, 2);
    // Both dates are set to today before computeBalance, so the balance covers today only, or
    // everything up to today when saldoAnterior is set.
    read(QStringLiteral("Select * From Caixa Where CAI_Data=:DataD") + kOrder, {{QStringLiteral("DataD"), today}});
    computeBalance();
}

void CashFlow::filtrar()
{
    read(QStringLiteral("Select * From Caixa Where CAI_Data Between :dDataInicial and :dDataFinal") + kOrder,
         {{QStringLiteral("dDataInicial"), dataInicial}, {QStringLiteral("dDataFinal"), dataFinal}});
    computeBalance();
}

void CashFlow::read(const QString &sql, const Params &params)
{
    try {
        m_rows.reset(sql, params);
    } catch (const DbError &e) {
        m_rows.clear();
        m_ctx.messages.error(e.message());
    }
}

void CashFlow::reload()
{
    try {
        m_rows.reload();
    } catch (const DbError &e) {
        m_rows.clear();
        m_ctx.messages.error(e.message());
    }
}

Decimal CashFlow::balance(AppContext &ctx, const QDate &from, const QDate &to, bool fromTheStart)
{
    Params params{{QStringLiteral("dDataFinal"), to}};
    QString sql = kBalance;
    // With fromTheStart, from is ignored and only dDataFinal is bound; a period from the 10th to
    // the 15th then sums every entry up to the 15th.
    if (fromTheStart) {
        sql += QStringLiteral("CAI_DATA<=:dDataFinal");
    } else {
        sql += QStringLiteral("CAI_DATA Between :dDataInicial and :dDataFinal");
        params.set(QStringLiteral("dDataInicial"), from);
    }
    // Errors are not caught here; computeBalance catches them, and any other caller must.
    const ResultSet rows = ctx.db.select(sql, params);
    if (rows.isEmpty() || rows.value(0, 0).isNull())
        return Decimal(0, 2);
    return rows.value(0, 0).toDecimal().withScale(2);
}

void CashFlow::computeBalance()
{
    try {
        m_saldo = balance(m_ctx, dataInicial, dataFinal, saldoAnterior);
    } catch (const DbError &e) {
        m_saldo = Decimal(0, 2);
        m_ctx.messages.error(e.message());
    }
}

QString CashFlow::saldoText() const { return BrFormat::money(m_saldo); }

std::optional<std::int64_t> CashFlow::codeAt(int row) const
{
    // An index outside the loaded rows gives nullopt instead of reading past them.
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.rows().value(row, QStringLiteral("CAI_CODINT")).toInt();
}
