/*
 * Runs one simulated workstation inside its own process. Worker opens its own connection and reads
 * the shop that fill made. For each of its orders it takes a whole order by telephone, then by
 * random draws pushes its own and other stations' orders through status moves; station 1 also does
 * stock, cash and commission work. Every step goes through count, which classifies the outcome by
 * the messages CountingMessages recorded since the step began. For that, each step captures
 * shownCount before it starts. Station::run turns a DbError into a single stopped-station count.
 */
#include "workstations/Station.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/Session.h"
#include "finance/CashFlowEntry.h"
#include "finance/CommissionList.h"
#include "orders/DeliveryLogic.h"
#include "orders/OrderEntryLogic.h"
#include "orders/OrderItemLogic.h"
#include "orders/OrderListLogic.h"
#include "orders/OrderStatusLogic.h"
#include "stock/StockEntryLogic.h"
#include "stock/StockExitLogic.h"
#include "workstations/CountingMessages.h"
#include "workstations/Shop.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using OrderStatus::Move;

namespace {

// The label becomes the step name under which each status move is counted.
QString moveName(Move move)
{
    switch (move) {
    case Move::Aberto:
        return QStringLiteral("Aberto");
    case Move::Cancelar:
        return QStringLiteral("Cancelar");
    case Move::EmAndamento:
        return QStringLiteral("Em Andamento");
    case Move::SaiuEntrega:
        return QStringLiteral("Saiu p/ Entrega");
    case Move::Fechado:
        return QStringLiteral("Fechado");
    }
    return {};
}

class Worker
{
public:
    // The seed mixes the run seed with the station number, so each station draws differently yet
    // repeatably. For seed 1, station 1 starts from 7920 and station 2 from 7921.
    explicit Worker(const Station::Options &o)
        : m_options(o)
        , m_random(o.seed * 7919u + quint32(o.number))
    {
        m_db.open(o.database);
        m_session.confLog = QStringLiteral("S");
        m_session.confLogin = m_session.confPermissao = QStringLiteral("N");
        m_session.codUsuario = Station::userCode(o.number);
        // m_ctx refers to m_db, so the shop can only be read after the connection is opened.
        m_shop = Shop::read(m_ctx);
    }

    QMap<QString, int> run()
    {
        // Only station 1 does the back-office work.
        const bool stockStation = m_options.number == 1;
        for (int i = 0; i < m_options.orders; ++i) {
            const QString code = takeOrder();
            if (!code.isEmpty())
                moveOwn(code);
            // With 10 orders, others' orders are moved after orders 5 and 10, the latest is closed
            // or cancelled after order 10, and the back office runs after orders 3, 6 and 9.
            if (i % 5 == 4)
                moveSomeoneElses();
            if (i % 10 == 9)
                closeOrCancelTheLatest();
            if (stockStation && i % 3 == 2)
                backOffice();
        }
        m_db.close();
        return m_counts;
    }

private:
    // pick draws uniformly from 0 to n - 1.
    int pick(int n) { return int(m_random.bounded(quint32(n))); }
    // chance(30) is true for 30 of the 100 possible draws.
    bool chance(int percent) { return pick(100) < percent; }
    // any picks a uniform element of the list.
    template <typename T> const T &any(const QList<T> &list) { return list.at(pick(int(list.size()))); }

    // A step that reports false must have said why; otherwise it failed
    // silently. An error box is a refusal (another workstation got there
    // first, the status no longer allows it); a warning is a failure.
    void count(const QString &step, bool done, int shownBefore)
    {
        // A completed step counts first. With no new message the step counts as silent; otherwise
        // the last message decides. A refusal's key drops the six-character "erro: " prefix. In a
        // failure's key every run of digits becomes N, so "pedido 123" and "pedido 124" share one
        // key.
        if (done)
            ++m_counts[step + QStringLiteral(": feito")];
        else if (m_messages.shownCount() == shownBefore)
            ++m_counts[QStringLiteral("falha silenciosa: ") + step];
        else if (m_messages.last().startsWith(QStringLiteral("erro:")))
            ++m_counts[QStringLiteral("recusa: ") + step + QStringLiteral(": ") + m_messages.last().mid(6)];
        else
            ++m_counts[QStringLiteral("falha: ") + step + QStringLiteral(": ") +
                       QString(m_messages.last())
                           .replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("N"))];
    }
    // It returns false so that the early exits below can count the failure and return an empty
    // code in one comma expression.
    bool failedBefore(int shownBefore, const QString &step)
    {
        count(step, false, shownBefore);
        return false;
    }

