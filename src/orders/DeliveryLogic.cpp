/*
 * Keeps one order's delivery data in memory. load reads the order row and fills region, delivery
 * person, quantity, fee, amount paid, change and the departure and closing stamps for the current
 * mode. The leave* methods check typed field text and call recompute so the delivery total and
 * order total follow. save re-reads items and discount inside a transaction and writes one update
 * guarded by the order's status. When opened from order entry, totals come from that
 * OrderEntryLogic and are pushed back to it after a save; when opened for a status move, they come
 * from the database.
 */
#include "orders/DeliveryLogic.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "values/Win1252.h"
#include "orders/OrderEntryLogic.h"
#include "orders/OrderFigures.h"
#include "orders/OrderStatus.h"
#include "orders/OrderStore.h"
#include "registers/DeliveryPersonQueries.h"
#include "registers/RegionQueries.h"

namespace {

// Prefix of every save-failure warning; the failure text is appended after it.
const QString kNaoGravar = QStringLiteral("Não Consegui Gravar, Tente Novamente !\rErro:  ");
const Decimal kZero(0, OrderFigures::kMoneyScale);
// Default delivery quantity, used when none is stored and when a region lookup fails.
const Decimal kOne(1000, OrderFigures::kQuantityScale);

// Combines a date column and a time column into one stamp. A null date gives an invalid QDateTime,
// which callers test with isValid; a date with a null time falls back to midnight.
QDateTime stamp(const SqlValue &date, const SqlValue &time)
{
    if (date.isNull())
        return {};
    return QDateTime(date.toDate(), time.isNull() ? QTime(0, 0) : time.toTime());
}

// Trimmed and padded with "0" to 6; empty when the text cannot be a code.
QString codeOf(const QString &typed)
{
    const QString t = Funcoes::completaZeros(typed.trimmed(), DeliveryLogic::kCodeWidth);
    // A padded text that is not exactly kCodeWidth characters long, or that holds a character
    // Win1252 cannot encode, yields an empty code, so the callers skip the query and report "not
    // found".
    return t.size() == DeliveryLogic::kCodeWidth && !Win1252::firstUnencodable(t) ? t : QString();
}

} // namespace

DeliveryLogic::DeliveryLogic(AppContext &ctx)
    : m_ctx(ctx)
{}

bool DeliveryLogic::openFromOrderEntry(OrderEntryLogic &order)
{
    // Only a pointer is kept, so the OrderEntryLogic must stay alive for as long as recompute or
    // save may run.
    m_order = &order;
    m_mode = order.mode();
    m_orderCode = order.code();
    return load();
}

bool DeliveryLogic::openForTransition(OrderMode mode, const QString &orderCode)
{
    // A null m_order sends recompute and save down the database path for items and discount.
    m_order = nullptr;
    m_mode = mode;
    m_orderCode = orderCode;
    return load();
}

// Items net is the items total minus the stored discount; a missing order row counts as no
// discount. For example, items 50.00 with discount 5.00 give 45.00.
void DeliveryLogic::readItemsNet()
{
    const ResultSet row = m_ctx.db.select(QStringLiteral("Select PED_Desconto From Pedidos Where PED_Codigo=:cCodPed"),
                                          {{"cCodPed", m_orderCode}});
    const Decimal discount = row.isEmpty() ? kZero : OrderFigures::money(row.value(0, 0).toDecimal());
    m_itemsNet = OrderStore::itemsTotal(m_ctx.db, m_orderCode) - discount;
}

