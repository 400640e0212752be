/*
 * Backs the item entry of the current order. Leaving the code, quantity or price field checks that
 * field and keeps the product code, description, quantity and price, and save() reads these.
 * save() checks every field again but looks the product up only when the code changed. It then
 * locks the order, checks the product is still active, lowers the stock, records the exit movement
 * and inserts the item, all in one transaction. On success the order's items and totals are
 * re-read and the fields are reset for the next item.
 */
#include "orders/OrderItemLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "values/Win1252.h"
#include "orders/OrderEntryLogic.h"
#include "orders/OrderFigures.h"
#include "orders/OrderStore.h"
#include "stock/StockService.h"

namespace {

const QString kNaoGravar = QStringLiteral("Não Consegui Gravar, Tente Novamente !\rErro:  ");
const QString kProdutoInvalido = QStringLiteral("Produto não Cadastrado ou Inativo, tente outro");
const QString kQuantidadeInvalida = QStringLiteral("Quantidade inválida, digite somente números !");
const QString kPrecoInvalido = QStringLiteral("Valor Unitário inválido, digite somente números !");

} // namespace

OrderItemLogic::OrderItemLogic(OrderEntryLogic &order)
    : m_order(order)
{
    clear();
}

void OrderItemLogic::clear()
{
    m_code.clear();
    m_description.clear();
    // Quantity 1000 at scale 3 is 1.000, the default for a new item; the price starts at 0.00.
    m_quantity = Decimal(1000, OrderFigures::kQuantityScale);
    m_price = Decimal(0, OrderFigures::kMoneyScale);
}

QString OrderItemLogic::normaliseCode(const QString &typed)
{
    // Pads on the left with spaces. A code longer than kProductCodeWidth is not cut, so it fails
    // the size check in leaveCode and is refused as not registered.
    return typed.trimmed().rightJustified(kProductCodeWidth, u' ');
}

Decimal OrderItemLogic::itemTotal() const { return OrderFigures::lineTotal(m_quantity, m_price); }

bool OrderItemLogic::leaveCode(const QString &typed)
{
    // An empty code leaves nothing changed; save() refuses an empty code on its own.
    if (typed.trimmed().isEmpty())
        return true;
    const QString code = normaliseCode(typed);
    AppContext &ctx = m_order.context();
    ResultSet rows;
    // Codes of the wrong size, or holding a character Windows-1252 cannot store, are never
    // queried, so they end as "not registered".
    if (code.size() == kProductCodeWidth && !Win1252::firstUnencodable(code)) {
        try {
            rows = ctx.db.select(QStringLiteral("Select PRO_Descricao, PRO_Codigo, PRO_PVenda, PRO_Quant, PRO_Ativo "
                                                "From Produtos Where PRO_Codigo=:cCodigo"),
                                 {{"cCodigo", code}});
        } catch (const DbError &e) {
            ctx.messages.warning(QStringLiteral("Erro, Tente Novamente !\rErro:  ") + e.message());
            return false;
        }
    }
    // Only an explicit "N" marks a product inactive; a null flag counts as active, as the Coalesce
    // in save() does.
    if (rows.isEmpty() || rows.value(0, "PRO_ATIVO").toString() == u"N") {
        ctx.messages.error(kProdutoInvalido);
        m_code.clear();
        m_description.clear();
        return false;
    }
    m_code = rows.value(0, "PRO_CODIGO").toString();
    m_description = rows.value(0, "PRO_DESCRICAO").toString();
    // The product's sale price becomes the default price, rounded to 2 decimals; leavePrice can
    // replace it.
    m_price = OrderFigures::money(rows.value(0, "PRO_PVENDA").toDecimal());
    return true;
}

bool OrderItemLogic::leaveQuantity(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    if (!v) {
        m_order.context().messages.error(kQuantidadeInvalida);
        return false;
    }
    // Zero and negative quantities pass here; save() refuses any quantity that is not above zero.
    m_quantity = v->withScale(OrderFigures::kQuantityScale);
    return true;
}

bool OrderItemLogic::leavePrice(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    // A negative price is refused, while 0.00 is accepted.
    if (!v || v->isNegative()) {
        m_order.context().messages.error(kPrecoInvalido);
        return false;
    }
    m_price = OrderFigures::money(*v);
    return true;
}

