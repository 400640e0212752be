/*
 * Backs the cash entry window in the two modes set by setModo: including a typed entry, or
 * deleting the entry the list selected. prepare loads defaults, and in delete mode fills the
 * fields from the Caixa row with the selected code. gravar parses the value and books it through
 * CashLedger together with an audit log in one transaction. excluir deletes by code with its own
 * log. Each write clears the fields only after a commit and reports failures as warnings under a
 * fixed prefix.
 */
#include "finance/CashFlowEntry.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "finance/CashLedger.h"

#include <optional>

namespace {

// The failure text is appended to these prefixes; \r breaks the message line.
const QString kNaoConseguiIncluir = QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  ");
const QString kNaoConseguiExcluir = QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  ");

} // namespace

CashFlowEntry::CashFlowEntry(AppContext &ctx)
    : m_ctx(ctx)
{
    // The fields hold defaults from construction, so the window has today's date and a zero value
    // even before prepare.
    clear();
}

QString CashFlowEntry::title() const
{
    return deleting() ? QStringLiteral("Exclusão de Caixa") : QStringLiteral("Inclusão de Caixa");
}

void CashFlowEntry::clear()
{
    debito = true;
    data = m_ctx.clock.today();
    valor = BrFormat::money(Decimal(0, 2));
    documento.clear();
    descricao.clear();
}

void CashFlowEntry::prepare()
{
    clear();
    if (!deleting())
        return;
    // In delete mode the value and date start empty, so a missing row or a read error leaves them
    // blank instead of showing defaults.
    valor.clear();
    data = QDate();
    try {
        const ResultSet rows = m_ctx.db.select(QStringLiteral("Select * From Caixa Where CAI_CodInt=:CodIntC"),
                                               {{QStringLiteral("CodIntC"), m_selected}});
        if (rows.isEmpty())
            return;
        const Row r = rows.first();
        valor = BrFormat::money(r.value(QStringLiteral("CAI_VALOR")).toDecimal());
        data = r.value(QStringLiteral("CAI_DATA")).toDate();
        descricao = r.text(QStringLiteral("CAI_DESC"));
        debito = r.text(QStringLiteral("CAI_DC")) == CashLedger::kDebito;
        documento = r.text(QStringLiteral("CAI_DOC"));
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
    }
}

bool CashFlowEntry::gravar()
{
    // The filtered text is stored back in valor, so a refusal quotes what was parsed; nothing is
    // opened in the database when parsing fails.
    valor = Funcoes::soNumeros(valor);
    const std::optional<Decimal> value = BrFormat::parse(valor);
    if (!value) {
        m_ctx.messages.warning(kNaoConseguiIncluir + QStringLiteral("'%1' não é um número válido").arg(valor));
        return false;
    }
    try {
        // The ledger insert and the audit log share tx; if either raises, commit is skipped and
        // both are undone together.
        Transaction tx(m_ctx.db);
        CashLedger::book(tx, {.data = data,
                              .dc = debito ? CashLedger::kDebito : CashLedger::kCredito,
                              .desc = descricao,
                              .valor = *value,
                              .doc = documento});
        Funcoes::gravaLog(m_ctx, tx, AuditEvent::LancamentoCaixa + documento);
        tx.commit();
    } catch (const DbError &e) {
        m_ctx.messages.warning(kNaoConseguiIncluir + e.message());
        return false;
    }
    // Cleared only after a commit, so a failed save keeps what was typed for another try.
    clear();
    return true;
}

bool CashFlowEntry::excluir()
{
    // In include mode nothing is deleted and false comes back without a message.
    if (!deleting())
        return false;
    valor = Funcoes::soNumeros(valor);
    std::optional<QString> failure;
    try {
        Transaction tx(m_ctx.db);
        const qint64 n = m_ctx.db.execute(tx, QStringLiteral("Delete From Caixa \nWhere CAI_CodInt=:CodIntC"),
                                          {{QStringLiteral("CodIntC"), m_selected}});
        // Another workstation may have deleted it since the list was read: the
        // transaction is left uncommitted and rolls back when it goes.
        if (n != 1) {
            // No row and a repeated code get different messages; in both cases the delete is never
            // committed.
            failure = n == 0 ? QStringLiteral("Lançamento de Caixa não Encontrado")
                             : QStringLiteral("Código interno do lançamento repetido: %1").arg(m_selected);
        } else {
            // The log carries documento as prepare loaded it.
            Funcoes::gravaLog(m_ctx, tx, AuditEvent::ExclusaoLancCaixa + documento);
            tx.commit();
        }
    } catch (const DbError &e) {
        failure = e.message();
    }
    if (failure) {
        m_ctx.messages.warning(kNaoConseguiExcluir + *failure);
        return false;
    }
    clear();
    return true;
}
