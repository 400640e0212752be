#include "db/DbError.h"
#include "forms/RecordDataLogic.h"
#include "db/ServerWaiting.h"
#include "registers/RegionRegister.h"
#include "support/OwnServer.h"
#include "support/TestServer.h"

#include <QElapsedTimer>
#include <firebird/Interface.h>
#include <functional>
#include <memory>

// A server that stops answering, frozen (SIGSTOP) and resumed or killed. Each
// test starts a server of its own, so that the tests sharing the suite's
// server are not disturbed; they run where that server runs
// (scripts/with-firebird-server.sh sets VELMORA_TEST_SERVER).
namespace {

using Kind = MessageService::Kind;

// The operator, scripted: what is done when the waiting shows, whether to
// connect again.
class ScriptedWaiting final : public ServerWaiting
{
public:
    void waiting(PendingCall &call) override
    {
        ++shown;
        shownAfterMs = since.elapsed();
        if (onWaiting)
            onWaiting(call);
    }
    bool offerReconnect(const QString &) override
    {
        ++offers;
        return reconnect;
    }
    void reconnectFailed(const QString &) override { ++failedReconnects; }

    std::function<void(PendingCall &)> onWaiting;
    bool reconnect = false;
    QElapsedTimer since;
    int shown = 0;
    qint64 shownAfterMs = -1;
    int offers = 0;
    int failedReconnects = 0;
};

class ServerWaitingTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_SERVER();
        DatabaseTest::SetUp();
        db.close();
        server = std::make_unique<OwnServer>();
        ASSERT_TRUE(server->started()) << server->failure().toStdString();
        db.open(remotePath());
        db.setServerWaiting(&operatorSide, {.noticeAfterMs = 1000, .abortAfterMs = 1000});
        operatorSide.since.start();
    }
    void TearDown() override
    {
        if (server)
            DatabaseTest::TearDown();
    }
    QString remotePath() const { return server->address() + u':' + dbPath(); }
    qint64 regions(Database &other)
    {
        return other.select(QStringLiteral("Select count(*) From Regioes")).value(0, 0).toInt();
    }

    std::unique_ptr<OwnServer> server;
    ScriptedWaiting operatorSide;
};

TEST_F(ServerWaitingTest, AFrozenServerShowsTheWaitingAndResumingLetsTheCallFinish)
{
    db.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 4.5)"));
    operatorSide.onWaiting = [this](PendingCall &call) {
        EXPECT_FALSE(call.isFinished());
        server->resume();
    };
    server->freeze();
    operatorSide.since.start();
    EXPECT_EQ(regions(db), 1);
    EXPECT_EQ(operatorSide.shown, 1);
    EXPECT_GE(operatorSide.shownAfterMs, 900);
    EXPECT_LT(operatorSide.shownAfterMs, 5000) << "the waiting shows within a few seconds";
    EXPECT_EQ(operatorSide.offers, 0);
}

TEST_F(ServerWaitingTest, GivingUpOnAFrozenServerRollsBackWhatTheTransactionWrote)
{
    operatorSide.onWaiting = [](PendingCall &call) { call.giveUp(); };
    try {
        Transaction tx(db);
        db.execute(tx, QStringLiteral(
                           "Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 4.5)"));
        server->freeze();
        db.execute(tx,
                   QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000002', 'Sul', 3)"));
        tx.commit();
        ADD_FAILURE() << "the frozen server answered";
    } catch (const DbError &e) {
        // Even the cancel got no answer: this side of the connection was closed.
        EXPECT_EQ(e.category(), DbError::Category::Connection) << e.message().toStdString();
    }
    EXPECT_EQ(operatorSide.shown, 1);
    EXPECT_EQ(operatorSide.offers, 0) << "the operator gave up; nothing is asked at once";

    server->resume();
    Database other;
    other.open(remotePath());
    EXPECT_EQ(regions(other), 0) << "the first row went with the transaction";
    // No lock of the dead transaction is left behind.
    other.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Norte', 1)"));
    EXPECT_EQ(regions(other), 1);
}

TEST_F(ServerWaitingTest, GivingUpASaveKeepsWhatWasTypedAndTheNextSaveOffersToConnectAgain)
{
    RecordDataLogic region(ctx, RegionRegister::data());
    region.open(Modo::Inclui, {});
    region.prepare();
    region.enterCode();
    region.setField(QStringLiteral("REG_DESC"), QStringLiteral("Centro"));
    region.setTyped(QStringLiteral("REG_VALOR"), QStringLiteral("4,5"));

    operatorSide.onWaiting = [](PendingCall &call) { call.giveUp(); };
    server->freeze();
    EXPECT_FALSE(region.save().saved);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, Kind::Warning);
    EXPECT_EQ(region.code(), QStringLiteral("000001"));
    EXPECT_EQ(region.field(QStringLiteral("REG_DESC")), QStringLiteral("Centro"));
    EXPECT_EQ(region.shown(QStringLiteral("REG_VALOR")), QStringLiteral("R$ 4,50"));

    // Connecting again to the server that is still frozen gives up too.
    operatorSide.reconnect = true;
    messages.clear();
    EXPECT_FALSE(region.save().saved);
    EXPECT_EQ(operatorSide.offers, 1);
    EXPECT_EQ(operatorSide.failedReconnects, 1);
    EXPECT_EQ(region.field(QStringLiteral("REG_DESC")), QStringLiteral("Centro"));

    server->resume();
    messages.clear();
    EXPECT_TRUE(region.save().saved) << messages.shown().value(0).text.toStdString();
    EXPECT_EQ(operatorSide.offers, 2);
    EXPECT_EQ(regions(db), 1);
}

