/*
 * Drives the commission list. It filters CCE rows joined to Entregadores by period, optional
 * delivery person and the status boxes, loads them into paged rows, and reads the three status
 * totals with the same WHERE clause and parameters. filtrar copies the fields into the m_query
 * members, and statusChanged queries again with that copy, so edits not yet filtered are ignored.
 * pagar and cancelar share change, which checks the row index, the permission and the loaded
 * status, then updates only a row the database still holds as 'A'. On success follow adjusts the
 * totals and the row in place; otherwise the list is read again.
 */
#include "finance/CommissionList.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "security/ModuleCodes.h"

#include <optional>

namespace {

// Shared by the row query and the totals query, so the totals always cover exactly the rows the
// filter selects.
const QString kFrom = QStringLiteral(
    "From CCE c join Entregadores e on (c.CCE_CodEnt=e.ENT_Codigo) Where c.CCE_DATA Between :dDataInicial and "
    ":dDataFinal");
const QString kByPerson = QStringLiteral(" and c.CCE_CodEnt=:cCodEnt");
const QString kTotals =
    QStringLiteral("Select Sum(Case When c.CCE_Situ='A' Then c.CCE_Valor Else 0 End) as TotalAPagar,\n"
                   "Sum(Case When c.CCE_Situ='P' Then c.CCE_Valor Else 0 End) as TotalPago,\n"
                   "Sum(Case When c.CCE_Situ='C' Then c.CCE_Valor Else 0 End) as TotalCancelado\n");

// The same letters appear literally in kTotals and in the status clause built by query.
const QString kAPagar = QStringLiteral("A");
const QString kPaga = QStringLiteral("P");
const QString kCancelada = QStringLiteral("C");
const QString kNaoEncontrada = QStringLiteral("Comissão não Encontrada");

// Null values and null sums become 0,00; anything else is rescaled to 2 places.
Decimal money(const SqlValue &v) { return v.isNull() ? Decimal(0, 2) : v.toDecimal().withScale(2); }

} // namespace

// One descriptor per button: the permission module, the target status, whether CCE_DataP is
// stamped, the refusals for a row already paid or cancelled, the failure prefix and the audit
// prefix.
struct CommissionList::Change {
    QString gateCode;
    QString situ;
    bool paymentDate;
    QString refusalPaid;
    QString refusalCancelled;
    QString failure;
    QString audit;
};

CommissionList::CommissionList(AppContext &ctx)
    : m_ctx(ctx)
    , m_rows(ctx.db)
{}

// Index 0 is to be paid, 1 paid and 2 cancelled, the column order of kTotals.
QString CommissionList::totalAPagarText() const { return BrFormat::money(m_totals[0]); }
QString CommissionList::totalPagoText() const { return BrFormat::money(m_totals[1]); }
QString CommissionList::totalCanceladoText() const { return BrFormat::money(m_totals[2]); }

void CommissionList::show()
{
    dataInicial = dataFinal = m_ctx.clock.today();
    codEnt.clear();
    nomeEnt.clear();
    filtrar();
}

void CommissionList::filtrar()
{
    m_queryInicial = dataInicial;
    m_queryFinal = dataFinal;
    // Trimmed, so a blank code means no delivery-person filter.
    m_queryCodEnt = codEnt.trimmed();
    query();
}

void CommissionList::statusChanged() { query(); }