bool DeliveryLogic::load()
{
    // Every field is reset first, so a failed load or a reopen shows nothing from the previous
    // order.
    m_saved = false;
    m_regionCode.clear();
    m_regionDesc.clear();
    m_entCode.clear();
    m_entName.clear();
    m_quantity = kOne;
    m_unitValue = m_deliveryTotal = m_paid = m_change = m_orderTotal = m_itemsNet = kZero;
    m_departure = m_closing = QDateTime();
    const QDateTime now = m_ctx.clock.now();
    try {
        // Saiu and Fechado come from order management with no order entry behind them, so the
        // items net comes from the database and the order total from PED_TOTAL. The other modes
        // take order entry's in-memory total.
        const bool fromList = m_mode == OrderMode::Saiu || m_mode == OrderMode::Fechado;
        if (fromList)
            readItemsNet();
        else if (m_order)
            m_orderTotal = m_order->total();

        const ResultSet rows = m_ctx.db.select(QStringLiteral("Select * From Pedidos Where PED_Codigo=:cCodPed"),
                                               {{"cCodPed", m_orderCode}});
        // A missing row is reported and load fails; any DbError from the reads below goes to the
        // catch and also returns false.
        if (rows.isEmpty()) {
            m_ctx.messages.error(QStringLiteral("Pedido não encontrado: ") + m_orderCode);
            return false;
        }
        const Row order = rows.first();
        m_regionCode = order.text("PED_CODREG");
        const Decimal storedQuantity = order["PED_QENT"].toDecimal();
        // A stored zero quantity is shown as the default quantity.
        m_quantity = storedQuantity.isZero() ? kOne : storedQuantity.withScale(OrderFigures::kQuantityScale);
        if (fromList)
            m_orderTotal = OrderFigures::money(order["PED_TOTAL"].toDecimal());
        m_unitValue = OrderFigures::money(order["PED_VENT"].toDecimal());
        m_deliveryTotal = OrderFigures::deliveryTotal(storedQuantity, m_unitValue);
        m_entCode = order.text("PED_CODENT");
        m_paid = OrderFigures::money(order["PED_VPAGO"].toDecimal());
        // Change is paid minus order total. For example, 100.00 paid on 87.50 gives 12.50; nothing
        // paid gives a negative change.
        m_change = OrderFigures::money(m_paid - m_orderTotal);

        // Saiu stamps the departure now and keeps any stored closing. Fechado keeps the stored
        // departure only if the order is in SaiuEntrega and has a date, otherwise uses now, and
        // closes now. Consulta only shows what is stored. The add and change modes set no stamps.
        switch (m_mode) {
        case OrderMode::Saiu:
            m_departure = now;
            m_closing = stamp(order["PED_DATAT"], order["PED_HORAT"]);
            break;
        case OrderMode::Fechado:
            m_departure = OrderStatus::fromLetter(order.text("PED_SITU")) == OrderStatus::Status::SaiuEntrega
                              ? stamp(order["PED_DATAS"], order["PED_HORAS"])
                              : now;
            if (!m_departure.isValid())
                m_departure = now;
            m_closing = now;
            break;
        case OrderMode::Consulta:
            m_departure = stamp(order["PED_DATAS"], order["PED_HORAS"]);
            m_closing = stamp(order["PED_DATAT"], order["PED_HORAT"]);
            break;
        default:
            break;
        }

        // A code with no matching register row leaves the name or description empty, but the code
        // is kept.
        if (!m_entCode.isEmpty()) {
            if (const auto person = DeliveryPersonQueries::find(m_ctx.db, m_entCode))
                m_entName = person->name;
        }
        if (!m_regionCode.isEmpty()) {
            if (const auto region = RegionQueries::find(m_ctx.db, m_regionCode))
                m_regionDesc = region->description;
        } else if (m_mode != OrderMode::Consulta && m_mode != OrderMode::Fechado) {
            // With no region stored, the region of the customer's last closed order is proposed.
            // Opened from order entry, the customer code comes from the in-memory customer, which
            // may not be saved yet; otherwise it comes from the row.
            proposeRegion(m_order ? m_order->customer().code : order.text("PED_CODCLI"));
        }
        return true;
    } catch (const DbError &e) {
        m_ctx.messages.warning(QStringLiteral("Erro, Tente Novamente !\rErro:  ") + e.message());
        return false;
    }
}

void DeliveryLogic::proposeRegion(const QString &customerCode)
{
    if (customerCode.trimmed().isEmpty())
        return;
    // Only the newest closed order of this customer is read: newest date first, then highest code.
    // Only the region code is set; the description and fee stay as they were.
    const ResultSet last = m_ctx.db.select(
        QStringLiteral(
            "Select First 1 PED_CodCli, PED_CodReg From Pedidos Where PED_CodCli=:cCodCli AND PED_Situ=:cSitu "
            "ORDER BY PED_Data DESC,PED_Codigo DESC"),
        {{"cCodCli", customerCode}, {"cSitu", OrderStatus::letter(OrderStatus::Status::Fechado)}});
    if (!last.isEmpty())
        m_regionCode = last.value(0, 1).toString();
}

