#include "orders/OrderStatusLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "finance/CashLedger.h"
#include "finance/CommissionLedger.h"
#include "orders/OrderFigures.h"
#include "orders/OrderListLogic.h"
#include "stock/StockService.h"

#include <exception>

using OrderStatus::Move;

namespace {

const QString kFaltaEntregador =
    QStringLiteral("O Campo para Código do Entregador e/ou da Região Precisam ser Preenchidos");
const QString kGravarSaiu = QStringLiteral("Não foi Possível Alterar a Situação do Pedido para: Saiu para Entrega, "
                                           "quando sair da Tela dos Dados da Entrega, clique em GRAVAR");
const QString kGravarFechado =
    QStringLiteral("Não foi Possível fechar o pedido, quando sair da Tela dos Dados da Entrega, clique em GRAVAR");

// A status read between two attempts that changed again each time would mean
// a workstation moving the same order in a loop; give up after a few.
constexpr int kAttempts = 5;

// A row without a date is an order another workstation is still taking: no
// move starts from it, whatever its provisional status says.
const QString kEmDigitacao = QStringLiteral("Pedido ainda está sendo Digitado, não pode ter a Situação Alterada !");

const QString kSelectStatus = QStringLiteral("Select PED_SITU, PED_DATA From Pedidos Where PED_Codigo=:cCodigo");
// Everything a move needs of the order's row, in one read under its lock.
const QString kSelectLocked =
    QStringLiteral("Select PED_SITU, PED_DATA, PED_TOTAL, PED_CODENT, PED_CODREG, PED_VENT, PED_QENT, PED_DATAS, "
                   "PED_DATAT From Pedidos Where PED_Codigo=:cCodigo With Lock");

OrderStatusLogic::Seen statusOf(const ResultSet &rows)
{
    if (rows.isEmpty())
        return {};
    const Row row = rows.first();
    if (row.value(QStringLiteral("PED_DATA")).isNull())
        return {.beingTaken = true, .status = std::nullopt};
    return {.beingTaken = false, .status = OrderStatus::fromLetter(row.text(QStringLiteral("PED_SITU")))};
}

bool allows(Move move, const OrderStatusLogic::Seen &seen)
{
    return !seen.beingTaken && OrderStatus::allows(move, seen.status);
}

} // namespace

OrderStatusLogic::OrderStatusLogic(AppContext &ctx, OrderListLogic &list, DeliveryWindow delivery)
    : m_ctx(ctx)
    , m_list(list)
    , m_delivery(std::move(delivery))
{}

OrderStatusLogic::Outcome OrderStatusLogic::run(Move move) { return run(move, m_list.currentCode()); }

OrderStatusLogic::Seen OrderStatusLogic::readStatus(const QString &codigo)
{
    return statusOf(m_ctx.db.select(kSelectStatus, {{QStringLiteral("cCodigo"), codigo}}));
}

OrderStatusLogic::Outcome OrderStatusLogic::refuse(Move move, Seen status)
{
    const QString text = status.beingTaken ? kEmDigitacao : OrderStatus::refusal(move, status.status);
    if (text.isEmpty())
        return Outcome::Stopped;
    m_ctx.messages.error(text);
    return Outcome::Refused;
}

