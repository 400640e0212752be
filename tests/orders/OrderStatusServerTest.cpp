/*
 * Races two workstations, each with its own connection to the Firebird server, pressing a status
 * button on the same order. It checks that the rows booked match one success. A shared latch of
 * two holds both threads just before their transactions. Depending on the move, each thread
 * reaches the latch through the confirmation, the delivery callback or an explicit wait. race runs
 * the pair, joins them and merges their messages; each test then reads the ledger through the
 * fixture's own connection.
 */
#include "access/Funcoes.h"
#include "orders/OrderListLogic.h"
#include "orders/OrderStatusLogic.h"
#include "support/TestServer.h"

#include "OrderFixtures.h"

#include <QMutex>
#include <latch>
#include <thread>

// Two workstations on one order, through the real Firebird server
// (scripts/with-firebird-server.sh sets VELMORA_TEST_SERVER).
using namespace OrderFixtures;
using OrderStatus::Move;
using Outcome = OrderStatusLogic::Outcome;

namespace {

const QString kCodigo = QStringLiteral("00000001");

// Both workstations reach the moment before their transaction together: the
// confirmation and the delivery window wait for the other one.
class RaceMessages final : public MessageService
{
public:
    explicit RaceMessages(std::latch &ready)
        : m_ready(ready)
    {}
    void message(const QString &t) override { record(t); }
    void information(const QString &t) override { record(t); }
    void warning(const QString &t) override { record(t); }
    void error(const QString &t) override { record(t); }
    // Each confirmation waits for the other thread and then answers yes, so both go on into the
    // move.
    bool confirm(const QString &) override
    {
        m_ready.arrive_and_wait();
        return true;
    }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    // Every text shown through message, information, warning or error, in order.
    QStringList shown;

private:
    void record(const QString &t) { shown << t; }
    std::latch &m_ready;
};

struct RacingWorkstation {
    RacingWorkstation(const QString &path, std::latch &ready)
        : messages(ready)
        , ready(ready)
    {
        db.open(path);
        // Logging is on and the login and permission settings are "N"; the closing test expects
        // exactly one Log row.
        session.confLog = QStringLiteral("S");
        session.confLogin = session.confPermissao = QStringLiteral("N");
    }
    ~RacingWorkstation() { db.close(); }

    Outcome press(Move move)
    {
        OrderListLogic list(ctx);
        list.show(OrderListLogic::allStatuses());
        // A move with no delivery mode, other than Cancelar, reaches neither the delivery callback
        // nor the confirmation, so the thread waits on the latch here instead.
        if (OrderStatus::rule(move).deliveryMode.isEmpty() && move != Move::Cancelar)
            ready.arrive_and_wait(); // a move with neither window nor question
        // The delivery callback waits for the other thread and then returns true.
        OrderStatusLogic logic(ctx, list, [this](const QString &, const QString &) {
            ready.arrive_and_wait();
            return true;
        });
        return logic.run(move, kCodigo);
    }

    Database db;
    Session session;
    RaceMessages messages;
    FixedClock clock{QDateTime(QDate(2026, 12, 1), QTime(21, 0))};
    AppContext ctx{db, session, messages, clock};
    std::latch &ready;
};

class OrderStatusServerTest : public ServerDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp skips the test when no server is configured; nothing is then opened or
        // seeded.
        ServerDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        db.open(remotePath());
        registers(db);
    }
    void TearDown() override
    {
        db.close();
        ServerDatabaseTest::TearDown();
    }

    // Both workstations press their button on the same order at once.
    std::pair<Outcome, Outcome> race(Move first, Move second, QStringList &shown)
    {
        // Two parties: neither thread goes on until both have arrived.
        std::latch ready(2);
        RacingWorkstation a(remotePath(), ready);
        RacingWorkstation b(remotePath(), ready);
        Outcome ra{}, rb{};
        std::thread ta([&] { ra = a.press(first); });
        std::thread tb([&] { rb = b.press(second); });
        ta.join();
        tb.join();
        // Messages of a come first, then those of b.
        shown = a.messages.shown + b.messages.shown;
        return {ra, rb};
    }

    int rows(const QString &sql) { return count(db, sql); }

    Database db;
};

// An order already out for delivery, with delivery person 000001, region 000001 and a delivery of
// 5.00 for 1, ready to be closed.
Order outForDelivery()
{
    return {.codigo = kCodigo,
            .situ = QStringLiteral("S"),
            .total = dec("41.00"),
            .codEnt = QStringLiteral("000001"),
            .codReg = QStringLiteral("000001"),
            .vent = dec("5.00"),
            .qent = dec("1"),
            .dataS = QDate(2026, 12, 1),
            .dataT = QDate(2026, 12, 1)};
}

TEST_F(OrderStatusServerTest, ClosingTheSameOrderAtOnceBooksOnce)
{
    order(db, outForDelivery());
    QStringList shown;
    const auto [a, b] = race(Move::Fechado, Move::Fechado, shown);

    // Exactly one close wins and the other is refused with the already-closed message. The ledger
    // holds one cash row, one commission and one log row.
    EXPECT_EQ(int(a == Outcome::Done) + int(b == Outcome::Done), 1);
    EXPECT_EQ(int(a == Outcome::Refused) + int(b == Outcome::Refused), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("Pedido já foi Fechado"))) << shown.join(u'|').toStdString();
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("F"));
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From Caixa")), 1);
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From CCE")), 1);
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From Log")), 1);
}

TEST_F(OrderStatusServerTest, CancellingAtOnceGivesTheStockBackOnce)
{
    // A closed order with two of product 10 and its movement. Cancelling once gives the stock back
    // as 50 + 2 = 52.
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("F")});
    item(db, kCodigo, 1, QStringLiteral("        10"), "2", 1);
    QStringList shown;
    const auto [a, b] = race(Move::Cancelar, Move::Cancelar, shown);

    EXPECT_EQ(int(a == Outcome::Done) + int(b == Outcome::Done), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("Pedido não Pode ser Cancelado, pois já foi cancelado !")))
        << shown.join(u'|').toStdString();
    EXPECT_EQ(stock(db, QStringLiteral("        10")), dec("52"));
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From Caixa Where CAI_DC='D'")), 1);
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From MOV_ESTQ")), 0);
}

// Whichever commits first, the order ends in a status its ledger agrees with.
TEST_F(OrderStatusServerTest, ClosingWhileAnotherReopens)
{
    order(db, outForDelivery());
    QStringList shown;
    const auto [closing, reopening] = race(Move::Fechado, Move::Aberto, shown);

    const QString now = status(db, kCodigo);
    const int credits = rows(QStringLiteral("Select Count(*) From Caixa"));
    if (reopening == Outcome::Done) {
        // reopened first; the closing then moved the open order to closed
        EXPECT_EQ(closing, Outcome::Done);
        EXPECT_EQ(now, QStringLiteral("F"));
    } else {
        EXPECT_EQ(closing, Outcome::Done);
        EXPECT_TRUE(shown.contains(QStringLiteral("Pedido Fechado, não pode ser colocado em Aberto")));
        EXPECT_EQ(now, QStringLiteral("F"));
    }
    // In either order, only one cash credit and one commission are booked.
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(rows(QStringLiteral("Select Count(*) From CCE")), 1);
}

} // namespace