// The delivery total is always rebuilt first, because both order-total paths use it.
void DeliveryLogic::recompute()
{
    m_deliveryTotal = OrderFigures::deliveryTotal(m_quantity, m_unitValue);
    // In add and change mode, order entry's in-memory items total and discount are used. In every
    // other case, the delivery total is added to the items net: a delivery of 6.00 with items net
    // 45.00 gives 51.00.
    if (m_order && (m_mode == OrderMode::Inclui || m_mode == OrderMode::Altera))
        m_orderTotal = OrderFigures::orderTotal(m_order->itemsTotal(), m_deliveryTotal, m_order->discount());
    else
        m_orderTotal = OrderFigures::money(m_deliveryTotal + m_itemsNet);
}

bool DeliveryLogic::leaveRegion(const QString &typed)
{
    // In Consulta, or with an empty field, nothing changes and true lets focus move on.
    if (!editable() || typed.trimmed().isEmpty())
        return true;
    const QString code = codeOf(typed);
    std::optional<Region> region;
    if (!code.isEmpty()) {
        try {
            region = RegionQueries::find(m_ctx.db, code);
        } catch (const DbError &e) {
            m_ctx.messages.warning(QStringLiteral("Erro, Tente Novamente !\rErro:  ") + e.message());
            return false;
        }
    }
    // An unusable code and an unknown code end the same way. Region, fee and quantity are reset,
    // and recompute drops the delivery from the totals; false keeps focus in the field.
    if (!region) {
        m_ctx.messages.error(QStringLiteral("Código de Região não Encontrado, tente outro !"));
        m_regionCode.clear();
        m_regionDesc.clear();
        m_unitValue = kZero;
        m_quantity = kOne;
        recompute();
        return false;
    }
    m_regionCode = region->code;
    m_regionDesc = region->description;
    // The region's fee becomes the unit value; the quantity typed earlier is kept.
    m_unitValue = OrderFigures::money(region->fee);
    recompute();
    return true;
}

bool DeliveryLogic::leaveDeliveryPerson(const QString &typed)
{
    if (!editable() || typed.trimmed().isEmpty())
        return true;
    const QString code = codeOf(typed);
    std::optional<DeliveryPerson> person;
    if (!code.isEmpty()) {
        try {
            person = DeliveryPersonQueries::find(m_ctx.db, code);
        } catch (const DbError &e) {
            m_ctx.messages.warning(QStringLiteral("Erro, Tente Novamente !\rErro:  ") + e.message());
            return false;
        }
    }
    // A delivery person affects no figure, so nothing is recomputed here.
    if (!person) {
        m_ctx.messages.error(QStringLiteral("Entregador Não Cadastrado, tente outro !"));
        m_entCode.clear();
        m_entName.clear();
        return false;
    }
    m_entCode = person->code;
    m_entName = person->name;
    return true;
}

bool DeliveryLogic::leaveQuantity(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    // readTyped gives no value for text that is not a figure; negative figures are refused as
    // well.
    if (!v || v->isNegative()) {
        m_ctx.messages.error(QStringLiteral("Quantidade inválida, digite somente números !"));
        return false;
    }
    // PED_QENT keeps 2 decimals: what is shown is what will be stored.
    m_quantity = v->withScale(OrderFigures::kDeliveryQuantityScale).withScale(OrderFigures::kQuantityScale);
    recompute();
    return true;
}

bool DeliveryLogic::leaveUnitValue(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    if (!v || v->isNegative()) {
        m_ctx.messages.error(QStringLiteral("Valor inválido, digite somente o valor em R$ !"));
        return false;
    }
    m_unitValue = OrderFigures::money(*v);
    recompute();
    return true;
}

bool DeliveryLogic::leavePaid(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    if (!v || v->isNegative()) {
        m_ctx.messages.error(QStringLiteral("Valor Pago inválido, digite somente o valor em R$ !"));
        return false;
    }
    m_paid = OrderFigures::money(*v);
    // recompute runs first so the change below uses the new order total.
    recompute();
    // Nothing paid: the change the operator may have typed stays.
    if (m_paid > kZero)
        m_change = OrderFigures::money(m_paid - m_orderTotal);
    return true;
}

bool DeliveryLogic::leaveChange(const QString &typed)
{
    const auto v = OrderFigures::readTyped(typed);
    // Unlike the other figures, a negative change is accepted, and no total is recomputed.
    if (!v) {
        m_ctx.messages.error(QStringLiteral("Troco inválido, digite somente o valor em R$ !"));
        return false;
    }
    m_change = OrderFigures::money(*v);
    return true;
}