TEST_F(ServerWaitingTest, GivingUpACallTheServerWorksOnCancelsOnlyThatCall)
{
    db.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 4.5)"));
    Database other;
    other.open(remotePath());
    Transaction holder(other);
    other.execute(holder, QStringLiteral("Update Regioes Set REG_Desc='Outra' Where REG_Codigo='000001'"));

    // The update waits for the other workstation's lock; the operator does not.
    operatorSide.onWaiting = [](PendingCall &call) { call.giveUp(); };
    QElapsedTimer clock;
    clock.start();
    try {
        db.execute(QStringLiteral("Update Regioes Set REG_Desc='Minha' Where REG_Codigo='000001'"));
        ADD_FAILURE() << "the update did not wait";
    } catch (const DbError &e) {
        EXPECT_EQ(e.gdsCode(), isc_cancelled) << e.message().toStdString();
    }
    EXPECT_LT(clock.elapsed(), Database::kLockTimeoutSeconds * 1000) << "cancelled before the lock wait ran out";
    holder.rollback();
    // The connection stays: the next call works and nothing is offered.
    EXPECT_EQ(db.execute(QStringLiteral("Update Regioes Set REG_Desc='Minha' Where REG_Codigo='000001'")), 1);
    EXPECT_EQ(operatorSide.offers, 0);
}

TEST_F(ServerWaitingTest, AKilledServerOffersToConnectAgainAtEveryCallUntilItIsBack)
{
    db.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 4.5)"));
    const int port = server->port();
    server->kill();

    // The loss is told at once; the operator does not connect again.
    EXPECT_THROW(regions(db), DbError);
    EXPECT_EQ(operatorSide.offers, 1);
    // A later click offers again instead of failing on a dead connection.
    try {
        regions(db);
        ADD_FAILURE() << "no server, yet the call worked";
    } catch (const DbError &e) {
        EXPECT_EQ(e.category(), DbError::Category::Connection);
    }
    EXPECT_EQ(operatorSide.offers, 2);
    // Connecting again while the server is down fails and says so.
    operatorSide.reconnect = true;
    EXPECT_THROW(regions(db), DbError);
    EXPECT_EQ(operatorSide.offers, 3);
    EXPECT_EQ(operatorSide.failedReconnects, 1);

    // The server is back on its address: the next call connects again and works.
    server.reset();
    server = std::make_unique<OwnServer>(port);
    ASSERT_TRUE(server->started()) << server->failure().toStdString();
    ASSERT_EQ(server->port(), port) << "the port was taken meanwhile";
    EXPECT_EQ(regions(db), 1);
    EXPECT_EQ(operatorSide.offers, 4);
    EXPECT_EQ(operatorSide.failedReconnects, 1);
}

TEST_F(ServerWaitingTest, ARestartedServerIsConnectedAgainAtTheFirstFailureAndTheNextClickWorks)
{
    db.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 4.5)"));
    const int port = server->port();
    server->kill();
    server.reset();
    server = std::make_unique<OwnServer>(port);
    ASSERT_TRUE(server->started()) << server->failure().toStdString();
    ASSERT_EQ(server->port(), port) << "the port was taken meanwhile";

    operatorSide.reconnect = true;
    // The call on the old connection fails; the loss is asked at once and
    // the connection is made again while that call's transaction still lives.
    try {
        Transaction tx(db);
        db.execute(tx, QStringLiteral("Update Regioes Set REG_Desc='Sul' Where REG_Codigo='000001'"));
        ADD_FAILURE() << "the old connection answered";
    } catch (const DbError &e) {
        EXPECT_EQ(e.category(), DbError::Category::Connection) << e.message().toStdString();
    }
    EXPECT_EQ(operatorSide.offers, 1);
    EXPECT_EQ(operatorSide.failedReconnects, 0);
    EXPECT_EQ(db.execute(QStringLiteral("Update Regioes Set REG_Desc='Sul' Where REG_Codigo='000001'")), 1);
    EXPECT_EQ(operatorSide.offers, 1);
}

} // namespace