void CommissionList::query()
{
    Params params{{QStringLiteral("dDataInicial"), m_queryInicial}, {QStringLiteral("dDataFinal"), m_queryFinal}};
    QString where = kFrom;
    if (!m_queryCodEnt.isEmpty()) {
        where += kByPerson;
        params.set(QStringLiteral("cCodEnt"), m_queryCodEnt);
    }
    // The status boxes, made of fixed codes only.
    QStringList shown;
    // With no box ticked the clause becomes 1=0, so the list and totals come back empty instead of
    // unfiltered.
    if (aPagar)
        shown << QStringLiteral("'A'");
    if (pagas)
        shown << QStringLiteral("'P'");
    if (canceladas)
        shown << QStringLiteral("'C'");
    where +=
        shown.isEmpty() ? QStringLiteral(" and 1=0") : QStringLiteral(" and c.CCE_Situ In (%1)").arg(shown.join(u','));
    // Zeroed first, so a failed query shows 0,00 rather than the previous figures.
    for (Decimal &t : m_totals)
        t = Decimal(0, 2);
    try {
        m_rows.reset(QStringLiteral("Select c.*, e.ENT_NOME ") + where +
                         QStringLiteral("\nOrder By c.CCE_Data, c.CCE_CodInt"),
                     params);
        const ResultSet totals = m_ctx.db.select(kTotals + where, params);
        if (!totals.isEmpty()) {
            // Read by position, in the column order of kTotals.
            m_totals[0] = money(totals.value(0, 0));
            m_totals[1] = money(totals.value(0, 1));
            m_totals[2] = money(totals.value(0, 2));
        }
    } catch (const DbError &e) {
        m_rows.clear();
        m_ctx.messages.error(e.message());
    }
}

bool CommissionList::leaveCode()
{
    codEnt = codEnt.trimmed();
    if (codEnt.isEmpty()) {
        nomeEnt.clear();
        return true;
    }
    // The code is padded to 6 by completaZeros, and the padded form stays in the field.
    codEnt = Funcoes::completaZeros(codEnt, 6);
    ResultSet rows;
    try {
        rows =
            m_ctx.db.select(QStringLiteral("Select ENT_Codigo, ENT_Nome From Entregadores Where ENT_Codigo=:cCodEnt"),
                            {{QStringLiteral("cCodEnt"), codEnt}});
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        // On a read error the padded code and the old name are kept and false is returned.
        return false;
    }
    if (rows.isEmpty()) {
        m_ctx.messages.error(QStringLiteral("Entregador não Encontrado, tente outro"));
        codEnt.clear();
        nomeEnt.clear();
        return false;
    }
    nomeEnt = rows.first().text(QStringLiteral("ENT_NOME"));
    return true;
}

CommissionList::Outcome CommissionList::pagar(int row)
{
    // Built once; paying sets kPaga and stamps today's date in CCE_DataP.
    static const Change c{Modulo::ComissoesPagar,
                          kPaga,
                          true,
                          QStringLiteral("Comissão já foi Paga"),
                          QStringLiteral("Comissão Cancelada"),
                          QStringLiteral("Não Consegui Pagar a Comissão, Tente Novamente !\rErro:  "),
                          AuditEvent::PagamentoComissao};
    return change(row, c);
}

CommissionList::Outcome CommissionList::cancelar(int row)
{
    // Cancelling sets kCancelada without a payment date; a paid row has its own refusal, since it
    // can't be cancelled.
    static const Change c{Modulo::ComissoesCancelar,
                          kCancelada,
                          false,
                          QStringLiteral("Comissão já foi Paga, não pode ser Cancelada"),
                          QStringLiteral("Comissão já foi Cancelada"),
                          QStringLiteral("Não Consegui Cancelar a Comissão, Tente Novamente !\rErro:  "),
                          AuditEvent::CancelamentoComissao};
    return change(row, c);
}

void CommissionList::follow(int row, const Change &c)
{
    // The one change this workstation made: its value moves from "A Pagar" to
    // the new status; the row shows it, or leaves the list when that status is
    // not ticked (as a new read would give, without reading the period again).
    const Decimal valor = money(m_rows.rows().value(row, QStringLiteral("CCE_VALOR")));
    const bool shown = c.situ == kPaga ? pagas : canceladas;
    m_totals[0] = (m_totals[0] - valor).withScale(2);
    if (!shown) {
        m_rows.removeRow(row);
        return;
    }
    Decimal &total = m_totals[c.situ == kPaga ? 1 : 2];
    total = (total + valor).withScale(2);
    // Only the status, and for a payment today's date, are patched into the loaded row, matching
    // what the update wrote.
    std::vector<std::pair<QString, SqlValue>> values{{QStringLiteral("CCE_SITU"), c.situ}};
    if (c.paymentDate)
        values.emplace_back(QStringLiteral("CCE_DATAP"), m_ctx.clock.today());
    m_rows.setValues(row, values);
}