bool DeliveryLogic::save()
{
    // Consulta never writes.
    if (!saveVisible())
        return false;
    const bool fromOrderEntry = m_mode == OrderMode::Inclui || m_mode == OrderMode::Altera;
    // Default failure text, shown when the guarded update matches no row and nothing throws.
    QString failure = QStringLiteral("o pedido foi alterado ou excluído em outra estação.");
    Decimal itemsTotal = kZero;
    try {
        // Every read and the update share tx, so the figures written are the ones read within it.
        Transaction tx(m_ctx.db);
        // Totals again from what the database holds now.
        itemsTotal = OrderStore::itemsTotal(tx, m_orderCode);
        Decimal discount = kZero;
        if (fromOrderEntry && m_order) {
            discount = m_order->discount();
        } else {
            const ResultSet row =
                m_ctx.db.select(tx, QStringLiteral("Select PED_Desconto From Pedidos Where PED_Codigo=:cCodPed"),
                                {{"cCodPed", m_orderCode}});
            discount = row.isEmpty() ? kZero : OrderFigures::money(row.value(0, 0).toDecimal());
        }
        // The in-memory figures are overwritten by the database ones, so the window shows what is
        // stored.
        m_itemsNet = itemsTotal - discount;
        m_deliveryTotal = OrderFigures::deliveryTotal(m_quantity, m_unitValue);
        m_orderTotal = OrderFigures::orderTotal(itemsTotal, m_deliveryTotal, discount);
        // The change is stored as the field holds it (computed or typed over).

        QString sql = QStringLiteral("Update PEDIDOS SET PED_CodEnt=:cCodEnt, PED_CodReg=:cCodReg, PED_VEnt=:nVent,\n"
                                     "PED_QEnt=:nQEnt, PED_VPAGO=:nVPago, PED_TROCO=:nTroco, ");
        // The quantity is written at the delivery-quantity scale that PED_QENT keeps.
        Params params{{"cCodEnt", m_entCode},   {"cCodReg", m_regionCode},
                      {"nVent", m_unitValue},   {"nQEnt", m_quantity.withScale(OrderFigures::kDeliveryQuantityScale)},
                      {"nVPago", m_paid},       {"nTroco", m_change},
                      {"nTotal", m_orderTotal}, {"cCodigo", m_orderCode}};
        // Each update has a status condition, so a row that another station has already moved
        // matches nothing. Saiu writes the departure, Fechado writes both stamps, and the add,
        // change and view modes write figures only.
        switch (m_mode) {
        case OrderMode::Saiu:
            sql += QStringLiteral("PED_HORAS=:tHoraS, PED_DataS=:dDataS, PED_Total=:nTotal Where PED_Codigo=:cCodigo "
                                  "And PED_Situ In ('A','E')");
            params.set("tHoraS", m_departure.time()).set("dDataS", m_departure.date());
            break;
        case OrderMode::Fechado:
            sql += QStringLiteral("PED_HORAS=:tHoraS, PED_DataS=:dDataS, PED_Total=:nTotal,\n"
                                  "PED_DataT=:dDataT, PED_HoraT=:tHoraT Where PED_Codigo=:cCodigo "
                                  "And PED_Situ In ('A','E','S')");
            params.set("tHoraS", m_departure.time()).set("dDataS", m_departure.date());
            params.set("dDataT", m_closing.date()).set("tHoraT", m_closing.time());
            break;
        default:
            sql += QStringLiteral("PED_Total=:nTotal Where PED_Codigo=:cCodigo "
                                  "And ((PED_Situ='F' And PED_Data Is Null) Or PED_Situ='A')");
            break;
        }
        // Only an update of exactly one row commits. Zero rows leaves m_saved false, and the
        // default failure text is shown.
        if (m_ctx.db.execute(tx, sql, params) == 1) {
            tx.commit();
            m_saved = true;
        }
    } catch (const DbError &e) {
        failure = e.message();
    }
    if (!m_saved) {
        m_ctx.messages.warning(kNaoGravar + failure);
        return false;
    }
    // After a commit, order entry re-reads its items and takes the new delivery total so its own
    // total follows.
    if (fromOrderEntry && m_order) {
        m_order->reloadItems();
        m_order->setDeliveryValue(m_deliveryTotal);
    }
    return true;
}
