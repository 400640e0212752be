/*
 * Adds the product-specific rules to the generic record logic built on ProductRegister::data().
 * The static helpers pad codes and work out sale price from margin, or margin from price. The
 * leave handlers read the typed cost, margin and price, and write back the derived one. check and
 * bindExtra hook into saving: they validate the code on insert and decide the "made on the spot"
 * and starting-quantity parameters. m_madeOnTheSpotEnabled is state shared between applyDefaults
 * and leaveOwnProduct.
 */
#include "registers/ProductLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "registers/ProductRegister.h"

#include <stdexcept>

namespace {

const QString kPF = QStringLiteral("PRO_PF");
const QString kFeito = QStringLiteral("PRO_FEITOHORA");
const QString kCusto = QStringLiteral("PRO_PCUSTO");
const QString kMargem = QStringLiteral("PRO_MARGEM");
const QString kVenda = QStringLiteral("PRO_PVENDA");

} // namespace

ProductLogic::ProductLogic(AppContext &ctx)
    : RecordDataLogic(ctx, ProductRegister::data())
{
    // Calling clear() at construction puts the record into its cleared state before the first
    // showing.
    clear();
}

// Uses the product code policy (RightAligned, width 10); the list's normaliseCode points here as
// well.
QString ProductLogic::padCode(const QString &typed) { return storedCode(ProductRegister::data().code, typed); }

// Example: cost 10.00 and margin 25 give 10.00 × 125 = 1250.00, which divided by 100 at 2 decimals
// is 12.50. A zero cost, or an overflow_error thrown by the arithmetic, gives nullopt.
std::optional<Decimal> ProductLogic::salePrice(const Decimal &cost, const Decimal &margin)
{
    if (cost.isZero())
        return std::nullopt;
    try {
        return (cost * (margin + Decimal::fromInt(100))).divide(Decimal::fromInt(100), 2);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

// Example: cost 10.00 and price 12.50 give 1250.00 / 10.00 = 125.00, and minus 100 that is 25.00.
// The division is rounded before the subtraction, so the result keeps 2 decimals.
std::optional<Decimal> ProductLogic::margin(const Decimal &cost, const Decimal &price)
{
    if (cost.isZero() || price.isZero())
        return std::nullopt;
    try {
        return (price * Decimal::fromInt(100)).divide(cost, 2) - Decimal::fromInt(100);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

// Every showing and "Limpar" (the record is loaded after its defaults).
void ProductLogic::applyDefaults() { m_madeOnTheSpotEnabled = true; }

std::optional<Decimal> ProductLogic::number(const QString &column) const
{
    // A null value or one still stored as a QString counts as unreadable, so text that could not
    // be parsed never turns into zero.
    const SqlValue &v = values().value(column);
    if (v.isNull() || std::holds_alternative<QString>(v.storage()))
        return std::nullopt;
    return v.toDecimal();
}

// When the product is not one's own, Feito is also set to "Não" in the values, not only disabled.
bool ProductLogic::leaveOwnProduct()
{
    const bool own = values().yes(kPF);
    if (!own)
        values().setYes(kFeito, false);
    m_madeOnTheSpotEnabled = own;
    return own;
}

// Nothing changes unless cost and margin are both readable; if salePrice gives nullopt, the old
// price stays.
void ProductLogic::leaveMargin()
{
    const auto c = number(kCusto);
    const auto m = number(kMargem);
    if (!c || !m)
        return;
    if (const auto p = salePrice(*c, *m))
        setField(kVenda, *p);
}

// This mirrors leaveMargin: a zero cost or price, or an overflow, leaves the margin unchanged.
void ProductLogic::leavePrice()
{
    const auto c = number(kCusto);
    const auto p = number(kVenda);
    if (!c || !p)
        return;
    if (const auto m = margin(*c, *p))
        setField(kMargem, *m);
}

bool ProductLogic::check(std::optional<ModeSetup::Focus> &focus)
{
    // The base checks, such as the required description, run first; the code checks below apply
    // only when adding.
    if (!RecordDataLogic::check(focus))
        return false;
    if (modo() != Modo::Inclui)
        return true;
    if (code().trimmed().isEmpty()) {
        m_ctx.messages.error(QStringLiteral("O Campo Código Precisa ser Preenchido"));
        focus = ModeSetup::Focus::Code;
        return false;
    }
    // The padded code is written back before the lookup, so the stored code, the lookup and the
    // message all use the same form.
    const QString padded = padCode(code());
    setField(description().codeColumn, padded);
    bool taken = false;
    // A DbError leaves taken false, and the insert then goes ahead for the database to judge.
    try {
        taken = !m_ctx.db.select(description().existsStatement(), {{QStringLiteral("cCodigo"), padded}}).isEmpty();
    } catch (const DbError &) {
        // Unreadable now: the insert itself refuses a code in use.
    }
    if (taken) {
        m_ctx.messages.error(QStringLiteral("Código:") + padded + QStringLiteral(" já Cadastrado, tente outro"));
        focus = ModeSetup::Focus::Code;
        return false;
    }
    return true;
}

void ProductLogic::bindExtra(Params &params, RecordSave::Write write) const
{
    // A bought-in product is never made on the spot, however the choices were left.
    const bool feito = values().yes(kPF) && values().yes(kFeito);
    // Sets cFeitoHora itself because PRO_FEITOHORA is marked boundByLogic.
    params.set(QStringLiteral("cFeitoHora"), feito ? QStringLiteral("S") : QStringLiteral("N"));
    // On insert the starting stock is written as zero at scale 3, matching PRO_QUANT's scale.
    if (write == RecordSave::Write::Insert)
        params.set(QStringLiteral("nQuant"), Decimal(0, 3));
}