OrderStatusLogic::Outcome OrderStatusLogic::run(Move move, const QString &codigo)
{
    const OrderStatus::MoveRule &rule = OrderStatus::rule(move);
    if (Funcoes::permissionGate(m_ctx, rule.moduleCode) != Funcoes::Gate::Allowed)
        return Outcome::Refused;
    if (codigo.isEmpty())
        return Outcome::Stopped;
    bool saved = false;
    try {
        const Seen status = readStatus(codigo);
        if (!allows(move, status))
            return refuse(move, status);
        if (move == Move::Cancelar && !m_ctx.messages.confirm(QStringLiteral("Deseja Cancelar o Pedido ?")))
            return Outcome::Stopped;
        if (!rule.deliveryMode.isEmpty())
            saved = m_delivery && m_delivery(rule.deliveryMode, codigo);

        for (int attempt = 1;; ++attempt) {
            // Another workstation may have moved the order while the delivery
            // window was open, or meanwhile: the status the locked row holds
            // decides the refusal.
            const Commit c = commit(move, codigo, saved);
            if (c.result == Commit::Result::Done)
                break;
            if (c.result == Commit::Result::Refused) {
                m_list.reloadKeeping(codigo);
                return c.refusal.isEmpty() ? refuse(move, c.status) : refuseDelivery(c.refusal);
            }
            if (c.result == Commit::Result::Changed) {
                m_ctx.messages.warning(rule.failureText + c.refusal);
                m_list.reloadKeeping(codigo);
                return Outcome::Failed;
            }
            if (c.result == Commit::Result::Gone) {
                m_list.reloadKeeping(codigo);
                return Outcome::Stopped;
            }
            if (attempt == kAttempts) {
                // Still allowed but never written: the locks of other
                // workstations won every time.
                m_list.reloadKeeping(codigo);
                m_ctx.messages.warning(rule.failureText + m_lastConflict);
                return Outcome::Failed;
            }
        }
    } catch (const DbError &e) {
        m_ctx.messages.warning(rule.failureText + e.message());
        m_list.reloadKeeping(codigo);
        return Outcome::Failed;
    } catch (const std::exception &e) {
        m_ctx.messages.warning(rule.failureText + QString::fromLocal8Bit(e.what()));
        m_list.reloadKeeping(codigo);
        return Outcome::Failed;
    }
    m_list.reloadKeeping(codigo);
    m_ctx.messages.information(rule.successText);
    return Outcome::Done;
}

OrderStatusLogic::Outcome OrderStatusLogic::refuseDelivery(const QString &text)
{
    m_ctx.messages.error(text);
    return Outcome::Refused;
}

// What the delivery window stored for the order, as the locked row holds it:
// the refusal's text, empty when the move may go on.
QString OrderStatusLogic::deliveryRefusal(Move move, const Row &row, bool saved)
{
    if (row.text(QStringLiteral("PED_CODENT")).trimmed().isEmpty() ||
        row.text(QStringLiteral("PED_CODREG")).trimmed().isEmpty())
        return kFaltaEntregador;
    if (move == Move::SaiuEntrega)
        return row.value(QStringLiteral("PED_DATAS")).isNull() ? kGravarSaiu : QString();
    // Closing needs a save made during this opening: dates kept from an
    // earlier opening would close the order with data nobody confirmed.
    if (!saved || row.value(QStringLiteral("PED_DATAS")).isNull() || row.value(QStringLiteral("PED_DATAT")).isNull())
        return kGravarFechado;
    return {};
}

OrderStatusLogic::Commit OrderStatusLogic::commit(Move move, const QString &codigo, bool saved)
{
    const OrderStatus::MoveRule &rule = OrderStatus::rule(move);
    Transaction tx(m_ctx.db);
    // The order's row read once, locked until the commit: the status it moves
    // from, the delivery data it was checked with and the figures booked are
    // all the same version, and a second workstation moving it waits here.
    ResultSet rows;
    try {
        rows = m_ctx.db.select(tx, kSelectLocked, {{QStringLiteral("cCodigo"), codigo}});
    } catch (const DbError &e) {
        if (e.category() != DbError::Category::LockConflict)
            throw;
        m_lastConflict = e.message();
        return {Commit::Result::Conflict};
    }
    if (rows.isEmpty())
        return {Commit::Result::Gone};
    const Row order = rows.first();
    const Seen seen = statusOf(rows);
    if (!allows(move, seen))
        return {Commit::Result::Refused, seen};
    const OrderStatus::Status before = *seen.status;
    if (!rule.deliveryMode.isEmpty())
        if (QString text = deliveryRefusal(move, order, saved); !text.isEmpty())
            return {Commit::Result::Refused, seen, text};

    // Only from the status just read, and never on an order still being
    // taken; the row is held, so this touches it unless the database says otherwise.
    const qint64 changed =
        m_ctx.db.execute(tx,
                         QStringLiteral("Update Pedidos SET PED_Situ=:cSitu Where PED_Codigo=:cCodigo "
                                        "And PED_Situ=:cAtual And PED_Data Is Not Null"),
                         {{QStringLiteral("cSitu"), OrderStatus::letter(rule.target)},
                          {QStringLiteral("cCodigo"), codigo},
                          {QStringLiteral("cAtual"), OrderStatus::letter(before)}});
    if (changed != 1) // the transaction rolls back as it goes
        return {Commit::Result::Changed, seen, QStringLiteral("o pedido foi alterado ou excluído em outra estação.")};

    if (move == Move::Fechado)
        close(tx, codigo, order);
    else if (move == Move::Cancelar)
        cancel(tx, codigo, order, before);
    Funcoes::gravaLog(m_ctx, tx, rule.auditPrefix + codigo);
    tx.commit();
    return {Commit::Result::Done};
}

