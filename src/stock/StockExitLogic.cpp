/*
 * Loads a product by code, also one made on the spot, and on "Gravar" checks the typed quantity
 * and price. It then takes the stock and books an "SS" movement, a cash credit and an audit line
 * in one transaction that is retried on conflicts. The field table drives clearing, loading and
 * reading the fields through StockFields. m_loaded holds the stored code of the product shown, and
 * save refuses unless the code field still pads to it. m_focus tells the window where to go after
 * a refusal.
 */
#include "stock/StockExitLogic.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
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

// Only the quantity has a parameter, so the stock update binds just nQuant and cCodigo. The date
// and price reach the movement through the members.
StockExitLogic::StockExitLogic(AppContext &ctx)
    : m_ctx(ctx)
{
    using Kind = FieldDescription::Kind;
    // The entries point into this object's members, which is why copying is deleted.
    m_fields = {
        {{.column = QStringLiteral("PRO_CODIGO"), .label = QStringLiteral("Código:"), .width = 10}, &code},
        // Description and unit may be typed over but are never saved.
        {{.column = QStringLiteral("PRO_DESCRICAO"), .label = QStringLiteral("Descrição:")}, &description},
        {{.column = QStringLiteral("PRO_UNID"), .label = QStringLiteral("Unidade:")}, &unit},
        // Shown only: the quantity check reads the stock the database holds.
        {{.column = QStringLiteral("PRO_QUANT"),
          .label = QStringLiteral("Quantidade Atual no Estoque:"),
          .kind = Kind::Quantity,
          .scale = 3,
          .shownOnly = true},
         &currentStock},
        {{.column = StockFields::kQuantity,
          .label = QStringLiteral("Quantidade:"),
          .kind = Kind::Quantity,
          .scale = 3,
          .parameter = QStringLiteral("nQuant")},
         &quantity},
        {{.column = QStringLiteral("MOV_DATA"), .label = QStringLiteral("Data:"), .kind = Kind::Date}, nullptr, &date},
        // The value's unit figure, never written to the product.
        {{.column = QStringLiteral("PRO_PVENDA"), .label = QStringLiteral("Preço de Venda:"), .kind = Kind::Money},
         &price},
        {{.column = QStringLiteral("MOV_DOC"), .label = QStringLiteral("Documento:")}, &document},
    };
    // Gives the fields their defaults before the first showing.
    clear();
}

// Dates become today, numeric fields become zero at their own scale, and text fields become empty;
// the loaded code is forgotten.
void StockExitLogic::clear()
{
    StockFields::clear(m_fields, m_ctx.clock.today());
    m_loaded.clear();
    m_focus = Focus::Code;
}

// A blank code is accepted with no lookup; save then refuses it.
bool StockExitLogic::leaveCode()
{
    if (code.trimmed().isEmpty())
        return true;
    const QString padded = ProductLogic::padCode(code);
    // The same product again: the typed fields are kept and only the padded form is restored.
    if (padded == m_loaded) {
        code = padded;
        return true;
    }
    // Cleared first, so a failed lookup leaves no product loaded.
    m_loaded.clear();
    ResultSet rows;
    try {
        rows = m_ctx.db.select(QStringLiteral("Select * FROM PRODUTOS Where PRO_Codigo=:cCodigo"),
                               {{QStringLiteral("cCodigo"), padded}});
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return false;
    }
    // Only a missing product is refused; one made on the spot loads normally.
    if (rows.isEmpty()) {
        m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        return false;
    }
    StockFields::load(m_fields, rows.first());
    // load has just written the stored PRO_CODIGO into code, so m_loaded holds the code as stored.
    m_loaded = code;
    return true;
}