OrderItemLogic::SaveResult OrderItemLogic::save(const QString &codeText, const QString &quantityText,
                                                const QString &priceText, const QString &note)
{
    AppContext &ctx = m_order.context();
    if (codeText.trimmed().isEmpty()) {
        ctx.messages.error(QStringLiteral("O Campo do Código do Produto precisa ser preenchido"));
        return {false, Field::Code};
    }
    // Skipping the lookup when the typed code equals the accepted one saves a query; a failing
    // lookup has already shown its own error.
    if (normaliseCode(codeText) != m_code && !leaveCode(codeText))
        return {false, Field::Code};
    if (!leaveQuantity(quantityText))
        return {false, Field::Quantity};
    if (!(m_quantity > Decimal(0, 0))) {
        ctx.messages.error(QStringLiteral("A Quantidade deve ser maior que 0 !"));
        return {false, Field::Quantity};
    }
    if (!leavePrice(priceText))
        return {false, Field::Price};
    if (note.size() > kNoteWidth) {
        ctx.messages.error(QStringLiteral("A Observação do item pode ter no máximo 80 caracteres !"));
        return {false, Field::Note};
    }
    if (Win1252::firstUnencodable(note)) {
        ctx.messages.error(QStringLiteral("A Observação do item contém caracteres que não podem ser gravados !"));
        return {false, Field::Note};
    }

    const QString order = m_order.code();
    // The outcome starts as Failed, so a DbError thrown anywhere before the commit ends in the
    // catch below with its message kept.
    enum class Outcome { Saved, Refused, Inactive, Failed } outcome = Outcome::Failed;
    QString failure;
    try {
        Transaction tx(ctx.db);
        if (!OrderStore::lockForItemChange(tx, order)) {
            outcome = Outcome::Refused;
        } else if (ctx.db
                       .select(tx,
                               QStringLiteral("Select PRO_Codigo From Produtos Where PRO_Codigo=:cCodigo "
                                              "And Coalesce(PRO_Ativo, 'S')<>'N'"),
                               {{"cCodigo", m_code}})
                       .isEmpty()) {
            // Made inactive or deleted by another workstation since the code
            // was checked (a product never marked either way is active, as there).
            outcome = Outcome::Inactive;
        } else {
            // The product's row first, the movement's code after it: every
            // writer of stock takes them in that order, so two workstations
            // never wait for each other in a circle, and the new code is held
            // only for the moment before the commit.
            StockService::changeStockIfStocked(tx, m_code, -m_quantity);
            // The movement's value is the line total, e.g. quantity 2.000 × price 10.50 = 21.00.
            const Decimal value = OrderFigures::lineTotal(m_quantity, m_price);
            const std::int64_t codInt = StockService::insertMovement(
                tx, {m_code, StockService::kExit, m_order.date(), value, m_quantity, order});
            // The next sequence is the order's maximum plus one (none yet gives 1, a maximum of 3
            // gives 4). Another workstation can take the same number first, so a constraint
            // violation retries with a fresh maximum up to kAllocationAttempts times, and any
            // other error is rethrown.
            for (int attempt = 1;; ++attempt) {
                const ResultSet max = ctx.db.select(
                    tx, QStringLiteral("Select MAX(IPD_SEQUEN) as Maior From IPEDIDOS Where IPD_CodPed=:cCodPed"),
                    {{"cCodPed", order}});
                const std::int64_t sequen = max.isEmpty() || max.value(0, 0).isNull() ? 1 : max.value(0, 0).toInt() + 1;
                try {
                    ctx.db.execute(
                        tx,
                        QStringLiteral("Insert into IPedidos (IPD_CodPed, IPD_CodPro, IPD_Valor, IPD_Quant, IPD_Obs, "
                                       "IPD_Sequen, IPD_CodInt)\n"
                                       "Values (:cCodPed, :cCodPro, :nValor, :nQuant, :cObs, :nSequencia,:nCodInt)"),
                        {{"cCodPed", order},
                         {"cCodPro", m_code},
                         {"nValor", m_price},
                         {"nQuant", m_quantity},
                         {"cObs", note},
                         {"nSequencia", sequen},
                         {"nCodInt", codInt}});
                    break;
                } catch (const DbError &e) {
                    if (e.category() != DbError::Category::ConstraintViolation ||
                        attempt >= OrderStore::kAllocationAttempts)
                        throw;
                }
            }
            // Committing only after the item row is written means the stock change, the movement
            // and the item are saved together.
            tx.commit();
            outcome = Outcome::Saved;
        }
    } catch (const DbError &e) {
        failure = e.message();
    }

    // Messages are shown after the transaction block, so no dialog waits while the locks are held.
    switch (outcome) {
    case Outcome::Saved:
        // Re-reading the items also updates the order's figures; clear() restores quantity 1 and
        // the focus goes back to the code.
        m_order.reloadItems();
        clear();
        return {true, Field::Code};
    case Outcome::Refused:
        ctx.messages.error(OrderStore::itemChangeRefusal());
        break;
    case Outcome::Inactive:
        ctx.messages.error(kProdutoInvalido);
        return {false, Field::Code};
    case Outcome::Failed:
        ctx.messages.warning(kNaoGravar + failure);
        break;
    }
    // A refused lock or a failed write gives focus to no field.
    return {false, Field::None};
}