// The cash credit of the order total on the order's date, and the delivery
// person's commission on the closing date when it comes to more than zero.
void OrderStatusLogic::close(Transaction &tx, const QString &codigo, const Row &order)
{
    CashLedger::credit(tx, order.value(QStringLiteral("PED_DATA")).toDate(), QStringLiteral("Pedido:") + codigo,
                       order.value(QStringLiteral("PED_TOTAL")).toDecimal(), codigo);

    const QString codEnt = order.text(QStringLiteral("PED_CODENT"));
    const ResultSet rate =
        m_ctx.db.select(tx, QStringLiteral("Select ENT_Comissao From Entregadores Where ENT_Codigo=:cCodEnt"),
                        {{QStringLiteral("cCodEnt"), codEnt}});
    if (rate.isEmpty())
        return;
    // On the delivery total as the delivery window shows it and the order
    // total was built from: fee × quantity in cents.
    const Decimal deliveryTotal = OrderFigures::deliveryTotal(order.value(QStringLiteral("PED_QENT")).toDecimal(),
                                                              order.value(QStringLiteral("PED_VENT")).toDecimal());
    const Decimal valor = CommissionLedger::commissionOf(deliveryTotal, rate.first().value(0).toDecimal());
    if (valor > Decimal())
        CommissionLedger::book(tx, {codEnt, order.value(QStringLiteral("PED_DATAT")).toDate(), valor, codigo});
}

// Every item's movement is removed and, where one really was, a stocked
// product gets its quantity back. A closed order also gets the debit of its
// total; its commission stays as it was.
void OrderStatusLogic::cancel(Transaction &tx, const QString &codigo, const Row &order, OrderStatus::Status before)
{
    const ResultSet items = m_ctx.db.select(
        tx,
        // Every item, also one whose product was deleted since: its movement
        // goes all the same. By product, so that two cancellings take the
        // products' rows in the same order and never wait for each other in a circle.
        QStringLiteral("Select IPD_CodInt, IPD_CodPro, IPD_Quant From IPedidos Where IPD_CodPed=:cCodigo "
                       "Order By IPD_CodPro, IPD_Sequen"),
        {{QStringLiteral("cCodigo"), codigo}});
    for (int i = 0; i < items.size(); ++i) {
        const Row item = items.row(i);
        const bool removed = StockService::deleteMovement(tx, item.value(QStringLiteral("IPD_CODINT")).toInt(), codigo,
                                                          StockService::kExit);
        if (removed)
            StockService::changeStockIfStocked(tx, item.text(QStringLiteral("IPD_CODPRO")),
                                               item.value(QStringLiteral("IPD_QUANT")).toDecimal());
    }
    if (before != OrderStatus::Status::Fechado)
        return;
    CashLedger::debit(tx, order.value(QStringLiteral("PED_DATA")).toDate(),
                      QStringLiteral("Cancelamento de Ped. Fechado:") + codigo,
                      order.value(QStringLiteral("PED_TOTAL")).toDecimal(), codigo);
}