    // A whole order as a person takes it on the telephone.
    QString takeOrder()
    {
        // Every early exit is counted as "pedido" against the messages shown since the order
        // began.
        const QString step = QStringLiteral("pedido");
        const int before = m_messages.shownCount();
        OrderEntryLogic entry(m_ctx);
        if (!entry.open(OrderMode::Inclui))
            return failedBefore(before, step), QString();
        if (entry.leaveTelephone(any(m_shop.telephones)) != OrderEntryLogic::CustomerSearch::Found)
            return failedBefore(before, step), QString();
        if (!entry.startAddingItems())
            return failedBefore(before, step), QString();
        // Each order gets 1 to 4 items. Any product can be picked, including those made on the
        // spot. Quantities run from 1 to 3, priced at the price the item proposes.
        const int items = 1 + pick(4);
        for (int n = 0; n < items; ++n) {
            OrderItemLogic item(entry);
            const QString product = any(m_shop.products);
            const int itemBefore = m_messages.shownCount();
            if (!item.leaveCode(product)) {
                count(QStringLiteral("item"), false, itemBefore);
                // A refused item does not end the order; the next item is tried.
                continue;
            }
            const bool saved =
                item.save(product, QString::number(1 + pick(3)), BrFormat::money(item.price()), {}).saved;
            count(QStringLiteral("item"), saved, itemBefore);
        }
        // In 30% of orders a discount from "1,00" to "1,99" is typed, with the cents padded to two
        // digits. If it is refused, the whole order is counted as failed.
        if (chance(30) && !entry.leaveDiscount(QStringLiteral("1,%1").arg(pick(100), 2, 10, QLatin1Char('0'))))
            return failedBefore(before, step), QString();
        DeliveryLogic delivery(m_ctx);
        const int deliveryBefore = m_messages.shownCount();
        // The && chain stops at the first refused step. A failed delivery is counted on its own
        // and does not end the order.
        bool deliverySaved = delivery.openFromOrderEntry(entry) && delivery.leaveRegion(any(m_shop.regions)) &&
                             delivery.leaveDeliveryPerson(any(m_shop.deliveryPersons)) && delivery.save();
        count(QStringLiteral("dados da entrega"), deliverySaved, deliveryBefore);
        const int finishBefore = m_messages.shownCount();
        const OrderEntryLogic::FinishResult finished = entry.finish();
        // An order is counted as taken when finish asks for the list to reload, but it is only
        // moved further if it has items.
        const bool kept = finished.reloadList && !entry.items().isEmpty();
        count(QStringLiteral("pedido"), finished.reloadList, finishBefore);
        return kept ? entry.code() : QString();
    }

    // The delivery window opened by a status move: the delivery data are
    // completed where missing and saved.
    bool deliveryWindow(const QString &modo, const QString &code)
    {
        DeliveryLogic delivery(m_ctx);
        // Only "Saiu" opens for leaving on delivery; any other mode opens for closing.
        if (!delivery.openForTransition(modo == u"Saiu" ? OrderMode::Saiu : OrderMode::Fechado, code))
            return false;
        if (delivery.regionCode().trimmed().isEmpty())
            delivery.leaveRegion(any(m_shop.regions));
        if (delivery.deliveryPersonCode().trimmed().isEmpty())
            delivery.leaveDeliveryPerson(any(m_shop.deliveryPersons));
        // On closing, the amount paid is exactly the order total. The cash credit of that close is
        // later compared with the total.
        if (modo != u"Saiu")
            delivery.leavePaid(BrFormat::money(delivery.orderTotal()));
        // The window counts as done only if the save succeeds and savedDuringOpening also reports
        // true.
        return delivery.save() && delivery.savedDuringOpening();
    }

    void press(Move move, const QString &code)
    {
        // A fresh list and status logic are built for every press. deliveryWindow stands in for
        // the delivery window whenever a move opens it.
        OrderListLogic list(m_ctx);
        OrderStatusLogic logic(m_ctx, list,
                               [this](const QString &modo, const QString &c) { return deliveryWindow(modo, c); });
        const int before = m_messages.shownCount();
        const OrderStatusLogic::Outcome outcome = logic.run(move, code);
        const QString step = moveName(move);
        count(step, outcome == OrderStatusLogic::Outcome::Done, before);
    }

    // A share of the orders goes its way through the statuses at once.
    void moveOwn(const QString &code)
    {
        // 60% of orders are moved at once. Each move is then drawn on its own, in status order, so
        // a cancel may land on an order already closed.
        if (!chance(60))
            return;
        if (chance(50))
            press(Move::EmAndamento, code);
        if (chance(60))
            press(Move::SaiuEntrega, code);
        if (chance(70))
            press(Move::Fechado, code);
        if (chance(15))
            press(Move::Cancelar, code);
    }

