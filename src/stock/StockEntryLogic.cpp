#include "stock/StockEntryLogic.h"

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

const QString kSelectProduct = QStringLiteral("Select * FROM PRODUTOS Where PRO_Codigo=:cCodigo");
// The product's row written once: another workstation may have just changed
// the description, unit or notes, so only what the entry changes is written
// back; the stock moves by the quantity entered (a product made on the spot
// keeps none), and a product made on the spot takes no entry at all.
const QString kUpdateProduct = QStringLiteral(
    "Update Produtos SET PRO_Quant=Case When PRO_FeitoHora='N' Then PRO_Quant + :nQuant Else PRO_Quant End,\n"
    "PRO_Min=:nMin,PRO_Margem=:nMargem,PRO_PCusto=:nPCusto,PRO_PVenda=:nPVenda,\n"
    "PRO_EMax=:nEMax,PRO_UComp=:dData\n"
    "Where PRO_Codigo=:cCodigo And PRO_FeitoHora Is Distinct From 'S'");

} // namespace

StockEntryLogic::StockEntryLogic(AppContext &ctx)
    : m_ctx(ctx)
{
    clear();
}

void StockEntryLogic::clear()
{
    code.clear();
    description.clear();
    unit.clear();
    document.clear();
    notes.clear();
    currentStock = quantity = BrFormat::number(Decimal(0, 3), 3);
    date = m_ctx.clock.today();
    cost = price = BrFormat::money(Decimal(0, 2));
    margin = BrFormat::percent(Decimal(0, 2));
    minimum = maximum = QStringLiteral("0");
    m_loaded.clear();
    m_focus = Focus::Code;
}

bool StockEntryLogic::leaveCode()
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
        rows = m_ctx.db.select(kSelectProduct, {{QStringLiteral("cCodigo"), padded}});
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return false;
    }
    if (rows.isEmpty() || rows.first().text(QStringLiteral("PRO_FEITOHORA")) == QStringLiteral("S")) {
        m_ctx.messages.error(rows.isEmpty() ? StockMessages::kProdutoNaoEncontrado : StockMessages::kFeitoNaHora);
        code.clear();
        return false;
    }
    const Row r = rows.first();
    code = r.text(QStringLiteral("PRO_CODIGO"));
    description = r.text(QStringLiteral("PRO_DESCRICAO"));
    unit = r.text(QStringLiteral("PRO_UNID"));
    notes = r.text(QStringLiteral("PRO_OBS"));
    currentStock = BrFormat::number(r.value(QStringLiteral("PRO_QUANT")).toDecimal(), 3);
    cost = BrFormat::money(r.value(QStringLiteral("PRO_PCUSTO")).toDecimal());
    price = BrFormat::money(r.value(QStringLiteral("PRO_PVENDA")).toDecimal());
    margin = BrFormat::percent(r.value(QStringLiteral("PRO_MARGEM")).toDecimal());
    minimum = BrFormat::number(r.value(QStringLiteral("PRO_MIN")).toDecimal(), 0);
    maximum = BrFormat::number(r.value(QStringLiteral("PRO_EMAX")).toDecimal(), 0);
    m_loaded = code;
    return true;
}

void StockEntryLogic::recomputeMargin()
{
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

void StockEntryLogic::leaveCost() { recomputeMargin(); }

void StockEntryLogic::leavePrice() { recomputeMargin(); }

void StockEntryLogic::leaveMargin()
{
    const auto c = BrFormat::parse(cost);
    const auto m = BrFormat::parse(margin);
    if (!c || !m)
        return;
    if (const auto p = ProductLogic::salePrice(*c, *m))
        price = BrFormat::money(*p);
}

bool StockEntryLogic::save()
{
    m_focus = Focus::None;
    if (m_loaded.isEmpty() || ProductLogic::padCode(code) != m_loaded) {
        m_ctx.messages.error(StockMessages::kProdutoNaoEncontrado);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    }
    const auto figure = [this](const QString &text, int scale) {
        const auto value = StockSaving::typedFigure(text, scale);
        if (!value)
            m_ctx.messages.error(StockMessages::naoENumero(text));
        return value;
    };
    const auto quant = figure(quantity, 3);
    if (!quant)
        return false;
    const auto unitCost = figure(cost, 2);
    if (!unitCost)
        return false;
    const auto newPrice = figure(price, 2);
    if (!newPrice)
        return false;
    const auto newMargin = figure(margin, 2);
    if (!newMargin)
        return false;
    const auto newMin = figure(minimum, 0);
    if (!newMin)
        return false;
    const auto newMax = figure(maximum, 0);
    if (!newMax)
        return false;
    const auto value = StockSaving::movementValue(*unitCost, *quant);
    if (!value) {
        m_ctx.messages.error(StockMessages::kValorForaDoLimite);
        return false;
    }

    QString refusal;
    const StockSaving::Outcome saved = StockSaving::runRetryingConflicts(m_ctx.db, [&](Transaction &tx) {
        // The product's row first, the movement's code after it, as every
        // writer of stock takes them; the row stays locked until the commit.
        if (m_ctx.db.execute(tx, kUpdateProduct,
                             {{QStringLiteral("nQuant"), *quant},
                              {QStringLiteral("nMin"), *newMin},
                              {QStringLiteral("nMargem"), *newMargin},
                              {QStringLiteral("nPCusto"), *unitCost},
                              {QStringLiteral("nPVenda"), *newPrice},
                              {QStringLiteral("nEMax"), *newMax},
                              {QStringLiteral("dData"), date},
                              {QStringLiteral("cCodigo"), m_loaded}}) != 1) {
            refusal = m_ctx.db.select(tx, kSelectProduct, {{QStringLiteral("cCodigo"), m_loaded}}).isEmpty()
                          ? StockMessages::kProdutoNaoEncontrado
                          : StockMessages::kFeitoNaHora;
            return false;
        }
        StockService::insertMovement(tx, {.productCode = m_loaded,
                                          .oper = StockService::kEntry,
                                          .date = date,
                                          .value = *value,
                                          .quantity = *quant,
                                          .doc = document});
        CashLedger::debit(tx, date, QStringLiteral("Entrada de Produto:") + m_loaded, *value,
                          document.left(CashLedger::kDocChars));
        Funcoes::gravaLog(m_ctx, tx, AuditEvent::EntradaEstoque + m_loaded);
        return true;
    });
    switch (saved.result) {
    case StockSaving::Outcome::Result::Done:
        break;
    case StockSaving::Outcome::Result::Refused:
        m_ctx.messages.error(refusal);
        code.clear();
        m_loaded.clear();
        m_focus = Focus::Code;
        return false;
    case StockSaving::Outcome::Result::Failed:
        m_ctx.messages.warning(StockMessages::kNaoConseguiGravar + saved.failure);
        return false;
    }
    clear();
    return true;
}
