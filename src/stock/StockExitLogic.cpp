#include "stock/StockExitLogic.h"

#include "values/BrFormat.h"
#include "app/AppContext.h"
#include "app/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "app/Funcoes.h"
#include "app/MessageService.h"
#include "finance/CashLedger.h"
#include "registers/ProductLogic.h"
#include "stock/StockMessages.h"
#include "stock/StockSaving.h"
#include "stock/StockService.h"

namespace {

// Zero rows: no such product, or fewer units in stock than taken.
const QString kTakeStock = QStringLiteral(
    "Update PRODUTOS SET PRO_Quant=Case When PRO_FeitoHora='N' Then PRO_Quant - :nQuant Else PRO_Quant End\n"
    "Where PRO_Codigo=:cCodigo And (PRO_FeitoHora Is Distinct From 'N' Or Coalesce(PRO_Quant, 0) >= :nQuant)");

} // namespace

StockExitLogic::StockExitLogic(AppContext &ctx)
    : m_ctx(ctx)
{
    clear();
}

void StockExitLogic::clear()
{
    code.clear();
    description.clear();
    unit.clear();
    document.clear();
    currentStock = quantity = BrFormat::number(Decimal(0, 3), 3);
    date = m_ctx.clock.today();
    price = BrFormat::money(Decimal(0, 2));
    m_loaded.clear();
    m_focus = Focus::Code;
}

bool StockExitLogic::leaveCode()
{
    if (code.trimmed().isEmpty())
        return true;
    const QString padded = ProductLogic::padCode(code);
    if (padded == m_loaded) {
        code = padded;
        return true;
    }
    m_loaded.clear();
    ResultSet rows;
    try {
        rows = m_ctx.db.select(QStringLiteral("Select * FROM PRODUTOS Where PRO_Codigo=:cCodigo"),
                               {{QStringLiteral("cCodigo"), padded}});
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return false;
    }
    if (rows.isEmpty()) {
        m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        return false;
    }
    const Row r = rows.first();
    code = r.text(QStringLiteral("PRO_CODIGO"));
    description = r.text(QStringLiteral("PRO_DESCRICAO"));
    unit = r.text(QStringLiteral("PRO_UNID"));
    currentStock = BrFormat::number(r.value(QStringLiteral("PRO_QUANT")).toDecimal(), 3);
    price = BrFormat::money(r.value(QStringLiteral("PRO_PVENDA")).toDecimal());
    m_loaded = code;
    return true;
}

bool StockExitLogic::save()
{
    m_focus = Focus::None;
    if (m_loaded.isEmpty() || ProductLogic::padCode(code) != m_loaded) {
        m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    }
    const auto quant = StockSaving::typedFigure(quantity, 3);
    if (!quant) {
        m_ctx.messages.error(StockMessages::naoENumero(quantity));
        return false;
    }
    const auto unitPrice = StockSaving::typedFigure(price, 2);
    if (!unitPrice) {
        m_ctx.messages.error(StockMessages::naoENumero(price));
        return false;
    }
    if (quant->isNegative()) {
        m_ctx.messages.error(StockMessages::kQuantidadeNegativa);
        m_focus = Focus::Quantity;
        return false;
    }
    if (unitPrice->isNegative()) {
        m_ctx.messages.error(StockMessages::kPrecoNegativo);
        return false;
    }
    const auto value = StockSaving::movementValue(*unitPrice, *quant);
    if (!value) {
        m_ctx.messages.error(StockMessages::kValorForaDoLimite);
        m_focus = Focus::Quantity;
        return false;
    }

    enum class Refusal { None, NoProduct, NotEnoughStock } refusal = Refusal::None;
    const StockSaving::Outcome saved = StockSaving::runRetryingConflicts(m_ctx.db, [&](Transaction &tx) {
        // The stock taken only from what the database holds, in the one
        // write of the product's row, which stays locked until the commit:
        // no other workstation takes the same units meanwhile. A product
        // made on the spot keeps no stock and is never short of it.
        if (m_ctx.db.execute(tx, kTakeStock,
                             {{QStringLiteral("nQuant"), *quant}, {QStringLiteral("cCodigo"), m_loaded}}) != 1) {
            refusal = m_ctx.db.select(tx, QStringLiteral("Select PRO_Codigo From PRODUTOS Where PRO_Codigo=:cCodigo"),
                                      {{QStringLiteral("cCodigo"), m_loaded}})
                              .isEmpty()
                          ? Refusal::NoProduct
                          : Refusal::NotEnoughStock;
            return false;
        }
        StockService::insertMovement(tx, {.productCode = m_loaded,
                                          .oper = StockService::kExit,
                                          .date = date,
                                          .value = *value,
                                          .quantity = *quant,
                                          .doc = document});
        CashLedger::credit(tx, date, QStringLiteral("Saída de Produto:") + m_loaded, *value,
                           document.left(CashLedger::kDocChars));
        Funcoes::gravaLog(m_ctx, tx, AuditEvent::SaidaEstoque + m_loaded);
        return true;
    });
    if (saved.result == StockSaving::Outcome::Result::Failed) {
        m_ctx.messages.warning(StockMessages::kNaoConseguiGravar + saved.failure);
        return false;
    }
    if (saved.result == StockSaving::Outcome::Result::Refused) {
        if (refusal == Refusal::NoProduct) {
            m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
            code.clear();
            m_loaded.clear();
            m_focus = Focus::Code;
        } else {
            m_ctx.messages.error(StockMessages::kQuantidadeMaiorQueEstoque);
            m_focus = Focus::Quantity;
        }
        return false;
    }
    clear();
    return true;
}
