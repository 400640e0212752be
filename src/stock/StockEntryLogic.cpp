/*
 * Loads a product by code into the window's string fields, keeps the cost, margin and sale price
 * consistent, and on "Gravar" writes an entry in one transaction that may be retried on conflicts.
 * The field table built in the constructor drives every step: StockFields uses it to clear, load
 * and read the fields, and to build the SET list of the product update. m_loaded holds the stored
 * code of the product whose fields are shown. save refuses whenever the code field no longer pads
 * to m_loaded, so leaveCode must have succeeded first. A refusal or a failure sets m_focus for the
 * window to read.
 */
#include "stock/StockEntryLogic.h"

#include "values/BrFormat.h"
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

// Used both to load the product and, after a refused update, to tell a vanished product from one
// made on the spot.
const QString kSelectProduct = QStringLiteral("Select * FROM PRODUTOS Where PRO_Codigo=:cCodigo");
// The product's row written once: another workstation may have just changed
// the description, unit or notes, so only what the entry changes is written
// back (the prices and limits of the fields); the stock moves by the quantity
// entered (a product made on the spot keeps none), and a product made on the
// spot takes no entry at all.
QString productUpdate(const std::vector<StockField> &fields)
{
    // A null PRO_FeitoHora passes the Where (Is Distinct From 'S') but not the Case, which adds
    // only for 'N', so such a row is updated with its stock unchanged. A missing product or a 'S'
    // one matches no row, and save reads that count of zero as a refusal.
    return QStringLiteral("Update Produtos SET PRO_Quant=Case When PRO_FeitoHora='N' Then PRO_Quant + :nQuant Else "
                          "PRO_Quant End,\n") +
           StockFields::productAssignments(fields).join(u',') +
           QStringLiteral(",PRO_UComp=:dData\nWhere PRO_Codigo=:cCodigo And PRO_FeitoHora Is Distinct From 'S'");
}

} // namespace

