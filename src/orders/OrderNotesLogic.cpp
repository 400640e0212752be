/*
 * Reads and writes the notes column of the order open in entry, using that entry's context and
 * order code. Saving is allowed only in the modes that write items. It is refused before any write
 * when the text is longer than 300 characters or when Win1252::firstUnencodable reports a
 * character.
 */
#include "orders/OrderNotesLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "values/Win1252.h"
#include "orders/OrderEntryLogic.h"

namespace {
const QString kNaoGravar = QStringLiteral("Não Consegui Gravar, Tente Novamente !\rErro:  ");
}

bool OrderNotesLogic::editable() const { return OrderModeText::writesItems(m_order.mode()); }

QString OrderNotesLogic::load()
{
    AppContext &ctx = m_order.context();
    try {
        const ResultSet rows = ctx.db.select(QStringLiteral("Select PED_OBS From Pedidos Where PED_Codigo=:cCodigo"),
                                             {{"cCodigo", m_order.code()}});
        // With no row, the notes are empty.
        return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
    } catch (const DbError &e) {
        ctx.messages.warning(QStringLiteral("Erro, Tente Novamente !\rErro:  ") + e.message());
        return {};
    }
}

bool OrderNotesLogic::save(const QString &text)
{
    AppContext &ctx = m_order.context();
    if (!editable())
        return false;
    if (text.size() > kWidth) {
        ctx.messages.error(QStringLiteral("As Observações podem ter no máximo 300 caracteres !"));
        return false;
    }
    if (Win1252::firstUnencodable(text)) {
        ctx.messages.error(QStringLiteral("As Observações contêm caracteres que não podem ser gravados !"));
        return false;
    }
    QString failure = QStringLiteral("o pedido foi excluído em outra estação.");
    bool saved = false;
    try {
        Transaction tx(ctx.db);
        // Commits only when exactly one row changed. Zero rows means the order was deleted, which
        // the default failure text says. A DbError replaces that text with the database's message.
        if (ctx.db.execute(tx, QStringLiteral("Update Pedidos SET PED_OBS=:cObs Where PED_Codigo=:cCodigo"),
                           {{"cObs", text}, {"cCodigo", m_order.code()}}) == 1) {
            tx.commit();
            saved = true;
        }
    } catch (const DbError &e) {
        failure = e.message();
    }
    if (!saved)
        ctx.messages.warning(kNaoGravar + failure);
    return saved;
}