    QString recentOrder(int skip)
    {
        // The filter matches the orders the totals rule checks. A skip of 0 gives the newest order
        // by code.
        const ResultSet rows = m_db.select(
            QStringLiteral("Select First 1 Skip %1 PED_Codigo From Pedidos Where PED_Situ In ('A','E','S','F') "
                           "And PED_Data Is Not Null Order By PED_Codigo Descending")
                .arg(skip));
        return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
    }

    // Orders of any workstation, taken from the latest ones.
    void moveSomeoneElses()
    {
        const QString code = recentOrder(pick(12));
        if (code.isEmpty())
            return;
        // Aberto is never drawn here; the move is one of these four.
        static const Move moves[] = {Move::EmAndamento, Move::SaiuEntrega, Move::Fechado, Move::Cancelar};
        press(moves[pick(4)], code);
    }

    // Every workstation aims at the latest order at about the same moment.
    void closeOrCancelTheLatest()
    {
        // All stations run this after the same number of orders, so they tend to aim at the same
        // order together.
        const QString code = recentOrder(0);
        if (!code.isEmpty())
            press(chance(50) ? Move::Fechado : Move::Cancelar, code);
    }

    // The stock room and the office: stock entries and exits, manual cash
    // entries, commissions paid and cancelled.
    void backOffice()
    {
        {
            StockEntryLogic entry(m_ctx);
            entry.clear();
            // Stock entries only pick products that keep stock, with 1 to 20 units.
            entry.code = any(m_shop.stockedProducts);
            const int before = m_messages.shownCount();
            bool saved = entry.leaveCode();
            if (saved) {
                entry.quantity = QString::number(1 + pick(20));
                entry.document = QStringLiteral("NF%1").arg(pick(1000));
                saved = entry.save();
            }
            count(QStringLiteral("entrada de estoque"), saved, before);
        }
        {
            StockExitLogic exit(m_ctx);
            exit.clear();
            // Stock exits pick from all products, made-on-the-spot ones included. They take 1 to 5
            // units at a fixed price.
            exit.code = any(m_shop.products);
            const int before = m_messages.shownCount();
            bool saved = exit.leaveCode();
            if (saved) {
                exit.quantity = QString::number(1 + pick(5));
                exit.price = QStringLiteral("R$ 2,50");
                exit.document = QStringLiteral("AVULSA");
                saved = exit.save();
            }
            count(QStringLiteral("saída de estoque"), saved, before);
        }
        {
            // prepare runs before the fields are set. Half the entries are debits, with values
            // from "R$ 1,00" to "R$ 90,99", all under document "MANUAL".
            CashFlowEntry cash(m_ctx);
            cash.setModo(QStringLiteral("Inclui"));
            cash.prepare();
            cash.debito = chance(50);
            cash.valor = QStringLiteral("R$ %1,%2").arg(1 + pick(90)).arg(pick(100), 2, 10, QLatin1Char('0'));
            cash.documento = QStringLiteral("MANUAL");
            cash.descricao = QStringLiteral("Lançamento manual");
            const int before = m_messages.shownCount();
            count(QStringLiteral("caixa manual"), cash.gravar(), before);
        }
        {
            CommissionList commissions(m_ctx);
            // Only commissions still to pay are listed. Of the listed ones, one is paid 70% of the
            // time and cancelled otherwise.
            commissions.aPagar = true;
            commissions.pagas = commissions.canceladas = false;
            commissions.show();
            if (commissions.rows().size() > 0) {
                const int row = pick(int(commissions.rows().size()));
                const bool pay = chance(70);
                const int before = m_messages.shownCount();
                const CommissionList::Outcome o = pay ? commissions.pagar(row) : commissions.cancelar(row);
                count(pay ? QStringLiteral("pagar comissão") : QStringLiteral("cancelar comissão"),
                      o == CommissionList::Outcome::Done, before);
            }
        }
    }

    Station::Options m_options;
    QRandomGenerator m_random;
    Database m_db;
    Session m_session;
    // count compares its shownCount and reads its last message to classify every step.
    CountingMessages m_messages;
    SystemClock m_clock;
    // m_ctx holds the members declared above it, which declaration order constructs first.
    AppContext m_ctx{m_db, m_session, m_messages, m_clock};
    Shop m_shop;
    QMap<QString, int> m_counts;
};

} // namespace

// The number is padded to five digits: station 12 gives "E00012".
QString Station::userCode(int number) { return QStringLiteral("E%1").arg(number, 5, 10, QChar(u'0')); }

QMap<QString, int> Station::run(const Options &options)
{
    // A DbError from opening or from any step becomes one "falha: estação parou" count. The counts
    // gathered before it are dropped, and the coordinator adds this key to the silent failures.
    try {
        Worker worker(options);
        return worker.run();
    } catch (const DbError &e) {
        return {{QStringLiteral("falha: estação parou: ") + e.message(), 1}};
    }
}