// Each entry pairs a description with the string or date it edits. shownOnly fields are never read
// back, and fields with a parameter are bound for the update; those on a PRO_ column are also
// assigned in it.
StockEntryLogic::StockEntryLogic(AppContext &ctx)
    : m_ctx(ctx)
{
    using Kind = FieldDescription::Kind;
    // The entries point into this object's members, which is why copying is deleted.
    m_fields = {
        {{.column = QStringLiteral("PRO_CODIGO"), .label = QStringLiteral("Código:"), .width = 10}, &code},
        {{.column = QStringLiteral("PRO_DESCRICAO"), .label = QStringLiteral("Descrição:"), .shownOnly = true},
         &description},
        {{.column = QStringLiteral("PRO_UNID"), .label = QStringLiteral("Unidade:"), .shownOnly = true}, &unit},
        {{.column = QStringLiteral("PRO_QUANT"),
          .label = QStringLiteral("Quantidade atual em Estoque:"),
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
        {{.column = QStringLiteral("MOV_DATA"),
          .label = QStringLiteral("Data:"),
          .kind = Kind::Date,
          .parameter = QStringLiteral("dData")},
         nullptr,
         &date},
        {{.column = QStringLiteral("MOV_DOC"), .label = QStringLiteral("Documento:")}, &document},
        {{.column = QStringLiteral("PRO_PCUSTO"),
          .label = QStringLiteral("Preço de Custo:"),
          .kind = Kind::Money,
          .parameter = QStringLiteral("nPCusto")},
         &cost},
        {{.column = QStringLiteral("PRO_MARGEM"),
          .label = QStringLiteral("Margem de Lucro:"),
          .kind = Kind::Percentage,
          .parameter = QStringLiteral("nMargem")},
         &margin},
        {{.column = QStringLiteral("PRO_PVENDA"),
          .label = QStringLiteral("Preço de Venda:"),
          .kind = Kind::Money,
          .parameter = QStringLiteral("nPVenda")},
         &price},
        {{.column = QStringLiteral("PRO_MIN"),
          .label = QStringLiteral("Estoque Mínimo:"),
          .kind = Kind::Whole,
          .scale = 0,
          .parameter = QStringLiteral("nMin")},
         &minimum},
        {{.column = QStringLiteral("PRO_EMAX"),
          .label = QStringLiteral("Estoque Máximo:"),
          .kind = Kind::Whole,
          .scale = 0,
          .parameter = QStringLiteral("nEMax")},
         &maximum},
        {{.column = QStringLiteral("PRO_OBS"),
          .label = QStringLiteral("Observações do Produto:"),
          .kind = Kind::Memo,
          .shownOnly = true},
         &notes},
    };
    // Gives the fields their defaults before the first showing.
    clear();
}

void StockEntryLogic::clear()
{
    // Dates become today, numeric fields become zero at their own scale, and text fields become
    // empty.
    StockFields::clear(m_fields, m_ctx.clock.today());
    // With no loaded code, save refuses until a product is loaded again.
    m_loaded.clear();
    m_focus = Focus::Code;
}

bool StockEntryLogic::leaveCode()
{
    // A blank code lets the user leave the field without a lookup; save still refuses it, since
    // m_loaded is empty.
    if (code.trimmed().isEmpty())
        return true;
    const QString padded = ProductLogic::padCode(code);
    // The same product again: only the padded form is restored, and nothing is reloaded over the
    // prices the user may have typed.
    if (padded == m_loaded) {
        code = padded;
        return true;
    }
    // Cleared before the lookup, so a failed or refused lookup leaves no product loaded.
    m_loaded.clear();
    ResultSet rows;
    try {
        rows = m_ctx.db.select(kSelectProduct, {{QStringLiteral("cCodigo"), padded}});
    } catch (const DbError &e) {
        // A database error keeps the code but leaves nothing loaded.
        m_ctx.messages.error(e.message());
        return false;
    }
    // A product made on the spot keeps no stock, so it takes no entry.
    if (rows.isEmpty() || rows.first().text(QStringLiteral("PRO_FEITOHORA")) == QStringLiteral("S")) {
        m_ctx.messages.error(rows.isEmpty() ? StockMessages::kProdutoNaoEncontrado : StockMessages::kFeitoNaHora);
        code.clear();
        return false;
    }
    // This also writes the stored PRO_CODIGO into code, so the next line stores the code as the
    // database holds it.
    StockFields::load(m_fields, rows.first());
    m_loaded = code;
    return true;
}

void StockEntryLogic::recomputeMargin()
{
    // If either figure does not parse, or the cost is zero, the margin is left as typed.
    const auto c = BrFormat::parse(cost);
    const auto p = BrFormat::parse(price);
    if (!c || !p || c->isZero())
        return;
    // Unlike the product window, a sale price of zero gives its margin too: -100 %.
    if (p->isZero())
        margin = BrFormat::percent(Decimal::fromInt(-100).withScale(2));
    else if (const auto m = ProductLogic::margin(*c, *p))
        margin = BrFormat::percent(*m);
}

// Cost and sale price both lead to the same margin recomputation.
void StockEntryLogic::leaveCost() { recomputeMargin(); }

void StockEntryLogic::leavePrice() { recomputeMargin(); }

void StockEntryLogic::leaveMargin()
{
    // If the cost or the margin does not parse, or salePrice gives nothing, the sale price stays
    // as it is.
    const auto c = BrFormat::parse(cost);
    const auto m = BrFormat::parse(margin);
    if (!c || !m)
        return;
    if (const auto p = ProductLogic::salePrice(*c, *m))
        price = BrFormat::money(*p);
}

bool StockEntryLogic::save()
{
    // Stays None unless a refusal below chooses a field.
    m_focus = Focus::None;
    // This catches a code edited after loading without leaving the field, as well as a product
    // never loaded.
    if (m_loaded.isEmpty() || ProductLogic::padCode(code) != m_loaded) {
        m_ctx.messages.error(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    }
    // Reading stops at the first field that is not a number and names it in unreadable.
    StockFields::Typed typed = StockFields::read(m_fields);
    if (!typed.unreadable.isEmpty()) {
        m_ctx.messages.error(typed.unreadable);
        return false;
    }
    const Decimal quant = typed.values.decimal(StockFields::kQuantity);
    // The movement value comes from the typed cost and quantity; an empty result is refused as out
    // of range before any write.
    const auto value = StockSaving::movementValue(typed.values.decimal(QStringLiteral("PRO_PCUSTO")), quant);
    if (!value) {
        m_ctx.messages.error(StockMessages::kValorForaDoLimite);
        return false;
    }
    // Binds the stored code rather than the code as typed, so the update matches exactly the
    // product that was loaded.
    typed.params.set(QStringLiteral("cCodigo"), m_loaded);

    QString refusal;
    // The body returns false to refuse and true to commit, and it may run again after a conflict.
    // Any run that refuses sets refusal first, so what is shown matches the last run.
    const StockSaving::Outcome saved = StockSaving::runRetryingConflicts(m_ctx.db, [&](Transaction &tx) {
        // The product's row first, the movement's code after it, as every
        // writer of stock takes them; the row stays locked until the commit.
        if (m_ctx.db.execute(tx, productUpdate(m_fields), typed.params) != 1) {
            // The update matched no row, so the product either vanished or is now made on the
            // spot; this read tells which.
            refusal = m_ctx.db.select(tx, kSelectProduct, {{QStringLiteral("cCodigo"), m_loaded}}).isEmpty()
                          ? StockMessages::kProdutoNaoEncontrado
                          : StockMessages::kFeitoNaHora;
            return false;
        }
        // The "EE" movement is booked with the window's date and document and the computed value.
        StockService::insertMovement(tx, {.productCode = m_loaded,
                                          .oper = StockService::kEntry,
                                          .date = date,
                                          .value = *value,
                                          .quantity = quant,
                                          .doc = document});
        // The ledger document is cut to the length the ledger keeps.
        CashLedger::debit(tx, date, QStringLiteral("Entrada de Produto:") + m_loaded, *value,
                          document.left(CashLedger::kDocChars));
        Funcoes::gravaLog(m_ctx, tx, AuditEvent::EntradaEstoque + m_loaded);
        return true;
    });
    switch (saved.result) {
    case StockSaving::Outcome::Result::Done:
        break;
    case StockSaving::Outcome::Result::Refused:
        // After a refusal the product must be loaded again, so both the code and the loaded code
        // are dropped.
        m_ctx.messages.error(refusal);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    case StockSaving::Outcome::Result::Failed:
        // The fields are kept, so the user can try "Gravar" again.
        m_ctx.messages.warning(StockMessages::kNaoConseguiGravar + saved.failure);
        return false;
    }
    // Only a committed entry clears the window.
    clear();
    return true;
}