void CommissionList::refuseFor(const QString &situ, const Change &c)
{
    // Any other status, such as an empty one, shows no message.
    if (situ == kPaga)
        m_ctx.messages.error(c.refusalPaid);
    else if (situ == kCancelada)
        m_ctx.messages.error(c.refusalCancelled);
}

CommissionList::Outcome CommissionList::change(int row, const Change &c)
{
    if (row < 0 || row >= m_rows.size())
        return Outcome::Refused;
    // A denied gate returns Refused; any message there is the gate's own.
    if (Funcoes::permissionGate(m_ctx, c.gateCode) != Funcoes::Gate::Allowed)
        return Outcome::Refused;
    const Row r = m_rows.rows().row(row);
    const QString shownSitu = r.text(QStringLiteral("CCE_SITU")).trimmed();
    // Refused before touching the database when the loaded row is no longer 'A'.
    if (shownSitu != kAPagar) {
        refuseFor(shownSitu, c);
        return Outcome::Refused;
    }
    const std::int64_t codInt = r.value(QStringLiteral("CCE_CODINT")).toInt();
    const QString doc = r.text(QStringLiteral("CCE_DOC"));

    bool changed = false;
    QString why = kNaoEncontrada;
    std::optional<QString> failure;
    try {
        Transaction tx(m_ctx.db);
        Params params{{QStringLiteral("cSitu"), c.situ}, {QStringLiteral("nCodInt"), codInt}};
        QString sql = QStringLiteral("Update CCE SET CCE_Situ=:cSitu");
        if (c.paymentDate) {
            sql += QStringLiteral(", CCE_DataP=:dDataP");
            params.set(QStringLiteral("dDataP"), m_ctx.clock.today());
        }
        // Only from "A" as the database holds it: another workstation may have
        // paid or cancelled it since the list was read.
        sql += QStringLiteral(" Where CCE_CodInt=:nCodInt And CCE_Situ='A'");
        // n == 0 means the row is gone or no longer 'A'; neither changed nor failure is set, so
        // control falls through to the re-read below.
        const qint64 n = m_ctx.db.execute(tx, sql, params);
        // More than one row changed: left uncommitted, it rolls back when the transaction goes.
        if (n > 1) {
            failure = QStringLiteral("Código interno da comissão repetido: %1").arg(codInt);
        } else if (n == 1) {
            Funcoes::gravaLog(m_ctx, tx, c.audit + doc);
            tx.commit();
            changed = true;
        }
    } catch (const DbError &e) {
        // A lock conflict is not counted as a failure: its message is kept as the reason, and the
        // status is read again below.
        if (e.category() != DbError::Category::LockConflict)
            failure = e.message();
        else
            why = e.message(); // another workstation changed it while this one waited: its status now says why
    }
    if (failure) {
        m_ctx.messages.warning(c.failure + *failure);
        // After a failure the list is read again, so it no longer shows a state this workstation
        // assumed.
        query();
        return Outcome::Failed;
    }
    if (changed) {
        // Success adjusts the totals and the row in place, without a new query.
        follow(row, c);
        return Outcome::Done;
    }
    // Refused by the database: another workstation changed it, so the list is read again.
    try {
        const ResultSet now = m_ctx.db.select(QStringLiteral("Select CCE_Situ From CCE Where CCE_CodInt=:nCodInt"),
                                              {{QStringLiteral("nCodInt"), codInt}});
        // A status now of paid or cancelled gives the matching refusal. A missing row gives
        // kNaoEncontrada, and any other status gives why (the lock message or kNaoEncontrada).
        const QString situ = now.isEmpty() ? QString() : now.first().text(QStringLiteral("CCE_SITU")).trimmed();
        if (situ == kPaga || situ == kCancelada)
            refuseFor(situ, c);
        else
            m_ctx.messages.warning(c.failure + (now.isEmpty() ? kNaoEncontrada : why));
    } catch (const DbError &e) {
        m_ctx.messages.warning(c.failure + e.message());
    }
    // Read again after every refusal from the database, so the grid and totals show the current
    // statuses.
    query();
    return Outcome::Refused;
}