bool StockExitLogic::save()
{
    m_focus = Focus::None;
    // Catches a code changed after loading without leaving the field, as well as a product never
    // loaded.
    if (m_loaded.isEmpty() || ProductLogic::padCode(code) != m_loaded) {
        m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    }
    StockFields::Typed typed = StockFields::read(m_fields);
    if (!typed.unreadable.isEmpty()) {
        m_ctx.messages.error(typed.unreadable);
        return false;
    }
    const Decimal quant = typed.values.decimal(StockFields::kQuantity);
    const Decimal unitPrice = typed.values.decimal(QStringLiteral("PRO_PVENDA"));
    // A negative quantity would add stock through the subtraction in kTakeStock.
    if (quant.isNegative()) {
        m_ctx.messages.error(StockMessages::kQuantidadeNegativa);
        m_focus = Focus::Quantity;
        return false;
    }
    // A negative price is refused, but the focus is left where it is.
    if (unitPrice.isNegative()) {
        m_ctx.messages.error(StockMessages::kPrecoNegativo);
        return false;
    }
    // An empty value is refused as out of range before any write.
    const auto value = StockSaving::movementValue(unitPrice, quant);
    if (!value) {
        m_ctx.messages.error(StockMessages::kValorForaDoLimite);
        m_focus = Focus::Quantity;
        return false;
    }

    // Binds the stored code, so the update matches exactly the loaded product.
    typed.params.set(QStringLiteral("cCodigo"), m_loaded);

    // Set inside the transaction body, which may run more than once; only the last run's value is
    // read.
    enum class Refusal { None, NoProduct, NotEnoughStock } refusal = Refusal::None;
    const StockSaving::Outcome saved = StockSaving::runRetryingConflicts(m_ctx.db, [&](Transaction &tx) {
        // The stock taken only from what the database holds, in the one
        // write of the product's row, which stays locked until the commit:
        // no other workstation takes the same units meanwhile. A product
        // made on the spot keeps no stock and is never short of it.
        if (m_ctx.db.execute(tx, kTakeStock, typed.params) != 1) {
            // Zero rows means either no product or not enough stock; this read tells which. For
            // example, a stock of 5 with 7 taken fails Coalesce(5, 0) >= 7, the product is found,
            // and the result is NotEnoughStock. A null stock counts as 0.
            refusal = m_ctx.db.select(tx, QStringLiteral("Select PRO_Codigo From PRODUTOS Where PRO_Codigo=:cCodigo"),
                                      {{QStringLiteral("cCodigo"), m_loaded}})
                              .isEmpty()
                          ? Refusal::NoProduct
                          : Refusal::NotEnoughStock;
            return false;
        }
        // The "SS" movement is booked with the window's date and document and the computed value.
        StockService::insertMovement(tx, {.productCode = m_loaded,
                                          .oper = StockService::kExit,
                                          .date = date,
                                          .value = *value,
                                          .quantity = quant,
                                          .doc = document});
        // The ledger document is cut to the length the ledger keeps.
        CashLedger::credit(tx, date, QStringLiteral("Saída de Produto:") + m_loaded, *value,
                           document.left(CashLedger::kDocChars));
        Funcoes::gravaLog(m_ctx, tx, AuditEvent::SaidaEstoque + m_loaded);
        return true;
    });
    // The fields are kept after a failure, so the user can retry.
    if (saved.result == StockSaving::Outcome::Result::Failed) {
        m_ctx.messages.warning(StockMessages::kNaoConseguiGravar + saved.failure);
        return false;
    }
    if (saved.result == StockSaving::Outcome::Result::Refused) {
        // The product is gone, so it must be loaded again.
        if (refusal == Refusal::NoProduct) {
            m_ctx.messages.information(StockMessages::kProdutoNaoEncontrado);
            code.clear();
            m_loaded.clear();
            m_focus = Focus::Code;
        } else {
            // The product stays loaded, and the focus goes to the quantity so it can be lowered.
            m_ctx.messages.error(StockMessages::kQuantidadeMaiorQueEstoque);
            m_focus = Focus::Quantity;
        }
        return false;
    }
    // Only a committed exit clears the window.
    clear();
    return true;
}
